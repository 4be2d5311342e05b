/*
 * Loads one of a family's four bus or fire-brigade presets into the CV table and the main list.
 * lade_automatik_vorgabe runs fixed steps: the caller's windows come in through PresetLoadSteps,
 * and the preset list and the explanations are read into one LoadedFiles and handed over together.
 * It then remembers a describer, so a later change of language rereads both files in the new
 * language. presetMembers gives each command its family, file pattern, cancel message and fallback
 * explanations. Every file name goes through inLanguageWhereShipped, so a language without its own
 * file reads the German one.
 */
#include "dialogs/automatics/preset_loader.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/automatics/automatic_records.h"
#include "dialogs/automatics/extended_settings.h"
#include "formats/explanation_file.h"
#include "formats/file_problem.h"
#include "formats/standard_list.h"
#include "loaders/shipped_language.h"
#include "main/unwritten_values.h"
#include "platform/program_folder.h"
#include "readout/description_again.h"
#include "texts/file_problem_text.h"

#include <QFileInfo>

namespace {

// Turns the Latin-1 literals of a table row into a PresetMember; the fallback is taken by value
// and moved into the member.
PresetMember row(const char* menu, AutomaticKind kind, const char* familyMenu, const char* pattern,
                 int cancelMessage, LanguageFile fallback)
{
    return {QLatin1String(menu),    kind,          QLatin1String(familyMenu),
            QLatin1String(pattern), cancelMessage, std::move(fallback)};
}

// Reads the preset list into `files`.
std::optional<FileProblem> readPresetList(const QString& path, LoadedFiles& files)
{
    const FileRead<QStringList> lines = readFileLines(path);
    if (!lines)
        return lines.problem();
    if (auto problem = readStandardList(*lines, files.lines, files.lineCount, files.table)) {
        // A format problem from readStandardList gets the path here so its message can name the
        // file; a read failure from readFileLines comes back as it is.
        problem->path = path;
        return problem;
    }
    return std::nullopt;
}

// Reads the explanations into `files`; a file that cannot be read leaves them as they were.
std::optional<FileProblem> readPresetExplanations(const QString& path, LoadedFiles& files)
{
    const FileRead<QStringList> lines = readFileLines(path);
    if (!lines)
        return lines.problem();
    // Parsed into a local table first, so a file that fails part way leaves files.explanations as
    // they were and the preset can still load.
    ExplanationTable explanations;
    if (auto problem = readExplanations(*lines, explanations)) {
        problem->path = path;
        return problem;
    }
    files.explanations = explanations;
    return std::nullopt;
}

QString fallbackExplanation(const PresetMember& member, int sprach_index)
{
    // MV07 and MV08 have one file per language in their own naming form; the others have one
    // German name that takes the same existence check as every other file.
    if (member.fallback.form == LanguageForm::None)
        return inLanguageWhereShipped(member.fallback.pattern, sprach_index);
    return fileForLanguage(member.fallback, sprach_index);
}

// The explanations of a load in the language: the file the choice named (its German name), or the
// member's fallback when it named none.
QString presetExplanationPath(const PresetMember& member, const QString& chosen, int sprach_index)
{
    // Example: mnu_MV05_FW with no chosen file gives "CV_exp_v1_5.txt", read as
    // "CV_exp_v1_5_FR.txt" in French when the folder holds that file.
    return programFile(chosen.isEmpty() ? fallbackExplanation(member, sprach_index)
                                        : inLanguageWhereShipped(chosen, sprach_index));
}

// After a change of language: the preset and its explanations in the new language.
QStringList describePresetAgain(Context& ctx, const PresetMember& member, int choice, const QString& chosen)
{
    // The describer runs after the load has returned, so the language is read now and not taken
    // from the load. A preset list that fails is reported without trying the explanations.
    const int language = ctx.texts.sprach_index;
    LoadedFiles files;
    std::optional<FileProblem> problem = readPresetList(presetPath(member, choice, language), files);
    if (!problem)
        problem = readPresetExplanations(presetExplanationPath(member, chosen, language), files);
    if (problem)
        return putDescriptionsAgain(ctx, *problem);
    return putDescriptionsAgain(ctx, files);
}

} // namespace

const QList<PresetMember>& presetMembers()
{
    using K = AutomaticKind;
    // The MV07 and MV08 explanations are named per language by the Underscore form: language 3
    // gives "CV_exp_mv07_EN.txt". MV06, MV05 and MV04 each have one German name.
    static const LanguageFile mv07{QStringLiteral("CV_exp_mv07%1.txt"), LanguageForm::Underscore};
    static const LanguageFile mv08{QStringLiteral("CV_exp_mv08%1.txt"), LanguageForm::Underscore};
    static const LanguageFile mv06{QStringLiteral("CV_exp_v1_6.txt")};
    static const LanguageFile mv05{QStringLiteral("CV_exp_v1_5.txt")};
    static const LanguageFile mv04{QStringLiteral("CV_exp.txt")};
    // Built once on the first call; the reference returned stays valid for the rest of the run.
    // The two MV04 firmware lines share cancel messages 222 and 224 and "CV_exp.txt", but they
    // differ in family menu and file suffix.
    static const QList<PresetMember> members{
        row("mnu_MV07_Bus", K::Bus, "mnu_MV07", "CV_MV07_Bus_V%1.txt", 287, mv07),
        row("mnu_MV07_FW", K::FireBrigade, "mnu_MV07", "CV_MV07_FW_V%1.txt", 227, mv07),
        row("mnu_MV08_Bus", K::Bus, "mnu_MV08", "CV_MV08_Bus_V%1.txt", 288, mv08),
        row("mnu_MV08_FW", K::FireBrigade, "mnu_MV08", "CV_MV08_FW_V%1.txt", 228, mv08),
        row("mnu_MV06_Bus", K::Bus, "mnu_MV06", "CV_MV06_Bus_V%1.txt", 286, mv06),
        row("mnu_MV06_FW", K::FireBrigade, "mnu_MV06", "CV_MV06_FW_V%1.txt", 226, mv06),
        row("mnu_MV05_Bus", K::Bus, "mnu_MV05", "CV_MV05_Bus_V%1.txt", 289, mv05),
        row("mnu_MV05_FW", K::FireBrigade, "mnu_MV05", "CV_MV05_FW_V%1.txt", 225, mv05),
        row("mnu_MV04_Bus_09", K::Bus, "mnu_MV04_neu", "CV_MV04_Bus_V%1_09.txt", 222, mv04),
        row("mnu_MV04_FW_09", K::FireBrigade, "mnu_MV04_neu", "CV_MV04_FW_V%1_09.txt", 224, mv04),
        row("mnu_MV04_Bus_08", K::Bus, "mnu_MV04", "CV_MV04_Bus_V%1_08.txt", 222, mv04),
        row("mnu_MV04_FW_08", K::FireBrigade, "mnu_MV04", "CV_MV04_FW_V%1_08.txt", 224, mv04),
    };
    return members;
}

QString presetPath(const PresetMember& member, int choice, int sprach_index)
{
    // Example: mnu_MV05_FW with choice 3 gives "CV_MV05_FW_V3.txt", then that name's language form
    // where the folder holds it.
    return programFile(inLanguageWhereShipped(member.presetPattern.arg(choice), sprach_index));
}

void lade_automatik_vorgabe(Context& ctx, MainControls& haupt, AutomaticPresets& presets,
                            const PresetMember& member, const PresetLoadSteps& steps)
{
    // Every familyMenu in presetMembers must name a loader member, because the result is
    // dereferenced without a check.
    const LoaderMember& family = *loaderMember(member.familyMenu);
    // Both are reset before anything can end the load. Only an "Erweitert" confirmed during this
    // load's pick sets the flag again, and an empty path after the explanation choice means it
    // named no file.
    presets.erweitert_aktiv = false;
    presets.erklaerung_pfad.clear();
    // When the decoder has not been read, this may turn the load into a read request; the load
    // then ends before the table is touched.
    if (readInsteadOfLoading(ctx, steps.lese_alle_cv))
        return;
    endValueEditing(haupt);
    // Taken before typ_code is overwritten below, so it reflects the context as it was before this
    // load.
    const bool firmware78 = firmwareOfFamily78(ctx);
    // Reset so that a picker closed without a choice leaves no earlier choice behind; the picker
    // stores 1 to 4 here as options are clicked.
    presets.auswahl(member.kind) = 0;
    const int choice = steps.pick();
    // A picker closed without a choice returns 0; this range check also stops any other value,
    // such as 5. Nothing has changed yet apart from the resets above.
    if (choice < 1 || choice > 4)
        return;
    LoadedFiles files;
    // The preset list is read before mayLoseUnwrittenValues asks, so a missing preset file ends
    // after its message without asking about typed values.
    if (const auto problem = readPresetList(presetPath(member, choice, ctx.texts.sprach_index), files)) {
        showMessage(ctx, fileProblemMessage(ctx, *problem));
        return;
    }
    if (!mayLoseUnwrittenValues(ctx))
        return;
    // Comes from the family's loader member: "15" for MV05, "14" and "04" for the two MV04 lines.
    ctx.decoder.typ_code = family.typ_code;
    // A cancelled or failed choice says so; a choice that names no file reads the fallback quietly.
    const bool abbruch = steps.chooseExplanation();
    if (abbruch)
        showMessageNumber(ctx, member.cancelMessage);
    // Either way erklaerung_pfad names a file after this, so the explanations are always read from
    // some file.
    const bool fallback = abbruch || presets.erklaerung_pfad.isEmpty();
    if (fallback)
        presets.erklaerung_pfad = presetExplanationPath(member, {}, ctx.texts.sprach_index);
    // An explanation file that cannot be read is told, and the preset loads without explanations.
    if (const auto problem = readPresetExplanations(presets.erklaerung_pfad, files))
        showMessage(ctx, fileProblemMessage(ctx, *problem));
    takeLoadedFiles(ctx, files);
    // The describer needs the chosen file's German name to rebuild it in a later language: a
    // chosen "CV_exp_Mai10_5_NL.txt" is reread as "CV_exp_Mai10_5_EN.txt" after a switch to
    // English. An empty name marks the fallback, which is rebuilt from the member.
    const QString chosen = fallback ? QString() : germanNameOf(QFileInfo(presets.erklaerung_pfad).fileName());
    // Captures by value, so the describer stays usable after this call returns.
    rememberDescriptions(ctx, [member, choice, chosen](Context& again) {
        return describePresetAgain(again, member, choice, chosen);
    });
    // The record replaces preset values only when the extended dialog was confirmed during this
    // load; a bus record's slot 4, for example, lands in CV103.
    if (presets.erweitert_aktiv) {
        if (member.kind == AutomaticKind::Bus)
            bus_setze_cv(ctx.editor.cv_tabelle, presets.records);
        else
            FW_setze_cv(ctx.editor.cv_tabelle, presets.records);
    }
    // The family's values and layout come last, so the list shows the preset family's layout
    // whatever family was handled before.
    takeMemberValues(ctx, family);
    const QStringList lines = memberLayoutLines(ctx, family, firmware78);
    showLoadedList(ctx, haupt, lines);
}
