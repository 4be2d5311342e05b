#pragma once

#include "app/context.h"
#include "lists/list_open.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "readout/readout_test_support.h"
#include "tests/support/image_builder.h"
#include "tests/support/own_program_folder.h"
#include "tests/support/scoped_env.h"
#include "tests/support/scripted_ui.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A program folder of the test's own with CV_listen, an explanation file for every name an opened
// list may ask for (and the files of the rows a firmware amends), message texts that name their
// number ("T36"), and the main window as plain state.
class ListFolder : public testing::Test, protected OwnProgramFolder
{
  protected:
    ListFolder()
    {
        for (int n = 1; n <= 1000; ++n) {
            ctx.texts.texte_var[n] = QStringLiteral("%1 T%1").arg(n, 3, 10, QLatin1Char('0'));
            ctx.texts.texte_cap[n] = QStringLiteral("%1 C%1\t").arg(n, 3, 10, QLatin1Char('0'));
        }
        for (const char* name :
             {"CV_exp.txt", "CV_exp_Mai10_4.txt", "CV_exp_Mai10_5.txt", "CV_exp_mv07_F3.txt",
              "CV_exp_mv08_F5.txt", "CV_exp_an07.txt", "CV_exp_Receiver.txt"})
            writeTextLines(folder.filePath(QLatin1String(name)),
                           {QStringLiteral("001;2"), QLatin1String(name), QStringLiteral("zweite Zeile"),
                            QString(), QStringLiteral("002;1"), QStringLiteral("CV2 erklärt")});
        // The rows a firmware's read puts over the main file, which an opened list takes too.
        for (const char* name :
             {"CV_exp_mv07LC.txt", "CV_exp_mv08LC.txt", "CV_exp_mv07Tacho.txt", "CV_exp_mv08Tacho.txt"})
            writeTextLines(folder.filePath(QLatin1String(name)), explanationFile(QLatin1String(name), 4, 1));
        // Firmware 4's own file: CV2, CV5, steps 1 to 27, CV163 and CV164.
        writeTextLines(folder.filePath(QStringLiteral("CV_exp_Firmware4.txt")),
                       explanationFile(QStringLiteral("Firmware 4"), 31, 1));
        hooks.lese_alle_cv = [this] { ++reads; };
        hooks.zeige_korrektur = [this](int cv) {
            corrections << cv;
            if (correction) {
                (cv == 40 ? ctx.results.korrektur_cv40 : ctx.results.korrektur_cv41) = correction;
                ctx.results.korrektur_ok = true;
            }
        };
        haupt.cvIndex = 0;
    }

    QString listFolder() const { return programSubfolder(QStringLiteral("CV_listen")); }

    // A fixture of testdata/ copied into CV_listen.
    QString fixture(const QString& name) const
    {
        const QString path = listFolder() + QLatin1Char('/') + name;
        QFile::remove(path);
        QFile::copy(QStringLiteral(ORDAVI_LISTS_TESTDATA "/") + name, path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    QString write(const QString& name, const QStringList& lines) const
    {
        const QString path = listFolder() + QLatin1Char('/') + name;
        writeTextLines(path, lines);
        return path;
    }

    // Opens `path`, answering No to the offer of reading the decoder first when it comes.
    void open(const QString& path)
    {
        if (!ctx.editor.decoder_gelesen && ctx.decoder.decoder_typ == 0)
            ui.answerMessage(Answer::No, QStringLiteral("T020"));
        ui.answerFile(path);
        mnu_open(ctx, haupt, hooks);
    }

    // What a read of a decoder of that kind leaves: the family, firmware, row count, reply and kept
    // image, and no current saved list.
    void simulateRead(int typ, int firmware, int rows, const QString& kennung)
    {
        ctx.editor.decoder_gelesen = true;
        ctx.editor.savedList.clear();
        ctx.decoder.decoder_typ = typ;
        ctx.decoder.firmware_nr = firmware;
        ctx.decoder.decoder_sublevel = 3;
        ctx.editor.cv_anzahl = rows;
        ctx.link.kennung_rueck = kennung;
        ctx.link.kennung_vorher = kennung;
        ctx.decoder.bild_familie = typ;
        ctx.decoder.bild_kopie = ImageBuilder(typ).sublevel(3).firmware(firmware).reply();
    }

    RecordingControls haupt;
    OpenHooks hooks;
    int reads = 0;
    QList<int> corrections;
    int correction = 0; // the value a correction window confirms; 0: the window is cancelled
};
