/*
 * Turns a text outline of the main window's menus into a compile-time array of MenuEntry records
 * that mainMenuTree hands out. terminatedFields copies the outline with every field end set to
 * NUL, and entryCount counts its lines. readOutline walks each line with a LineReader, whose text
 * fields are pointers into that NUL-terminated copy. Both copies share offsets, so a field found
 * at position i in kOutline reads as a C string at kFields[i]. A malformed outline throws during
 * constant evaluation, so it fails the build instead of the running program.
 */
#include "texts/menu_tree.h"

#include <array>
#include <string_view>

namespace {

// The menus as the main window is created; commands show, hide, enable and disable entries
// later. One line an entry, indented two blanks a level below its parent: the program name, the
// menu caption number (0 keeps the stored caption: separators, the version), the flags (S
// separator, H hidden, D disabled, - none), the shortcut (- none) and the stored German caption.
constexpr std::string_view kOutline = R"(
mnu_datei                    1  -   -       "Datei"
  mnu_nothing                2  -   -       "CV Liste öffnen"
    mnu_open                 3  -   Ctrl+A  "Abgespeicherte Liste"
    mnu_MV07                 4  HD  -       "MV07 Standart Liste"
    mnu_MV08                 5  HD  -       "MV08 Standart Liste"
    mnu_MV06                 6  HD  -       "MV06 Standart Liste"
    mnu_MV05                 7  HD  -       "MV05 Standart Liste"
    mnu_MV04_neu             8  HD  -       "MV04 Liste ab Januar 2009"
    mnu_MV04                 9  HD  -       "MV04 Liste bis Dezember 2008"
    mnu_movrix_xt_list      10  HD  -       "Movrix XT Liste"
  mnu_VListe                12  HD  -       "Vordefinierte CV Listen Automatik"
    mnu_MV07_Bus            13  -   -       "MV07 Bus Automatik"
    mnu_MV07_FW             14  HD  -       "MV07 Feuerwehr Automatik"
    mnu_MV08_Bus            15  HD  -       "MV08 Bus Automatik"
    mnu_MV08_FW             16  HD  -       "MV08 Feuerwehr Automatik"
    mnu_MV06_Bus            17  HD  -       "MV06 Bus Automatik"
    mnu_MV06_FW             18  HD  -       "MV06 Feuerwehr Automatik"
    mnu_MV05_Bus            19  HD  -       "MV05 Bus Automatik"
    mnu_MV05_FW             20  HD  -       "MV05 Feuerwehr Automatik"
    mnu_MV04_Bus_09         21  HD  -       "MV04 Bus Automatik ab Januar 2009"
    mnu_MV04_FW_09          22  HD  -       "MV04 Feuerwehr Automatik ab Januar 2009"
    mnu_MV04_Bus_08         23  HD  -       "MV04 Bus Automatik bis Dezember 2008"
    mnu_MV04_FW_08          24  HD  -       "MV04 Feuerwehr Automatik bis Dezember 2008"
  mnu_save                  26  -   Ctrl+S  "CV Liste speichern"
  mnu_save_as               27  -   Ctrl+U  "CV Liste speichern unter..."
  mnu_spare1                 0  S   -       ""
  mnu_change_more_cv        29  H   -       "Einzelne CVs in gespeicherten Dateien ändern"
  mnu_space20                0  SH  -       ""
  mnu_exit                  30  -   Ctrl+X  "Beenden"
mnu_CV                      32  -   -       "CV    "
  mnu_read_all              33  -   -       "Alle CVs vom Fahrzeug einlesen"
  mnu_write_all             34  H   -       "Alle CVs ins Fahrzeug speichern"
  mnu_write_single          35  H   -       "Diese CV ins Fahrzeug speichern"
  mnu_spare2                 0  S   -       ""
  mnu_fahrstufen            36  D   Ctrl+F  "Fahrstufen-Tabelle"
  mnu_spare3                 0  S   -       ""
  mnu_standart              37  HD  -       "CV Standart Liste einlesen"
  mnu_reset                 38  D   Ctrl+R  "Reset der CVs im Fahrzeug"
  mnu_spare14                0  S   -       ""
  mnu_FzCVdrucken           39  D   Ctrl+D  "Fahrzeug CV ausdrucken"
  mnu_spare11                0  S   -       ""
  mnu_clear                 40  -   -       "Anzeige löschen"
mnu_Receiver                41  H   -       "Empfänger Funktion"
  mnu_RCV_generell          42  -   -       "Generell"
  mnu_RCV_Servo             43  -   -       "Lichtfunktion"
  mnu_RCV_weiche            44  -   -       "Weichenfunktion"
  mnu_servo_setup           45  -   -       "Servo einstellen"
  mnu_RZeit_setup           46  HD  -       "Rückstellzeit einstellen"
  mnu_CV_clear             176  -   -       "Alle CVs zurücksetzen"
  mnu_space15                0  S   -       ""
  mnu_erkennen              48  -   -       "Erkennen"
    mnu_auswerten_G         49  -   -       "Auswertung der Gattungen"
    mnu_space18              0  S   -       ""
    mnu_auswerten_F         50  -   -       "Auswertung der Fahrzeugnummern"
    mnu_space16              0  S   -       ""
    mnu_auswerten_GF        51  D   -       "Auswertung Gattung mit Fahrzeugnummer"
    mnu_auswerten_GPF       52  D   -       "Auswertung lange Nummer"
    mnu_space19              0  SH  -       ""
    mnu_sonder_fct          53  -   -       "Sonderfunktion"
    mnu_space17              0  S   -       ""
    mnu_Pre_Licht           55  -   -       "Vordefinierte Lichtfunktionen"
      mnu_Pre_Licht1        56  -   -       "Wenn Blinker links, dann Servo-Position 1"
      mnu_Pre_Licht2        57  -   -       "Wenn Blinker rechts, dann Servo Position 3"
      mnu_Pre_Licht3        58  -   -       "Wenn Warnblinker, dann Servo-Position 1"
      mnu_Pre_Licht4        59  -   -       "Wenn Frontblitzer, dann Servo-Position 1"
      mnu_Pre_Licht5        60  -   -       "Wenn Akkuwarnung, dann Servo-Position 3"
    mnu_space30              0  S   -       ""
    mnu_Pre_Gattung         62  -   -       "Vordefinierte Auswertung Gattung"
      mnu_Pre_Gattung3      63  -   -       "Zweiwege Weiche rechts Abzweig Gattung 12"
      mnu_Pre_Gattung1      64  -   -       "Zweiwege Weiche rechts Bushalt Gattung 14"
      mnu_Pre_Gattung2      65  -   -       "Zweiwege Weiche rechts Bushalt Gattung 15"
    mnu_space31              0  S   -       ""
    mnu_Pre_FzNummer        67  -   -       "Vordefinierte Auswertung Fahrzeugnummer"
      mnu_Pre_Fahrzeug1    177  -   -       "Zweiwege Weiche rechts Abzweig Fahrzeug # 1"
      mnu_Pre_Fahrzeug2    178  -   -       "Zweiwege Weiche links Abzweig Fahrzeug # 2"
      mnu_Pre_Fahrzeug3    179  -   -       "Dreiwege Weiche Fahrzeug # 3 links, Fahrzeug # 4 rechts"
  mnu_space                  0  S   -       ""
  mnu_RCV_anzeigen          72  -   -       "Einstellung anzeigen"
mnu_fzg                     73  D   -       "Fahrzeug Funktion"
  mnu_bus                   74  -   -       "Bus Automatik"
  mnu_bus_clear             75  -   -       "Bus Automatik löschen"
  mnu_Feuerwehr_Einsatz     76  -   -       "Feuerwehr Automatik für Einsatzfahrt"
  mnu_feuerwehr             77  -   -       "Feuerwehr Automatik einfach"
  mnu_feuerwehr_clear       78  -   -       "Feuerwehr Automatik löschen"
  mnu_space10                0  S   -       ""
  mnu_bremsen               80  -   -       "Brems- und Beschleunigungswerte ändern"
  mnu_Def_Fahrstufen        81  -   -       "Vorgegebene Werte für Fahrstufe 1-28"
    mnu_FS_CI26_1           82  -   -       "CI-26 Getriebe 1,2 Volt"
    mnu_FS_CI26_2           83  -   -       "CI-26 Getriebe 2,4 Volt"
    mnu_FS_CI46_1           84  -   -       "CI-46 Getriebe 1,2 Volt"
    mnu_FS_CI46_2           85  -   -       "CI-46 Getriebe 2,4 Volt"
    mnu_FS_Werk             86  -   -       "Werks-Antrieb"
  mnu_Eigene_Fahrstufen     87  -   -       "Eigene Werte für alle Fahrstufen"
    menu_Eg_Load            88  -   -       "Laden..."
      mnu_Eg_EigenFz        89  -   -       "Von einem bestimmten Fahrzeug"
      mnu_Eg_CI26_1         90  -   -       "CI-26 Getriebe 1,2 Volt"
      mnu_Eg_CI26_2         91  -   -       "CI-26 Getriebe 2,4 Volt"
      mnu_Eg_CI46_1         92  -   -       "CI-46 Getriebe 1,2 Volt"
      mnu_Eg_CI46_2         93  -   -       "CI-46 Getriebe 2,4 Volt"
      mnu_Eg_Werk           94  -   -       "Werks-Antrieb"
    mnu_Eg_save             95  -   -       "Speichern"
      mnu_Sg_EigenFz        96  -   -       "Für ein bestimmtes Fahrzeug"
      mnu_Sg_CI26_1         97  -   -       "CI-26 Getriebe 1,2 Volt"
      mnu_Sg_CI26_2         98  -   -       "CI-26 Getriebe 2,4 Volt"
      mnu_Sg_CI46_1         99  -   -       "CI-46 Getriebe 1,2 Volt"
      mnu_Sg_CI46_2        100  -   -       "CI-46 Getriebe 2,4 Volt"
      mnu_Sg_Werk          101  -   -       "Werks-Antrieb"
  mnu_space14                0  S   -       ""
  mnu_licht                102  -   -       "Lichtfunktionen"
    mnu_licht60            103  -   -       "Lichter koppeln und umpolen"
    mnu_blaulicht          104  -   -       "Blaulicht Funktion"
  mnu_tsop                 105  -   -       "LCIR einstellen"
  mnu_dcc_adresse          106  -   -       "DCC Adresse(n) programmieren"
  mnu_ABS                  107  -   -       "Bremsen & Beschleunigen"
    mnu_CI46               108  D   -       "CI-46"
    mnu_CI26               109  D   -       "CI-26"
    mnu_Werk               110  D   -       "Werks-Motor"
  mnu_spur                 180  H   -       "Spurkontrolle"
  mnu_servo                181  -   -       "Servo Funktion"
    mnu_servo1             182  D   -       "Servo 1"
    mnu_servo2             183  D   -       "Servo 2"
mnu_suchen                 111  -   -       "Suchen"
  mnu_com                  112  -   -       "Suche vorhandene COM Schnittstelle"
  mnu_space32                0  S   -       ""
  mnu_index                113  H   -       "Suchen nach CV Index"
  mnu_suchen_generell      114  H   -       "Suchen nach Stichwort"
mnu_vergleichen            115  -   -       "Vergleichen"
mnu_wartung                117  -   -       "Wartung"
  mnu_wartung_save         118  -   -       "Wartungseintrag schreiben"
  mnu_wartung_read         119  -   -       "Wartungseintrag lesen"
  mnu_eeprom_show          184  -   -       "EEPROM anzeigen"
  mnu_RAM                  185  HD  -       "Speicher anzeigen"
mnu_Sprache                120  -   -       "Sprache"
  mnu_german               121  -   -       "Deutsch"
  mnu_dutch                122  -   -       "Niederland"
  mnu_english              123  -   -       "Englisch"
  mnu_spanisch             186  -   -       "Spanisch"
  mnu_franz                187  -   -       "Französisch"
mnu_upgrade                188  -   -       "Update"
  mnu_unzip                189  -   -       "Unzip File"
  mnu_download             190  -   -       "Download"
  mnu_Firmware             116  HD  -       "Firmware"
mnu_help                   124  -   -       "Hilfe"
  mnu_hilfe_XT             125  -   -       "Movrix XT Modul"
  mnu_cv_datei             126  H   -       "Decoder Info"
  mnu_about                127  -   -       "Über uns..."
  mnu_Lorry                191  -   -       "Anhänger Code"
mnu_version                  0  -   -       "R07_30"
)";

// Only spaces separate fields and only the line break ends an entry, so the outline must not use
// tabs.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\n';
}

// The outline with a NUL after every field, so that the entries can point into it.
constexpr std::array<char, kOutline.size() + 1> terminatedFields()
{
    // The one extra zero-initialised element ends the array with a NUL past the outline's last
    // character.
    std::array<char, kOutline.size() + 1> text{};
    // Tracks whether i lies inside a caption's quotes, so blanks inside a caption such as "CV
    // Liste öffnen" are kept while blanks between fields become NUL.
    bool quoted = false;
    for (std::size_t i = 0; i < kOutline.size(); ++i) {
        const char c = kOutline[i];
        // The flag flips on every quote, and the quote itself is also replaced. A quoted field
        // starting at s therefore reads from s + 1 up to the NUL where its closing quote stood,
        // and "" reads as empty.
        quoted = c == '"' ? !quoted : quoted;
        // Example: in mnu_open  3  -  Ctrl+A  "Abgespeicherte Liste", every blank between the
        // columns and both quotes become NUL, while the blank inside the caption stays.
        text[i] = (c == '"' || (isBlank(c) && !quoted)) ? '\0' : c;
    }
    return text;
}

// The entries' name, shortcut and caption point into this array, which has static storage and so
// outlives every caller.
constexpr std::array<char, kOutline.size() + 1> kFields = terminatedFields();

constexpr std::size_t entryCount()
{
    std::size_t count = 0;
    // Starting at 1 skips the line break that opens the raw string. Each later line break closes
    // one entry, and the outline ends with one after the version line, so the count equals the
    // number of entry lines.
    for (std::size_t i = 1; i < kOutline.size(); ++i)
        count += kOutline[i] == '\n';
    return count;
}

// Reads one line of the outline from `at` to its line end.
class LineReader
{
  public:
    // at points at the start of a line. The readers must be called in column order, depth, name,
    // number, flags, shortcut, caption and then lineEnd, since each moves at_ past what it read.
    constexpr explicit LineReader(std::size_t at) : at_(at) {}

    constexpr int depth()
    {
        std::size_t blanks = 0;
        // Counts only the spaces before the name. Example: mnu_Pre_Licht1 has six blanks, giving
        // depth 3, while an odd count throws.
        while (kOutline[at_] == ' ')
            ++at_, ++blanks;
        if (blanks % 2 != 0)
            throw "the menu outline indents by two blanks a level";
        return int(blanks / 2);
    }

    // The next field; a lone "-" is the empty text.
    constexpr const char* field()
    {
        while (kOutline[at_] == ' ')
            ++at_;
        const std::size_t start = at_;
        const bool quoted = kOutline[at_] == '"';
        at_ += quoted ? 1 : 0;
        // A quoted field runs to its closing quote, blanks included, and at_ ends just behind that
        // quote. An unquoted field stops at a blank or a line break.
        while (quoted ? kOutline[at_] != '"' : !isBlank(kOutline[at_]))
            ++at_;
        at_ += quoted ? 1 : 0;
        // If at_ has not moved, the reader stood on the line break, so the line has fewer fields
        // than an entry.
        if (at_ == start)
            throw "a field of the menu outline is missing";
        // A lone "-" returns start + 1, which in kFields is the NUL that replaced the blank after
        // it, so it reads as the empty text. A quoted field also begins at start + 1, behind its
        // opening quote.
        const bool none = !quoted && at_ - start == 1 && kOutline[start] == '-';
        return &kFields[quoted || none ? start + 1 : start];
    }

    constexpr int number()
    {
        int value = 0;
        for (const char* digit = field(); *digit; ++digit) {
            if (*digit < '0' || *digit > '9')
                throw "a menu caption number of the outline is not a number";
            // Decimal digits only. Example: "176" gives (1 * 10 + 7) * 10 + 6 = 176, and "0" gives
            // the 0 that keeps the stored caption.
            value = value * 10 + (*digit - '0');
        }
        return value;
    }

    constexpr int flags()
    {
        int flags = 0;
        // A "-" field reads as empty and yields 0. Each letter adds its bit, so "HD" gives Hidden
        // | Disabled = 6.
        for (const char* letter = field(); *letter; ++letter) {
            switch (*letter) {
            case 'S':
                flags |= MenuEntry::Separator;
                break;
            case 'H':
                flags |= MenuEntry::Hidden;
                break;
            case 'D':
                flags |= MenuEntry::Disabled;
                break;
            default:
                throw "a flag of the menu outline is not S, H or D";
            }
        }
        return flags;
    }

    constexpr std::size_t lineEnd()
    {
        // After the caption only the line break may follow. Trailing blanks also throw, since
        // field skips blanks only before a field.
        if (kOutline[at_] != '\n')
            throw "a line of the menu outline has more fields than an entry";
        return at_ + 1;
    }

  private:
    // Offset into kOutline, and equally an index into kFields, because both share positions.
    std::size_t at_;
};

constexpr std::array<MenuEntry, entryCount()> readOutline()
{
    std::array<MenuEntry, entryCount()> entries{};
    std::size_t at = 1; // behind the opening line break
    // Every entry reads exactly one line, which is why entryCount's line count sizes the array.
    for (MenuEntry& entry : entries) {
        LineReader line(at);
        entry.depth = line.depth();
        // The name, shortcut and caption are pointers into kFields, while the number and flags are
        // converted values.
        entry.name = line.field();
        entry.text = line.number();
        entry.flags = line.flags();
        entry.shortcut = line.field();
        entry.caption = line.field();
        at = line.lineEnd();
    }
    return entries;
}

// Evaluated at compile time, where a throw cannot form a constant expression, so any outline error
// stops the build.
constexpr std::array<MenuEntry, entryCount()> kTree = readOutline();

} // namespace

std::span<const MenuEntry> mainMenuTree()
{
    // The span views kTree, which lives for the whole program, so callers may keep it.
    return kTree;
}
