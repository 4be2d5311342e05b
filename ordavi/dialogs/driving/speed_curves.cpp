#include "dialogs/driving/speed_curves.h"

#include "dialogs/driving/driving_numbers.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kSearchStep = 0.0005;

// Steps from..to (1-based) continue the step before by `increment`.
void straightRun(StepPositions& p, int from, int to, double increment)
{
    for (int n = from + 1; n <= to; ++n)
        p[n - 1] = float(double(p[n - 2]) + increment);
}

using CurveRow = std::array<int, 28>;

// E1 plus the whole part of e^X - e^-X, X starting at 1 and growing by k per step.
CurveRow curveRow(double e1, double k)
{
    CurveRow row{};
    double x = 1;
    for (int& value : row) {
        value = roundHalfEven(e1 + std::floor(std::exp(x) - std::exp(-x)));
        x += k;
    }
    return row;
}

// The increments are tried upwards from (E28 - E1) / 2500; the first row whose last step reaches
// E28 ends the search. `found` is that row's increment, the result the one tried next.
double searchIncrement(double e1, double e28, double& found)
{
    double k = (e28 - e1) / 2500;
    CurveRow row;
    do {
        row = curveRow(e1, k);
        found = k;
        k += kSearchStep;
    } while (row[27] < e28);
    return k;
}

} // namespace

StepPositions straightTable(double first, double last)
{
    StepPositions p{};
    p[0] = float(first);
    straightRun(p, 1, 27, (last - first) / 27);
    p[27] = float(last);
    return p;
}

StepPositions threePointTable(double e1, double e14, double e28)
{
    StepPositions p{};
    p[0] = float(e1);
    straightRun(p, 1, 14, (e14 - e1) / 13);
    const double second = (e28 - e14) / 14;
    p[14] = float(e14 + second);
    straightRun(p, 15, 27, second);
    p[27] = float(e28);
    return p;
}

StepPositions logTable(double e1, double e28)
{
    double found = 0;
    const CurveRow row = curveRow(e1, searchIncrement(e1, e28, found));
    StepPositions p{};
    for (int i = 0; i < 28; ++i)
        p[i] = float(row[i]);
    if (e28 < p[27])
        p[27] = float(e28);
    p[26] = float(p[25] + roundHalfEven((double(p[27]) - p[25]) / 2));
    return p;
}

StepPositions expoTable(double e1, double e28)
{
    double found = 0;
    searchIncrement(e1, e28, found);
    CurveRow w = curveRow(e1, found);
    if (e28 < w[27])
        w[27] = roundHalfEven(e28);
    StepPositions p{};
    for (int i = 0; i < 28; ++i)
        p[i] = float(e1 + (e28 - w[27 - i]));
    p[1] = float(p[2] - roundHalfEven((double(p[2]) - p[0]) / 2));
    return p;
}

int raiseLimit(int start, int top)
{
    return roundHalfEven((top - start) / 2.0);
}

StepPositions raisedTable(int start, int top, int raise)
{
    StepPositions p{};
    p[0] = float(start);
    // The distance is a 16-bit difference, as the table's values are.
    const double increment = std::int16_t((top - raise) - start) / 26.0;
    for (int n = 2; n <= 26; ++n)
        p[n - 1] = float(std::floor(double(p[n - 2]) + increment));
    p[26] = float(double(p[25]) + (top - double(p[25])) / 2);
    p[27] = float(top);
    return p;
}
