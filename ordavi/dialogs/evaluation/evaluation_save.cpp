/*
 * Carries out an evaluation save: asks about the battery test, builds the plan from the current CV
 * table, runs the battery steps and then the evaluation steps inside one WriteSeries, and reports
 * the outcome. serie_aktiv is held for the whole save and ohne_meldung is set step by step; both
 * are cleared before the report.
 */
#include "dialogs/evaluation/evaluation_save.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/evaluation/evaluation_grid.h"
#include "link/schreibe_cv.h"
#include "link/write_series.h"
#include "platform/ui.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

int ask(Context& ctx, const MessageBoxRequest& request)
{
    // The text and the answer stay in ctx.texts after the box closes.
    ctx.texts.meldung = request.text;
    ctx.texts.antwort = ctx.ui.messageBox(request);
    return ctx.texts.antwort;
}

bool batteryTestWanted(Context& ctx)
{
    return ask(ctx, {messageText(ctx, 480) + crlf, Buttons::YesNo, Icon::None, Answer::No,
                     messageText(ctx, 481)}) == Answer::Yes;
}

// The class save reminds of the turnout set-up that its position rows refer to.
void turnoutNotice(Context& ctx)
{
    const QString cv39 = ctx.editor.cv_tabelle(39, 2);
    QString text;
    // Only CV39 values 2, 3 and 4 add a type line; any other value, empty included, leaves just
    // the three general messages.
    for (const auto& [type, message] : {std::pair{"2", 617}, {"3", 618}, {"4", 619}}) {
        if (cv39 == QLatin1String(type))
            text = messageText(ctx, message) + crlf;
    }
    text += crlf + messageText(ctx, 614) + crlf + messageText(ctx, 615) + crlf + messageText(ctx, 616) + crlf;
    ask(ctx, {text, Buttons::Ok, Icon::Information, 0, {}});
}

// Runs the writes and pauses under the hourglass. Once the series has stopped its writes are left
// out by schreibe_cv, which notes them with the failed ones, and its pauses are left out here.
void run(Context& ctx, MainControls& haupt, const WriteSeries& series, const QList<WriteStep>& steps,
         const EvaluationSaveHooks& hooks)
{
    ctx.ui.setWaitCursor(true);
    for (const WriteStep& step : steps) {
        if (step.kind == WriteStep::Kind::Pause) {
            // After a stop the writes are skipped, so waiting between them would only delay the
            // report.
            if (!series.stopped())
                hooks.pause(step.seconds);
            continue;
        }
        ctx.link.ohne_meldung = step.quiet;
        ctx.editor.aktuelle_cv = step.cv;
        schreibe_cv(ctx, haupt, step.value);
    }
    // Cleared so that the last step's quiet setting does not carry past the save.
    ctx.link.ohne_meldung = false;
    ctx.ui.setWaitCursor(false);
}

void report(Context& ctx, EvaluationKind kind, const QList<int>& failed, int changed)
{
    const QString title = messageText(ctx, kind == EvaluationKind::VehicleClass ? 147 : 149);
    if (!failed.isEmpty()) {
        ask(ctx, {notWrittenText(ctx, failed), Buttons::Ok, Icon::Warning, 0, title});
        return;
    }
    // changed counts only places and grid CVs, so a save that writes just battery, mode or
    // clearing CVs still reports 145.
    ask(ctx, {messageText(ctx, changed == 0 ? 145 : 146) + crlf, Buttons::Ok, Icon::Information, 0, title});
}

} // namespace

bool saveEvaluation(Context& ctx, MainControls& haupt, const EvaluationGrid& grid,
                    const EvaluationPlaces& places, const EvaluationSaveHooks& hooks)
{
    const bool wanted = batteryTestWanted(ctx);
    // Set before the battery dialog opens and kept through both runs.
    ctx.link.serie_aktiv = true;
    const BatteryChoice battery = wanted ? hooks.batteryDialog() : BatteryChoice{};
    const EvaluationSavePlan plan = evaluationSavePlan(grid, places, ctx.editor.cv_tabelle, battery);

    QList<int> failed;
    {
        // The failure list is copied out while the series still exists.
        const WriteSeries series(ctx);
        run(ctx, haupt, series, plan.battery, hooks);
        if (grid.kind() == EvaluationKind::VehicleClass && !series.stopped())
            turnoutNotice(ctx);
        run(ctx, haupt, series, plan.evaluation, hooks);
        failed = series.notWritten();
    }

    ctx.link.serie_aktiv = false;
    report(ctx, grid.kind(), failed, plan.changed);
    return failed.isEmpty();
}
