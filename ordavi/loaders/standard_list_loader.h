#pragma once

#include "app/context.h"
#include "formats/file_problem.h"
#include "formats/standard_list.h"
#include "texts/language_suffix.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class MainControls;

// Loading a family's standard list without a decoder: the list and its explanation file replace
// the CV table and the explanations, the main list is rebuilt in the family's layout and the
// program stands as for a decoder of that family. The seven list commands run lade_standard_liste
// with their member; the preset loaders use the same steps with files of their own.

// A file name pattern: "%1" takes the language letters of `form`.
struct LanguageFile
{
    QString pattern;
    LanguageForm form = LanguageForm::None;
};

// The file name for the language; a pattern of LanguageForm::None is the name itself.
QString fileForLanguage(const LanguageFile& file, int sprach_index);

enum class LoaderLayout
{
    A,        // MV04 to MV06: speed steps, CV1 to CV139
    B,        // MV07/MV08: speed steps, CV1 to CV159, CV160 and CV161 by firmware and variant
    Receiver, // the XT module's CVs
};

// One standard-list command: what differs between the commands.
struct LoaderMember
{
    QString menu;
    LanguageFile list;
    LanguageFile explanation;
    // The file whose "CV160" block explains CV160 in layout B; empty pattern: none.
    LanguageFile supplement;
    LoaderLayout layout;
    // Layout A shows CV99 from the image of the last read, when that read was of this kind.
    bool cv99 = false;
    // The line between two blank lines that closes the main list: the literal, or message text
    // `closingMessage` when that is above 0.
    QString closingLine;
    int closingMessage = 0;
    // The message about a list that cannot be opened ends with two line breaks.
    bool breaksAfterMissingList = true;
    bool ist_atmega168 = false;
    bool ist_atmega328 = false;
    int listen_version = 0;
    int versionMessage = 298; // decoder_version is this message text
    int decoder_typ = 0;
    QString typ_code;
};

// The seven standard-list commands, MV04 (up to December 2008), MV04 (from January 2009), MV05,
// MV06, MV07, MV08 and the XT module's receiver list.
const QList<LoaderMember>& loaderMembers();
// The member of a menu command; nullptr for any other name.
const LoaderMember* loaderMember(const QString& menu);

// The files of one load, as full paths. An empty supplement: none is read.
struct LoadPaths
{
    QString list;
    QString explanation;
    QString supplement;
};

// Whether firmware_nr and variante describe an MV07/MV08 decoder: the last read was of family 7
// or 8, or the list in memory was opened from a saved list of that family. Only then does
// layout B show CV160 and CV161 and read the supplement. Asked before the load changes anything.
bool firmwareOfFamily78(const Context& ctx);

// A member's files in the program folder for the current language. The supplement is named only
// when layout B shows CV160 (`firmware78` and firmware_nr above 0). A file that the member reads
// under one name in every language is read in the current one where the program folder holds it,
// as a change of language reads it again.
LoadPaths memberPaths(const Context& ctx, const LoaderMember& member, bool firmware78);

// Everything a load reads, read and checked before the program's tables change.
struct LoadedFiles
{
    ListLines lines;
    int lineCount = 0; // lines read, the header included
    CvTable table;
    ExplanationTable explanations;
    // A supplement without its "CV160" block: the list loads, CV160 keeps the main explanation.
    std::optional<FileProblem> supplementNote;
};

// Reads the list, its explanation file and the supplement. A file that cannot be read, a list
// beyond the table's limits, a malformed explanation block and a supplement block of more than
// 70 lines are refused with the file and line.
FileRead<LoadedFiles> readLoadFiles(const LoadPaths& paths);

// The message for a refused load, with its file, its line and the fault or the system's cause; the
// message about a list that cannot be opened ends with two line breaks when `breaks`.
QString loadProblemMessage(const Context& ctx, const LoadPaths& paths, const FileProblem& problem,
                           bool breaks = true);

// Offers to read the connected decoder when none has been read and decoder_typ is 0. True when the
// user chose the read, which has then run; the load does not go on.
bool readInsteadOfLoading(Context& ctx, const std::function<void()>& lese_alle_cv);

// Hides Enter_Taste and stops Timer2 before a load.
void endValueEditing(MainControls& haupt);

// Puts `files` in the place of the editor's list: listen_zeilen, cv_anzahl (the CV rows), the CV
// table and the explanations emptied and filled, so that nothing of an earlier list stays behind.
void putLoadedFiles(EditorState& editor, const LoadedFiles& files);

// Replaces the program's list with `files` (putLoadedFiles). The current saved list is cleared:
// Save then asks for a name.
void takeLoadedFiles(Context& ctx, const LoadedFiles& files);

// After a change of language: a load's files, read again in the new language, put in the place of
// the list (rememberDescriptions keeps the values); files that could not be read change nothing.
// Returns what to tell: the file that could not be read, or a supplement without its CV160 block.
QStringList putDescriptionsAgain(Context& ctx, const FileRead<LoadedFiles>& files);

// Shows the loaded list: the selected CV in the editor (not marked as edited) with its explanation
// as choosing the CV shows it, editing enabled, List1 rebuilt from `lines`, the identity labels
// emptied and hidden, the title, the caption of Alle_speichern, Save, Save As and the search and
// comparison menus.
void showLoadedList(Context& ctx, MainControls& haupt, const QStringList& lines);

// The main-list lines of a member's layout over the loaded table. Image values (CV99 of layout A,
// the receiver's module CVs) come from the image kept from the last read, and only when that read
// was of the member's kind; they are also written into column 2 of their CVs. `firmware78` as
// firmwareOfFamily78() said before the load. The member's closing lines end the list.
QStringList memberLayoutLines(Context& ctx, const LoaderMember& member, bool firmware78);

// The member's family values: processor flags, listen_version, decoder_version, decoder_typ,
// typ_code.
void takeMemberValues(Context& ctx, const LoaderMember& member);

// The whole load of a standard-list command. A change of language reads the member's files again
// in the new language, a file that the member reads in every language in the new one where it ships.
void lade_standard_liste(Context& ctx, MainControls& haupt, const LoaderMember& member,
                         const std::function<void()>& lese_alle_cv);
