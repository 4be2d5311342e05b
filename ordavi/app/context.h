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

    // --- Main window and CV editor
    int fenster_geladen = 0; // -1 once the main window's load step has run
    int anzeige_aktiv = 0;   // -1 while the program itself fills the CV editor
    int markierungen = 0;    // -1 while the main list's lines are rewritten
    int lesen_aktiv = 0;     // -1 while a read started by the user or a write runs
    int decoder_gelesen = 0; // -1 once a decoder's CVs were read
    int daten_gueltig = 0;
    int fahrstufen_neu = 0;
    int fahrstufen_offen = 0;
    int fahrstufen_uebernommen = 0;
    int fokus_gesetzt = 0;
    int expert_modus = 0;
    QString atmel_pfad;
    QString standard_datei;
    QString erklaerung_datei;
    QString zusatz_datei;
    QString aktuelle_datei;
    QString version_text;
    QString typ_code;
    QString ident_feld_a;
    QString ident_feld_b;
    int byte80_option = 0;
    int korrektur2 = 0;
    int wartung_nr = 0;
    int servo1_adresse = 0;
    int servo2_adresse = 0;
    int gesuchte_cv = 0;
    IndexedArray<QString, 0, 256> cv_sende_liste;
    IndexedArray<int, 0, 200> abfrage_spalte;
    int abfrage_antwort = 0;
    int cv162_geschrieben = 0;
    int cv162_bestaetigt = 0;
    int cv172_bestaetigt = 0;
    int korrektur_anstehend = 0;
    int timer4_sperre = 0;
    IndexedArray<int, 167, 171> korrektur_werte; // cv167_wert to cv171_wert
    int schreiben_laeuft = 0;                    // -1 while a write of all changed CVs runs
};
