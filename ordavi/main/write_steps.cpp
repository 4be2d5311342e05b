#include "main/write_steps.h"

#include "app/context.h"
#include "main/write_plan.h"

bool runWriteSteps(Context& ctx, const QList<WriteStep>& steps, WriteStepHost& host)
{
    using Kind = WriteStep::Kind;
    bool written = true;
    for (const WriteStep& step : steps) {
        switch (step.kind) {
        case Kind::Write: {
            ctx.link.ohne_meldung = step.quiet;
            const bool taken = host.writeCv(step.cv, step.value);
            // The read after a battery kind's write offers thresholds for the new kind: a kind
            // the decoder did not take gets none.
            if (!taken && step.cv == 162)
                ctx.decoding.cv162_geschrieben = 0;
            written = taken && written;
            break;
        }
        case Kind::Pause:
            host.pause(step.seconds);
            break;
        case Kind::SetCurrent:
            ctx.editor.aktuelle_cv = step.cv;
            break;
        case Kind::DropPending:
            // A CV that did not reach the decoder keeps its pending value, to be written again.
            if (written)
                ctx.editor.cv_tabelle(step.cv, 15).clear();
            break;
        case Kind::ReadAll:
            host.readAll();
            break;
        case Kind::CheckTurnout:
            host.checkTurnout(false);
            break;
        case Kind::CheckTurnoutInBatch:
            host.checkTurnout(true);
            break;
        case Kind::ShowBatteryBlock:
            // Only once the decoder took the plan's writes: a refused CV22 leaves the battery part
            // off and the value typed for it waiting.
            if (written)
                host.showBatteryBlock();
            break;
        }
    }
    ctx.link.ohne_meldung = false;
    return written;
}
