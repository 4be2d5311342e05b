#pragma once

#include <QList>

struct Context;
struct WriteStep;

// What running the steps of a write plan needs of the window that runs them.
class WriteStepHost
{
  public:
    virtual ~WriteStepHost() = default;
    // Writes `value` into CV `cv` through schreibe_cv; true when the decoder acknowledged it.
    virtual bool writeCv(int cv, int value) = 0;
    virtual void pause(double seconds) = 0;
    virtual void readAll() = 0;
    // The turnout type CV39 against the positions CV40 and CV41; `batch`: within write-all, which
    // knows the positions it has written.
    virtual void checkTurnout(bool batch) = 0;
    // The decoder took CV22 with the battery bit: the main list opens at the battery CVs.
    virtual void showBatteryBlock() = 0;
};

// Runs the steps of a write plan in order; true when every write reached the decoder. Each write
// runs with ohne_meldung as its step says; ohne_meldung is clear afterwards.
bool runWriteSteps(Context& ctx, const QList<WriteStep>& steps, WriteStepHost& host);
