#include "readout/explanation_reading.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/explanation_file.h"
#include "platform/program_folder.h"
#include "readout/supplement_files.h"

#include <functional>

namespace {

void putBlock(ExplanationTable& table, int row, const QStringList& block)
{
    for (int i = 0; i < block.size(); ++i)
        table(row, i) = block[i];
}

// The tachometer blocks describe CV25, CV56 and CV183 on.
int tachoRow(int row)
{
    return row == 25 ? 56 : row == 56 ? 183 : row + 1;
}

// Reads into `table` the explanations of a decoder of `family` with `firmware`.
class ExplanationReader
{
  public:
    ExplanationReader(const Context& ctx, ExplanationTable& table, const QString& folder, int family,
                      int firmware)
        : ctx_(ctx), table_(table), folder_(folder), typ_(family), fw_(firmware)
    {
    }

    QList<FileProblem> run(const ExplanationPaths& paths)
    {
        for (int row = 0; row <= 200; ++row)
            table_.clearRow(row);
        if (!paths.main.isEmpty())
            readMainFile(paths.main);
        amend();
        if (typ_ < 80 && fw_ > 0 && !paths.cv160.isEmpty())
            readCv160Block(paths.cv160);
        return problems_;
    }

    // The rows the firmware holds otherwise than the main file describes.
    QList<FileProblem> amend()
    {
        if ((typ_ == 7 || typ_ == 8) && fw_ == 6)
            readSupplement(laneControlExplanationFile(typ_, ctx_.texts.sprach_index), 183, {});
        if ((typ_ == 7 || typ_ == 8) && fw_ == 7)
            readSupplement(tachoExplanationFile(typ_), 25, tachoRow);
        if ((typ_ == 7 || typ_ == 8) && fw_ == 4)
            readFirmware4Rows();
        if (typ_ < 80)
            putBuiltInRows();
        return problems_;
    }

  private:
    bool isReceiver43() const { return typ_ >= 80 && ctx_.decoder.xt_unterversion == 43; }

    // A problem in lines taken from `path` after `linesBefore` others; the reader of lines
    // leaves the file unnamed.
    void report(FileProblem problem, const QString& path, int linesBefore = 0)
    {
        problem.path = path;
        problem.line += linesBefore;
        problems_ << problem;
    }

    // Each step works on a copy and keeps it only when its files were read whole.
    void commitOrReport(const std::optional<FileProblem>& problem, const QString& path,
                        const ExplanationTable& table)
    {
        if (problem)
            report(*problem, path);
        else
            table_ = table;
    }

    // Reads a file's blocks into a copy of the explanations, placed as `placement` says; the
    // receiver's replacement blocks go over the copy block by block where asked for.
    void readFile(const QString& path, BlockPlacement placement, bool replaceReceiverRows = false)
    {
        const FileRead<QStringList> lines = readFileLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return;
        }
        ExplanationTable table = table_;
        if (replaceReceiverRows)
            placement.afterBlock = [&](int row, int) { replaceReceiverRow(table, row); };
        commitOrReport(readExplanations(*lines, table, placement), path, table);
    }

    void readMainFile(const QString& path)
    {
        BlockPlacement placement;
        placement.blankLineUsesRow = true;
        readFile(path, placement, isReceiver43());
    }

    // The blocks of CV28 and CV30 come from the first and second block of the replacement
    // file, over the main file's blocks; lines beyond a replacement block keep the main file's
    // text. A replacement that cannot be read is reported and leaves the main file's block.
    void replaceReceiverRow(ExplanationTable& table, int row)
    {
        if (row != 28 && row != 30)
            return;
        if (!replacementLoaded_) {
            replacementLoaded_ = true;
            if (!loadReplacementBlocks())
                return;
        }
        const qsizetype wanted = row == 28 ? 0 : 1;
        if (replacement_.size() > wanted)
            putBlock(table, row, replacement_[wanted]);
        else if (!replacementFailed_)
            problems_ << FileProblem{replacementPath_, FileFault::FewerBlocksThanReplaced,
                                     replacementLines_ + 1};
    }

    // Reports and remembers a file that cannot be read.
    bool loadReplacementBlocks()
    {
        replacementPath_ =
            findFileNoCase(folder_, receiverReplacementExplanationFile(ctx_.texts.sprach_index));
        const FileRead<QStringList> lines = readFileLines(replacementPath_);
        if (!lines) {
            problems_ << lines.problem();
            replacementFailed_ = true;
            return false;
        }
        const FileRead<QList<QStringList>> blocks = readFirstBlocks(*lines, 2);
        if (!blocks) {
            report(blocks.problem(), replacementPath_);
            replacementFailed_ = true;
            return false;
        }
        replacement_ = *blocks;
        replacementLines_ = int(lines->size());
        return true;
    }

    void readSupplement(const QString& name, int firstRow, std::function<int(int)> nextRow)
    {
        if (name.isEmpty())
            return;
        BlockPlacement placement;
        placement.firstRow = firstRow;
        placement.nextRow = std::move(nextRow);
        readFile(findFileNoCase(folder_, name), placement);
    }

    // Firmware 4 keeps CV2 and CV5 in the bytes of CV163 and CV164, and its speed steps below the
    // top one take every byte. The files its sublevel and layout chose explain those rows for the
    // other firmware, so the rows are taken whole from the firmware's own file; a file without a
    // block for each of them leaves them all as they were.
    void readFirmware4Rows()
    {
        const QString name = firmware4ExplanationFile(ctx_.texts.sprach_index);
        if (name.isEmpty())
            return;
        const QString path = findFileNoCase(folder_, name);
        const FileRead<QStringList> lines = readFileLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return;
        }
        const FileRead<QList<QStringList>> blocks =
            readFirstBlocks(*lines, int(kFirmware4ExplainedCvs.size()));
        if (!blocks) {
            report(blocks.problem(), path);
            return;
        }
        if (blocks->size() < qsizetype(kFirmware4ExplainedCvs.size())) {
            problems_ << FileProblem{path, FileFault::FewerBlocksThanReplaced, int(lines->size()) + 1};
            return;
        }
        for (std::size_t i = 0; i < kFirmware4ExplainedCvs.size(); ++i) {
            table_.clearRow(kFirmware4ExplainedCvs[i]);
            putBlock(table_, kFirmware4ExplainedCvs[i], blocks->at(qsizetype(i)));
        }
    }

    // Rows the program writes itself, after the supplements: CV22 where the battery bit is
    // clear, CV56 from firmware 5 on, and CV162 of the MV07 and MV08 firmware 4. Only the lines
    // named are written, except that CV162's row is the program's alone.
    void putBuiltInRows()
    {
        const int cv22 = ctx_.editor.cv_tabelle(22, 2).trimmed().toInt();
        if (fw_ >= 2 && fw_ <= 4 && (cv22 & 32) == 0) {
            table_(22, 0) = QStringLiteral("022;4");
            for (int i = 0; i < 4; ++i)
                table_(22, i + 1) = messageText(ctx_, 398 + i);
        }
        if (fw_ >= 5) {
            table_(56, 0) = QStringLiteral("056;10");
            for (int i = 0; i < 10; ++i)
                table_(56, i + 1) = messageText(ctx_, 402 + i);
        }
        // Firmware 4 holds the battery type as 12, 24 or 36, where the files it shares with the
        // battery firmware explain the types 1 to 6.
        if ((typ_ == 7 || typ_ == 8) && fw_ == 4) {
            table_.clearRow(162);
            table_(162, 0) = QStringLiteral("162;4");
            table_(162, 1) = messageText(ctx_, 513);
            for (int i = 0; i < 3; ++i)
                table_(162, i + 2) = messageText(ctx_, 531 + i);
        }
    }

    // The CV160 block sits in the second file; its header is the first line that begins with
    // "160;" (a text line that mentions 160 is no header).
    void readCv160Block(const QString& path)
    {
        const FileRead<QStringList> lines = readFileLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return;
        }
        int pos = 0;
        while (pos < lines->size() && !lines->at(pos).startsWith(QLatin1String("160;")))
            ++pos;
        if (pos == lines->size()) {
            problems_ << FileProblem{path, FileFault::NoCv160Block, int(lines->size()) + 1};
            return;
        }
        if (pos + 1 >= lines->size())
            return;
        const FileRead<QList<QStringList>> block = readFirstBlocks(lines->mid(pos), 1);
        if (!block) {
            report(block.problem(), path, pos);
            return;
        }
        putBlock(table_, 160, block->first());
    }

    const Context& ctx_;
    ExplanationTable& table_;
    QString folder_;
    int typ_;
    int fw_;
    QList<FileProblem> problems_;
    QString replacementPath_;
    QList<QStringList> replacement_;
    int replacementLines_ = 0;
    bool replacementLoaded_ = false;
    bool replacementFailed_ = false;
};

} // namespace

QList<FileProblem> readExplanations(Context& ctx, const QString& folder, const ExplanationPaths& paths)
{
    return ExplanationReader(ctx, ctx.editor.erklaerungen, folder, ctx.decoder.decoder_typ,
                             ctx.decoder.firmware_nr)
        .run(paths);
}

QList<FileProblem> amendExplanations(const Context& ctx, ExplanationTable& table, const QString& folder,
                                     int family, int firmware)
{
    return ExplanationReader(ctx, table, folder, family, firmware).amend();
}
