#pragma once

#include "app/context.h"
#include "image/cv_maps.h"
#include "image/decoding.h"
#include "image/main_list_view.h"
#include "platform/settings_store.h"
#include "tests/support/image_builder.h"
#include "tests/support/qstring_printing.h"
#include "tests/support/scripted_ui.h"

#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

// Compares two lists of lines and names the first line that differs.
inline ::testing::AssertionResult sameLines(const QStringList& actual, const QStringList& expected)
{
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "line " << i << ": \"" << actual[i].toStdString() << "\" where \""
                   << expected[i].toStdString() << "\" was expected";
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << actual.size() << " lines where " << expected.size() << " were expected";
    return ::testing::AssertionSuccess();
}

// A fresh program state for one decoder run, with message texts that name their number ("T301")
// so that every line shows which text it took.
struct DecoderFixture : ::testing::Test
{
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    MainListView view;

    DecoderFixture()
    {
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        for (int n = 1; n <= 1000; ++n)
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
    }

    void receive(const ImageBuilder& image) { ctx.link.empfangs_puffer = image.reply(); }

    // "CVn = " and the byte's value, as the base lines read.
    static QString line(int cv, int value) { return cvLabel(cv) + QString::number(value); }
    // The speed-step line of step k.
    static QString stepLine(int k, int value)
    {
        return QStringLiteral("T301") + stepLabel(k) + QString::number(value);
    }
    // The lines of a reset table over bytes base - 2k.
    static QStringList resetLines(const QStringList& headings, const ImageBuilder& image, int base)
    {
        QStringList lines{QStringLiteral(" ")};
        lines += headings;
        lines += QStringLiteral(" ");
        for (int k = 28; k >= 1; --k)
            lines += QStringLiteral("T301 %1 = %2").arg(k).arg(image.at(base - 2 * k));
        return lines;
    }
    // The lines of the base map's rows of CVs first..last.
    static QStringList mapLines(const ImageBuilder& image, int first, int last)
    {
        QStringList lines;
        for (const CvMapRow& row : basisRows(first, last))
            lines += line(row.cv, image.at(row.position));
        return lines;
    }
    static QStringList stepLines(const ImageBuilder& image)
    {
        QStringList lines;
        for (int k = 1; k <= 28; ++k)
            lines += stepLine(k, image.at(57 - 2 * k));
        lines += QStringLiteral(" ");
        return lines;
    }
};
