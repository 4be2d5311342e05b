#pragma once

#include <QByteArray>
#include <QStringList>

struct Context;

// The size of the battery firmware's "RR" reply: four speed tables of 28 steps.
constexpr int kRamTablesSize = 225;

// The four speed tables read back from the decoder's RAM as main-list lines: per table a blank
// line, text 575, text 576 with the CV it belongs to (CV163 to CV166), a blank line, then steps 28
// down to 1 (step s of table t is reply byte 56t + 57 - 2s). Empty unless the reply is complete.
QStringList zeige_ram_tabellen(const Context& ctx, const QByteArray& reply);
