#pragma once

#include "app/context.h"
#include "app/main_controls.h"
#include "platform/settings_store.h"
#include "tests/support/answering_module.h"
#include "tests/support/scripted_ui.h"
#include "tools/decoder-sim/decoder_sim.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

// The main window's controls as plain state, for tests to look at.
class FakeMainControls : public MainControls
{
  public:
    QMap<MainControl, QString> captions;
    QSet<MainControl> disabled;
    QSet<MainControl> hidden{MainControl::Servo_Addr, MainControl::Label8};
    QSet<MainControl> locked;
    QMap<MainControl, quint32> colors;
    int mousePointer = MousePointer::Default;
    QStringList list;
    int listIndex = -1;
    int cvIndex = -1;
    // The chooser's entries selected, each showing its CV as a user's choice does.
    std::vector<int> cvChoices;

    void setCaption(MainControl c, const QString& text) override { captions[c] = text; }
    QString caption(MainControl c) const override { return captions.value(c); }
    void setEnabled(MainControl c, bool on) override { toggle(disabled, c, !on); }
    bool enabled(MainControl c) const { return !disabled.contains(c); }
    void setVisible(MainControl c, bool on) override { toggle(hidden, c, !on); }
    bool isVisible(MainControl c) const override { return !hidden.contains(c); }
    void setLocked(MainControl c, bool on) override { toggle(locked, c, on); }
    quint32 backColor(MainControl c) const override { return colors.value(c); }
    void setBackColor(MainControl c, quint32 color) override { colors[c] = color; }
    void setMousePointer(int pointer) override { mousePointer = pointer; }
    void clearList() override
    {
        list.clear();
        listIndex = -1;
    }
    int listCount() const override { return int(list.size()); }
    QString listItem(int index) const override { return list.value(index); }
    void setListIndex(int index) override { listIndex = index; }
    void replaceListItem(int index, const QString& text) override
    {
        if (index >= 0 && index < list.size())
            list[index] = text;
    }
    int cvNummerIndex() const override { return cvIndex; }
    void selectCvNummer(int index) override
    {
        cvIndex = index;
        cvChoices.push_back(index);
    }

  private:
    static void toggle(QSet<MainControl>& set, MainControl c, bool in)
    {
        if (in)
            set.insert(c);
        else
            set.remove(c);
    }
};

// A fault of the simulated module: `kind` on the given request ("%", "EWS", "frame", ...).
inline SimFault simFault(SimFault::Kind kind, const QByteArray& step = {})
{
    SimFault fault;
    fault.kind = kind;
    fault.step = step;
    return fault;
}

// A fresh program state whose interface port is a simulated module (an MV08 until a test chooses
// another family). Message text n reads "M<n>" and caption text n "C<n>", so tests can name what
// was shown.
class LinkTest : public ::testing::Test
{
  protected:
    LinkTest()
    {
        QString error;
        if (!sim.start(&error))
            ADD_FAILURE() << "no simulated module: " << qPrintable(error);
        ctx.link.com_geraet = sim.devicePath();
        // The table stands for the module's decoder, so that its writes go through.
        ctx.decoder.decoder_typ = 8;
        useAnsweringModuleTimers(ctx.link);
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("    M%1").arg(n);
            ctx.texts.texte_cap[n] = QStringLiteral("    C%1\tnote").arg(n);
        }
    }

    // Lets the module take the bytes that the program sent last, when nothing waits for a reply.
    void waitForModule(int byteCount)
    {
        QElapsedTimer clock;
        clock.start();
        while (sim.received().size() < byteCount && clock.elapsed() < 10000)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Holds the program up as soon as it next waits, until `bytes` of the reply are in and the reply
    // timer, set short here, is overdue: a stalled machine that wakes to both at once. The module
    // holds its reply until then, so that the program is surely waiting.
    void stallUntilReplyAndTimeOut(int bytes)
    {
        ctx.link.Timer1.setInterval(20);
        sim.holdReplies();
        QTimer::singleShot(0, &ctx.link.Timer1, [this, bytes] {
            sim.releaseReplies();
            QElapsedTimer stalled;
            stalled.start();
            while ((ctx.link.MSComm1.bytesWaiting() < bytes || stalled.elapsed() < 100) &&
                   stalled.elapsed() < 10000)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    }

    // Starts the next case of a table afresh: no fault and nothing recorded.
    void resetSim()
    {
        sim.setFault({});
        sim.clearRecords();
    }

    // The module outlives the program state, whose port is open on it.
    DecoderSim sim{"28"};
    QTemporaryDir dir;
    ScriptedUi ui;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.ini"))};
    Context ctx{ui, settings};
    FakeMainControls haupt;
};
