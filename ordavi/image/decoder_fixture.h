#pragma once

#include "app/context.h"
#include "app/main_controls.h"
#include "image/decoding.h"
#include "image/main_list_view.h"
#include "platform/settings_store.h"
#include "tests/support/image_builder.h"
#include "tests/support/scripted_ui.h"

#include <QFile>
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

// The main list a decoder must build from one of the tests' images, written out line by line in
// testdata/<name>.lines (Latin-1), so that no expected line comes from the program's own tables.
inline QStringList goldenLines(const QString& name)
{
    QFile file(QStringLiteral(ORDAVI_IMAGE_TESTDATA "/") + name + QStringLiteral(".lines"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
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
};
