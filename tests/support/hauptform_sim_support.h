#pragma once

#include "app/texts_by_number.h"
#include "app/window_registry.h"
#include "main/cv_abfrage.h"
#include "main/hauptform.h"
#include "tests/support/answering_module.h"
#include "tests/support/hauptform_widgets_test_support.h"
#include "tests/support/simulated_program.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// The program as it runs: the window with its real services, the shipped data files and the
// German texts, on a simulated decoder behind the port that ORDAVI_PORT names. The module answers
// at once, so that a read takes a fraction of a second.
class SimulatedDecoderWindow : public testing::Test, protected SimulatedProgram
{
  protected:
    // Starts the simulated module with a decoder of `family` holding `image`, and the window on it;
    // the decoder is not read yet.
    void startWindow(const QByteArray& family, const QByteArray& image)
    {
        ASSERT_FALSE(qEnvironmentVariable("ORDAVI_PROGRAM_DIR").isEmpty()) << "the shipped files";
        sim.setFamily(family);
        sim.setImage(image);
        QString error;
        ASSERT_TRUE(sim.start(&error)) << error.toStdString();
        port.emplace("ORDAVI_PORT", sim.devicePath());

        useAnsweringModuleTimers(ctx.link);
        ctx.editor.listScrollPauseSeconds = 0;
        settings.setValue(QStringLiteral("Language"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Com_Port"), QStringLiteral("1"));
        settings.setValue(QStringLiteral("Expert"), QStringLiteral("0"));
        settings.setValue(QStringLiteral("ATMELpath"), folder.path());
        services.setWindow(&window, &window.controls());
        window.startUp();
    }

    void TearDown() override { ctx.link.MSComm1.close(); }

    QString text(int n) const { return messageText(ctx, n); }

    // Types `typed` over the text of the value box, key by key, and presses Enter there unless
    // `enter` is false: the edit then waits for its commit.
    void typeValue(const QString& typed, bool enter = true)
    {
        widgets.CV_Wert->selectAll();
        QTest::keyClicks(widgets.CV_Wert, typed);
        if (enter)
            QTest::keyClick(widgets.CV_Wert, Qt::Key_Return);
    }

    // The read button's read, which takes the decoder's image.
    void readDecoder()
    {
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    }
    // "Save CV list as" `path`, and "Open" of the saved list `path`.
    void saveListAs(const QString& path)
    {
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
    }
    void openSavedList(const QString& path)
    {
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
    }

    // Saves the list shown as `path` and opens it again as a later start of the program would,
    // knowing no decoder yet: the user declines to read the decoder first. `restart`: the program
    // starts afresh between the two. The list windows are registered by the caller.
    void saveAndOpenWithoutReading(const QString& path, bool restart = false)
    {
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        ctx.decoder = DecoderState{};
        ctx.editor.decoder_gelesen = false;
        if (restart)
            window.startUp();
        ui.answerMessage(Answer::No, text(20));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
    }

    // Answers the confirmation list of write-all: the lines it offers are kept in `offered` when
    // given, the lines at `unmarked` are unmarked, and the marked ones are written.
    void confirm(QStringList* offered = nullptr, QList<int> unmarked = {})
    {
        ui.onModal([offered, unmarked](QDialog& dialog) {
            auto* list = dynamic_cast<CV_Abfrage*>(&dialog);
            if (!list) {
                ADD_FAILURE() << "another window opened in place of the confirmation list: "
                              << dialog.objectName().toStdString();
                return dialog.result();
            }
            for (int i = 0; offered && i < list->CV_Update->count(); ++i)
                *offered << list->CV_Update->item(i)->text();
            for (const int i : unmarked) {
                // A list shorter than the test expects fails the case instead of ending the run.
                if (QListWidgetItem* line = list->CV_Update->item(i))
                    line->setCheckState(Qt::Unchecked);
                else
                    ADD_FAILURE() << "the confirmation list has no line " << i << " to unmark";
            }
            list->Command3_Click();
            return int(QDialog::Accepted);
        });
    }
    // The confirmation list confirmed as offered, all of its lines marked.
    void confirmAll(QStringList* offered = nullptr) { confirm(offered); }

    // Write-all in its confirmed mode, the speed steps declined, every line written: the lines its
    // confirmation list offered.
    QStringList writeAllOffered()
    {
        ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirmAll(&offered);
        ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        return offered;
    }
    QString shownMessages() const { return ui.messages.join(QStringLiteral(" | ")); }

    // `press` is refused to the decoder connected, with `refusal` as the one box it shows and
    // nothing on the wire after the decoder's identification. Behind the box the write buttons
    // already show the captions they keep: no write is running any more.
    void expectRefusedAlone(const QString& refusal, const std::function<void()>& press)
    {
        sim.clearRecords();
        ui.messages.clear();
        QStringList behindTheBox;
        ui.answerMessage(Answer::Ok, refusal, [&] { behindTheBox = writeButtonCaptions(); });
        press();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, QStringList{refusal});
        EXPECT_EQ(sim.requests(), QList<QByteArray>{"%"}) << "nothing after the identification";
        EXPECT_EQ(behindTheBox, writeButtonCaptions()) << "the write buttons behind the box";
    }

    // Chooses the CV as the user does: its number typed into the chooser, then Enter.
    void chooseCv(int cv)
    {
        QLineEdit* edit = widgets.CV_Nummer->lineEdit();
        edit->clear();
        for (const QChar c : QString::number(cv)) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(edit, &enter);
        ASSERT_EQ(ctx.editor.aktuelle_cv, cv);
    }

    // The write frames the decoder received, without the identifications, commands and reads.
    QList<QByteArray> framesReceived() const
    {
        QList<QByteArray> frames;
        for (const QByteArray& request : sim.requests()) {
            if (request != "%" && request != "EWS" && request != "ER")
                frames << request;
        }
        return frames;
    }

    // The captions of the write-all and the single-write button.
    QStringList writeButtonCaptions() const
    {
        return {widgets.Alle_speichern->text(), widgets.find<QPushButton>("Einzelne_speichern")->text()};
    }

    WindowRegistry windows;
    Hauptform window{ctx, services, windows};
    HauptformWidgets widgets{window};
};
