#pragma once

#include "app/tables.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

class SettingsStore;
class Ui;
struct Context;

// CV table: rows 0 to 256 by CV number; column 2 current value, 3 factory value, 4 description,
// 13 permitted values, 14 legend marker "rot", 15 pending value, 16 battery readings.
using CvTable = TextTable<257, 17>;
// Explanations: line 0 of a row is the block header, lines 1 to n the text.
using ExplanationTable = TextTable<257, 71>;

// The series of CV writes a window runs as one (link/write_series.h).
struct WriteSeriesState
{
    bool running = false;
    // The family the series writes for: the table's (tableDecoder) when it began.
    int family = 0;
    // The line was lost or another decoder answered: the rest of the series is not sent. Kept,
    // with its reason, after the series until the next one begins, for the series' report.
    bool stopped = false;
    QString reason;
    QList<int> notWritten; // the CVs whose write failed or was left out, in order
    // The CVs not sent because their value would make the decoder show the other memory layout,
    // and the message that says why in the layout measured (link/layout_mark.h).
    QList<int> movesLayoutMark;
    int layoutReason = 0;
};

// The connected decoder as a measure found it just before a write that may move its memory
// layout mark (link/layout_mark.h): its family, its firmware variant (image byte 73 of an MV07 or
// MV08, else 0) and image bytes 1 and 2.
struct MeasuredDecoder
{
    int family = 0;
    int firmware = 0;
    std::pair<int, int> layoutBytes;
};

// How a decoder's speed table holds its 28 steps: an MV07 or MV08 of firmware variant 4 as speed
// values (its editor's scale ends at 120), every other vehicle decoder as steps up to the top of
// its layout's scale. Steps made in one scale drive a decoder of the other at the wrong speed.
enum class StepScale
{
    Steps,
    Speeds,
};

// The scale of the speed table of a decoder of family `family` with firmware variant `firmware`.
StepScale stepScaleOf(int family, int firmware);

// The interface module's port, the reply timer and what the transactions leave behind.
struct LinkState
{
    // The interface module's port (4800,n,8,1) and the reply timer, owned here so that the
    // transactions need no window.
    SerialPort MSComm1;
    WindowTimer Timer1{5000};
    // The reply times of Timer1: the usual one and the one for the long replies of a 1 KB decoder.
    // Settable for tests only.
    int replyTimeMs = 5000;
    int longReplyTimeMs = 10000;

    int com_nummer = 1;
    QString com_geraet; // the device path chosen for com_nummer
    QByteArray sende_puffer;
    QByteArray empfangs_puffer;
    QByteArray ram_puffer;
    int timeout_flag = 0;     // -1 once the reply time has run out
    bool link_belegt = false; // a transaction is on the wire
    QString kennung_rueck;
    QString kennung_vorher;
    IndexedArray<QString, 0, 256> cv_rueckgelesen;
    // The layout the read-back image shows, as the message text that names it (298 or 299).
    int version_text = 0;
    bool pruefung_ok = false;  // the read-back found the same decoder with the same memory layout
    int such_index = 0;        // the index the last successful list search found
    QString wartung_zusatz;    // the two-character code of the chosen maintenance entry
    bool wartung_lang = false; // the maintenance header (long frame) is written
    // Set around a series of writes so that no message shows per CV.
    bool serie_aktiv = false;
    bool ohne_meldung = false;
    WriteSeriesState series;
    // The last write of the user's running step found the line dead or another decoder answering
    // (link/schreibe_cv.h, lineFailedInStep).
    bool lineFailed = false;
    // The decoder the writes reach, measured by write-all's read-back or by the measure before a
    // write of a CV that may land in image byte 1 or 2. It holds for the write, or the series of
    // writes, it was made for, and never for a later step of the user's: the decoder may have been
    // exchanged meanwhile.
    std::optional<MeasuredDecoder> measured;
    // The last write was not sent because its value would move the layout mark.
    bool layoutMarkRefused = false;
};

// Who the connected decoder is and the memory image it gave.
struct DecoderState
{
    int decoder_typ = 0;
    int decoder_sublevel = 0;
    int firmware_nr = 0;
    int variante = 0;
    int variante_cv183 = 0;
    int xt_version = 0;
    int listen_version = 0;
    // The memory layout of the image read or of the list that filled the table, as the message text
    // that names it: 299 for the layout whose image bytes 1 and 2 add up to 184, 298 for the other
    // one and for a module; 0 while nothing named one. A number, so that a change of language
    // leaves what a read established as it was (app/decoder_version.h sets both).
    int versionMessage = 0;
    // Its name in the language loaded, as a saved list's trailer stores it; a trailer's name of
    // neither layout as the list stored it.
    QString decoder_version;
    bool ist_atmega168 = false;
    bool ist_atmega328 = false;
    QString ident_wert59;
    QString ident_text1, ident_text2, ident_text3, ident_text4;
    QString typ_code;

    IndexedArray<quint8, 0, 1111> speicher_bild;
    QByteArray bild_kopie;
    // The family (decoder_typ) of the decoder whose image bild_kopie holds; -1 before any read.
    // A list loaded later changes decoder_typ, not the kind of the image kept.
    int bild_familie = -1;
    int kennung_zahl = 0; // the identification reply as a number ("A7" leaves it)
    int wartung_nr = 0;   // image byte 74
    int korrektur1 = 0;   // image byte 77
    int korrektur2 = 0;   // image byte 78
    int xt_byte477 = 0;
    int byte80_option = 0;   // image byte 80 of the last vehicle decoder read
    int xt_unterversion = 0; // XT image byte 478
};

// The saved list (*.mvr) that Save writes to. Opening a list and Save As set it; reading all CVs
// and every standard-list or preset load clear it, so that Save never writes a CV list over a
// file of another kind.
struct SavedListState
{
    QString path;
    bool opened = false; // the list in memory was opened from a saved list and carries its lines
    // The firmware variant its header names: that of the decoder the list was saved of, which a read
    // of another decoder before the open does not change.
    std::optional<int> firmware;

    void clear()
    {
        path.clear();
        opened = false;
        firmware.reset();
    }
};

// Reads the descriptions of the CV table again in the language now chosen; returns what it could not
// read, worded for the user.
using DescribeAgain = std::function<QStringList(Context&)>;

// The CV tables, the description files they came from and the main window's editing state.
struct EditorState
{
    CvTable cv_tabelle;
    // The family (decoder_typ) of the decoder the CV table belongs to: that of the image that filled
    // it (a read whose image came whole and passed its check), of the saved list opened or of the
    // standard list loaded; none while the table records no decoder: the start-up's list, or a saved
    // list without trailer opened before any read. Every later answer is judged by it: a decoder of
    // another kind (Protocol::decoderKind) is written nothing, and its read drops the values typed
    // for this one. An identification alone never changes it.
    std::optional<int> tableFamily;
    CvTable cv_tabelle_b;
    ExplanationTable erklaerungen;
    IndexedArray<QString, 0, 550> listen_zeilen;
    // How the descriptions of the table were read (a read, a saved list, a standard list, a
    // preset), to read them again in the language chosen later; and the lines listen_zeilen held
    // then: while they are unchanged, the descriptions are still those (readout/description_again.h).
    DescribeAgain describeAgain;
    IndexedArray<QString, 0, 550> describedLines;
    int cv_anzahl = 0;
    IndexedArray<int, 0, 28> fahrstufen_werte;
    int aktuelle_cv = 1;

    QString aktuelle_datei;
    SavedListState savedList;
    QString standard_datei;
    QString erklaerung_datei;
    QString zusatz_datei;

    int start_phase = 0;          // -1 while the main window starts up
    bool fenster_geladen = false; // the main window's load step has run
    bool fokus_gesetzt = false;   // the first activation gave the read button the focus
    bool anzeige_aktiv = false;   // the program itself fills the CV editor
    bool markierungen = false;    // the main list's lines are being rewritten
    bool decoder_gelesen = false; // a decoder's CVs were read
    bool daten_gueltig = false;
    bool schreiben_laeuft = false; // a write of all changed CVs runs
    bool timer4_sperre = false;
    bool fahrstufen_neu = false;
    bool fahrstufen_offen = false;
    // A speed table taken over in a speed-step editor waits to be written: column 2 of CV70 to
    // CV97 holds the user's steps, which the program's own reads of the decoder keep.
    bool fahrstufen_uebernommen = false;
    // The scale of the editor the taken-over table was made in.
    StepScale fahrstufen_skala = StepScale::Steps;
    // While it waits: the steps (1 to 28) whose value the decoder has not acknowledged yet. The
    // table is written once none is left.
    IndexedArray<bool, 0, 28> stepsWaiting;
    // Whether step `step` (1 to 28) of a taken-over table waits to be written.
    bool stepWaits(int step) const { return fahrstufen_uebernommen && stepsWaiting[step]; }
    int gesuchte_cv = 0;
    IndexedArray<QString, 0, 256> cv_sende_liste;
    IndexedArray<int, 0, 200> abfrage_spalte;
    int abfrage_antwort = 0;
    // The pause while the main list scrolls to the speed steps and then to the CV22 block after a
    // read, so the user sees where the list stands. Settable for tests only.
    double listScrollPauseSeconds = 0.1;
};

// What the family decoders leave besides the CV table and the main list.
struct DecodingState
{
    QString ident_feld_a, ident_feld_b; // identity texts 1 and 3 as the CV display shows them
    QString ident_zeile;                // the date part of the signature line
    QString hilfs_text;                 // the 512-byte decoders' working text: the signature
    // The signature cut into letter, year, day, month, two serial digits (each a text or a
    // number) and the two closing characters.
    QVariant signatur_teil1, signatur_teil2, signatur_teil3, signatur_teil4, signatur_teil5, signatur_teil6;
    QString signatur_rest;
    int servo1_adresse = 0, servo2_adresse = 0; // accessory address words of the two servos
    IndexedArray<int, 0, 28> fahrstufen_f5;     // scaled speed steps of firmware variant 4
    // Battery variants: voltage texts, the thresholds waiting for Timer4, and the CV162/CV172 flags
    // that the single CV write sets.
    QString akku_spannung, akku_spannung2;
    int cv162_neu = 0, cv172_neu = 0, cv174_wert = 0, cv175_wert = 0;
    int cv167_wert = 0, cv168_wert = 0, cv169_wert = 0, cv170_wert = 0, cv171_wert = 0;
    bool korrektur_anstehend = false;
    bool akku_korrektur1 = false, akku_korrektur2 = false;
    int cv162_geschrieben = 0; // 162 when the last single CV write was CV162
    bool cv162_bestaetigt = false, cv172_bestaetigt = false;
    bool lesen_aktiv = false;
    // Set by a decoder that changed the decoder's CVs (the battery decoder after writing CV162 or
    // CV172): the main window's read starts one fresh read from the event loop and clears it.
    bool neu_lesen_anstehend = false;
};

// What the shared dialogs of the main window's commands hand back to the command.
struct DialogResults
{
    // The correction dialog's results.
    int korrektur_cv40 = 0;
    int korrektur_cv41 = 0;
    bool korrektur_ok = false;
    bool dialog_abgebrochen = false;
    bool abbruch = false; // the dialog was cancelled
};

// The language tables and the message being put together.
struct TextState
{
    int sprach_index = 1; // 1 German, 2 Dutch, 3 English, 4 Spanish, 5 French
    IndexedArray<QString, 0, 1000> texte_var;
    IndexedArray<QString, 0, 500> texte_mnu;
    IndexedArray<QString, 0, 1000> texte_cap;
    QString meldung;
    int antwort = 0;
};

// Stored settings the program reads at start-up besides port and language.
struct StoredOptions
{
    int expert_modus = 0; // the stored "Expert" setting
    QString atmel_pfad;
};

// The program-wide state, created once by main() (a fresh one per test) and handed by reference
// to every window and transaction. It is grouped by subsystem; a window keeps its own state in
// itself. Member names are the program's own.
struct Context
{
    Context(Ui& ui, SettingsStore& settings);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Ui& ui;
    SettingsStore& settings;

    LinkState link;
    DecoderState decoder;
    EditorState editor;
    DecodingState decoding;
    DialogResults results;
    TextState texts;
    StoredOptions options;
};

// The family of the decoder the CV table belongs to: that of whatever filled the table
// (EditorState::tableFamily), or, while the start-up list is shown, the decoders whose rules it
// follows (decoder_typ). The one answer for every write, read and save that asks whether the
// decoder answering is the table's, so that no two of them can judge the same table apart.
int tableDecoder(const Context& ctx);

// Whether the CV table is a saved list that names no decoder: one without trailer, opened before
// any read. It follows the rules of the start-up list, but names neither its decoder nor any other.
bool listNamesNoDecoder(const Context& ctx);

// The firmware variant of the decoder the CV table belongs to: the one an opened saved list names
// in its header, whatever decoder was read before it, else that of the last read. The speed-step
// editors scale their steps by it.
int tableFirmware(const Context& ctx);
