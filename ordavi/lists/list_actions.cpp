/*
 * Loads a standard list and its explanation file into the editor state and puts the selected CV
 * into the main window's controls. action_1 runs both of its checks before readStandardList, so a
 * rejected file leaves every table as it was. action_2 always ends by showing the selected CV and
 * opening the editor, whether or not the explanations could be read.
 */
#include "lists/list_actions.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "formats/explanation_file.h"
#include "formats/standard_list.h"
#include "main/explanation_box.h"
#include "texts/file_problem_text.h"

namespace {

// The first line of a list that does not fit the CV table.
std::optional<FileProblem> beyondTable(const QString& path, const QStringList& lines)
{
    // The problem names line kMaxListLines + 1, the first line that has no row.
    if (lines.size() > kMaxListLines)
        return FileProblem{path, FileFault::MoreThan256Cvs, kMaxListLines + 1};
    for (int i = 0; i < lines.size(); ++i) {
        // A line with n separators has n + 1 fields, so n >= kMaxListFields means more fields than
        // the table has columns; the line is reported counting from 1.
        if (lines[i].count(QLatin1Char(';')) >= kMaxListFields)
            return FileProblem{path, FileFault::MoreThan16Fields, i + 1};
    }
    return std::nullopt;
}

} // namespace

bool action_1(Context& ctx, const QString& path)
{
    const FileRead<QStringList> lines = readFileLines(path);
    if (!lines) {
        showMessage(ctx, fileProblemMessage(ctx, lines.problem()));
        return false;
    }
    if (const auto problem = beyondTable(path, *lines)) {
        showMessage(ctx, fileProblemMessage(ctx, *problem));
        return false;
    }
    readStandardList(*lines, ctx.editor.listen_zeilen, ctx.editor.cv_anzahl, ctx.editor.cv_tabelle);
    ctx.editor.savedList.clear();
    return true;
}

void action_2(Context& ctx, MainControls& haupt, const QString& path)
{
    ctx.editor.erklaerungen.clear();
    if (const auto problem = readExplanationFile(path, ctx.editor.erklaerungen)) {
        // Rows filled before the reader met the problem are dropped, so a broken file leaves no
        // partial explanations.
        ctx.editor.erklaerungen.clear();
        showMessage(ctx, fileProblemMessage(ctx, *problem));
    }
    showSelectedCv(ctx, haupt);
    enableEditing(ctx, haupt);
}

void enableEditing(Context& ctx, MainControls& haupt)
{
    ctx.editor.daten_gueltig = true;
    haupt.setMenuEnabled(QStringLiteral("mnu_fahrstufen"), true);
    for (MainControl control :
         {MainControl::Alle_speichern, MainControl::Einzelne_speichern, MainControl::CV_Nummer,
          MainControl::CV_Wert, MainControl::CV_Fabrik, MainControl::Grenzwert})
        haupt.setEnabled(control, true);
    haupt.setLocked(MainControl::CV_Wert, false);
}

void showSelectedCv(Context& ctx, MainControls& haupt)
{
    // The CV is the index + 1, clamped to a table row: index 28 gives CV 29, index -1 gives row 0,
    // and an index past the end gives the last row.
    const int cv = qBound(0, haupt.cvNummerIndex() + 1, CvTable::rows - 1);
    ctx.editor.aktuelle_cv = cv;
    const CvTable& table = ctx.editor.cv_tabelle;
    // anzeige_aktiv is held true only while the captions change, then put back to what it was.
    const bool wasShowing = ctx.editor.anzeige_aktiv;
    ctx.editor.anzeige_aktiv = true;
    haupt.setCaption(MainControl::CV_Wert, table(cv, 2));
    haupt.setCaption(MainControl::CV_Fabrik, table(cv, 3));
    haupt.setCaption(MainControl::Grenzwert, table(cv, 13));
    haupt.setCaption(MainControl::Bezeichnung, table(cv, 4));
    haupt.setCaption(MainControl::Zusatz_Text, explanationBoxText(ctx.editor.erklaerungen, cv));
    ctx.editor.anzeige_aktiv = wasShowing;
}
