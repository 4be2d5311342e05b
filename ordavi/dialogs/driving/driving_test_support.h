#pragma once

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "dialogs/driving/driving_session.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The main window's list, captions and switches as the driving editors leave them.
struct FakeMainWindow : NoMainControls
{
    QStringList lines;
    int selected = -1;
    QMap<MainControl, QString> captions;
    QMap<MainControl, bool> enabled;
    QMap<MainControl, bool> visible;

    void setCaption(MainControl c, const QString& text) override { captions[c] = text; }
    QString caption(MainControl c) const override { return captions.value(c); }
    void setEnabled(MainControl c, bool on) override { enabled[c] = on; }
    void setVisible(MainControl c, bool on) override { visible[c] = on; }
    bool isVisible(MainControl c) const override { return visible.value(c, true); }
    void clearList() override { lines.clear(); }
    int listCount() const override { return int(lines.size()); }
    QString listItem(int i) const override { return lines.value(i); }
    void setListIndex(int i) override { selected = i; }
    void addListItem(const QString& text) override { lines << text; }
};

// A fresh program state over a program folder of its own, with text tables whose entries name
// their number: message text n reads "Tn", caption n "Cn", menu caption n "Mn".
class DrivingTest : public testing::Test, protected OwnProgramFolder
{
  protected:
    DrivingTest()
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%2").arg(n, 3, 10, QLatin1Char('0')).arg(n);
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%2\t").arg(n, 3, 10, QLatin1Char('0')).arg(n);
        }
        for (int n = 1; n <= 500; ++n)
            ctx.texts.texte_mnu[n] = QStringLiteral("%1 M%2\t").arg(n, 3, 10, QLatin1Char('0')).arg(n);
    }

    QString text(int n) const { return messageText(ctx, n); }
    QString path(const QString& relative) const { return folder.filePath(relative); }

    // Writes a file below the program folder, its folders created.
    void writeFile(const QString& relative, const QStringList& lines)
    {
        QDir().mkpath(QFileInfo(path(relative)).path());
        ASSERT_TRUE(writeTextLines(path(relative), lines));
    }
    QByteArray fileBytes(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    FakeMainWindow haupt;
    DrivingSession session;
};
