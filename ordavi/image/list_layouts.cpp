/*
 * Builds the text lines of an opened list from cv_tabelle, driven by tables. Each layout is a
 * LayoutTable of rows (speed steps, blanks, heading, title, CV ranges, stored texts), and each row
 * may be gated by a decoder condition and by a counter. buildLayout walks the rows in order,
 * skipping rows whose condition fails and, within a row, entries whose counter exceeds the limit.
 * layoutLines gives a real limit only to the Trailer layout, from cv_anzahl.
 */
#include "image/list_layouts.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "image/decoding.h"

namespace {

using Kind = LayoutRowKind;
using When = LayoutCondition;

bool holds(const Context& ctx, LayoutCondition when)
{
    switch (when) {
    case When::Always:
        return true;
    case When::Sublevel3:
        return ctx.decoder.decoder_sublevel == 3;
    case When::FirmwareAbove0:
        return ctx.decoder.firmware_nr > 0;
    case When::Variante1:
        return ctx.decoder.variante == 1;
    }
    // Reached only for a value outside the enum; such a row is skipped.
    return false;
}

QString storedText(const QString& column)
{
    // Column 14 is shown from after its first '*': "abc*def" shows "def", and a text without '*'
    // shows whole.
    const int star = int(column.indexOf(QLatin1Char('*')));
    return star < 0 ? column : column.mid(star + 1);
}

// The rows every vehicle layout opens with: speed steps, blank, CV1, CV3, CV11 to CV69, and the
// heading between blanks.
LayoutTable opening()
{
    return {{Kind::SpeedSteps},  {Kind::Blank}, {Kind::Cvs, 1, 1}, {Kind::Cvs, 3, 3},
            {Kind::Cvs, 11, 69}, {Kind::Blank}, {Kind::Heading},   {Kind::Blank}};
}

LayoutTable with(LayoutTable rows, const LayoutTable& more)
{
    rows += more;
    return rows;
}

} // namespace

QString heading70to80()
{
    return QStringLiteral("CV70 - CV80 ");
}

QString heading70to97()
{
    return QStringLiteral("CV70 - CV97 ");
}

QStringList buildLayout(const Context& ctx, const LayoutTable& rows, const QString& heading, int counterLimit)
{
    const CvTable& table = ctx.editor.cv_tabelle;
    // Counter 0 means always shown; any other counter shows while it is at most counterLimit.
    const auto shown = [&](int counter) { return counter == 0 || counter <= counterLimit; };
    QStringList lines;
    for (const LayoutRow& row : rows) {
        if (!holds(ctx, row.when))
            continue;
        switch (row.kind) {
        case Kind::SpeedSteps: {
            const QString word = messageText(ctx, 301);
            for (int step = 1; step <= 28; ++step) {
                // Step s gets counter row.counter + s - 1 and shows CV 98 - s, so step 1 is CV97
                // and step 28 is CV70. In reload0to6, counter 1 numbers steps 1 to 28 as 1 to 28.
                if (shown(row.counter == 0 ? 0 : row.counter + step - 1))
                    lines << word + stepLabel(step) + table(98 - step, 2);
            }
            break;
        }
        case Kind::Blank:
            if (shown(row.counter))
                lines << QStringLiteral(" ");
            break;
        case Kind::Heading:
            if (shown(row.counter))
                lines << heading + messageText(ctx, 300);
            break;
        case Kind::Title:
            // Title and StoredTexts rows are never cut by the counter.
            lines << messageText(ctx, row.first) + QLatin1Char(':');
            break;
        case Kind::Cvs:
            for (int cv = row.first; cv <= row.last; ++cv) {
                // Each CV's counter grows from the row's: in trailer, the row CV11 to CV69 with
                // counter 31 gives CV11 counter 31 and CV69 counter 89.
                if (shown(row.counter == 0 ? 0 : row.counter + cv - row.first))
                    lines << cvLabel(cv) + table(cv, 2);
            }
            break;
        case Kind::StoredTexts:
            for (int cv = row.first; cv <= row.last; ++cv)
                lines << storedText(table(cv, 14));
            break;
        }
    }
    return lines;
}

const LayoutTable& layoutTable(ListLayout layout)
{
    // The tables are built once, on the first call, and shared afterwards.
    static const LayoutTable mainList = with(opening(), {{Kind::Cvs, 98, 98}, {Kind::Cvs, 100, 139}});
    // CV99 appears only at sublevel 3.
    static const LayoutTable mv04to06 =
        with(opening(), {{Kind::Cvs, 98, 98}, {Kind::Cvs, 99, 99, When::Sublevel3}, {Kind::Cvs, 100, 139}});
    // CV160 appears only with a firmware above 0, and CV161 only for variant 1.
    static const LayoutTable mv0708 = with(opening(), {{Kind::Cvs, 98, 98},
                                                       {Kind::Cvs, 100, 159},
                                                       {Kind::Cvs, 160, 160, When::FirmwareAbove0},
                                                       {Kind::Cvs, 161, 161, When::Variante1}});
    // The blank, heading and blank rows share counter 89 with CV69, so they appear exactly when
    // CV69 does. CV98 follows at 90, and CV100 to CV181 at 91 to 172. With cv_anzahl 95 the list
    // ends at CV104.
    static const LayoutTable trailer{
        {Kind::Cvs, 1, 1, When::Always, 29},     {Kind::Cvs, 3, 3, When::Always, 30},
        {Kind::Cvs, 11, 69, When::Always, 31},   {Kind::Blank, 0, 0, When::Always, 89},
        {Kind::Heading, 0, 0, When::Always, 89}, {Kind::Blank, 0, 0, When::Always, 89},
        {Kind::Cvs, 98, 98, When::Always, 90},   {Kind::Cvs, 100, 181, When::Always, 91}};
    static const LayoutTable file182 = with(opening(), {{Kind::Cvs, 98, 98}, {Kind::Cvs, 100, 182}});
    static const LayoutTable file184 = with(file182, {{Kind::Cvs, 183, 184}});
    // The battery list opens with title 574 and shows CVs 167 to 172 as stored texts from column
    // 14 instead of values.
    static const LayoutTable battery =
        with(with({{Kind::Title, 574}}, opening()), {{Kind::Cvs, 98, 98},
                                                     {Kind::Cvs, 100, 166},
                                                     {Kind::Blank},
                                                     {Kind::StoredTexts, 167, 171},
                                                     {Kind::Blank},
                                                     {Kind::StoredTexts, 172, 172},
                                                     {Kind::Cvs, 173, 177},
                                                     {Kind::Blank}});
    static const LayoutTable mainListCv99 =
        with(opening(), {{Kind::Cvs, 98, 98}, {Kind::Cvs, 99, 99}, {Kind::Cvs, 100, 139}});
    static const LayoutTable mv0708To159 = with(opening(), {{Kind::Cvs, 98, 98}, {Kind::Cvs, 100, 159}});
    static const LayoutTable receiver{{Kind::Cvs, 1, 1},     {Kind::Cvs, 11, 15},   {Kind::Cvs, 17, 18},
                                      {Kind::Cvs, 22, 22},   {Kind::Cvs, 29, 91},   {Kind::Cvs, 96, 108},
                                      {Kind::Cvs, 111, 118}, {Kind::Cvs, 120, 135}, {Kind::Cvs, 140, 176}};
    // CV68 ends at counter 88 and every CV from 69 to 97 shares 89, so they all show at once.
    // CV117 to CV119 are not listed. CV120 continues at 108, right after CV116's 107, and the
    // closing blank at 127 is tied to CV139.
    static const LayoutTable reload0to6 = [] {
        LayoutTable rows{{Kind::SpeedSteps, 0, 0, When::Always, 1},
                         {Kind::Blank, 0, 0, When::Always, 28},
                         {Kind::Cvs, 1, 1, When::Always, 29},
                         {Kind::Cvs, 3, 3, When::Always, 30},
                         {Kind::Cvs, 11, 68, When::Always, 31}};
        for (int cv = 69; cv <= 97; ++cv)
            rows << LayoutRow{Kind::Cvs, cv, cv, When::Always, 89};
        rows << LayoutRow{Kind::Cvs, 98, 98, When::Always, 90}
             << LayoutRow{Kind::Cvs, 100, 116, When::Always, 91}
             << LayoutRow{Kind::Cvs, 120, 139, When::Always, 108}
             << LayoutRow{Kind::Blank, 0, 0, When::Always, 127};
        return rows;
    }();
    // Unlike receiver, receiverTable lists CV29 to CV92 without CV22 and leaves out CV156 to
    // CV159.
    static const LayoutTable receiverTable{
        {Kind::Cvs, 1, 1},     {Kind::Cvs, 11, 15},   {Kind::Cvs, 17, 18},
        {Kind::Cvs, 29, 92},   {Kind::Cvs, 96, 108},  {Kind::Cvs, 111, 118},
        {Kind::Cvs, 120, 135}, {Kind::Cvs, 140, 155}, {Kind::Cvs, 160, 176}};
    switch (layout) {
    case ListLayout::MainList:
        return mainList;
    case ListLayout::Mv04to06:
        return mv04to06;
    case ListLayout::Mv0708:
        return mv0708;
    case ListLayout::Trailer:
        return trailer;
    case ListLayout::File182:
        return file182;
    case ListLayout::File184:
        return file184;
    case ListLayout::BatteryFixed:
        return battery;
    case ListLayout::MainListCv99:
        return mainListCv99;
    case ListLayout::Mv0708To159:
        return mv0708To159;
    case ListLayout::Receiver:
        return receiver;
    case ListLayout::Reload0to6:
        return reload0to6;
    case ListLayout::ReceiverTable:
        return receiverTable;
    }
    // Only reached for a value outside the enum.
    return mainList;
}

QString layoutHeading(ListLayout layout)
{
    // The opened lists of the MV07/MV08 family and the battery list name the block by its last CV.
    const bool byLastCv = layout == ListLayout::Mv0708 || layout == ListLayout::Trailer ||
                          layout == ListLayout::File182 || layout == ListLayout::File184 ||
                          layout == ListLayout::BatteryFixed;
    return byLastCv ? heading70to97() : heading70to80();
}

QStringList layoutLines(const Context& ctx, ListLayout layout)
{
    // Only the Trailer layout is cut by cv_anzahl; every other layout gets kNoCounterLimit.
    const int limit = layout == ListLayout::Trailer ? ctx.editor.cv_anzahl : kNoCounterLimit;
    return buildLayout(ctx, layoutTable(layout), layoutHeading(layout), limit);
}
