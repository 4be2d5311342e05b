#include "main/confirmation_list.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "image/cv_maps.h"
#include "link/layout_mark.h"
#include "link/step_scale.h"
#include "main/cv_spans.h"
#include "main/refused_values.h"
#include "main/unwritten_values.h"
#include "main/write_plan.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {
enum class Preparation
{
    None,
    IntegerNormalisation,
};

struct Row
{
    std::vector<CvSpan> cvs;
    Preparation preparation = Preparation::None;
    // Only a language the program knows gives lines in this row.
    bool languageWords = false;
};

bool mv07OrMv08(const Context& ctx)
{
    return ctx.decoder.decoder_typ == 7 || ctx.decoder.decoder_typ == 8;
}

Row decisionRow(const Context& ctx)
{
    const bool no = ctx.editor.abfrage_antwort == 7;
    const bool upper = ctx.decoder.decoder_sublevel >= 2;
    const bool option = ctx.decoder.byte80_option != 0;
    if (ctx.decoder.decoder_typ <= 6) {
        if (no && upper)
            return {{{1, 3}, {5, 5}, {11, 58}, {60, 69}, {98, 139}}, Preparation::None, true};
        if (no)
            return {{{1, 1}, {3, 3}, {11, 58}, {60, 69}, {98, 98}, {100, 139}}};
        if (upper)
            return {{{1, 3}, {5, 5}, {11, 58}, {60, 139}}, Preparation::IntegerNormalisation};
        return {{{1, 1}, {3, 3}, {11, 58}, {60, 98}, {100, 139}}};
    }
    // The answer to the question before the list only adds or leaves out the speed steps CV70 to
    // CV97; which CVs beyond CV159 the decoder has, its read-back tells.
    if (mv07OrMv08(ctx) && upper) {
        if (no)
            return {{{1, 3}, {5, 5}, {11, 58}, {60, 69}, {98, 171}, {173, 177}, {180, 184}}};
        return {{{1, 3}, {5, 5}, {11, 58}, {60, 171}, {173, 177}, {180, 184}},
                Preparation::IntegerNormalisation};
    }
    // The XT modules and the trailer decoder are never asked; their CV70 to CV97 are no speed steps.
    // Their addresses and the trailer's CV2 to CV5 are written like any other edited CV, as the
    // single write writes them.
    const std::vector<CvSpan> moduleCvs = {{1, 3},    {5, 5},     {11, 58},
                                           {60, 171}, {173, 177}, {180, option ? 184 : 182}};
    if (no && upper)
        return {moduleCvs};
    if (no && ctx.decoder.decoder_typ == 57)
        return {{{1, 1}, {3, 3}, {11, 58}, {60, 69}, {98, 98}, {100, 139}, {180, 181}}};
    if (no)
        return {{{1, 1}, {3, 3}, {11, 58}, {60, 69}, {98, 98}, {100, 159}}};
    if (upper && !option)
        return {{{1, 3}, {5, 5}, {11, 58}, {60, 159}}, Preparation::IntegerNormalisation};
    if (upper)
        return {moduleCvs};
    return {{{1, 1}, {3, 3}, {11, 58}, {60, 98}, {100, 159}}};
}

struct Words
{
    QString oldValue;
    QString newValue;
};

// Every line speaks the user's language. The lines were first made for German users alone, and
// only one row had learnt the other languages; the line is read back for its CV number only.
Words lineWords(const Context& ctx)
{
    const QString blank = QStringLiteral(" ");
    return {blank + messageText(ctx, 839) + blank, blank + messageText(ctx, 840) + blank};
}

// A CV without function says so in the first line of its explanation, in the language of the
// explanation file; the explanation files follow the user's language, so every language's
// wording counts.
bool describedAsUnused(const QString& heading)
{
    static const QStringList words = {QStringLiteral("Nicht verwendet"), QStringLiteral("Niet gebruikt"),
                                      QStringLiteral("Not used"), QStringLiteral("no utilizado"),
                                      QStringLiteral("non utilisé")};
    for (const QString& word : words) {
        if (heading.contains(word))
            return true;
    }
    return false;
}

// A new speed curve leaves its CVs as texts with leading zeros ("012"), which the read-back never
// gives; they lose them. A text with a fraction, as CV99 holds one ("0,5"), is compared as it
// stands: its whole part is another value, which would be offered and written.
QString withoutLeadingZeros(const QString& text)
{
    bool whole = false;
    const int value = text.trimmed().toInt(&whole);
    return whole ? QString::number(value) : text;
}

// The decoder's value of a CV as the read-back before write-all found it.
struct DecoderValue
{
    QString text;
    // The table holds no value of the decoder's for the CV: only a value typed for it is offered.
    bool typedOnly = false;
};

// Nothing where the decoder may not have the CV at all. The module's read leaves out CVs that its
// main list does not show (CV23 of the first modules, CV24 of those before 2016); the module keeps
// them in their bytes all the same and takes them from the single write like any other CV, so their
// value is that byte of the image read back.
std::optional<DecoderValue> decoderValue(const Context& ctx, int cv)
{
    const QString& readBack = ctx.link.cv_rueckgelesen[cv];
    if (!readBack.isEmpty())
        return DecoderValue{readBack};
    if (ctx.decoder.decoder_typ != 80)
        return std::nullopt;
    const int position = positionIn(decoderMapFor(80, ctx.decoder.firmware_nr), cv);
    if (position == 0)
        return std::nullopt;
    return DecoderValue{QString::number(ctx.decoder.speicher_bild[position]), true};
}

// The battery CVs go out after CV22, which the batch writes first when its line is marked: one is
// offered while the decoder's CV22, or the one offered for it, switches the battery part on, and
// the batch judges it again by the CV22 the decoder then holds.
bool batteryPartOffForList(const Context& ctx, int cv, const std::optional<QString>& offeredCv22)
{
    const std::optional<DecoderValue> decoderCv22 = decoderValue(ctx, 22);
    const QString cv22 = decoderCv22 ? decoderCv22->text : ctx.editor.cv_tabelle(22, 2);
    return batteryPartRefuses(ctx, cv, cv22) && (!offeredCv22 || batteryPartRefuses(ctx, cv, *offeredCv22));
}

QString lineText(int cv, const Words& words, const QString& old, const QString& value)
{
    return QStringLiteral("CV%1").arg(cv) + words.oldValue + old + words.newValue +
           QString::number(leadingInt(value));
}
} // namespace

QList<ConfirmationLine> confirmationLines(Context& ctx, RefusedValues* refused)
{
    const Row row = decisionRow(ctx);
    const Words words = lineWords(ctx);
    const bool knownLanguage = ctx.texts.sprach_index >= 1 && ctx.texts.sprach_index <= 5;
    // The start-up list's own values are no decoder's: of it only what the user typed is offered,
    // as the single write writes only that. A saved list's values are the user's, also those of a
    // list without trailer opened before any read, which records no decoder either.
    const bool startUpList = !ctx.editor.tableFamily && !ctx.editor.savedList.opened;
    QList<ConfirmationLine> lines;
    std::optional<QString> offeredCv22;
    const int last = std::min(ctx.editor.cv_anzahl, 200);
    for (int cv = 1; cv <= last; ++cv) {
        if (!within(cv, row.cvs))
            continue;
        QString& current = ctx.editor.cv_tabelle(cv, 2);
        const QString& pending = ctx.editor.cv_tabelle(cv, 15);
        // A CV whose value in the decoder is unknown has nothing to compare with, and the decoder
        // may not have it at all: it is never offered for writing. One that the read or the list
        // left empty offers what the user typed for it, if anything.
        const std::optional<DecoderValue> decoder = decoderValue(ctx, cv);
        if (!decoder)
            continue;
        const QString& readBack = decoder->text;
        if (row.preparation == Preparation::IntegerNormalisation && ctx.editor.fahrstufen_neu) {
            if (cv == 2 || cv == 5)
                continue;
            current = withoutLeadingZeros(current);
        }
        if (row.languageWords && !knownLanguage)
            continue;
        if (describedAsUnused(ctx.editor.erklaerungen(cv, 1)))
            continue;
        // A value the user typed is the one to write, also where the table's own value no longer
        // matches the decoder's: a list opened without a read holds the values of its save.
        const int column = !pending.isEmpty() && pending != current ? 15 : 2;
        if (column == 2 && (startUpList || decoder->typedOnly))
            continue;
        const QString& value = column == 15 ? pending : current;
        // A value that is no number is no value: offered, it would be written as 0.
        if (!holdsCvValue(value) || readBack == value)
            continue;
        // Offered, a value no frame carries would be cut to fit one or never sent, one that moves
        // the layout mark would be refused by every write, a battery CV while the battery part
        // stays off by the batch, and a speed step made for the other firmware would drive the
        // decoder at the wrong speed.
        const std::optional<int> sent = frameValue(cv, value);
        const WriteRefusal refusal = !sent                                  ? WriteRefusal::OutsideFrame
                                     : writeMovesLayoutMark(ctx, cv, *sent) ? WriteRefusal::MovesLayoutMark
                                     : batteryPartOffForList(ctx, cv, offeredCv22)
                                         ? WriteRefusal::NotBatteryDecoder
                                     : stepScaleRefuses(ctx, cv) ? WriteRefusal::OtherStepScale
                                                                 : WriteRefusal::None;
        if (refusal != WriteRefusal::None) {
            if (refused)
                refused->take(ctx, refusal, cv, column);
            continue;
        }
        if (cv == 22)
            offeredCv22 = value;
        lines.append({cv, lineText(cv, words, readBack, value)});
        ctx.editor.abfrage_spalte[cv] = column;
    }
    return lines;
}

QList<int> editsNotOffered(const Context& ctx, const QList<ConfirmationLine>& lines, bool speedStepsDeclined)
{
    QList<int> offered;
    for (const ConfirmationLine& line : lines)
        offered << line.cv;
    QList<int> leftOut;
    for (const int cv : unwrittenCvs(ctx.editor.cv_tabelle)) {
        const std::optional<DecoderValue> decoder = decoderValue(ctx, cv);
        if (cv > ctx.editor.cv_anzahl || (decoder && ctx.editor.cv_tabelle(cv, 15) == decoder->text))
            continue;
        if (offered.contains(cv) || (speedStepsDeclined && cv >= 70 && cv <= 97))
            continue;
        leftOut << cv;
    }
    return leftOut;
}

void queueMarked(Context& ctx, const QList<int>& markedCvs)
{
    for (int cv = 1; cv <= 200; ++cv)
        ctx.editor.cv_sende_liste[cv].clear();
    for (const int cv : markedCvs) {
        if (cv < 1 || cv > 200)
            continue;
        const int column = ctx.editor.abfrage_spalte[cv] == 2 ? 2 : 15;
        ctx.editor.cv_sende_liste[cv] = ctx.editor.cv_tabelle(cv, column);
    }
}
