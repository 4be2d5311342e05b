// Values typed or loaded for the speed steps, and for CV5 and CV2, which the decoder keeps in the
// bytes of steps 28 and 1, wait until they reach the decoder: the speed-step editor starts from
// them, the table it takes over carries them, and neither the write of that table nor a read puts
// a value nobody chose in their place. The simulator's frames, the main list's marks and the lines
// write-all offers are checked after each path.
#include "dialogs/driving/speed_table_window.h"
#include "dialogs/driving/wrapping_button.h"
#include "platform/text_file.h"
#include "tests/support/write_path_window.h"

#include <QAction>
#include <QPushButton>
#include <cctype>
#include <ostream>

namespace {

// A decoder of the 184 layout: step k holds 1 + 6(k - 1), so step 11 is 61 and step 28 163, whose
// byte 1 has 21 beside it; an MV07 or MV08 with firmware 3.
QByteArray decoderImage(const QByteArray& family)
{
    QByteArray image = defaultImage(family);
    image[2 - 1] = 21;
    if (imageLengthFor(family) == 1024)
        image[73 - 1] = 3;
    return image;
}

// The frames that write `values` into CV97 down to CV70, step 1 first.
QList<QByteArray> stepFrames(const QList<int>& values)
{
    QList<QByteArray> frames;
    for (int step = 1; step <= int(values.size()); ++step)
        frames << cvFrame(98 - step, values[step - 1]);
    return frames;
}

class TypedSteps : public WritePathWindow
{
  public:
    // Write-all with the speed steps included, every line it offers written: the values it offers
    // are `expected` (a list with no line does not open), and the frames it sends carry them.
    void expectWriteAllOffers(const CvValues& expected)
    {
        sim.clearRecords();
        ui.messages.clear();
        QStringList offered;
        ui.answerMessage(Answer::Yes, text(200));
        if (!expected.empty())
            confirmAll(&offered);
        ui.answerMessage(Answer::Ok).answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(offeredValues(offered), expected) << "write-all offers the values that wait";
        QList<QByteArray> frames;
        for (const auto& [cv, value] : expected)
            frames << cvFrame(cv, value);
        EXPECT_EQ(framesReceived(), frames) << "write-all sends the values that wait";
    }

    CvValues marked() const { return markedValues(*widgets.List1, text(301)); }

    // Speed step k as the simulated decoder holds it, in byte 57 - 2k of every family's image.
    int decoderStep(int step) const { return quint8(sim.image().at(57 - 2 * step - 1)); }

    // The last requests the decoder received read it again.
    bool readAgain() const
    {
        return sim.requests().mid(sim.requests().size() - 2) == QList<QByteArray>{"%", "ER"};
    }
};

// What the value box of the editor shows for `step` once the user chose it in the step chooser.
QString shownFor(Fahrstufen& editor, int step)
{
    editor.Combo1->setCurrentIndex(step - 1);
    emit editor.Combo1->activated(step - 1);
    return editor.Text1->text();
}

struct EditorCase
{
    const char* name;
    QByteArray family;
    // What the user does in the editor before the take-over.
    std::function<void(TypedSteps&, Fahrstufen&)> edit;
    // The frames of the button that writes the taken-over table, in order.
    QList<QByteArray> frames;
    // Steps 11 and 28 as the decoder holds them after the write.
    std::pair<int, int> held;
};

void PrintTo(const EditorCase& c, std::ostream* out)
{
    *out << c.name;
}

class TypedStepsInTheEditor : public TypedSteps, public testing::WithParamInterface<EditorCase>
{
};

// CV5 = 175 and step 11 (CV87) = 99 typed in the main window: the editor opens with them in place of
// the decoder's 163 and 61, takes them over with the table, and the button that names the table
// writes them, the steps the user did not change not at all. A curve the user chooses replaces
// them as the editor shows it; one that keeps step 28 keeps the typed top.
TEST_P(TypedStepsInTheEditor, TheTableWrittenCarriesTheTypedValues)
{
    const EditorCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(readForPaths(c.family, decoderImage(c.family), {{5, 175}, {87, 99}}));
    ASSERT_EQ(marked(), (CvValues{{5, 175}, {87, 99}})) << "the values typed are marked";

    QStringList opening;
    inWindow<Fahrstufen>(QStringLiteral("mnu_fahrstufen"), [&](Fahrstufen& editor) {
        opening << shownFor(editor, 11) << shownFor(editor, 28);
        c.edit(*this, editor);
        editor.Uebernehmen->click();
    });
    EXPECT_EQ(opening, (QStringList{"99", "175"})) << "the editor opens with the values that wait";
    auto* button = widgets.find<QPushButton>("Einzelne_speichern");
    ASSERT_EQ(button->text(), captionText(ctx, 248)) << "the button writes the table taken over";

    ui.answerMessage(Answer::Ok, text(198));
    button->click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(framesReceived(), c.frames) << "the table's frames carry the values typed";
    EXPECT_EQ(std::pair(decoderStep(11), decoderStep(28)), c.held)
        << "steps 11 and 28 as the decoder holds them";
    EXPECT_TRUE(readAgain()) << "the decoder is read again";

    // Nothing typed waits any more, after the read that followed the write either.
    EXPECT_TRUE(marked().empty()) << "a value still marked after the table went out";
    EXPECT_NO_FATAL_FAILURE(expectWriteAllOffers({}));
}

// Straight from 45 to 180, the standard curve on the scale of the 184 layout.
const QList<int> kStandard180{45,  50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110,
                              115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170, 175, 180};
// Straight from step 1 = 45 to the step 28 the editor opened with, the typed 175.
const QList<int> kFrom45To175{45,  50,  55,  59,  64,  69,  74,  79,  84,  88,  93,  98,  103, 108,
                              112, 117, 122, 127, 132, 136, 141, 146, 151, 156, 161, 165, 170, 175};

void takeAsShown(TypedSteps&, Fahrstufen&) {}

// Triggers the editor's menu item `name`.
void pickInEditor(Fahrstufen& editor, const char* name)
{
    auto* item = editor.findChild<QAction*>(QLatin1String(name));
    ASSERT_TRUE(item) << "the speed-step editor has no menu item " << name;
    item->trigger();
}

void standardCurve(TypedSteps&, Fahrstufen& editor)
{
    pickInEditor(editor, "mnu_standart");
}

void curveFromStep1(TypedSteps& t, Fahrstufen& editor)
{
    t.ui.answerInput(QStringLiteral("45"));
    pickInEditor(editor, "mnu_E_FS1");
}

const EditorCase kEditorCases[] = {
    {"MV05 as shown", "15", takeAsShown, {cvFrame(87, 99), cvFrame(70, 175)}, {99, 175}},
    {"MV07 as shown", "27", takeAsShown, {cvFrame(87, 99), cvFrame(70, 175)}, {99, 175}},
    {"MV05 standard curve", "15", standardCurve, stepFrames(kStandard180), {95, 180}},
    {"MV07 standard curve", "27", standardCurve, stepFrames(kStandard180), {95, 180}},
    {"MV07 curve from step 1", "27", curveFromStep1, stepFrames(kFrom45To175), {93, 175}},
};

std::string caseName(const char* name)
{
    std::string out;
    for (const char* c = name; *c; ++c)
        out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedStepsInTheEditor, testing::ValuesIn(kEditorCases),
                         [](const testing::TestParamInfo<EditorCase>& info) {
                             return caseName(info.param.name);
                         });

// The values typed wait on through an editor that took nothing of them over: cancelled (the read
// after it keeps them) or set back to the decoder's values and taken over, when the button that
// names the table sends nothing. The read and write-all after it find them waiting.
TEST_F(TypedSteps, TypedValuesOutliveAnEditorThatTookNothingOver)
{
    const struct
    {
        const char* name;
        std::function<void(Fahrstufen&)> close;
        bool readAfter;
    } cases[] = {
        {"cancelled", [](Fahrstufen& editor) { editor.Abbrechen->click(); }, true},
        {"set back",
         [](Fahrstufen& editor) {
             editor.Zuruecksetzen->click();
             editor.Uebernehmen->click();
         },
         false},
    };
    const CvValues typed{{5, 175}, {87, 99}, {97, 9}};
    ASSERT_NO_FATAL_FAILURE(readForPaths("27", decoderImage("27"), typed));
    auto* button = widgets.find<QPushButton>("Einzelne_speichern");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.clearRecords();
        inWindow<Fahrstufen>(QStringLiteral("mnu_fahrstufen"), c.close);
        EXPECT_EQ(readAgain(), c.readAfter) << "the editor's end reads the decoder again, or not";
        EXPECT_EQ(marked(), typed) << "the values typed still wait after the editor";
        if (!c.readAfter) {
            ASSERT_EQ(button->text(), captionText(ctx, 248)) << "the button writes the table taken over";
            sim.clearRecords();
            ui.answerMessage(Answer::Ok, text(199));
            button->click();
            EXPECT_TRUE(sim.requests().isEmpty()) << "nothing of the table is sent";
        }
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(marked(), typed) << "the values typed still wait";
    }
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    EXPECT_EQ(marked(), typed) << "the read keeps them";
    EXPECT_NO_FATAL_FAILURE(expectWriteAllOffers(typed));
}

class LoadedStepList : public TypedSteps, public testing::WithParamInterface<const char*>
{
};

// A speed-step list of step 1 = 5 and step 28 = 170, the decoder's values elsewhere: write-all with
// the speed steps left out writes nothing, and the read after it keeps both values marked, so that
// the next write-all offers and writes them. The decoder's steps 2 to 4 and CV2, which its read
// copies beside them, take nothing of the list's.
TEST_P(LoadedStepList, ValuesLeftOutStayWaitingThroughTheRead)
{
    const QByteArray family(GetParam());
    ASSERT_NO_FATAL_FAILURE(readForPaths(family, decoderImage(family)));
    QStringList steps{QStringLiteral("CV-Nummer;CV-Wert;CV-Text")};
    for (int step = 1; step <= 28; ++step)
        steps << QStringLiteral("%1;%2;Fahrstufe")
                     .arg(98 - step)
                     .arg(step == 1    ? 5
                          : step == 28 ? 170
                                       : 1 + 6 * (step - 1));
    QStringList brakes{QStringLiteral("CV-Nummer;CV-Wert;CV-Text")};
    for (const int cv : {48, 52, 53, 54})
        brakes << QStringLiteral("%1;%2;x").arg(cv).arg(ctx.editor.cv_tabelle(cv, 2));
    const QString stepsPath = folder.filePath(QStringLiteral("own.fcr"));
    const QString brakesPath = folder.filePath(QStringLiteral("own.bcr"));
    ASSERT_TRUE(writeTextLines(stepsPath, steps));
    ASSERT_TRUE(writeTextLines(brakesPath, brakes));
    ui.answerFile(stepsPath).answerFile(brakesPath);
    ui.answerMessage(Answer::Ok, text(189));
    windows.runCommand(QStringLiteral("mnu_Eg_EigenFz"));
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const CvValues loaded{{70, 170}, {97, 5}};
    ASSERT_EQ(marked(), loaded) << "the list's steps 1 and 28 wait";

    ui.messages.clear();
    ui.answerMessage(Answer::No, text(200));
    ui.answerMessage(Answer::Ok, text(199)).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_TRUE(framesReceived().isEmpty()) << "the speed steps left out are not sent";
    EXPECT_TRUE(readAgain()) << "the decoder is read again";

    EXPECT_EQ(marked(), loaded) << "the read keeps the steps left out waiting";
    EXPECT_NO_FATAL_FAILURE(expectWriteAllOffers(loaded));
}

INSTANTIATE_TEST_SUITE_P(Families, LoadedStepList, testing::Values("15", "27", "28"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string("MV0") + info.param[1];
                         });

} // namespace
