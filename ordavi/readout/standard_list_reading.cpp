#include "readout/standard_list_reading.h"

#include "app/context.h"
#include "formats/standard_list.h"
#include "platform/program_folder.h"
#include "readout/supplement_files.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

constexpr int kLastLine = decltype(EditorState::listen_zeilen)::last;
constexpr int kLastRow = CvTable::rows - 1;
// Battery and option decoders describe at least CV1 to CV184, and the options CV185 to CV200
// that they list when their list has them.
constexpr int kOptionRows = 184;

int plusOne(int index)
{
    return index + 1;
}

// The tachometer lines describe CV25, CV56 and CV183 on (line k + 1 describes CV k).
int tachoIndex(int index)
{
    return index == 26 ? 57 : index == 57 ? 184 : index + 1;
}

class ListReader
{
  public:
    ListReader(const Context& ctx, EditorState& editor, const QString& folder)
        : ctx_(ctx), editor_(editor), folder_(folder)
    {
    }

    QList<FileProblem> run(const ListPaths& paths)
    {
        for (int i = 0; i <= 500; ++i)
            editor_.listen_zeilen[i].clear();
        const int lineCount = paths.main.isEmpty() ? 0 : readMainList(paths.main);
        const int typ = ctx_.decoder.decoder_typ;
        const int fw = ctx_.decoder.firmware_nr;
        if (lineCount > 0) {
            if (typ >= 1 && typ <= 79 && fw >= 1 && fw <= 4 &&
                !(fw == 3 && ctx_.decoder.decoder_sublevel == 4) && !paths.second.isEmpty())
                putLines(paths.second, 161, plusOne);
            if (typ >= 1 && typ <= 79)
                changePermittedValues(paths.main);
            if ((typ == 7 || typ == 8) && fw == 6)
                putLines(findFileNoCase(folder_, laneControlListFile(typ, ctx_.texts.sprach_index)), 183,
                         plusOne);
            if ((typ == 7 || typ == 8) && fw == 7)
                putLines(findFileNoCase(folder_, tachoListFile(typ)), 26, tachoIndex);
            if ((typ == 7 || typ == 8) && fw == 4)
                mendFirmware4Lines(paths.main);
        }
        const int described = std::max(0, lineCount - 1);
        editor_.cv_anzahl = ctx_.decoder.byte80_option > 0 ? std::max(kOptionRows, described) : described;
        if (lineCount > 0)
            fillRows();
        else
            clearDescriptions();
        for (int row = 1; row <= editor_.cv_anzahl; ++row) {
            if (editor_.cv_tabelle(row, 2).isEmpty())
                editor_.cv_tabelle(row, 2) = QStringLiteral("0");
        }
        return problems_;
    }

  private:
    void report(const QString& path, FileFault fault, int line)
    {
        problems_ << FileProblem{path, fault, line};
    }

    // The number of lines read, 0 when the list cannot be used.
    int readMainList(const QString& path)
    {
        const FileRead<QStringList> lines = readListLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return 0;
        }
        const int count = int(lines->size());
        if (count > kLastLine) {
            report(path, FileFault::MoreThan550Lines, kLastLine + 1);
            return 0;
        }
        if (count - 1 > kLastRow) {
            report(path, FileFault::MoreThan256Cvs, kLastRow + 2);
            return 0;
        }
        for (int k = 1; k <= count; ++k)
            editor_.listen_zeilen[k] = lines->at(k - 1);
        if (ctx_.decoder.decoder_typ >= 80 && ctx_.decoder.xt_unterversion == 43 && count >= 29)
            replaceReceiverLines(count);
        return count;
    }

    // The receiver of sub-version 43 describes CV28 and CV30 by the first two lines of its
    // replacement list.
    void replaceReceiverLines(int count)
    {
        const QString path = findFileNoCase(folder_, receiverReplacementListFile(ctx_.texts.sprach_index));
        const FileRead<QStringList> lines = readListLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return;
        }
        const int needed = count >= 31 ? 2 : 1;
        if (lines->size() < needed) {
            report(path, FileFault::FewerLinesThanReplaced, int(lines->size()) + 1);
            return;
        }
        editor_.listen_zeilen[29] = lines->at(0);
        if (needed == 2)
            editor_.listen_zeilen[31] = lines->at(1);
    }

    // Every line of the file, empty ones included, at `first` and the indices after it.
    void putLines(const QString& path, int first, int (*next)(int))
    {
        const FileRead<QStringList> lines = readListLines(path);
        if (!lines) {
            problems_ << lines.problem();
            return;
        }
        QList<int> indices;
        for (int i = 0, index = first; i < lines->size(); ++i, index = next(index)) {
            if (index > kLastLine) {
                report(path, FileFault::LinesBeyondList, i + 1);
                return;
            }
            indices << index;
        }
        for (int i = 0; i < indices.size(); ++i)
            editor_.listen_zeilen[indices[i]] = lines->at(i);
    }

    // Firmware 4 keeps CV2 and CV5 in the bytes of CV163 and CV164, and its speed steps below the
    // top one mark no memory layout. The lists its sublevel and layout chose describe these CVs
    // for the other firmware: the four lines come whole from the firmware's own list (all of them
    // or, from a file too short, none), and steps 1 to 27 take every byte on either layout.
    void mendFirmware4Lines(const QString& listPath)
    {
        const QString name = firmware4ListFile(ctx_.texts.sprach_index);
        if (!name.isEmpty()) {
            const QString path = findFileNoCase(folder_, name);
            const FileRead<QStringList> lines = readListLines(path);
            if (!lines) {
                problems_ << lines.problem();
            } else if (lines->size() < qsizetype(kFirmware4Cvs.size())) {
                report(path, FileFault::FewerLinesThanReplaced, int(lines->size()) + 1);
            } else {
                for (std::size_t i = 0; i < kFirmware4Cvs.size(); ++i)
                    editor_.listen_zeilen[kFirmware4Cvs[i] + 1] = lines->at(qsizetype(i));
            }
        }
        for (int cv = 71; cv <= 97; ++cv) {
            if (!replaceFields(listPath, cv + 1, {{13, QStringLiteral("0 - 255")}}))
                break;
        }
    }

    // Firmware from 2 on has other permitted values for CV22 (and from 5 on for CV56) than
    // the list was written for; the tail of their lines is replaced. Before it an MV07 or MV08 has
    // no battery part, and its CV22 can only be set to 0 (main/value_rules.h), whatever the list
    // its layout chose says.
    void changePermittedValues(const QString& listPath)
    {
        const int fw = ctx_.decoder.firmware_nr;
        const int typ = ctx_.decoder.decoder_typ;
        if ((typ == 7 || typ == 8) && fw < 2)
            replaceFields(listPath, 23, {{13, QStringLiteral("0")}});
        if (fw >= 2) {
            const bool plain = ctx_.decoder.byte80_option == 0;
            if (replaceTail(listPath, 23, plain ? 13 : 10, plain ? "4 / 8 / 16;--" : "4 - 127;--") && plain) {
                editor_.erklaerungen(22, 5).clear();
                editor_.erklaerungen(22, 6).clear();
            }
        }
        if (fw >= 5)
            replaceTail(listPath, 57, 10, "0 - 7;--");
        // The MV07 and MV08 firmware 4 holds the battery type as 12, 24 or 36 (one to three
        // cells); the lists it shares with the battery firmware have the types 1 to 6.
        if ((typ == 7 || typ == 8) && fw == 4)
            replaceFields(listPath, 163, {{3, QStringLiteral("12")}, {13, QStringLiteral("12 / 24 / 36")}});
    }

    // Replaces whole fields of a line, each named by the column of the CV table it fills; false,
    // reported, for a line too short.
    bool replaceFields(const QString& listPath, int index,
                       std::initializer_list<std::pair<int, QString>> fields)
    {
        QString& line = editor_.listen_zeilen[index];
        QStringList parts = line.split(QLatin1Char(';'));
        for (const auto& [column, text] : fields) {
            if (parts.size() < column) {
                report(listPath, FileFault::LineTooShortForValues, index);
                return false;
            }
        }
        for (const auto& [column, text] : fields)
            parts[column - 1] = text;
        line = parts.join(QLatin1Char(';'));
        return true;
    }

    bool replaceTail(const QString& listPath, int index, int cut, const char* tail)
    {
        QString& line = editor_.listen_zeilen[index];
        if (line.size() < cut) {
            report(listPath, FileFault::LineTooShortForValues, index);
            return false;
        }
        line = line.chopped(cut) + QLatin1String(tail);
        return true;
    }

    // Line r + 1 into row r, column 2 excepted: it holds the decoder's value. The lines were
    // checked for their field count as they were read.
    void fillRows()
    {
        for (int row = 1; row <= editor_.cv_anzahl; ++row)
            parseListLine(editor_.listen_zeilen[row + 1], editor_.cv_tabelle, row, true);
    }

    // Without a list no description of another decoder may stay; values and pending values do.
    void clearDescriptions()
    {
        for (int row = 1; row <= kLastRow; ++row) {
            editor_.cv_tabelle(row, 1).clear();
            for (int col = 3; col <= 14; ++col)
                editor_.cv_tabelle(row, col).clear();
        }
    }

    const Context& ctx_;
    EditorState& editor_;
    QString folder_;
    QList<FileProblem> problems_;
};

} // namespace

QList<FileProblem> readStandardList(const Context& ctx, EditorState& into, const QString& folder,
                                    const ListPaths& paths)
{
    return ListReader(ctx, into, folder).run(paths);
}

QList<FileProblem> readStandardList(Context& ctx, const QString& folder, const ListPaths& paths)
{
    return readStandardList(ctx, ctx.editor, folder, paths);
}
