#pragma once

#include "app/context.h"
#include "app/twips_padding.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/scripted_ui.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

// Lets a test name the texts of a failing case in its message.
inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

// A text is 100 twips per character, so the right column starts at character 25.
inline int stubWidth(const QString& text)
{
    return int(text.size()) * 100;
}

// The line the comparison shows for `left` and `right` under the stub width.
inline QString row(const QString& left, const QString& right)
{
    return left.leftJustified(24, QLatin1Char(' ')) + right;
}

// Message text n reads "Tnnn", caption n "Cnnn" and menu text n "Unnn", so the lines and messages
// name the texts they show.
class CompareFixture : public testing::Test
{
  protected:
    CompareFixture()
    {
        for (int n = 1; n <= 999; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
        for (int n = 1; n <= 500; ++n)
            ctx.texts.texte_mnu[n] = QStringLiteral("%1 U%1\t").arg(n, 3, 10, QLatin1Char('0'));
        for (int cv = 1; cv <= 256; ++cv)
            ctx.editor.cv_tabelle(cv, 2) = QStringLiteral("0");
    }

    // A connected decoder of `family` with the identity the trailers below name.
    void connect(int family, const QString& processor = QStringLiteral("ATmega168"))
    {
        DecoderState& d = ctx.decoder;
        d.decoder_typ = family;
        d.ist_atmega168 = processor == QLatin1String("ATmega168");
        d.ist_atmega328 = processor == QLatin1String("ATmega328");
        d.decoder_version = QStringLiteral("V1");
        d.ident_wert59 = QStringLiteral("12");
        d.ident_text1 = QStringLiteral("A");
        d.ident_text2 = QStringLiteral("B");
        d.ident_text3 = QStringLiteral("C");
        ctx.link.kennung_vorher = QStringLiteral("04");
        DecodingState& s = ctx.decoding;
        s.signatur_teil1 = QStringLiteral("X");
        s.signatur_teil2 = 2010;
        s.signatur_teil3 = QStringLiteral("01");
        s.signatur_teil4 = QStringLiteral("Jan");
        s.signatur_teil5 = 1;
        s.signatur_teil6 = 2;
        s.signatur_rest = QStringLiteral("ab");
    }

    // The trailer the saved-list writer gives a decoder like the one of connect().
    static QStringList trailer(int family, const QString& processor = QStringLiteral("ATmega168"))
    {
        QStringList lines{QStringLiteral("Ende CV"),
                          QStringLiteral("12"),
                          QStringLiteral("A"),
                          QStringLiteral("B"),
                          QStringLiteral("C"),
                          QStringLiteral("X 01.Jan.2010 #12  ab"),
                          QStringLiteral(" %1 ").arg(family),
                          processor,
                          QStringLiteral(" 3 ")};
        if (family < 80)
            lines << QStringLiteral("V1") << QStringLiteral("04");
        else
            lines << QStringLiteral("80");
        return lines << QStringLiteral(" ") << QStringLiteral("Firmware_Version: 0");
    }

    // A list file: a header, the CV lines 1 to `rows` (value "0" unless given), then `tail`.
    QString list(const QString& name, int rows, const std::map<int, QString>& values,
                 const QStringList& tail = {})
    {
        QStringList lines{QStringLiteral("Liste")};
        for (int cv = 1; cv <= rows; ++cv) {
            const auto it = values.find(cv);
            lines << QStringLiteral("%1;%2;0;Text")
                         .arg(cv)
                         .arg(it == values.end() ? QStringLiteral("0") : it->second);
        }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeTextLines(path, lines + tail));
        return path;
    }

    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    TwipsWidth width = stubWidth;
};
