#include "main/value_check.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"
#include "platform/ui.h"

#include <algorithm>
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

// Returns true when the check goes on to mark the list; false when the value was taken back.
bool turnoutRule(Context& ctx, ValueCheckHost& host, int n)
{
    CvTable& table = ctx.editor.cv_tabelle;
    const auto takeBack = [&] {
        table(n, 15) = table(n, 2);
        host.setValueText(table(n, 2));
        return false;
    };
    while (true) {
        const auto range = turnoutRange(table(39, 2));
        if (!range)
            return true;
        const int p = number(table(n, 15));
        const bool permitted = range->lo <= p && p <= range->hi;
        const QString pending39 = table(39, 15);
        if (pending39.isEmpty() || pending39 == table(39, 2)) {
            if (permitted)
                return true;
            ctx.texts.meldung = messageText(ctx, range->message);
            ctx.ui.message(ctx.texts.meldung);
            return takeBack();
        }
        ctx.texts.meldung = messageText(ctx, 445) + kCrLf + messageText(ctx, 446);
        if (ctx.ui.message(ctx.texts.meldung, Buttons::YesNo) != Answer::Yes)
            return takeBack();
        ctx.editor.aktuelle_cv = 39;
        const bool written = host.writeCv(39, number(pending39));
        host.pause(0.1);
        // The table only claims the new turnout type once the decoder has it.
        if (!written)
            return takeBack();
        table(39, 2) = pending39;
    }
}

// The speed steps of a vehicle decoder are listed as a table, not on CV lines.
bool onCvLine(const Context& ctx, int n)
{
    return ctx.decoder.decoder_typ > 79 || n < 70 || n > 97;
}

void markMainList(Context& ctx, ValueCheckHost& host, int n)
{
    const int remembered = host.listIndex();
    ctx.editor.markierungen = true;
    QStringList lines = host.listLines();
    const int found = onCvLine(ctx, n)
                          ? markListLine(lines, QStringLiteral("CV") + ctx.editor.cv_tabelle(n, 1),
                                         ctx.editor.cv_tabelle(n, 2), host.valueText())
                          : -1;
    if (found < 0) {
        host.setListIndex(remembered);
        return;
    }
    host.replaceListLines(lines);
    // The highlighted line is the marked CV's, the one the editor shows.
    host.setListIndex(found);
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

int markListLine(QStringList& lines, const QString& cvField, const QString& current, const QString& pending)
{
    for (int i = 0; i < int(lines.size()); ++i) {
        QString line = lines[i];
        if (!line.startsWith(cvField) || line.size() == cvField.size())
            continue;
        const QChar next = line[cvField.size()];
        if (next != QLatin1Char(' ') && next != QLatin1Char('='))
            continue;
        const int bracket = int(line.indexOf(QLatin1Char('['))) + 1;
        if (bracket > 0)
            line = line.left(std::max(0, bracket - 3));
        const int blanks = 17 - int(pending.size()) - int(line.size()) + 1;
        if (blanks > 0)
            line += QString(blanks, QLatin1Char(' '));
        if (current != pending)
            line += QStringLiteral(" [") + pending + QStringLiteral("]");
        lines[i] = line;
        return i;
    }
    return -1;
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
    if ((n != 40 && n != 41) || turnoutRule(ctx, host, n))
        markMainList(ctx, host, n);
    host.endEdit();
    ctx.editor.markierungen = false;
}

QList<int> markPendingValues(const Context& ctx, QStringList& lines)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    const QStringList before = lines;
    for (int cv = 1; cv <= std::min(ctx.editor.cv_anzahl, CvTable::rows - 1); ++cv) {
        const QString& pending = table(cv, 15);
        if (!pending.isEmpty() && pending != table(cv, 2) && !table(cv, 1).isEmpty() && onCvLine(ctx, cv))
            markListLine(lines, QStringLiteral("CV") + table(cv, 1), table(cv, 2), pending);
    }
    QList<int> rows;
    for (int row = 0; row < int(lines.size()); ++row) {
        if (lines[row] != before[row])
            rows << row;
    }
    return rows;
}
