#pragma once

#include "app/tables.h"
#include "platform/serial_port.h"
#include "platform/window_timer.h"

#include <QByteArray>
#include <QString>

class SettingsStore;
class Ui;

// CV table: rows 0 to 256 by CV number; column 2 current value, 3 factory value, 4 description,
// 13 permitted values, 14 legend marker "rot", 15 pending value, 16 battery readings.
using CvTable = TextTable<257, 17>;
// Explanations: line 0 of a row is the block header, lines 1 to n the text.
using ExplanationTable = TextTable<257, 71>;

// The program-wide state, created once by main() (a fresh one per test) and handed by reference
// to every window and transaction. Names are the program's own.
struct Context
{
    Context(Ui& ui, SettingsStore& settings);
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // --- Services of the platform
    Ui& ui;
    SettingsStore& settings;
    // The interface module's port (4800,n,8,1) and the reply timer, owned here so that the
    // transactions need no window.
    SerialPort MSComm1;
    WindowTimer Timer1{5000};

    // --- Interface link
    int com_nummer = 1;
    QString com_geraet; // the device path chosen for com_nummer
    QByteArray sende_puffer;
    QByteArray empfangs_puffer;
    QByteArray ram_puffer;
    int timeout_flag = 0; // -1 once the reply time has run out
    IndexedArray<quint8, 0, 1111> speicher_bild;
    QByteArray bild_kopie;
    QString kennung_rueck;
    QString kennung_vorher;
    IndexedArray<QString, 0, 256> cv_rueckgelesen;
    bool link_belegt = false; // a transaction is on the wire

    // --- Decoder identity
    int decoder_typ = 0;
    int decoder_sublevel = 0;
    int firmware_nr = 0;
    int variante = 0;
    int variante_cv183 = 0;
    int xt_version = 0;
    int listen_version = 0;
    int decoder_version = 0;
    bool ist_atmega168 = false;
    bool ist_atmega328 = false;
    QString ident_wert59;
    QString ident_text1, ident_text2, ident_text3, ident_text4;

    // --- CV tables and description files
    CvTable cv_tabelle;
    CvTable cv_tabelle_b;
    ExplanationTable erklaerungen;
    IndexedArray<QString, 0, 550> listen_zeilen;
    int cv_anzahl = 0;
    IndexedArray<int, 0, 28> fahrstufen_werte;
    int aktuelle_cv = 1;

    // --- Decoder read-out and description files
    int kennung_zahl = 0;  // the identification reply as a number ("A7" leaves it)
    int wartung_nr = 0;    // image byte 74
    int korrektur1 = 0;    // image byte 77
    int korrektur2 = 0;    // image byte 78
    int byte80_option = 0; // image byte 80
    int xt_byte477 = 0;
    int xt_unterversion = 0;    // 43 selects the replacement descriptions of CV28 and CV30
    QString standard_datei;     // path of the standard list read last
    QString erklaerung_datei;   // path of the second description file of the current read
    QString zusatz_datei;       // path of the explanation file of the last MV07, MV08, trailer or XT read
    bool anzeige_aktiv = false; // the program itself fills the CV editor
    bool daten_gueltig = false;
    bool decoder_gelesen = false;

    // --- Language
    int sprach_index = 1; // 1 German, 2 Dutch, 3 English, 4 Spanish, 5 French
    IndexedArray<QString, 0, 1000> texte_var;
    IndexedArray<QString, 0, 500> texte_mnu;
    IndexedArray<QString, 0, 1000> texte_cap;
    int start_phase = 0; // -1 while the main window starts up

    // --- Messages and dialogs
    QString meldung;
    int antwort = 0;
    QString datei_name;
    bool abbruch = false;
    int auswerte_modus = 0;
    IndexedArray<int, 0, 20> bus_werte;
    IndexedArray<int, 0, 20> fw_werte;
    int korrektur_cv40 = 0;
    int korrektur_cv41 = 0;
    bool korrektur_ok = false;
    bool dialog_abgebrochen = false;
    bool serie_aktiv = false;
    bool ohne_meldung = false;
    bool pruefung_ok = false;
};
