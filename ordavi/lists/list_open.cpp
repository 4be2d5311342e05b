#include "lists/list_open.h"

#include "app/context.h"
#include "app/decoder_version.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/explanation_file.h"
#include "formats/number_text.h"
#include "formats/standard_list.h"
#include "image/main_list_view.h"
#include "lists/list_actions.h"
#include "lists/list_decoder.h"
#include "lists/mvr_file.h"
#include "lists/opened_views.h"
#include "lists/saved_list.h"
#include "main/unwritten_values.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "readout/description_again.h"
#include "readout/description_phase.h"
#include "readout/explanation_reading.h"
#include "texts/file_problem_text.h"
#include "texts/layout_name.h"

#include <algorithm>
#include <optional>

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The answer to the offer of reading the decoder first, made when no decoder has been read.
enum class FirstRead
{
    NotAsked,
    WithoutDecoder,
    ReadInstead,
};

FirstRead askReadFirst(Context& ctx, const OpenHooks& hooks)
{
    if (ctx.editor.decoder_gelesen || ctx.decoder.decoder_typ != 0)
        return FirstRead::NotAsked;
    const QString question = messageText(ctx, 20) + kBreak + messageText(ctx, 21) + kBreak + kBreak +
                             messageText(ctx, 22) + kBreak + messageText(ctx, 23) + kBreak;
    if (ctx.ui.messageBox({question, Buttons::YesNo, Icon::Question, 0, messageText(ctx, 283)}) !=
        Answer::Yes)
        return FirstRead::WithoutDecoder;
    ctx.decoding.lesen_aktiv = true;
    hooks.lese_alle_cv();
    ctx.decoding.lesen_aktiv = false;
    return FirstRead::ReadInstead;
}

// After a read of an XT module only the module's own lists open. The decoder read counts, not
// whatever answered a later write-all or RAM read.
bool refusedAsNoXtList(Context& ctx, const QString& path, const MvrFile& file)
{
    const bool xtRead = ctx.editor.decoder_gelesen && ctx.decoder.bild_familie == 80;
    if (!xtRead || holdsXtIdentity(file))
        return false;
    showMessage(ctx, path + kBreak + kBreak + messageText(ctx, 36));
    return true;
}

// With a decoder read, a list of another row count than a save of the list in memory writes is
// offered for cancelling; Yes cancels, and so does Escape, which leaves everything as it was.
bool cancelledForRowCount(Context& ctx, const MvrFile& file, bool withoutDecoder)
{
    if (withoutDecoder || !file.trailer || file.cv_anzahl == savedRowCount(ctx))
        return false;
    ctx.texts.meldung = messageText(ctx, 37) + kBreak + messageText(ctx, 38);
    MessageBoxRequest question;
    question.text = ctx.texts.meldung;
    question.buttons = Buttons::YesNo;
    question.icon = Icon::Question;
    question.escapeAnswer = Answer::Yes;
    ctx.texts.antwort = ctx.ui.messageBox(question);
    return ctx.texts.antwort == Answer::Yes;
}

void takeTrailer(Context& ctx, const MvrTrailer& trailer)
{
    DecoderState& d = ctx.decoder;
    d.ident_wert59 = trailer.ident_wert59;
    d.ident_text1 = trailer.ident_text1;
    d.ident_text2 = trailer.ident_text2;
    d.ident_text3 = trailer.ident_text3;
    d.ident_text4 = trailer.ident_text4;
    d.decoder_typ = trailer.decoder_typ;
    ctx.editor.tableFamily = trailer.decoder_typ;
    if (trailer.processor != MvrProcessor::Other) {
        d.ist_atmega168 = trailer.processor == MvrProcessor::ATmega168;
        d.ist_atmega328 = trailer.processor == MvrProcessor::ATmega328;
    }
    d.listen_version = trailer.listen_version;
    if (trailer.decoder_typ < 80)
        takeDecoderVersionName(ctx, trailer.decoder_version, layoutNamed(ctx, trailer.decoder_version));
    ctx.link.kennung_vorher = trailer.kennung_vorher;
}

// The file's lines and rows replace the list in memory whole.
void takeFile(Context& ctx, const QString& path, const MvrFile& file, bool withoutDecoder)
{
    EditorState& editor = ctx.editor;
    editor.aktuelle_datei = path;
    editor.savedList.path = path;
    editor.savedList.opened = true;
    editor.savedList.firmware = file.firmware;
    editor.listen_zeilen.fill(QString());
    for (int n = 1; n <= file.lines.size(); ++n)
        editor.listen_zeilen[n] = file.lines[n - 1];
    editor.cv_anzahl = file.cv_anzahl;
    // Before any read the firmware variant is the file's own, not that of a list opened before.
    if (withoutDecoder || !decoderWasRead(ctx))
        ctx.decoder.firmware_nr = file.firmware.value_or(0);
    if (file.trailer)
        takeTrailer(ctx, *file.trailer);
    else
        takeDecoderOfListWithoutTrailer(ctx);
    editor.cv_tabelle.clear();
    for (int row = 1; row <= editor.cv_anzahl; ++row)
        parseListLine(editor.listen_zeilen[row + 1], editor.cv_tabelle, row);
}

// The explanations of the list's family, firmware variant and language into `table`, left empty
// when the file cannot be read, with the rows a read of the decoder the list was saved of puts over
// that file; returns what could not be read.
std::optional<QString> readListExplanations(const Context& ctx, ExplanationTable& table)
{
    table.clear();
    const QString name = openedListExplanationFile(ctx);
    if (name.isEmpty())
        return messageText(ctx, 1) + QStringLiteral(" CV_exp*.txt ") + messageText(ctx, 2);
    if (const auto problem = readExplanationFile(programFile(name), table)) {
        table.clear();
        return fileProblemMessage(ctx, *problem);
    }
    // The list's own firmware variant, whatever decoder was read before it was opened.
    QStringList messages;
    for (const FileProblem& problem :
         amendExplanations(ctx, table, programFolder(), ctx.decoder.decoder_typ, tableFirmware(ctx)))
        messages << fileProblemMessage(ctx, problem);
    if (messages.isEmpty())
        return std::nullopt;
    return messages.join(kBreak + kBreak);
}

void readExplanations(Context& ctx)
{
    if (const auto message = readListExplanations(ctx, ctx.editor.erklaerungen))
        showMessage(ctx, *message);
}

// After a change of language: the descriptions and permitted values of the list's CVs from the
// standard list a read of its decoder takes, and the list's explanations, in the new language. The
// file's own lines stay as they were opened, and Save writes them so.
QStringList describeListAgain(Context& ctx)
{
    EditorState described = ctx.editor;
    QStringList messages = readDecoderStandardList(ctx, described);
    if (const auto message = readListExplanations(ctx, described.erklaerungen))
        messages << *message;
    if (!messages.isEmpty())
        return messages;
    for (int row = 1; row <= ctx.editor.cv_anzahl && row < CvTable::rows; ++row) {
        for (const int column : {4, 13})
            ctx.editor.cv_tabelle(row, column) = described.cv_tabelle(row, column);
    }
    ctx.editor.erklaerungen = described.erklaerungen;
    return {};
}

void buildMainList(Context& ctx, MainControls& haupt, int fileLines)
{
    haupt.clearList();
    haupt.setCaption(MainControl::Programm_Kennung, QString());
    haupt.setVisible(MainControl::Programm_Kennung, false);
    haupt.setCaption(MainControl::CV_Zeile, QString());
    haupt.setVisible(MainControl::CV_Zeile, false);
    MainListView view = currentView(haupt);
    openedListLayout(ctx, view, fileLines);
    showView(haupt, view);
}

// The turnout positions CV40 and CV41 that suit the turnout mode in CV39.
struct PositionRange
{
    const char* mode;
    int low, high;
};
constexpr PositionRange kPositionRanges[] = {{"2", 0, 1}, {"3", 2, 8}, {"4", 16, 128}};

// CV40 and CV41 outside the range of the turnout mode: the correction window of each, and a
// confirmed value goes into the list, which is built again.
void checkTurnoutPositions(Context& ctx, MainControls& haupt, const OpenHooks& hooks, int fileLines)
{
    const QString mode = ctx.editor.cv_tabelle(39, 2);
    const auto range = std::find_if(std::begin(kPositionRanges), std::end(kPositionRanges),
                                    [&](const PositionRange& r) { return mode == QLatin1String(r.mode); });
    if (range == std::end(kPositionRanges))
        return;
    for (const int cv : {40, 41}) {
        const auto value = wholeNumber(ctx.editor.cv_tabelle(cv, 2));
        if (value && *value >= range->low && *value <= range->high)
            continue;
        ctx.results.korrektur_ok = false;
        hooks.zeige_korrektur(cv);
        if (!ctx.results.korrektur_ok)
            continue;
        const int chosen = cv == 40 ? ctx.results.korrektur_cv40 : ctx.results.korrektur_cv41;
        ctx.editor.cv_tabelle(cv, 2) = QString::number(chosen);
        ctx.results.korrektur_ok = false;
        buildMainList(ctx, haupt, fileLines);
        enableOpenedList(ctx, haupt);
    }
}

QString modelLine(const Context& ctx)
{
    switch (ctx.decoder.decoder_typ) {
    case 0:
        return QStringLiteral("MV04");
    case 5:
    case 6:
    case 7:
    case 8:
        return QStringLiteral("MV0%1").arg(ctx.decoder.decoder_typ);
    case 57: {
        const int language = ctx.texts.sprach_index;
        return language >= 1 && language <= 5 ? messageText(ctx, 846) : QString();
    }
    default:
        return {};
    }
}

void appendIdentityLines(const Context& ctx, MainControls& haupt)
{
    const DecoderState& d = ctx.decoder;
    QStringList lines{QString(),     messageText(ctx, 441), d.ident_wert59, QString(),
                      d.ident_text1, d.ident_text2,         d.ident_text3,  d.ident_text4};
    if (d.ist_atmega168)
        lines << QStringLiteral("ATmega168");
    if (d.ist_atmega328)
        lines << QStringLiteral("ATmega328");
    const QString model = modelLine(ctx);
    if (!model.isEmpty())
        lines << model;
    for (const QString& line : lines)
        haupt.addListItem(line);
}

// A list whose firmware line names a variant below 4 has no firmware update.
void checkFirmwareLine(const Context& ctx, MainControls& haupt)
{
    for (int n = qMax(ctx.editor.cv_anzahl, 0); n <= 256; ++n) {
        const QString& line = ctx.editor.listen_zeilen[n];
        if (!line.contains(QLatin1String("Firmware_Version")))
            continue;
        const QChar digit = line.size() > 18 ? line.at(18) : QChar();
        if (digit >= QLatin1Char('0') && digit <= QLatin1Char('3')) {
            haupt.setMenuEnabled(QStringLiteral("mnu_Firmware"), false);
            haupt.setMenuVisible(QStringLiteral("mnu_Firmware"), false);
        }
        return;
    }
}

} // namespace

void enableOpenedList(Context& ctx, MainControls& haupt)
{
    enableEditing(ctx, haupt);
    haupt.setMenuEnabled(QStringLiteral("mnu_save"), true);
    haupt.setMenuEnabled(QStringLiteral("mnu_save_as"), true);
    for (const char* menu : {"mnu_suchen", "mnu_index", "mnu_suchen_generell", "mnu_vergleichen"})
        haupt.setMenuVisible(QLatin1String(menu), true);
}

void mnu_open(Context& ctx, MainControls& haupt, const OpenHooks& hooks)
{
    const FirstRead first = askReadFirst(ctx, hooks);
    if (first == FirstRead::ReadInstead)
        return;
    const bool withoutDecoder = first == FirstRead::WithoutDecoder;

    haupt.setVisible(MainControl::Enter_Taste, false);
    haupt.setEnabled(MainControl::Timer2, false);
    const QString path =
        ctx.ui.openFileName({}, QStringLiteral("*.mvr"), programSubfolder(QStringLiteral("CV_listen")));
    if (path.isEmpty()) {
        showMessageNumber(ctx, 223);
        return;
    }
    // A list without trailer is judged as the list of the decoder read, or of none before any read.
    const MvrRead read = readMvrFile(path, familyOfListWithoutTrailer(ctx));
    if (!read) {
        showMessage(ctx, fileProblemMessage(ctx, read.problem));
        return;
    }
    const MvrFile& file = *read.file;
    if (refusedAsNoXtList(ctx, path, file) || cancelledForRowCount(ctx, file, withoutDecoder) ||
        !mayLoseUnwrittenValues(ctx))
        return;

    haupt.setCaption(MainControl::Hauptform, listTitle(path));
    takeFile(ctx, path, file, withoutDecoder);
    readExplanations(ctx);
    rememberDescriptions(ctx, describeListAgain);
    showSelectedCv(ctx, haupt);
    const int fileLines = int(file.lines.size());
    buildMainList(ctx, haupt, fileLines);
    // The write buttons' normal captions name the device of the list now shown.
    haupt.setCaption(MainControl::Alle_speichern, haupt.caption(MainControl::Alle_speichern));
    haupt.setCaption(MainControl::Einzelne_speichern, haupt.caption(MainControl::Einzelne_speichern));

    const int family = ctx.decoder.decoder_typ;
    if (family == 80 || family == 81) {
        enableOpenedList(ctx, haupt);
        checkTurnoutPositions(ctx, haupt, hooks, fileLines);
        return;
    }
    if (ctx.decoder.firmware_nr != 5) {
        appendIdentityLines(ctx, haupt);
        enableOpenedList(ctx, haupt);
        checkFirmwareLine(ctx, haupt);
    }
    haupt.setMousePointer(MousePointer::Default);
}
