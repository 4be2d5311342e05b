#pragma once

#include "app/twips_padding.h"

#include <QStringList>

struct Context;

// The three ways the receiver module evaluates passing vehicles, and the summary's layout for each.
enum class SummaryLayout
{
    None,
    LightFunction,
    VehicleClass,
    VehicleNumber,
};

// The receiver module's settings in readable lines, from the current values of the CV table.
struct ReceiverSummary
{
    QString caption; // the window caption, also the first line
    SummaryLayout layout = SummaryLayout::None;
    // One entry per list line; a turnout position entry holds a CR LF between its two parts.
    QStringList lines;
};

ReceiverSummary receiverSummary(const Context& ctx);

// The name of the command that the CV holds (its value without the flag 128): caption 134 + c for
// commands 0 to 68, captions 989 and 990 for 69 and 70; empty for higher numbers.
QString befehl_name(const Context& ctx, int cv);

// The message that asks for the printout's title: the one of the layout shown; 0 for no layout.
int printPrompt(SummaryLayout layout);

// The printed page: the title, three empty lines, the heading (message 485 padded to the
// two-column place in the window's font, then message 907), two empty lines and the entries.
QStringList summaryPrintout(const Context& ctx, const QString& title, const QStringList& lines,
                            const TwipsWidth& width);
