#include "compare/comparison.h"

#include "app/shown_text.h"
#include "app/texts_by_number.h"
#include "compare/difference_lines.h"
#include "formats/standard_list.h"
#include "lists/mvr_file.h"
#include "platform/file_name.h"
#include "platform/program_folder.h"
#include "platform/ui.h"
#include "texts/file_problem_text.h"
#include "texts/layout_name.h"

#include <cmath>
#include <memory>

namespace {

const QString kBreak = QStringLiteral("\r\n");
// The lines a compared standard list may have: the comparison holds lines 1 to 256.
constexpr int kComparedListLines = 256;

QString atmega168()
{
    return QStringLiteral("ATmega168");
}

QString atmega328()
{
    return QStringLiteral("ATmega328");
}

QString processorName(MvrProcessor processor)
{
    switch (processor) {
    case MvrProcessor::ATmega168:
        return atmega168();
    case MvrProcessor::ATmega328:
        return atmega328();
    case MvrProcessor::Other:
        break;
    }
    return {};
}

// The name of a family in the calibration block; none for the families it does not name.
std::optional<QString> typeName(std::optional<int> family)
{
    switch (family.value_or(-1)) {
    case 0:
        return QStringLiteral("MV04");
    case 5:
        return QStringLiteral("MV05");
    case 6:
        return QStringLiteral("MV06");
    case 7:
        return QStringLiteral("MV07");
    case 8:
        return QStringLiteral("MV08");
    default:
        return std::nullopt;
    }
}

// A trailer's identity value as a whole number (halves to the even neighbour); a text that is no
// number shows as the file holds it.
QString wholeNumberText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 1e9)
        return text;
    return QString::number(qint64(std::nearbyint(value)));
}

bool expertOn(const Context& ctx)
{
    return ctx.options.expert_modus != 0;
}

// The CV rows of a saved list: the lines between the header and "Ende CV", or every line after
// the header of a list without trailer.
int cvRows(const MvrFile& file)
{
    return file.trailer ? file.cv_anzahl : qMax(0, int(file.lines.size()) - 1);
}

void showProblem(Context& ctx, const QString& path, int line, FileFault fault)
{
    showMessage(ctx, fileProblemMessage(ctx, FileProblem{path, fault, line}));
}

// A saved list read and checked for what a comparison needs, or none after its message.
std::optional<MvrFile> readSavedList(Context& ctx, const QString& path)
{
    MvrRead read = readMvrFile(path, std::nullopt);
    if (!read) {
        showMessage(ctx, fileProblemMessage(ctx, read.problem));
        return std::nullopt;
    }
    const MvrFile& file = *read.file;
    if (file.trailer) {
        const int second = endOfCvsLine(file.lines, endOfCvsLine(file.lines) + 1);
        if (second != 0) {
            showProblem(ctx, path, second, FileFault::SecondEndOfCvs);
            return std::nullopt;
        }
    }
    return std::move(*read.file);
}

void fillTable(CvTable& table, const MvrFile& file)
{
    table.clear();
    for (int row = 1; row <= cvRows(file); ++row)
        parseListLine(file.lines[row], table, row);
}

// Shows a refusal and tells the window to close.
CompareOutcome refuse(Context& ctx, const QString& text)
{
    showMessage(ctx, text);
    return CompareOutcome{CompareEnd::Refused, {}, {}, {}, {}};
}

// The heading over the values the main window holds, which a comparison of two lists replaced.
QString decoderHeading(const Context& ctx)
{
    return captionText(ctx, 815);
}

CompareOutcome failed()
{
    return CompareOutcome{CompareEnd::Failed, {}, {}, {}, {}};
}

// Whether the layout a list stored by its name `stored` is the layout `layout`, named `name`: the
// layouts by their number, whatever language a list named them in; names that name no layout as
// they stand.
bool sameLayout(const Context& ctx, const QString& stored, int layout, const QString& name)
{
    const int storedLayout = layoutNamed(ctx, stored);
    if (storedLayout > 0 || layout > 0)
        return storedLayout == layout;
    return stored == name;
}

// Why a saved list does not belong to the decoder read, or none when it does.
std::optional<QString> savedListRefusal(const Context& ctx, const MvrTrailer& trailer)
{
    const DecoderState& d = ctx.decoder;
    const bool file168 = trailer.processor == MvrProcessor::ATmega168;
    const bool file328 = trailer.processor == MvrProcessor::ATmega328;
    if (file168 != d.ist_atmega168) {
        if (d.ist_atmega168)
            return messageText(ctx, 170) + kBreak + messageText(ctx, 171) + kBreak + messageText(ctx, 172) +
                   kBreak + messageText(ctx, 164);
        return messageText(ctx, 170) + kBreak + messageText(ctx, 173) + kBreak + messageText(ctx, 174) +
               kBreak + messageText(ctx, 164) + kBreak + messageText(ctx, 901) + kBreak +
               messageText(ctx, 902) + kBreak + messageText(ctx, 903);
    }
    if (file328 != d.ist_atmega328) {
        if (d.ist_atmega328)
            return messageText(ctx, 170) + kBreak + messageText(ctx, 173) + kBreak + messageText(ctx, 174) +
                   kBreak + messageText(ctx, 164);
        return messageText(ctx, 170) + kBreak + messageText(ctx, 171) + kBreak + messageText(ctx, 172) +
               kBreak + messageText(ctx, 164);
    }
    // A receiver list stores "80" and no identification: its family is its identity.
    if (trailer.decoder_typ >= 80 && trailer.decoder_typ == d.decoder_typ)
        return std::nullopt;
    if (!sameLayout(ctx, trailer.decoder_version, d.versionMessage, d.decoder_version))
        return messageText(ctx, 165) + kBreak + messageText(ctx, 164);
    if (trailer.kennung_vorher != ctx.link.kennung_vorher)
        return messageText(ctx, 166) + kBreak + messageText(ctx, 164);
    return std::nullopt;
}

// The processor the main window's values belong to, as a saved list names it.
MvrProcessor decoderProcessor(const DecoderState& d)
{
    if (d.ist_atmega168)
        return MvrProcessor::ATmega168;
    return d.ist_atmega328 ? MvrProcessor::ATmega328 : MvrProcessor::Other;
}

// The block below the difference lines of a comparison with the values the main window holds:
// the decoder's identity values on the left, the list's on the right. The processor and type rows
// are those the list names; their left side is the decoder's own, which differs where expert mode
// let a list of another decoder through.
QStringList decoderCalibration(const Context& ctx, const QStringList& right, MvrProcessor processor,
                               std::optional<int> family, const TwipsWidth& width)
{
    const DecoderState& d = ctx.decoder;
    const QStringList left{d.ident_wert59, d.ident_text1, d.ident_text2, d.ident_text3, signatureLine(ctx)};
    QStringList lines{QString(), messageText(ctx, 441)};
    // The identity texts are the decoder's raw bytes: the columns show them blank.
    for (int row = 0; row < left.size(); ++row)
        lines << padToColumn(shownText(left[row]), shownText(right.value(row)), width);
    if (processor != MvrProcessor::Other)
        lines << padToColumn(processorName(decoderProcessor(d)), processorName(processor), width);
    if (const auto name = typeName(family))
        lines << padToColumn(typeName(d.decoder_typ).value_or(QString()), *name, width);
    return lines;
}

QStringList trailerTexts(const std::optional<MvrTrailer>& trailer)
{
    if (!trailer)
        return {};
    return {trailer->ident_wert59, trailer->ident_text1, trailer->ident_text2, trailer->ident_text3,
            trailer->ident_text4};
}

// Why two lists cannot be compared, when expert mode is off; none when they can.
std::optional<QString> twoListRefusal(const Context& ctx, const MvrFile& a, const MvrFile& b)
{
    const MvrTrailer none;
    const MvrTrailer& ta = a.trailer ? *a.trailer : none;
    const MvrTrailer& tb = b.trailer ? *b.trailer : none;
    if (ta.processor != tb.processor) {
        if (ta.processor == MvrProcessor::ATmega168)
            return messageText(ctx, 161) + kBreak + messageText(ctx, 162) + kBreak + messageText(ctx, 163) +
                   kBreak + messageText(ctx, 164);
        if (ta.processor == MvrProcessor::ATmega328)
            return messageText(ctx, 161) + kBreak + messageText(ctx, 163) + kBreak + messageText(ctx, 162) +
                   kBreak + messageText(ctx, 164);
        return messageText(ctx, 161) + kBreak + messageText(ctx, 164);
    }
    if (!sameLayout(ctx, ta.decoder_version, layoutNamed(ctx, tb.decoder_version), tb.decoder_version))
        return messageText(ctx, 165) + kBreak + messageText(ctx, 164);
    if (ta.kennung_vorher != tb.kennung_vorher)
        return messageText(ctx, 166) + kBreak + messageText(ctx, 164);
    return std::nullopt;
}

QStringList twoListCalibration(const Context& ctx, const MvrFile& a, const MvrFile& b,
                               const TwipsWidth& width)
{
    const QString heading = messageText(ctx, 441);
    const auto number = [](const MvrFile& file) {
        return file.trailer ? wholeNumberText(file.trailer->ident_wert59) : QStringLiteral("0");
    };
    const QStringList left = trailerTexts(a.trailer);
    const QStringList right = trailerTexts(b.trailer);
    QStringList lines{QString(), padToColumn(heading, heading, width),
                      padToColumn(number(a), number(b), width), QString()};
    for (int row = 1; row <= 4; ++row)
        lines << padToColumn(shownText(left.value(row)), shownText(right.value(row)), width);
    const auto processor = [](const MvrFile& file) {
        return file.trailer ? processorName(file.trailer->processor) : QString();
    };
    lines << padToColumn(processor(a), processor(b), width);
    const auto family = [](const MvrFile& file) {
        return file.trailer ? std::optional<int>(file.trailer->decoder_typ) : std::nullopt;
    };
    if (const auto name = typeName(family(a)))
        lines << padToColumn(*name, typeName(family(b)).value_or(QString()), width);
    return lines;
}

} // namespace

CompareOutcome compareSavedList(Context& ctx, const QString& path, const TwipsWidth& width)
{
    const std::optional<MvrFile> file = readSavedList(ctx, path);
    if (!file)
        return failed();
    if (file->trailer && !expertOn(ctx)) {
        if (const auto why = savedListRefusal(ctx, *file->trailer))
            return refuse(ctx, *why);
    }
    const int family = file->trailer ? file->trailer->decoder_typ : ctx.decoder.decoder_typ;
    CvTable& listTable = ctx.editor.cv_tabelle_b;
    fillTable(listTable, *file);
    CompareOutcome outcome{
        CompareEnd::Compared, {}, decoderHeading(ctx), fileNameOf(path), decoderPrintColumns(ctx)};
    outcome.lines =
        differenceLines(builderForFamily(family), ctx, ctx.editor.cv_tabelle, listTable, width) +
        decoderCalibration(ctx, trailerTexts(file->trailer),
                           file->trailer ? file->trailer->processor : MvrProcessor::Other, family, width);
    return outcome;
}

CompareOutcome compareStandardList(Context& ctx, const QString& path, int family, const TwipsWidth& width)
{
    const FileRead<QStringList> fileLines = readFileLines(path);
    if (!fileLines) {
        showMessage(ctx, fileProblemMessage(ctx, fileLines.problem()));
        return failed();
    }
    if (fileLines->size() > kComparedListLines) {
        showProblem(ctx, path, kComparedListLines + 1, FileFault::MoreThan256Lines);
        return failed();
    }
    auto lines = std::make_unique<ListLines>();
    CvTable listTable;
    int count = 0;
    if (auto problem = readStandardList(*fileLines, *lines, count, listTable)) {
        problem->path = path;
        showMessage(ctx, fileProblemMessage(ctx, *problem));
        return failed();
    }
    ctx.editor.cv_tabelle_b = listTable;
    CompareOutcome outcome{
        CompareEnd::Compared, {}, decoderHeading(ctx), fileNameOf(path), decoderPrintColumns(ctx)};
    outcome.lines = differenceLines(builderForFamily(family), ctx, ctx.editor.cv_tabelle, listTable, width) +
                    decoderCalibration(ctx, {}, MvrProcessor::Other, family, width);
    return outcome;
}

CompareOutcome compareTwoLists(Context& ctx, const QString& pathA, const QString& pathB,
                               const TwipsWidth& width)
{
    const std::optional<MvrFile> a = readSavedList(ctx, pathA);
    if (!a)
        return failed();
    const std::optional<MvrFile> b = readSavedList(ctx, pathB);
    if (!b)
        return failed();
    if (!expertOn(ctx)) {
        if (const auto why = twoListRefusal(ctx, *a, *b))
            return refuse(ctx, *why);
    }
    if (cvRows(*a) != cvRows(*b)) {
        if (!expertOn(ctx))
            return refuse(ctx, messageText(ctx, 167) + kBreak + messageText(ctx, 168));
        const QString question = messageText(ctx, 167) + kBreak + messageText(ctx, 169);
        if (ctx.ui.message(question, Buttons::YesNo, Icon::Question) != Answer::Yes)
            return CompareOutcome{CompareEnd::Refused, {}, {}, {}, {}};
    }
    const int family = a->trailer   ? a->trailer->decoder_typ
                       : b->trailer ? b->trailer->decoder_typ
                                    : ctx.decoder.decoder_typ;
    CvTable tableA;
    CvTable tableB;
    fillTable(tableA, *a);
    fillTable(tableB, *b);
    const QString nameA = fileNameOf(pathA);
    const QString nameB = fileNameOf(pathB);
    // The printout heads its columns with the two file names, as the window does.
    CompareOutcome outcome{CompareEnd::Compared, {}, nameA, nameB, {nameA, nameB}};
    outcome.lines = differenceLines(builderForFamily(family), ctx, tableA, tableB, width) +
                    twoListCalibration(ctx, *a, *b, width);
    return outcome;
}

PrintColumns decoderPrintColumns(const Context& ctx)
{
    return {decoderHeading(ctx), captionText(ctx, 816)};
}

QStringList comparisonPrintout(const QString& heading, const PrintColumns& columns,
                               const QStringList& entries, const TwipsWidth& width)
{
    const QString header = padToColumn(columns.left, columns.right, width);
    return QStringList{heading, {}, {}, {}, header, {}} + entries;
}

const std::vector<StandardListMenu>& standardListMenus()
{
    static const std::vector<StandardListMenu> menus{
        {"mnu_movrix_xt_list",
         301,
         {"CV_Standart_receiver.txt", "CV_Standart_receiver_nl.txt", "CV_Standart_receiver_en.txt",
          "CV_Standart_receiver_es.txt", "CV_Standart_receiver_fr.txt"},
         {80},
         " MV-XT",
         80},
        {"mnu_MV07",
         4,
         {"CV_Standart_mv07.txt", "CV_Standart_mv07nl.txt", "CV_Standart_mv07en.txt",
          "CV_Standart_mv07es.txt", "CV_Standart_mv07fr.txt"},
         {27},
         "  MV07",
         7},
        {"mnu_MV08",
         5,
         {"CV_Standart_mv08.txt", "CV_Standart_mv08nl.txt", "CV_Standart_mv08en.txt",
          "CV_Standart_mv08es.txt", "CV_Standart_mv08fr.txt"},
         {28},
         "  MV08",
         8},
        {"mnu_MV05", 7, {"CV_Standart172_v1_5.txt"}, {25}, "  MV05", 5},
        {"mnu_MV06", 6, {"CV_Standart172_v1_6.txt"}, {16, 26}, "  MV06", 6},
        {"mnu_MV04_neu", 8, {"CV_Standart172.txt"}, {14}, "  MV04", 0},
        {"mnu_MV04", 9, {"CV_Standart180.txt"}, {4}, "  MV04", 0},
    };
    return menus;
}

QString standardListFile(const Context& ctx, const StandardListMenu& menu)
{
    if (menu.files.size() == 1)
        return programFile(QString::fromLatin1(menu.files.front()));
    const int language = ctx.texts.sprach_index;
    if (language < 1 || language > int(menu.files.size()))
        return {};
    return programFile(QString::fromLatin1(menu.files[std::size_t(language - 1)]));
}

bool suitsDecoder(const Context& ctx, const StandardListMenu& menu)
{
    return std::find(menu.acceptedCodes.begin(), menu.acceptedCodes.end(), ctx.decoder.kennung_zahl) !=
           menu.acceptedCodes.end();
}

QString familyMessage(const Context& ctx, const StandardListMenu& menu)
{
    QString connected;
    switch (ctx.decoder.kennung_zahl) {
    case 4:
    case 14:
        connected = QStringLiteral("MV04");
        break;
    case 25:
        connected = QStringLiteral("MV05");
        break;
    case 16:
    case 26:
        connected = QStringLiteral("MV06");
        break;
    case 27:
        connected = QStringLiteral("MV07");
        break;
    case 28:
        connected = QStringLiteral("MV08");
        break;
    case 80:
        connected = QStringLiteral("MV-XT");
        break;
    default:
        break;
    }
    return messageText(ctx, 175) + kBreak + kBreak + messageText(ctx, 176) +
           QString::fromLatin1(menu.ownFamily) + kBreak + messageText(ctx, 177) + QStringLiteral(" = ") +
           connected;
}
