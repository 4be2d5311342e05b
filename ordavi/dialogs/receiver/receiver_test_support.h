#pragma once

#include "app/context.h"
#include "dialogs/receiver/receiver_link.h"
#include "platform/settings_store.h"
#include "tests/support/scripted_ui.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// What a receiver window did on the link, in order: "w98=6" a write, "p0.1" a pause, "read" a
// read of all CVs. A write also notes whether schreibe_cv's closing message was silenced then,
// and `duringWrite` lets a test look at the window in the middle of a series.
struct LinkRecorder
{
    QStringList log;
    QList<bool> quiet;
    std::function<void()> duringWrite;

    ReceiverLink link(Context& ctx)
    {
        return {[this, &ctx](int cv, int value) {
                    log << QStringLiteral("w%1=%2").arg(cv).arg(value);
                    quiet << (ctx.link.ohne_meldung || ctx.link.serie_aktiv);
                    if (duringWrite)
                        duringWrite();
                    return true;
                },
                [this](double seconds) { log << QStringLiteral("p") + QString::number(seconds); },
                [this] { log << QStringLiteral("read"); }};
    }

    // The writes alone, without pauses and reads.
    QStringList writes() const { return log.filter(QRegularExpression(QStringLiteral("^w"))); }
};

// A fresh program state whose texts name their numbers: message n reads "M<n>", caption n "C<n>"
// and menu text n "U<n>".
class ReceiverTest : public ::testing::Test
{
  protected:
    ReceiverTest()
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("    M%1").arg(n);
            ctx.texts.texte_cap[n] = QStringLiteral("    C%1\tnote").arg(n);
        }
        for (int n = 1; n <= 500; ++n)
            ctx.texts.texte_mnu[n] = QStringLiteral("    U%1\t").arg(n);
        ctx.decoder.decoder_typ = 80;
    }

    void setCv(int cv, const QString& value) { ctx.editor.cv_tabelle(cv, 2) = value; }

    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    LinkRecorder recorder;
};
