#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct Context;
struct MainListView;

// The decoders of MV07 and MV08 firmware variants 4 and 6: the 1 KB image in ctx.link.empfangs_puffer
// into column 2 of ctx.editor.cv_tabelle, the identification variables, the CV chooser, the captions and
// view.lines. They return false when the image ended before the decoder did.

// Variant 4: the speed table scaled from the image's 16-bit table is shown and kept as the
// current values of CV70 to CV97 and in fahrstufen_f5; nothing is left pending for writing.
bool fill_list_fw4(Context& ctx, MainListView& view);

// Variant 4 keeps its speed table as 28 words, step k in bytes 969 - 2k and 970 - 2k (high byte
// first), and scales it so that step 28 equals the reference, the byte of CV5 and CV164.
constexpr int kScaleReferencePosition = 795;
// The steps of the table in `image` scaled to `reference`, as the read takes them for CV70 to CV97:
// step k at index k - 1. A quotient beyond the 16-bit range of the speed editor gives its step no
// value. Empty when the image ends before the table does.
std::vector<std::optional<int>> scaledSpeedSteps(const QByteArray& image, int reference);
// The main-list line of scaled step k begins with its label, message text 412 and the step
// right-aligned in three characters, " = "; the step's value follows, or "---" for none.
QString scaledStepLabel(const Context& ctx, int step);
QString scaledStepLine(const Context& ctx, int step, std::optional<int> value);

// Variant 6, with the servo addresses and the lane-control menu.
bool fill_list_fw6(Context& ctx, MainListView& view);
// The variant-6 layout of an opened saved list: the values come from the list (column 2 of
// ctx.editor.cv_tabelle, also CV99 and CV162 to CV179, the identity the list recorded and its
// signature line as stored), never from the last memory image.
void fill_list_fw6_aus_liste(Context& ctx, MainListView& view);
