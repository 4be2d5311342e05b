/*
 * Turns the receiver module's CVs into the lines of a readable summary and into the page printed
 * from it. receiverSummary hands the context to a SummaryBuilder. Its build picks the layout from
 * CV100 and CV98, writes the caption and a blank line, then the turnout part and the part for the
 * layout. With no layout it returns the caption alone and no lines. Every CV is read as text from
 * column 2 of the CV table, and through cvValue where a number is needed.
 */
#include "help/receiver_summary.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "formats/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Closes the turnout part, each class place and each light state.
const QString separator = QStringLiteral("----");

// A CV's text as a whole number, halves to the even neighbour; an empty or non-numeric text
// counts as 0.
int cvValue(const Context& ctx, int cv)
{
    const double number = leadingNumber(ctx.editor.cv_tabelle(cv, 2));
    // Values beyond a billion either way count as 0, so the conversion to int stays in range.
    if (std::abs(number) > 1e9)
        return 0;
    return int(std::nearbyint(number));
}

// Builds the lines of one summary from the CV table and the language tables.
class SummaryBuilder
{
  public:
    explicit SummaryBuilder(const Context& ctx) : ctx_(ctx) {}

    ReceiverSummary build();

  private:
    QString text(int cv) const { return ctx_.editor.cv_tabelle(cv, 2); }
    int value(int cv) const { return cvValue(ctx_, cv); }
    QString cap(int n) const { return captionText(ctx_, n); }
    QString var(int n) const { return messageText(ctx_, n); }
    void add(const QString& line) { lines_ << line; }

    void turnoutPart();
    QString positionLine(const QString& type, const QString& code) const;
    void classPart();
    void numberPart();
    void lightPart();

    const Context& ctx_;
    QStringList lines_;
};

ReceiverSummary SummaryBuilder::build()
{
    ReceiverSummary summary;
    summary.caption = QStringLiteral(" ") + cap(7);
    int modeCaption = 0;
    // The light function wins over CV98. CV100 = 37 has low bits 5, so the layout is the light one
    // even with CV98 = 98, whose low bits 2 would choose the class layout. CV98 = 16 has low bits
    // 0 and gives no layout.
    if ((value(100) & 15) != 0) {
        summary.layout = SummaryLayout::LightFunction;
        modeCaption = 10;
    } else if ((value(98) & 15) == 2) {
        summary.layout = SummaryLayout::VehicleClass;
        modeCaption = 8;
    } else if ((value(98) & 15) == 4) {
        summary.layout = SummaryLayout::VehicleNumber;
        modeCaption = 9;
    } else {
        // With no layout the caption is only the window name and the list stays empty.
        return summary;
    }
    summary.caption += QStringLiteral(": ") + cap(modeCaption);
    // The caption is also the list's first line, followed by a blank one.
    add(summary.caption);
    add(QString());
    turnoutPart();
    switch (summary.layout) {
    case SummaryLayout::LightFunction:
        lightPart();
        break;
    case SummaryLayout::VehicleClass:
        classPart();
        break;
    case SummaryLayout::VehicleNumber:
        numberPart();
        break;
    case SummaryLayout::None:
        break;
    }
    summary.lines = lines_;
    return summary;
}

void SummaryBuilder::turnoutPart()
{
    const QString type = text(39);
    // Only the exact texts 2, 3 and 4 count; 5, 02 or an empty CV39 leave only the separator.
    const int servos = type == QLatin1String("2")   ? 2
                       : type == QLatin1String("3") ? 3
                       : type == QLatin1String("4") ? 4
                                                    : 0;
    if (servos > 0) {
        add(cap(16 + servos)); // two-, three-, four-way turnout
        add(cap(11));
        const QString start = positionLine(type, text(40));
        // An empty CV40 matches no code and comes back empty; the line is then left out.
        if (!start.isEmpty())
            add(start);
        add(cap(16));
        const QString reset = positionLine(type, text(41));
        if (!reset.isEmpty())
            add(reset);
        if (servos == 4)
            add(cap(677));
        add(cap(17));
        // Servo i's line pairs caption 12 + i with CV31 + i. The third servo of a three-way
        // turnout, for example, shows CV33 under caption 14.
        for (int i = 0; i < servos; ++i)
            add(cap(12 + i) + QStringLiteral(" = ") + text(31 + i));
    }
    add(separator);
}

QString SummaryBuilder::positionLine(const QString& type, const QString& code) const
{
    // Beyond the two-way turnout, whose position 2 it codes, 0 is no position at all.
    if (type != QLatin1String("2") && code == QLatin1String("0"))
        return var(890);
    // The codes of positions 1 to 4 by turnout type.
    static const std::array<std::pair<const char*, std::array<const char*, 4>>, 3> codes{{
        {"2", {"1", "0", nullptr, nullptr}},
        {"3", {"2", "4", "8", nullptr}},
        {"4", {"16", "32", "64", "128"}},
    }};
    // Codes compare as text, so 016 matches no position and is shown as it stands. Only the row of
    // the given type is searched.
    for (const auto& [forType, positions] : codes) {
        if (type != QLatin1String(forType))
            continue;
        for (int p = 0; p < 4; ++p) {
            if (positions[p] && code == QLatin1String(positions[p]))
                return cap(12 + p);
        }
    }
    // A value that codes no position of the type (the main list takes any value in the type's
    // range) is shown as it stands, never as an empty line.
    return code;
}

void SummaryBuilder::classPart()
{
    for (int place = 1; place <= 8; ++place) {
        add(var(487) + QStringLiteral(" %1: ").arg(place) + var(488) + QStringLiteral(" ") +
            text(100 + place));
        const int vehicleClass = value(100 + place);
        // The class editor writes 0 to 15 only; another class has no action CV to name.
        if (vehicleClass >= 0 && vehicleClass <= 15) {
            // A negative value sets no action bit.
            const int actions = std::max(value(120 + vehicleClass), 0);
            // Each set bit of the class's action CV adds a line. For class 3 with CV123 = 65, bit
            // 0 gives message 489 and bit 6 gives the command line.
            for (int k = 0; k < 8; ++k) {
                if ((actions & 1 << k) == 0)
                    continue;
                if (k == 6) {
                    // Bit 6 names the command in CV43 + class, for example CV46 for class 3.
                    const int commandCv = 43 + vehicleClass;
                    add(var(495) + QString::number(commandCv) + QStringLiteral(" = ") +
                        befehl_name(ctx_, commandCv));
                } else {
                    add(var(489 + k));
                }
            }
        }
        add(separator);
    }
}

void SummaryBuilder::numberPart()
{
    // A zero, negative or non-numeric CV92, or CV111 to CV118, adds no line.
    if (value(92) > 0)
        add(QStringLiteral("CV92 = ") + text(92) + QStringLiteral(" (") + cap(981) + QStringLiteral(")"));
    for (int n = 111; n <= 118; ++n) {
        if (value(n) > 0)
            add(QStringLiteral("CV%1 = ").arg(n) + text(n) + QStringLiteral(" (") + cap(9) +
                QStringLiteral(")"));
    }
    // Each of CV140 to CV171 has a command CV 80 below it, CV60 to CV91. That CV is listed on its
    // own even when the first CV is 0.
    for (int n = 140; n <= 171; ++n) {
        const int bits = value(n);
        if (bits > 0) {
            add(QStringLiteral("CV%1 = ").arg(n) + text(n));
            if ((bits & 64) == 64)
                add(cap(23));
            // Only a single bit in the low four names a position. 66 gives 2, which is position 2
            // (caption 13); 3 sets two bits and names none.
            const int position = bits & 15;
            for (int p = 0; p < 4; ++p) {
                if (position == 1 << p)
                    add(cap(19) + QStringLiteral("\r\n") + cap(12 + p));
            }
        }
        const int commandCv = n - 80;
        if (value(commandCv) > 0) {
            add(QStringLiteral("CV%1 = ").arg(commandCv) + text(commandCv) + QStringLiteral(" ") + cap(23));
            add(QStringLiteral("    ") + befehl_name(ctx_, commandCv));
        }
    }
}

void SummaryBuilder::lightPart()
{
    // Bits 0 to 4 of CV100 are the five light states. With CV100 = 37, bits 0 and 2 are listed,
    // and bit 5 adds caption 34 after them.
    const int states = value(100);
    for (int i = 0; i < 5; ++i) {
        const int bit = 1 << i;
        if ((states & bit) != bit)
            continue;
        add(cap(24 + 2 * i) + cap(25 + 2 * i));
        // CV99 and CV96 carry one flag bit per state, at the state's own bit.
        if ((value(99) & bit) == bit)
            add(cap(21));
        if ((value(96) & bit) == bit)
            add(cap(22));
        // The heading names its command CV: without a command it says so by command 0's name.
        const int commandCv = 172 + i;
        add(cap(23));
        add(value(commandCv) > 0 ? befehl_name(ctx_, commandCv) : cap(134));
        add(separator);
    }
    if ((states & 32) == 32)
        add(cap(34));
    add(separator);
    const int mode = value(98);
    // Bits 5 and 6 of CV98 add their own lines; CV98 = 98 sets both.
    if ((mode & 32) == 32)
        add(cap(35));
    if ((mode & 64) == 64)
        add(cap(36));
}

} // namespace

ReceiverSummary receiverSummary(const Context& ctx)
{
    return SummaryBuilder(ctx).build();
}

QString befehl_name(const Context& ctx, int cv)
{
    // For example, 133 gives command 5 (caption 139) and 198 gives 70 (caption 990).
    const int command = cvValue(ctx, cv) & 127;
    if (command <= 68)
        return captionText(ctx, 134 + command);
    if (command <= 70)
        return captionText(ctx, 989 + command - 69);
    return {};
}

int printPrompt(SummaryLayout layout)
{
    switch (layout) {
    case SummaryLayout::LightFunction:
        return 482;
    case SummaryLayout::VehicleClass:
        return 483;
    case SummaryLayout::VehicleNumber:
        return 484;
    case SummaryLayout::None:
        break;
    }
    return 0;
}

QStringList summaryPrintout(const Context& ctx, const QString& title, const QStringList& lines,
                            const TwipsWidth& width)
{
    const QString heading = padToColumn(messageText(ctx, 485), messageText(ctx, 907), width);
    return QStringList{title, {}, {}, {}, heading, {}, {}} + lines;
}
