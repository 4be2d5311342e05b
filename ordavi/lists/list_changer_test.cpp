/*
 * Checks the list changer against a temporary list folder: which names savedListNames finds and in
 * what order, and how changerEntry pads names around the 50-character width. It also checks what
 * readChosenLists collects, keeps and reports, and that the dialog's read empties its list and the
 * main window's identity labels. The fixture writes every file in its constructor, so each test
 * sees the same five lists and one sub-folder.
 */
#include "lists/change_cv_listen.h"
#include "lists/list_changer.h"
#include "lists/lists_test_support.h"

#include <QListWidget>
#include <QPushButton>

namespace {

// A list folder with names of 49, 50 and 51 characters, "mvr" early in a name, a sub-folder
// that looks like a list, and files with none, one and three model lines.
class ChangerFolder : public ListFolder
{
  protected:
    ChangerFolder()
    {
        write(name49, {QStringLiteral("Kopf*0"), QStringLiteral("MV07 erste")});
        write(name50, {QStringLiteral("Kopf*0"), QStringLiteral("MV07")});
        // A model line of only "MV": its entry takes fewer than four characters.
        write(name51, {QStringLiteral("MV")});
        // Neither line is a model line, because the "MV" test is case-sensitive and must start the
        // line.
        write(QStringLiteral("amvrx.mvr"),
              {QStringLiteral("mv07 klein"), QStringLiteral(" MV07 eingerückt")});
        write(QStringLiteral("Drei.MVR"), {QStringLiteral("MV08 a"), QStringLiteral("x"),
                                           QStringLiteral("MV07 b"), QStringLiteral("MV09 c")});
        // A folder named like a list; QDir::Files keeps it out of the names.
        QDir(listFolder()).mkdir(QStringLiteral("x.mvr"));
    }

    QList<bool> choose(const QStringList& names, const QStringList& chosen) const
    {
        QList<bool> marks;
        for (const QString& name : names)
            marks << chosen.contains(name);
        return marks;
    }

    // 45 + 4, 46 + 4 and 47 + 4 characters: one under, at and over the 50-character width.
    const QString name49 = QString(45, u'a') + QStringLiteral(".mvr");
    const QString name50 = QString(46, u'b') + QStringLiteral(".mvr");
    const QString name51 = QString(47, u'c') + QStringLiteral(".mvr");
};

TEST_F(ChangerFolder, ListsFilesOnlySortedWithoutRegardToCase)
{
    // Case-insensitive order puts Drei.MVR after the c-name; name49 comes before amvrx.mvr because
    // 'a' sorts before 'm' at the second character.
    EXPECT_EQ(savedListNames(listFolder()),
              (QStringList{name49, QStringLiteral("amvrx.mvr"), name50, name51, QStringLiteral("Drei.MVR")}));
}

TEST_F(ChangerFolder, EntriesCarryTheFileNameAndTheModelCode)
{
    EXPECT_EQ(changerEntry(name49, QStringLiteral("MV07 erste")), name49 + QStringLiteral(" MV07"));
    // 50 characters is not under the width, so the name gets two blanks instead of padding.
    EXPECT_EQ(changerEntry(name50, QStringLiteral("MV07")), name50 + QStringLiteral("  MV07"));
    EXPECT_EQ(changerEntry(name51, QStringLiteral("MV")), name51 + QStringLiteral("  MV"));
    EXPECT_EQ(changerEntry(QStringLiteral("kurz.mvr"), QStringLiteral("MV08 x")),
              QStringLiteral("kurz.mvr") + QString(42, u' ') + QStringLiteral("MV08"));
}

TEST_F(ChangerFolder, ReadCollectsModelLinesAndComparesTheirCodes)
{
    const QStringList names = savedListNames(listFolder());
    // The same code under names that begin differently: they agree.
    ChangerRead read = readChosenLists(ctx, listFolder(), names, choose(names, {name49, name50}));
    EXPECT_EQ(read.entries,
              (QStringList{name49 + QStringLiteral(" MV07"), name50 + QStringLiteral("  MV07")}));
    EXPECT_FALSE(read.disagree);

    // Small letters or a blank before "MV" make no model line; three lines give three entries,
    // and the list keeps the last.
    read = readChosenLists(ctx, listFolder(), names,
                           choose(names, {QStringLiteral("amvrx.mvr"), QStringLiteral("Drei.MVR")}));
    EXPECT_EQ(read.entries.size(), 3);
    // Positions follow names: 1 is amvrx.mvr, which gave no model line and keeps its plain name; 4
    // is Drei.MVR, whose last model line is MV09.
    EXPECT_EQ(read.listed[1], QStringLiteral("amvrx.mvr"));
    EXPECT_EQ(read.listed[4], changerEntry(QStringLiteral("Drei.MVR"), QStringLiteral("MV09")));
    EXPECT_TRUE(read.disagree);
    EXPECT_FALSE(read.failure);

    // Nothing chosen: nothing read, nothing said.
    read = readChosenLists(ctx, listFolder(), names, choose(names, {}));
    EXPECT_TRUE(read.entries.isEmpty());
    EXPECT_FALSE(read.disagree);
}

TEST_F(ChangerFolder, UnreadableFileEndsTheRead)
{
    const QStringList names = savedListNames(listFolder());
    // With name50 gone, the read stops at the second chosen file: name49 has already given its one
    // entry, and name51 is never opened.
    QFile::remove(listFolder() + QLatin1Char('/') + name50);
    const ChangerRead read =
        readChosenLists(ctx, listFolder(), names, choose(names, {name49, name50, name51}));
    EXPECT_EQ(read.entries.size(), 1);
    EXPECT_EQ(read.failure, QStringLiteral("T001 ") + listFolder() + QLatin1Char('/') + name50 +
                                QStringLiteral(" T002\r\n") + name50);
    EXPECT_FALSE(read.disagree);
}

TEST_F(ChangerFolder, WindowReadsTheChosenListsAndEndsEmpty)
{
    haupt.captions[MainControl::Programm_Kennung] = QStringLiteral("| MV07");
    Change_CV_Listen window(ctx, haupt);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("C082"));
    EXPECT_EQ(window.Command3->text(), QStringLiteral("C085"));
    ASSERT_EQ(window.List1->count(), 5);
    // Rows 0 and 4 are name49 (MV07) and Drei.MVR (MV08, MV07, MV09), so the codes disagree and
    // one message is expected.
    window.List1->item(0)->setSelected(true);
    window.List1->item(4)->setSelected(true);
    ui.answerMessage(Answer::Ok, QStringLiteral("T183\r\n\r\nT184"));
    window.Command3->click();
    EXPECT_EQ(window.List1->count(), 0);
    EXPECT_FALSE(haupt.isVisible(MainControl::Programm_Kennung));
    EXPECT_TRUE(haupt.caption(MainControl::Programm_Kennung).isEmpty());
    EXPECT_EQ(haupt.caption(MainControl::CV_Zeile), QString());
    EXPECT_FALSE(haupt.isVisible(MainControl::CV_Zeile));

    // The list is empty now: a second read opens nothing and says nothing.
    window.Command3->click();
    EXPECT_EQ(ui.messages.size(), 1);
}

} // namespace
