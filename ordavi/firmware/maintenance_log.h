#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The maintenance area of the MV07 and MV08 decoders in their 1 KB memory image (EEPROM address
// = image position - 1): the header at positions 553 to 560 (six free characters and a two-
// character code), then the log of 17 slots of eight bytes from position 561 (day, month and year
// within the century as two ASCII digits each, then the entry code). A first byte of 255 marks an
// empty header or slot; the first empty slot ends the log.

struct MaintenanceListing
{
    QStringList lines;     // the header line (when there is a header), then one line per entry
    bool logEmpty = false; // slot 0 is empty
};

// The lines of "Einlesen": "AB1234       >> 01" for the header, "31.12.2024 >> 05" per entry.
// Bytes are shown as the characters of their code page; nothing is converted.
MaintenanceListing wartungsListe(const QByteArray& image);

// The printout of the list: the heading, three empty lines, the caption of the list (text 443),
// one empty line, then the lines.
QStringList wartungsDruck(const QString& heading, const QString& caption, const QStringList& lines);
