// Write-all on decoders of either memory layout and either processor, whatever top speed step the
// user set before the read. Image bytes 1 and 2 are that step (CV5, CV70) and the byte after it:
// the newer layout keeps the step's complement to 184 there, so the pair adds up to 184 whatever
// the step; the older layout keeps no complement. The read, a list saved of it and the read-back
// all measure the layout alike, and only another layout is refused.
#include "lists/list_windows.h"
#include "platform/text_file.h"
#include "tests/support/write_path_window.h"
#include "tools/decoder-sim/family_image.h"
#include "tools/decoder-sim/image_layouts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <ostream>
#include <vector>

namespace {

struct Layout
{
    const char* name;
    QByteArray family;
    int byte2;      // after the factory top step of 163
    int otherByte2; // that of the other layout
    const char* standardList;
    int listRows;
};

// An MV05 (ATmega168, list version 0) and an MV07 (ATmega328, list version 1) of either layout.
// The lists of the 184 layout have rows up to CV180; that of the MV05's 172 layout ends with CV172.
const Layout kMv05Of172{"Mv05Of172", "15", 9, 21, "CV_Standart172.txt", 172};
const Layout kMv05Of184{"Mv05Of184", "15", 21, 9, "CV_Standart180.txt", 180};
const Layout kMv07Of172{"Mv07Of172", "27", 9, 21, "CV_Standart_mv07.txt", 200};
const Layout kMv07Of184{"Mv07Of184", "27", 21, 9, "CV_Standart180_v1.txt", 180};

struct LayoutRow
{
    Layout layout;
    int topStep; // CV5 as the user wrote it before the read
};

void PrintTo(const LayoutRow& row, std::ostream* out)
{
    *out << row.layout.name << " top step " << row.topStep;
}

// The top steps: the factory one, lower ones, the top of the layout's speed scale (168, 180), for
// the older layout a step beyond any scale, and for the newer one a step whose complement, 9, is
// what the older layout holds beside its step.
std::vector<LayoutRow> rows()
{
    std::vector<LayoutRow> rows;
    for (const Layout& layout : {kMv05Of172, kMv07Of172})
        for (const int step : {163, 100, 10, 168, 255})
            rows.push_back({layout, step});
    for (const Layout& layout : {kMv05Of184, kMv07Of184})
        for (const int step : {163, 100, 10, 175, 180})
            rows.push_back({layout, step});
    return rows;
}

class LayoutWalk : public WritePathWindow, public testing::WithParamInterface<LayoutRow>
{
  protected:
    const Layout& layout() const { return GetParam().layout; }

    int decoderByte(int position) const { return quint8(sim.image().at(position - 1)); }

    int decoderCv3() const { return decoderByte(layouts::positionOf(layouts::layoutOf(layout().family), 3)); }

    // Types CV3 = `value` over the decoder's `old` and writes all: the read-back confirms the
    // decoder, and the frame of CV3 (CV - 1, value, check byte) reaches it.
    void writeAllConfirmsCv3(int old, int value)
    {
        type(3, value);
        sim.clearRecords();
        ui.messages.clear();
        ui.answerMessage(Answer::No, text(200));
        QStringList offered;
        confirm(&offered);
        ui.answerMessage(Answer::Ok, text(198)).answerMessage(Answer::Ok, text(628));
        window.Alle_speichern_Click();

        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(offered, QStringList{QStringLiteral("CV3 Alt = %1 Neu = %2").arg(old).arg(value)});
        const QByteArray frame = QByteArray(1, char(3 - 1)) + char(value) + char(3 - 1 + value);
        EXPECT_EQ(sim.requests().mid(0, 5), (QList<QByteArray>{"%", "ER", "%", "EWS", frame}));
        EXPECT_EQ(decoderCv3(), value);
    }
};

TEST_P(LayoutWalk, TheDecoderReadAndAListSavedOfItAreConfirmedUntilTheLayoutChanges)
{
    const int topStep = GetParam().topStep;
    QByteArray image = defaultImage(layout().family);
    image[1 - 1] = char(163);
    image[2 - 1] = char(layout().byte2);
    startWindow(layout().family, image);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();

    // The user sets the top step; the write reads the decoder again.
    type(5, topStep);
    sim.clearRecords();
    ui.answerMessage(Answer::Ok, QStringLiteral("CV 5  ") + text(297));
    window.Einzelne_speichern_Click();
    ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    const QByteArray frame = QByteArray(1, char(5 - 1)) + char(topStep) + char(5 - 1 + topStep);
    ASSERT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "EWS", frame, "%", "ER"}));
    ASSERT_EQ(decoderByte(1), topStep);
    EXPECT_EQ(QFileInfo(ctx.editor.standard_datei).fileName(), QLatin1String(layout().standardList));
    EXPECT_EQ(ctx.editor.cv_anzahl, layout().listRows);

    {
        SCOPED_TRACE("the decoder just read");
        writeAllConfirmsCv3(0, 9);
    }
    {
        SCOPED_TRACE("a list saved of that read, opened without reading the decoder");
        registerListWindows(windows);
        saveAndOpenWithoutReading(folder.filePath(QStringLiteral("vehicle.mvr")));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        ASSERT_FALSE(ctx.editor.decoder_gelesen);
        writeAllConfirmsCv3(9, 10);
    }

    // Another decoder of the same kind as it leaves the factory in the other layout: nothing is
    // written.
    QByteArray other = sim.image();
    other[1 - 1] = char(163);
    other[2 - 1] = char(layout().otherByte2);
    sim.setImage(other);
    type(3, 11);
    sim.clearRecords();
    ui.messages.clear();
    const QString refusal = text(201) + "\r\n" + text(985) + "\r\n\r\n" + text(215);
    ui.answerMessage(Answer::Ok, refusal).answerMessage(Answer::Ok, text(628));
    window.Alle_speichern_Click();
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages.value(0), refusal);
    EXPECT_FALSE(sim.requests().contains("EWS"));
    EXPECT_EQ(decoderCv3(), 10);
}

INSTANTIATE_TEST_SUITE_P(LayoutByTopStep, LayoutWalk, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<LayoutRow>& info) {
                             return std::string(info.param.layout.name) + "Step" +
                                    std::to_string(info.param.topStep);
                         });

// The paths that write a top speed step the user chose: the single write and write-all of a value
// typed for CV5, write-all of a list whose step 28 (CV70) holds it, and the "c" key on CV5.
enum class Path
{
    SingleWrite,
    WriteAllTyped,
    WriteAllOfAList,
    CKey,
};

struct MarkRow
{
    Layout layout;
    int value;
    Path path;
};

const char* pathName(Path path)
{
    switch (path) {
    case Path::SingleWrite:
        return "SingleWrite";
    case Path::WriteAllTyped:
        return "WriteAllTyped";
    case Path::WriteAllOfAList:
        return "WriteAllOfAList";
    case Path::CKey:
        return "CKey";
    }
    return "";
}

void PrintTo(const MarkRow& row, std::ostream* out)
{
    *out << row.layout.name << " " << row.value << " by " << pathName(row.path);
}

// Each layout's steps with the values around what it allows: the newer layout keeps a step's
// complement to 184 beside it and so holds 0 to 184; on the older one (163 and 9) step 175 would
// make the pair add up to 184.
std::vector<MarkRow> markRows()
{
    std::vector<MarkRow> rows;
    for (const Path path : {Path::SingleWrite, Path::WriteAllTyped, Path::WriteAllOfAList, Path::CKey}) {
        for (const Layout& layout : {kMv05Of184, kMv07Of184})
            for (const int value : {180, 184, 185, 255})
                rows.push_back({layout, value, path});
        for (const Layout& layout : {kMv05Of172, kMv07Of172})
            for (const int value : {174, 175, 176})
                rows.push_back({layout, value, path});
    }
    return rows;
}

// A decoder read, and the list saved of it opened again without reading it.
class ListedStepWindow : public WritePathWindow
{
  protected:
    // The list saved of the read with `values` in place of the decoder's, opened without reading
    // the decoder.
    void openListWith(const CvValues& values)
    {
        registerListWindows(windows);
        const QString path = folder.filePath(QStringLiteral("vehicle.mvr"));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_save_as"));
        QStringList lines = readTextLines(path).value();
        for (const auto& [cv, value] : values) {
            QStringList fields = lines[cv].split(QLatin1Char(';'));
            fields[1] = QString::number(value);
            lines[cv] = fields.join(QLatin1Char(';'));
        }
        ASSERT_TRUE(writeTextLines(path, lines));
        ctx.decoder = DecoderState{};
        ctx.editor.decoder_gelesen = false;
        ui.answerMessage(Answer::No, text(20));
        ui.answerFile(path);
        window.runMenuCommand(QStringLiteral("mnu_open"));
        ASSERT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        for (const auto& [cv, value] : values)
            ASSERT_EQ(ctx.editor.cv_tabelle(cv, 2), QString::number(value));
        ui.messages.clear();
        sim.clearRecords();
    }
    // The list with step 28 at `value`.
    void openListWithStep28(int value) { openListWith({{70, value}}); }

    // The paragraph of write-all's report on refused values that the opened list keeps.
    QString keptByTheList(const QString& cvs) const
    {
        return text(951) + QStringLiteral("\r\n") + cvs + QStringLiteral("\r\n") + text(952);
    }
    QString closing() const { return text(628) + QStringLiteral("\r\n") + text(629); }
};

class LayoutMarkWalk : public ListedStepWindow, public testing::WithParamInterface<MarkRow>
{
  protected:
    const Layout& layout() const { return GetParam().layout; }
    bool newer() const { return layout().byte2 == 21; }
    int value() const { return GetParam().value; }
    bool movesMark() const { return newer() ? value() > 184 : value() == 175; }

    int decoderByte(int position) const { return quint8(sim.image().at(position - 1)); }

    static QByteArray frame(int cv, int value)
    {
        return QByteArray(1, char(cv - 1)) + char(value) + char((cv - 1 + value) % 256);
    }

    // The decoder's top step 163 and its layout's byte after it, read.
    void readDecoder()
    {
        QByteArray image = defaultImage(layout().family);
        image[1 - 1] = char(163);
        image[2 - 1] = char(layout().byte2);
        startWindow(layout().family, image);
        window.Start_Click();
        ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
        ui.messages.clear();
        sim.clearRecords();
    }

    // The value typed for CV5 is refused by the value check where the layout's list does not permit
    // it: the box shows the highest step the list permits, and nothing waits to be written.
    bool typeRefused()
    {
        window.selectCvIndex(5 - 1);
        widgets.CV_Wert->setText(QString::number(value()));
        if (newer() && value() > 184)
            ui.answerMessage(Answer::Ok, text(191));
        window.Enter_Taste_Click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        if (!newer() || value() <= 184) {
            EXPECT_EQ(ctx.editor.cv_tabelle(5, 15), QString::number(value()));
            return false;
        }
        EXPECT_EQ(ui.messages, QStringList{text(191)});
        EXPECT_EQ(widgets.CV_Wert->text(), QStringLiteral("184"));
        EXPECT_NE(ctx.editor.cv_tabelle(5, 15), QString::number(value()));
        return true;
    }

    // Write-all, answering the speed-step question with `steps`: its confirmation list offers the
    // value for `cv`, which is written, or, with nothing to offer, no list opens and its report names
    // `cv` at once with the reason it is not, and, for a value of the opened list, that the list
    // keeps it.
    void writeAll(bool steps, int cv, bool fromList)
    {
        ui.answerMessage(steps ? Answer::Yes : Answer::No, text(200));
        QStringList offered;
        if (!movesMark())
            confirm(&offered);
        QString report = text(717) + QStringLiteral("\r\nCV %1 ").arg(cv) + text(94) +
                         QStringLiteral("\r\n") + refusalReason();
        if (fromList)
            report += QStringLiteral("\r\n\r\n") + keptByTheList(QStringLiteral("CV %1").arg(cv));
        ui.answerMessage(Answer::Ok, movesMark() ? report : text(198));
        ui.answerMessage(Answer::Ok, text(628));
        widgets.Alle_speichern->click();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        const QString written = QStringLiteral("CV%1 Alt = 163 Neu = %2").arg(cv).arg(value());
        EXPECT_EQ(offered, movesMark() ? QStringList() : QStringList{written});
        EXPECT_EQ(ui.messages, (QStringList{text(200), movesMark() ? report : text(198), closing()}));
    }

    QString refusalReason() const { return text(newer() ? 718 : 719); }
    QString singleRefusal() const
    {
        return QStringLiteral("CV5 ") + text(716) + QStringLiteral("\r\n") + refusalReason();
    }

    // A write of CV5 outside a series, told by its own box or refused by one.
    void expectSingleWrite(const std::function<void()>& press)
    {
        const QString box = movesMark() ? singleRefusal() : QStringLiteral("CV 5  ") + text(297);
        ui.answerMessage(Answer::Ok, box);
        press();
        EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
        EXPECT_EQ(ui.messages, QStringList{box});
        // The decoder connected is measured before its top step is written.
        const QList<QByteArray> written{"%", "ER", "%", "EWS", frame(5, value()), "%", "ER"};
        const QList<QByteArray> measured{"%", "ER"};
        EXPECT_EQ(sim.requests(), movesMark() ? measured : written);
    }
};

TEST_P(LayoutMarkWalk, AStepThatWouldMoveTheMarkIsNeverSent)
{
    readDecoder();
    switch (GetParam().path) {
    case Path::SingleWrite:
        if (!typeRefused())
            expectSingleWrite([this] { window.Einzelne_speichern_Click(); });
        break;
    case Path::WriteAllTyped:
        if (!typeRefused()) {
            ui.messages.clear();
            writeAll(false, 5, false);
            const QList<QByteArray> written{"%", "ER", "%", "EWS", frame(5, value()), "%", "ER"};
            const QList<QByteArray> none{"%", "ER", "%", "ER"};
            EXPECT_EQ(sim.requests(), movesMark() ? none : written);
        }
        break;
    case Path::WriteAllOfAList: {
        openListWithStep28(value());
        writeAll(true, 70, true);
        const QList<QByteArray> written{"%", "ER", "%", "EWS", frame(70, value()), "%", "ER"};
        const QList<QByteArray> none{"%", "ER", "%", "ER"};
        EXPECT_EQ(sim.requests(), movesMark() ? none : written);
        break;
    }
    case Path::CKey:
        ui.answerInput(QStringLiteral("5")).answerInput(QString::number(value()));
        expectSingleWrite([this] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
            QCoreApplication::sendEvent(widgets.Start, &key);
        });
        break;
    }

    // The decoder keeps its layout mark: the step and its complement, or the older layout's byte.
    const bool sent = !movesMark() && !(newer() && value() > 184);
    const int step = sent ? value() : 163;
    EXPECT_EQ(decoderByte(1), step);
    EXPECT_EQ(decoderByte(2), newer() ? 184 - step : layout().byte2);
    // The read after finds the list of the decoder's own layout.
    ui.messages.clear();
    window.runMenuCommand(QStringLiteral("mnu_read_all"));
    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(QFileInfo(ctx.editor.standard_datei).fileName(), QLatin1String(layout().standardList));
    EXPECT_EQ(ctx.editor.cv_anzahl, layout().listRows);
}

INSTANTIATE_TEST_SUITE_P(LayoutByValue, LayoutMarkWalk, testing::ValuesIn(markRows()),
                         [](const testing::TestParamInfo<MarkRow>& info) {
                             return std::string(info.param.layout.name) + "Value" +
                                    std::to_string(info.param.value) + pathName(info.param.path);
                         });

// Write-all of a table whose only changes are values no write may send, from the opened list or
// typed: no confirmation list opens with nothing to choose, and the report tells at once what is
// not written and why, and which of the values the opened list keeps. Nothing is written; the
// decoder is read back and read again.
struct NothingToOfferRow
{
    const char* name;
    Layout layout;
    CvValues listed;     // the opened list's own values, in place of the decoder's
    CvValues typed;      // values typed once the list is open
    bool steps;          // the answer to the speed-step question
    const char* refused; // the CVs the report names
    const char* kept;    // those of them whose values the list keeps
};

const NothingToOfferRow kNothingToOffer[] = {
    {"TopStepOfTheListOnTheNewerLayout", kMv05Of184, {{5, 185}}, {}, false, "CV 5", "CV 5"},
    {"ListedAndTypedStepsOnTheOlderLayout", kMv05Of172, {{5, 175}}, {{70, 175}}, true, "CV 5, CV 70", "CV 5"},
};

void PrintTo(const NothingToOfferRow& row, std::ostream* out)
{
    *out << row.name;
}

class NothingToOffer : public ListedStepWindow, public testing::WithParamInterface<NothingToOfferRow>
{
};

TEST_P(NothingToOffer, TheReportComesAtOnce)
{
    const NothingToOfferRow& row = GetParam();
    QByteArray image = defaultImage(row.layout.family);
    image[1 - 1] = char(163);
    image[2 - 1] = char(row.layout.byte2);
    startWindow(row.layout.family, image);
    window.Start_Click();
    ASSERT_TRUE(ctx.editor.decoder_gelesen) << shownMessages().toStdString();
    ASSERT_NO_FATAL_FAILURE(openListWith(row.listed));
    for (const auto& [cv, value] : row.typed)
        ASSERT_NO_FATAL_FAILURE(type(cv, value));

    // An unscripted window fails the test: the confirmation list must not open.
    const QString refused = QLatin1String(row.refused);
    const QString report = text(717) + QStringLiteral("\r\n") + refused + QLatin1Char(' ') +
                           text(refused.contains(QLatin1Char(',')) ? 870 : 94) + QStringLiteral("\r\n") +
                           text(row.layout.byte2 == 21 ? 718 : 719) + QStringLiteral("\r\n\r\n") +
                           keptByTheList(QLatin1String(row.kept));
    ui.answerMessage(row.steps ? Answer::Yes : Answer::No, text(200));
    ui.answerMessage(Answer::Ok, report).answerMessage(Answer::Ok, text(628));
    widgets.Alle_speichern->click();

    EXPECT_TRUE(ui.allUsed()) << shownMessages().toStdString();
    EXPECT_EQ(ui.messages, (QStringList{text(200), report, closing()}));
    EXPECT_EQ(sim.requests(), (QList<QByteArray>{"%", "ER", "%", "ER"}));
    EXPECT_EQ(quint8(sim.image().at(0)), 163);
    for (const auto& [cv, value] : row.typed)
        EXPECT_EQ(ctx.editor.cv_tabelle(cv, 15), QString::number(value)) << "a typed value waits";
}

INSTANTIATE_TEST_SUITE_P(RefusedValues, NothingToOffer, testing::ValuesIn(kNothingToOffer),
                         [](const testing::TestParamInfo<NothingToOfferRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
