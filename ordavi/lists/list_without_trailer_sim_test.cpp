#include "lists/list_windows.h"
#include "platform/text_file.h"
#include "tests/support/cv_write_requests.h"
#include "tests/support/hauptform_sim_support.h"
#include "tests/support/image_builder.h"

#include <QFile>
#include <map>

// A saved list without the "Ende CV" trailer records no decoder. It is the list of the decoder read
// in this session, or, before any read, of no decoder: nothing of a list opened before it becomes
// its identity, and its values are the user's, offered at write-all like those of any saved list.

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A list without trailer: `header`, then CV 1 to `rows`, each with its value in `values` or 0.
QStringList listWithoutTrailer(const QString& header, int rows, const std::map<int, int>& values)
{
    QStringList lines{header};
    for (int cv = 1; cv <= rows; ++cv) {
        const auto value = values.find(cv);
        lines << QStringLiteral("%1;%2;0;Beschreibung CV%1;;;;;;;;;0 - 255;--")
                     .arg(cv)
                     .arg(value == values.end() ? 0 : value->second);
    }
    return lines;
}

class ListWithoutTrailer : public SimulatedDecoderWindow
{
  protected:
    // Opens `path` through the menu; the offer of reading the decoder first is declined where it
    // comes.
    void open(const QString& path)
    {
        ui.messages.clear();
        if (!ctx.editor.decoder_gelesen && ctx.decoder.decoder_typ == 0)
            ui.answerMessage(Answer::No, text(20));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
    }

    QString write(const QString& name, const QStringList& lines)
    {
        const QString path = folder.filePath(name);
        writeTextLines(path, lines);
        return path;
    }

    // A saved list with trailer of testdata/: by default an MV07's of firmware variant 0.
    QString listWithTrailer(const QString& name = QStringLiteral("mv07_v0.mvr"))
    {
        const QString path = folder.filePath(name);
        QFile::remove(path);
        QFile::copy(QStringLiteral(ORDAVI_LISTS_TESTDATA "/") + name, path);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // Write-all confirmed with the lines it offers, answering No to taking the speed steps.
    QStringList writeAll()
    {
        ui.messages.clear();
        sim.clearRecords();
        return writeAllOffered();
    }
};

// Opened in a fresh window before any read, its values that differ from the decoder's are offered
// and written, as those of a list with trailer are.
TEST_F(ListWithoutTrailer, OpenedBeforeAnyReadOffersItsValuesAtWriteAll)
{
    startWindow("04", ImageBuilder(0).sublevel(2).cv(1, 3).cv(3, 5).cv(29, 2).data());
    registerListWindows(windows);
    const QString path =
        write(QStringLiteral("older.mvr"),
              listWithoutTrailer(QStringLiteral("CV-Liste MV04*0"), 60, {{1, 3}, {3, 9}, {29, 6}}));
    open(path);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(ctx.editor.savedList.opened);

    const QStringList offered = writeAll();
    EXPECT_EQ(offered, (QStringList{"CV3 Alt = 5 Neu = 9", "CV29 Alt = 2 Neu = 6"}));
    const QList<QByteArray> readBack{"%", "ER"};
    EXPECT_EQ(sim.requests(), readBack + cvWrite(3, 9) + cvWrite(29, 6) + readBack)
        << "the read-back, the two writes and the read after them";
}

// After an MV05 read and an MV07's list opened, the first 100 lines of a firmware-4 MV07 list without
// trailer are judged as the MV05's, whichever firmware variant their header names: the scaled step
// in CV70 is refused at the open with file and line, and nothing changes. Such a list that holds
// bytes opens as the MV05's, its save records the MV05 read and no part of the MV07's list, and
// write-all takes it to that MV05.
TEST_F(ListWithoutTrailer, BelongsToTheDecoderReadNotToAListOpenedBefore)
{
    startWindow("25", ImageBuilder(5)
                          .sublevel(3)
                          .firmware(1)
                          .listenVersion(1)
                          .byte(59, 59)
                          .kennung("MV05-ID", "Text 2", "Text 3", "")
                          .signatur('C', 24, '1', 0x15, '2', 3, "AB")
                          .cv(1, 17)
                          .cv(3, 230)
                          .data());
    registerListWindows(windows);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    const QString mv07 = listWithTrailer();
    ui.answerMessage(Answer::No, text(37));
    open(mv07);
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_EQ(ctx.editor.tableFamily, 7);

    for (const char* header : {"MV04*4", "MV04*0"}) {
        SCOPED_TRACE(header);
        const QString path = write(QStringLiteral("scaled.mvr"),
                                   listWithoutTrailer(QLatin1String(header), 99, {{1, 17}, {70, 300}}));
        ui.answerMessage(Answer::Ok, path + QLatin1Char(' ') + text(700) + QStringLiteral("\r\n") +
                                         text(701) + QStringLiteral(" 71: ") + text(713));
        open(path);
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ctx.editor.savedList.path, mv07) << "the list opened before stays";
        EXPECT_EQ(ctx.editor.tableFamily, 7);
    }

    const QStringList rows = listWithoutTrailer(QStringLiteral("MV04*4"), 99, {{1, 17}, {3, 7}, {70, 30}});
    open(write(QStringLiteral("bytes.mvr"), rows));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QString saved = folder.filePath(QStringLiteral("saved.mvr"));
    ui.answerFile(saved);
    window.runMenuCommand(QStringLiteral("mnu_save_as"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    QStringList expected = rows;
    expected[0] = QStringLiteral("MV04*1");
    expected += QStringList{
        "Ende CV",   "59",  "MV05-ID ", "Text 2  ", "Text 3  ", "C 15.März.2018 #12  AB", " 5 ",
        "ATmega328", " 1 ", text(298),  "25",       " ",        "Firmware_Version: 0",    "Ende FS"};
    EXPECT_EQ(readTextLines(saved).value_or(QStringList()), expected);

    EXPECT_EQ(writeAll(), QStringList{"CV3 Alt = 230 Neu = 7"});
    const QList<QByteArray> readBack{"%", "ER"};
    EXPECT_EQ(sim.requests().mid(0, 5), readBack + cvWrite(3, 7));
}

// Before any read a list is saved with the firmware variant of its own header, not that of a list
// opened before, and one without trailer as it was opened, without a trailer: nothing would tell
// which decoder it is, and the main list shows no identity of the list before it.
TEST_F(ListWithoutTrailer, BeforeAnyReadAListIsSavedAsItWasOpened)
{
    startWindow("27", ImageBuilder(7).data());
    registerListWindows(windows);
    const QString older = write(QStringLiteral("older.mvr"),
                                listWithoutTrailer(QStringLiteral("CV-Liste MV07*3"), 40, {{3, 9}}));
    const QString variant3 = listWithTrailer(QStringLiteral("mv07_v3.mvr"));
    const struct
    {
        QString path;
        bool afterAnotherList;
    } cases[] = {{older, false}, {older, true}, {variant3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + (c.afterAnotherList ? " after a list of variant 0" : ""));
        const QByteArray original = fileBytes(c.path);
        if (c.afterAnotherList) {
            open(listWithTrailer());
            ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        }
        if (c.path == variant3)
            ui.answerMessage(Answer::No, text(37));
        open(c.path);
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        if (c.path == older) {
            for (const char* identity : {"IDENT-1", "ATmega328"})
                EXPECT_TRUE(widgets.List1->findItems(QLatin1String(identity), Qt::MatchContains).isEmpty())
                    << identity;
        }
        ui.answerMessage(Answer::Yes, text(112));
        window.runMenuCommand(QStringLiteral("mnu_save"));
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(fileBytes(c.path), original);
    }
}

// Opened before any read with a decoder of another kind connected than the start-up list's (an
// MV05's list, its end cut): the list names no decoder, and the refusal of write-all and of the
// single write says so, and that the decoder is to be read first, naming no decoder as the list's.
TEST_F(ListWithoutTrailer, BeforeAnyReadAnotherKindIsToldTheListNamesNoDecoder)
{
    startWindow("25", ImageBuilder(5).sublevel(3).cv(1, 3).cv(3, 5).data());
    registerListWindows(windows);
    open(write(QStringLiteral("cut.mvr"),
               listWithoutTrailer(QStringLiteral("CV-Liste MV05*0"), 60, {{3, 9}})));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    ASSERT_TRUE(ctx.editor.savedList.opened);

    const QString crlf = QStringLiteral("\r\n");
    const QString refusal = text(201) + crlf + text(939) + crlf + crlf + text(209) + crlf + crlf + text(215);
    expectRefusedAlone(refusal, [this] { window.Alle_speichern_Click(); });

    chooseCv(3);
    typeValue(QStringLiteral("7"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    expectRefusedAlone(refusal, [this] { window.Einzelne_speichern_Click(); });
}

} // namespace
