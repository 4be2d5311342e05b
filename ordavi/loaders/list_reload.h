#pragma once

#include <QString>

class MainControls;
struct Context;

// The main window's reload of the standard list for the decoder read last.

// The list file the reload reads for the state of the last read or load (versionMessage,
// listen_version, decoder_typ, sprach_index); empty where it keeps standard_datei.
QString reloadListFile(const Context& ctx);

// standart_liste_einlesen: reads the list again into listen_zeilen and the description columns
// of cv_tabelle, keeping the decoder's values in column 2 as the read does (an empty value becomes
// "0"), and rebuilds the main list in the family's layout. A file that cannot be read, or that
// does not fit the tables, is named in a message, nothing changes and the result is false.
bool standart_liste_einlesen(Context& ctx, MainControls& haupt);
