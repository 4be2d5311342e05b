#pragma once

#include "app/context.h"
#include "app/main_controls.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/answering_module.h"
#include "tests/support/scripted_ui.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The main window as plain state.
class RecordingControls : public MainControls
{
  public:
    QMap<MainControl, QString> captions;
    QSet<MainControl> hidden;
    QSet<MainControl> enabled;
    QStringList list;
    int listIndex = -1;
    int cvCount = 139;
    int cvIndex = 0;
    QMap<QString, bool> menusVisible;
    QMap<QString, QString> menuCaptions;

    void setCaption(MainControl c, const QString& text) override { captions[c] = text; }
    QString caption(MainControl c) const override { return captions.value(c); }
    void setEnabled(MainControl c, bool on) override
    {
        on ? void(enabled.insert(c)) : void(enabled.remove(c));
    }
    void setVisible(MainControl c, bool on) override { on ? void(hidden.remove(c)) : void(hidden.insert(c)); }
    bool isVisible(MainControl c) const override { return !hidden.contains(c); }
    void setLocked(MainControl, bool) override {}
    quint32 backColor(MainControl) const override { return 0; }
    void setBackColor(MainControl, quint32) override {}
    void setMousePointer(int) override {}
    void clearList() override { list.clear(); }
    int listCount() const override { return int(list.size()); }
    QString listItem(int index) const override { return list.value(index); }
    void setListIndex(int index) override { listIndex = index; }
    void addListItem(const QString& text) override { list << text; }
    int cvNummerCount() const override { return cvCount; }
    void setCvNummerCount(int count) override { cvCount = count; }
    int cvNummerIndex() const override { return cvIndex; }
    void selectCvNummer(int index) override { cvIndex = index; }
    void setMenuVisible(const QString& name, bool on) override { menusVisible[name] = on; }
    void setMenuCaption(const QString& name, const QString& text) override { menuCaptions[name] = text; }
};

// A fresh program state with a folder of description files of the test's own.
struct ReadoutFixture
{
    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};

    QString path(const QString& name) const { return folder.filePath(name); }

    QString write(const QString& name, const QStringList& lines) const
    {
        writeTextLines(path(name), lines);
        return path(name);
    }
};

// A program state whose interface port is the simulated module, with the timers of a module that
// answers and no pause while the main list scrolls, so that reads over the simulator run fast.
class SimulatedReadTest : public testing::Test
{
  protected:
    SimulatedReadTest()
    {
        useAnsweringModuleTimers(ctx.link);
        ctx.editor.listScrollPauseSeconds = 0;
        EXPECT_TRUE(sim.start());
        ctx.link.com_geraet = sim.devicePath();
    }
    ~SimulatedReadTest() override { ctx.link.MSComm1.close(); }

    QTemporaryDir folder;
    ScriptedUi ui;
    SettingsStore settings{folder.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    RecordingControls haupt;
    DecoderSim sim;
};

// An explanation block: the header "NNN;n" and n lines "<tag> k".
inline QStringList block(int cv, const QString& tag, int lines)
{
    QStringList block{QStringLiteral("%1;%2").arg(cv, 3, 10, QLatin1Char('0')).arg(lines)};
    for (int k = 1; k <= lines; ++k)
        block << QStringLiteral("%1 %2").arg(tag).arg(k);
    return block;
}

// An explanation file of one block per CV from CV1 on, `count` blocks, tagged "<tag><cv>".
inline QStringList explanationFile(const QString& tag, int count, int lines = 2)
{
    QStringList file;
    for (int cv = 1; cv <= count; ++cv)
        file << block(cv, tag + QString::number(cv), lines);
    return file;
}

// A standard list: its header and one line per CV from CV1 on, "cv;value;factory;<tag> cv;...".
inline QStringList listFile(const QString& tag, int count)
{
    QStringList file{QStringLiteral("header ") + tag};
    for (int cv = 1; cv <= count; ++cv)
        file << QStringLiteral("%1;9;%2;%3 %1;;;;;;;;;0 - 255;x").arg(cv).arg(cv % 256).arg(tag);
    return file;
}
