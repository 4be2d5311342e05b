#pragma once

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "link/acknowledged_write.h"
#include "link/write_series.h"
#include "main/hauptform.h"
#include "main/main_services.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/hauptform_widgets_test_support.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

inline void press(QWidget* widget, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

// Text tables whose entries name their number: message n reads "Tnnn", caption n "Cnnn" (text 301
// is the speed-step word the main list needs).
inline void fillNumberedTexts(Context& ctx)
{
    for (int n = 1; n <= 1000; ++n) {
        ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
        ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
    }
    ctx.texts.texte_var[301] = QStringLiteral("301 Fahrstufe");
}

// A decoder behind the window's calls: writes land in `decoder`, reads copy it into the table.
struct FakeServices : MainServices
{
    Context* ctx = nullptr;
    // The window's controls: a write the fake decoder takes shows in the table and the list as a
    // real one's does.
    MainControls* haupt = nullptr;
    std::map<int, int> decoder;
    std::vector<std::pair<int, int>> writes;
    std::set<int> refusing; // CVs whose write fails
    // The CV whose write loses the line: it stops the running series, whose later writes then
    // send nothing.
    std::optional<int> lineDiesAt;
    bool matching = true; // the read-back finds the decoder of the loaded list
    int languageWindows = 0;
    int reads = 0;
    int pauses = 0;

    bool schreibe_cv(int value) override
    {
        if (seriesStopped(*ctx))
            return false;
        writes.emplace_back(ctx->editor.aktuelle_cv, value);
        if (lineDiesAt == ctx->editor.aktuelle_cv) {
            lineLost(*ctx, messageText(*ctx, 233));
            return false;
        }
        if (refusing.count(ctx->editor.aktuelle_cv))
            return false;
        decoder[ctx->editor.aktuelle_cv] = value;
        if (haupt)
            takeAcknowledgedWrite(*ctx, *haupt, ctx->editor.aktuelle_cv, value);
        return true;
    }
    // The fake decoder takes every table: nothing is measured.
    bool measureForSeries(int) override { return !seriesStopped(*ctx); }
    ReadBack decoder_rueck_lesen() override
    {
        for (const auto& [cv, value] : decoder)
            ctx->link.cv_rueckgelesen[cv] = QString::number(value);
        ctx->link.pruefung_ok = matching;
        return matching ? ReadBack::Confirmed : ReadBack::NotConfirmed;
    }
    bool lese_alle_cv() override
    {
        ++reads;
        for (const auto& [cv, value] : decoder)
            ctx->editor.cv_tabelle(cv, 2) = QString::number(value);
        return true;
    }
    void lese_ram() override {}
    void warte_sekunden(double) override { ++pauses; }
    void zeige_korrektur40() override {}
    void zeige_korrektur41() override {}
    void zeige_sprachauswahl() override
    {
        ++languageWindows;
        ctx->texts.sprach_index = 1;
    }
    bool lade_sprache(int sprach_index) override
    {
        fillNumberedTexts(*ctx);
        return sprach_index == 1;
    }
    void setze_menu_texte() override {}
};

// A program folder with a small standard list of 180 CVs (CV29 = 6, the others 3) and its
// explanation file, and a settings store of its own.
class MainWindowFolder : public testing::Test
{
  protected:
    void SetUp() override
    {
        QStringList list{QStringLiteral("Standardliste")};
        for (int cv = 1; cv <= 180; ++cv)
            list << QStringLiteral("%1;%2;3;Beschreibung %1;;;;;;;;;0 - 255;").arg(cv).arg(cv == 29 ? 6 : 3);
        list[1] = QStringLiteral("1;3;3;Adresse;;;;;;;;;1 - 127;");
        writeTextLines(folder.filePath(QStringLiteral("CV_Standart180.txt")), list);
        writeExplanations([](int cv) { return QStringLiteral("Kopf %1").arg(cv); });
    }

    // The explanation file: a heading of the caller's and one line of text per CV.
    void writeExplanations(const std::function<QString(int cv)>& heading)
    {
        QStringList explanations;
        for (int cv = 1; cv <= 180; ++cv)
            explanations << QStringLiteral("%1;2").arg(cv, 3, 10, QLatin1Char('0')) << heading(cv)
                         << QStringLiteral("Zeile");
        writeTextLines(folder.filePath(QStringLiteral("CV_exp.txt")), explanations);
    }

    void storeSettings()
    {
        settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("2"));
        settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("ATMELpath"), QStringLiteral("/tmp"));
    }

    QTemporaryDir folder;
    ScopedEnv programFolder{"ORDAVI_PROGRAM_DIR", folder.path()};
    ScopedEnv noPort{"ORDAVI_PORT", QString()};
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
};

// The real window with a fake decoder behind its calls.
class HauptformTest : public MainWindowFolder
{
  protected:
    void SetUp() override
    {
        MainWindowFolder::SetUp();
        services.ctx = &ctx;
        services.haupt = &window.controls();
    }

    // A started window showing a decoder of `family` whose CVs all read back as in the table.
    void startWithDecoder(int family)
    {
        storeSettings();
        window.startUp();
        ctx.decoder.decoder_typ = family;
        ctx.decoder.decoder_sublevel = 3;
        ctx.editor.decoder_gelesen = true;
        window.fill_list1();
        for (int cv = 1; cv <= 180; ++cv)
            services.decoder[cv] = ctx.editor.cv_tabelle(cv, 2).toInt();
    }

    void type(const QString& value)
    {
        widgets.CV_Wert->clear();
        for (const QChar c : value)
            press(widgets.CV_Wert, Qt::Key_0 + (c.unicode() - '0'), QString(c));
        press(widgets.CV_Wert, Qt::Key_Return, QStringLiteral("\r"));
    }

    FakeServices services;
    WindowRegistry windows;
    Hauptform window{ctx, services, windows};
    HauptformWidgets widgets{window};
};
