#include "main/value_check.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/main_list_lines.h"
#include "formats/number_text.h"
#include "main/unwritten_values.h"
#include "platform/ui.h"

#include <optional>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

int number(const QString& text)
{
    return leadingInt(text);
}

// CV174 and CV175 exclude each other: the one typed becomes 0 while the other holds a value.
void exclusivePair(Context& ctx, ValueCheckHost& host, int n)
{
    const int other = n == 174 ? 175 : 174;
    if ((n != 174 && n != 175) || number(host.valueText()) <= 0 ||
        number(ctx.editor.cv_tabelle(other, 2)) <= 0)
        return;
    const QString cv = QStringLiteral("CV%1").arg(n);
    const QString otherCv = QStringLiteral("CV%1").arg(other);
    const QString blank = QStringLiteral(" ");
    ctx.ui.message(cv + blank + messageText(ctx, 852) + blank + otherCv + blank + messageText(ctx, 853) +
                   kCrLf + kCrLf + cv + blank + messageText(ctx, 854));
    host.setValueText(QStringLiteral("0"));
}

// A position the turnout type in CV39 does not permit is taken back: the CV's pending value and
// the value box become its current value again.
void turnoutRule(Context& ctx, ValueCheckHost& host, int n)
{
    CvTable& table = ctx.editor.cv_tabelle;
    const auto takeBack = [&] {
        table(n, 15) = table(n, 2);
        host.setValueText(table(n, 2));
    };
    while (true) {
        const auto range = turnoutRange(table(39, 2));
        if (!range)
            return;
        const int p = number(table(n, 15));
        const bool permitted = range->lo <= p && p <= range->hi;
        const QString pending39 = table(39, 15);
        if (pending39.isEmpty() || pending39 == table(39, 2)) {
            if (!permitted) {
                ctx.texts.meldung = messageText(ctx, range->message);
                ctx.ui.message(ctx.texts.meldung);
                takeBack();
            }
            return;
        }
        ctx.texts.meldung = messageText(ctx, 445) + kCrLf + messageText(ctx, 446);
        if (ctx.ui.message(ctx.texts.meldung, Buttons::YesNo) != Answer::Yes) {
            takeBack();
            return;
        }
        ctx.editor.aktuelle_cv = 39;
        const bool written = host.writeCv(39, number(pending39));
        host.pause(0.1);
        // The table only claims the new turnout type once the decoder has it.
        if (!written) {
            takeBack();
            return;
        }
        table(39, 2) = pending39;
    }
}

// Rebuilds the main list with every value that waits marked, the one just typed among them. The
// highlighted line is the typed CV's; none where the list shows no line for it.
void markMainList(Context& ctx, ValueCheckHost& host, int n)
{
    ctx.editor.markierungen = true;
    const QStringList before = host.listLines();
    const QStringList lines = withWaitingMarks(ctx, before);
    if (lines != before)
        host.replaceListLines(lines);
    host.setListIndex(listLineOfCv(ctx, lines, n));
}
} // namespace

std::optional<TurnoutRange> turnoutRange(const QString& cv39)
{
    if (cv39 == QStringLiteral("2"))
        return TurnoutRange{0, 1, 193};
    if (cv39 == QStringLiteral("3"))
        return TurnoutRange{2, 8, 194};
    if (cv39 == QStringLiteral("4"))
        return TurnoutRange{16, 128, 195};
    return std::nullopt;
}

void Test_CV_wert(Context& ctx, ValueCheckHost& host)
{
    const int n = number(host.chooserText());
    if (n < 0 || n >= CvTable::rows)
        return;
    const RuleInputs in{ctx.decoder.decoder_typ,
                        ctx.decoder.decoder_sublevel,
                        ctx.decoder.firmware_nr,
                        ctx.editor.aktuelle_cv,
                        n,
                        host.permittedText()};
    switch (applyFamilyRules(in, host)) {
    case RuleEnd::AccessDenied:
        host.accessDenied();
        return;
    case RuleEnd::Halt:
        return;
    case RuleEnd::Continue:
        break;
    }
    exclusivePair(ctx, host, n);
    ctx.editor.cv_tabelle(n, 15) = host.valueText();
    if (n == 40 || n == 41)
        turnoutRule(ctx, host, n);
    // A value taken back leaves no mark either.
    markMainList(ctx, host, n);
    host.endEdit();
    ctx.editor.markierungen = false;
}
