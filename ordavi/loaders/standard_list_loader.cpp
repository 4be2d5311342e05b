/*
 * Carries out a standard-list load in a fixed order. It first offers a read instead, then stops
 * value editing, works out the family-7/8 state and the file paths, reads and checks every file,
 * and asks whether unwritten values may be lost. Only after that does it replace the editor's
 * tables, build the layout's main-list lines, apply the member's family values and show the list.
 * Because every file check runs before the first change, a refused file leaves the tables, the
 * list and the saved-list path as they were. firmware78 is worked out once, before decoder_typ
 * changes, and the language-change callback captures it, so a later reread names the same
 * supplement.
 */
#include "loaders/standard_list_loader.h"

#include "app/decoder_version.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/explanation_file.h"
#include "formats/number_text.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/list_layouts.h"
#include "lists/list_actions.h"
#include "lists/list_open.h"
#include "loaders/shipped_language.h"
#include "main/unwritten_values.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "readout/description_again.h"
#include "texts/file_problem_text.h"
#include "texts/main_title.h"

#include <QFileInfo>

namespace {

const QString kBreak = QStringLiteral("\r\n");
// The row of the explanation table that a supplement's CV160 block replaces.
constexpr int kSupplementRow = 160;

// Stamps the file path onto a problem from a parser that only knows the line.
FileProblem at(const QString& path, FileProblem problem)
{
    problem.path = path;
    return problem;
}

// The "CV160" block of a supplement into row 160 of `table`, replacing the row whole. A file
// without the block leaves the row and returns the note; a header on the file's last line opens
// no block and leaves the row as well; a block beyond the row or the file is refused.
std::optional<FileProblem> readSupplement(const QString& path, ExplanationTable& table,
                                          std::optional<FileProblem>& note)
{
    const FileRead<QStringList> lines = readFileLines(path);
    // An unreadable supplement refuses the whole load. A readable one without a block only yields
    // a note.
    if (!lines)
        return lines.problem();
    const int total = int(lines->size());
    int header = 0;
    // Only the first line that starts with "CV160" counts; any later header is ignored.
    while (header < total && !lines->at(header).startsWith(QLatin1String("CV160")))
        ++header;
    if (header == total) {
        note = FileProblem{path, FileFault::NoCv160Block, header + 1};
        return std::nullopt;
    }
    const int linesAfterHeader = total - header - 1;
    // A header that is the file's last line has nothing to fill. The count is not even parsed, and
    // the row keeps the main explanation without a note.
    if (linesAfterHeader == 0)
        return std::nullopt;
    // The count follows the header text. For example, "CV16002" gives 2, and "CV16071" gives 71,
    // which the next check refuses. A count that is not a number, or is negative, is refused at
    // the header's line.
    const std::optional<int> count = wholeNumber(lines->at(header).mid(4));
    if (!count || *count < 0)
        return FileProblem{path, FileFault::BlockHeaderWithoutCount, header + 1};
    // A block longer than kMaxExplanationLines is refused before anything is copied.
    if (*count > kMaxExplanationLines)
        return FileProblem{path, FileFault::MoreThan70BlockLines, header + 1};
    if (*count > linesAfterHeader)
        return FileProblem{path, FileFault::BlockCutShort, total + 1};
    // Clearing first removes any deeper lines of the main explanation that a shorter block would
    // not overwrite.
    table.clearRow(kSupplementRow);
    // Index 0 takes the header itself and indexes 1 to count take the block's lines. "CV16002",
    // "s1", "s2" therefore fill (160,0) to (160,2).
    for (int line = 0; line <= *count; ++line)
        table(kSupplementRow, line) = lines->value(header + line);
    return std::nullopt;
}

// Image byte p (from 1) of the image kept from the last read.
int keptByte(const Context& ctx, int position)
{
    // The quint8 cast turns a negative char into 128 to 255. Callers check the image's length with
    // keptImageOf before they ask.
    return quint8(ctx.decoder.bild_kopie.at(position - 1));
}

bool keptImageOf(const Context& ctx, int lowestFamily, int highestFamily, int size)
{
    const int family = ctx.decoder.bild_familie;
    // The family range is inclusive. For the receiver, families 80 to 81 with at least 85 bytes
    // pass, while family 57 or a shorter image does not.
    return family >= lowestFamily && family <= highestFamily && ctx.decoder.bild_kopie.size() >= size;
}

// The XT module's CVs that the receiver list shows from the module's image: CV117, CV118, CV120
// to CV135 and CV140 to CV176, at their places in the module's map.
void takeReceiverImage(Context& ctx)
{
    for (const CvMapRow& row : cv_karte_xt()) {
        if (row.cv == 117 || row.cv == 118 || (row.cv >= 120 && row.cv <= 135) ||
            (row.cv >= 140 && row.cv <= 176))
            ctx.editor.cv_tabelle(row.cv, 2) = valueText(keptByte(ctx, row.position));
    }
}

} // namespace

bool firmwareOfFamily78(const Context& ctx)
{
    const auto family78 = [](int family) { return family == 7 || family == 8; };
    // With a saved list open, decoder_typ decides the family; otherwise only bild_familie does,
    // the family of the last read's image. An image family of -1 therefore never counts.
    if (ctx.editor.savedList.opened)
        return family78(ctx.decoder.decoder_typ);
    return family78(ctx.decoder.bild_familie);
}

LoadPaths memberPaths(const Context& ctx, const LoaderMember& member, bool firmware78)
{
    const int language = ctx.texts.sprach_index;
    // Files of form None go through inLanguageWhereShipped and fall back to the German name.
    // Patterns always take the language's letters, even when that file is absent, in which case
    // the read fails.
    const auto path = [language](const LanguageFile& file) {
        if (file.form == LanguageForm::None)
            return programFile(inLanguageWhereShipped(file.pattern, language));
        return programFile(fileForLanguage(file, language));
    };
    LoadPaths paths{path(member.list), path(member.explanation), {}};
    // Four conditions must all hold. For example, MV08 after a family-8 read with firmware 4 names
    // its supplement; firmware 0, a read of family 1, or a member with an empty supplement pattern
    // names none.
    if (member.layout == LoaderLayout::B && firmware78 && ctx.decoder.firmware_nr > 0 &&
        !member.supplement.pattern.isEmpty())
        paths.supplement = path(member.supplement);
    return paths;
}

FileRead<LoadedFiles> readLoadFiles(const LoadPaths& paths)
{
    // The files are read in order: list, explanation, supplement. The first failure returns, so
    // later files are not read at all.
    const FileRead<QStringList> listLines = readFileLines(paths.list);
    if (!listLines)
        return listLines.problem();
    LoadedFiles files;
    if (auto problem = readStandardList(*listLines, files.lines, files.lineCount, files.table))
        return at(paths.list, *problem);
    const FileRead<QStringList> explanationLines = readFileLines(paths.explanation);
    if (!explanationLines)
        return explanationLines.problem();
    if (const auto problem = readExplanations(*explanationLines, files.explanations))
        return at(paths.explanation, *problem);
    // A supplement path whose file is absent is not a fault; CV160 keeps the main file's
    // explanation.
    if (!paths.supplement.isEmpty() && QFileInfo::exists(paths.supplement)) {
        // readSupplement returns a refusing problem directly but reports a missing block through
        // supplementNote, which lets the load go on.
        if (const auto problem = readSupplement(paths.supplement, files.explanations, files.supplementNote))
            return *problem;
    }
    return files;
}

QString loadProblemMessage(const Context& ctx, const LoadPaths& paths, const FileProblem& problem,
                           bool breaks)
{
    const QString message = fileProblemMessage(ctx, problem);
    if (breaks && problem.path == paths.list && problem.line == 0)
        return message + kBreak + kBreak;
    return message;
}

bool readInsteadOfLoading(Context& ctx, const std::function<void()>& lese_alle_cv)
{
    // A decoder already read, or any nonzero decoder_typ such as one left by an earlier load,
    // skips the question and lets the load go on.
    if (ctx.editor.decoder_gelesen || ctx.decoder.decoder_typ != 0)
        return false;
    // The question joins message texts 20 and 21, a blank line, then 22 and 23, each followed by a
    // line break.
    ctx.texts.meldung = messageText(ctx, 20) + kBreak + messageText(ctx, 21) + kBreak + kBreak +
                        messageText(ctx, 22) + kBreak + messageText(ctx, 23) + kBreak;
    ctx.texts.antwort =
        ctx.ui.messageBox({ctx.texts.meldung, Buttons::YesNo, Icon::Question, 0, messageText(ctx, 283)});
    // Any answer other than Yes returns false, so the load continues as if nothing had been asked.
    if (ctx.texts.antwort != Answer::Yes)
        return false;
    // lesen_aktiv is true only while lese_alle_cv runs. The load does not go on after the read, so
    // the list stays as the read left it.
    ctx.decoding.lesen_aktiv = true;
    lese_alle_cv();
    ctx.decoding.lesen_aktiv = false;
    return true;
}

void endValueEditing(MainControls& haupt)
{
    haupt.setVisible(MainControl::Enter_Taste, false);
    haupt.setEnabled(MainControl::Timer2, false);
}

void putLoadedFiles(EditorState& editor, const LoadedFiles& files)
{
    // Every line is cleared first, so lines past lineCount from an earlier, longer list are gone.
    // Lines count from index 1.
    editor.listen_zeilen.fill(QString());
    for (int n = 1; n <= files.lineCount; ++n)
        editor.listen_zeilen[n] = files.lines[n];
    // lineCount includes the header, so a header plus 200 rows gives 200 CV rows. qMax keeps an
    // empty read at 0 instead of -1.
    editor.cv_anzahl = qMax(files.lineCount - 1, 0);
    editor.cv_tabelle = files.table;
    editor.erklaerungen = files.explanations;
}

void takeLoadedFiles(Context& ctx, const LoadedFiles& files)
{
    putLoadedFiles(ctx.editor, files);
    ctx.editor.savedList.clear();
}

QStringList putDescriptionsAgain(Context& ctx, const FileRead<LoadedFiles>& files)
{
    // A failed reread changes nothing in the editor and only returns its message.
    if (!files)
        return {fileProblemMessage(ctx, files.problem())};
    putLoadedFiles(ctx.editor, *files);
    if (files->supplementNote)
        return {fileProblemMessage(ctx, *files->supplementNote)};
    return {};
}

void showLoadedList(Context& ctx, MainControls& haupt, const QStringList& lines)
{
    showSelectedCv(ctx, haupt);
    haupt.clearList();
    for (MainControl label : {MainControl::Programm_Kennung, MainControl::CV_Zeile}) {
        haupt.setCaption(label, QString());
        haupt.setVisible(label, false);
    }
    for (const QString& line : lines)
        haupt.addListItem(line);
    enableOpenedList(ctx, haupt);
    haupt.setCaption(MainControl::Hauptform, mainTitle(ctx, MainTitle::StandardList));
    haupt.setCaption(MainControl::Alle_speichern, captionText(ctx, 887));
}

QStringList memberLayoutLines(Context& ctx, const LoaderMember& member, bool firmware78)
{
    QStringList lines;
    switch (member.layout) {
    case LoaderLayout::A: {
        // All three conditions must hold: the member shows CV99, the image is of families 0 to 6
        // and long enough for kCv99Position, and the sublevel is 3. Otherwise the layout without
        // the CV99 line is used, and column 2 keeps the list's value.
        const bool cv99 =
            member.cv99 && keptImageOf(ctx, 0, 6, kCv99Position) && ctx.decoder.decoder_sublevel == 3;
        if (cv99)
            ctx.editor.cv_tabelle(99, 2) = cv99Text(keptByte(ctx, kCv99Position));
        lines = buildLayout(ctx, layoutTable(cv99 ? ListLayout::MainListCv99 : ListLayout::MainList),
                            heading70to80());
        break;
    }
    case LoaderLayout::B:
        // Only the firmware78 layout adds CV160 and CV161. In the tests, firmware 4 with variant 0
        // gives 158 lines, variant 1 gives 159, and firmware 0 or a foreign family gives 157.
        lines = buildLayout(ctx, layoutTable(firmware78 ? ListLayout::Mv0708 : ListLayout::Mv0708To159),
                            heading70to80());
        break;
    case LoaderLayout::Receiver:
        // Module values come only from an image of family 80 or 81 that is at least 85 bytes long;
        // the tests read CV176 from byte 85.
        if (keptImageOf(ctx, 80, 81, 85))
            takeReceiverImage(ctx);
        lines = layoutLines(ctx, ListLayout::Receiver);
        break;
    }
    // A closingMessage above 0 wins. MV04's 203 shows message text 203, while MV05 shows the
    // literal "MV05".
    const QString closing =
        member.closingMessage > 0 ? messageText(ctx, member.closingMessage) : member.closingLine;
    // The closing line between two single-space lines always ends the list, whatever the layout.
    lines << QStringLiteral(" ") << closing << QStringLiteral(" ");
    return lines;
}

void takeMemberValues(Context& ctx, const LoaderMember& member)
{
    // This runs after memberLayoutLines, so the layout still saw the decoder_typ and image state
    // from before the load. tableFamily is set to the same family as decoder_typ.
    DecoderState& d = ctx.decoder;
    d.ist_atmega168 = member.ist_atmega168;
    d.ist_atmega328 = member.ist_atmega328;
    d.listen_version = member.listen_version;
    setDecoderVersion(ctx, member.versionMessage);
    d.decoder_typ = member.decoder_typ;
    d.typ_code = member.typ_code;
    ctx.editor.tableFamily = member.decoder_typ;
}

void lade_standard_liste(Context& ctx, MainControls& haupt, const LoaderMember& member,
                         const std::function<void()>& lese_alle_cv)
{
    // After a read that the user accepted, the load stops here; nothing below runs.
    if (readInsteadOfLoading(ctx, lese_alle_cv))
        return;
    endValueEditing(haupt);
    // This must be worked out before takeMemberValues replaces decoder_typ, or an open saved list
    // would see the member's own family instead of its own.
    const bool firmware78 = firmwareOfFamily78(ctx);
    const LoadPaths paths = memberPaths(ctx, member, firmware78);
    const FileRead<LoadedFiles> files = readLoadFiles(paths);
    if (!files) {
        showMessage(ctx, loadProblemMessage(ctx, paths, files.problem(), member.breaksAfterMissingList));
        return;
    }
    // The question comes only after every file has been read and checked, so a refused file never
    // asks it. Declining leaves everything unchanged.
    if (!mayLoseUnwrittenValues(ctx))
        return;
    takeLoadedFiles(ctx, *files);
    const QStringList lines = memberLayoutLines(ctx, member, firmware78);
    takeMemberValues(ctx, member);
    // The callback captures the member by value and this load's firmware78. A language change
    // therefore rereads the same files, and the same supplement or none, in the new language.
    rememberDescriptions(ctx, [member, firmware78](Context& again) {
        return putDescriptionsAgain(again, readLoadFiles(memberPaths(again, member, firmware78)));
    });
    showLoadedList(ctx, haupt, lines);
    // A supplement without its CV160 block is reported only after the list is shown, because the
    // load has still completed.
    if (files->supplementNote)
        showMessage(ctx, fileProblemMessage(ctx, *files->supplementNote));
}
