#pragma once

#include <QString>

// The words the viewer shows. Each member holds the viewer's German words until the language
// tables give others.
struct ViewerTexts
{
    QString portLabel = QStringLiteral("Comm Port:");
    QString start = QStringLiteral("Start");
    QString stop = QStringLiteral("Stop");
    QString clearList = QStringLiteral("Liste löschen");
    // The labels of the three ranges of byte values.
    QString vehicleNumber = QStringLiteral("Fahrzeug Nummer");
    QString vehicleClass = QStringLiteral("Gattung");
    QString lightControl = QStringLiteral("Lichtsteuerung");
    // The connection lines: the first word, the port, then the outcome.
    QString connection = QStringLiteral("Verbindung");
    QString connected = QStringLiteral("hergestellt!");
    QString notConnected = QStringLiteral("kann nicht hergestellt werden!");
};

// The words in the language chosen for Ordavi (its setting "Language", 1 to 5), from Ordavi's
// language tables in `folder`. A language that is not set, or tables that cannot be read, leave
// the German words.
ViewerTexts viewerTextsFor(const QString& language, const QString& folder);
