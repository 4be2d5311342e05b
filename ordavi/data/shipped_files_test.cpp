#include "formats/explanation_file.h"
#include "formats/standard_list.h"
#include "platform/program_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>

namespace {

QStringList shipped(const QString& pattern)
{
    return QDir(programFolder()).entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace

// Every description file the program ships is read by the program's own readers without a
// complaint, so no decoder family meets a broken file at run time.
TEST(ShippedFiles, EveryStandardListReadsCleanly)
{
    const QStringList names = shipped(QStringLiteral("CV_Standart*.txt"));
    ASSERT_GT(names.size(), 50);
    for (const QString& name : names) {
        auto table = std::make_unique<CvTable>();
        auto lines = std::make_unique<ListLines>();
        int count = 0;
        const std::optional<FileProblem> problem =
            readStandardListFile(programFile(name), *lines, count, *table);
        EXPECT_FALSE(problem) << name.toStdString() << ":" << problem->line << ": "
                              << "fault " << int(problem->fault);
        EXPECT_GT(count, 1) << name.toStdString();
    }
}

TEST(ShippedFiles, EveryExplanationFileReadsCleanly)
{
    const QStringList names = shipped(QStringLiteral("CV_exp*.txt"));
    ASSERT_GT(names.size(), 50);
    for (const QString& name : names) {
        auto table = std::make_unique<ExplanationTable>();
        const std::optional<FileProblem> problem = readExplanationFile(programFile(name), *table);
        EXPECT_FALSE(problem) << name.toStdString() << ":" << problem->line << ": "
                              << "fault " << int(problem->fault);
        EXPECT_FALSE((*table)(1, 0).isEmpty()) << name.toStdString() << " has no first block";
    }
}

namespace {

// A name in the five language forms: "%1" takes "", then the Dutch, English, Spanish and French
// suffix of the given spelling.
QStringList inLanguages(const QString& pattern, const char* form)
{
    static const QMap<QString, QStringList> forms{
        {"_NL", {"", "_NL", "_EN", "_ES", "_FR"}},
        {"_nl", {"", "_nl", "_en", "_es", "_fr"}},
        {"nl", {"", "nl", "en", "es", "fr"}},
    };
    QStringList names;
    for (const QString& suffix : forms.value(QLatin1String(form)))
        names << pattern.arg(suffix);
    return names;
}

} // namespace

// The readers besides the read of a decoder find every description file they name: the saved-list
// reader, the standard-list menus of the families and the main window's reload of the list.
TEST(ShippedFiles, EveryFileTheListReadersNameIsThere)
{
    const struct
    {
        const char* reader;
        QStringList names;
    } readers[] = {
        {"saved-list reader",
         QStringList{"CV_exp.txt", "CV_exp_Mai10_4.txt", "CV_exp_Mai10_5.txt", "CV_exp_Mai10_6.txt",
                     "CV_exp_v1_5.txt", "CV_exp_v1_6.txt"} +
             inLanguages("CV_exp_mv07_F5%1.txt", "_NL") + inLanguages("CV_exp_mv07_F3%1.txt", "_NL") +
             inLanguages("CV_exp_mv07%1.txt", "_NL") + inLanguages("CV_exp_mv08_F5%1.txt", "_NL") +
             inLanguages("CV_exp_mv08_F3%1.txt", "_NL") + inLanguages("CV_exp_mv08%1.txt", "_NL") +
             inLanguages("CV_exp_an07%1.txt", "_NL") + inLanguages("CV_exp_receiver%1.txt", "_nl")},
        {"MV07 and MV08 list menus",
         inLanguages("CV_Standart_mv07%1.txt", "nl") + inLanguages("CV_Standart_mv08%1.txt", "nl") +
             inLanguages("CV_exp_mv07_V1%1.txt", "_NL") + inLanguages("CV_exp_mv08_V1%1.txt", "_NL")},
        {"MV04 list menus", {"CV_Standart180.txt", "CV_Standart172.txt", "CV_exp.txt", "CV_exp_v1.txt"}},
        {"MV05, MV06 and XT list menus", QStringList{"CV_Standart172_v1_5.txt", "CV_Standart172_v1_6.txt"} +
                                             inLanguages("CV_Standart_receiver%1.txt", "_nl")},
        {"reload of the standard list",
         QStringList{"CV_Standart180.txt", "CV_Standart180_v1.txt", "CV_Standart172.txt",
                     "CV_Standart172_v1_5.txt", "CV_Standart172_v1_6.txt", "CV_Standart172_Mai10_4.txt",
                     "CV_Standart172_Mai10_5.txt", "CV_Standart172_Mai10_6.txt"} +
             inLanguages("CV_Standart_mv07%1.txt", "nl") + inLanguages("CV_Standart_mv08%1.txt", "nl") +
             inLanguages("CV_Standart_receiver%1.txt", "_nl")},
    };
    for (const auto& reader : readers) {
        for (const QString& name : reader.names)
            EXPECT_TRUE(QFileInfo::exists(programFile(name))) << reader.reader << ": " << name.toStdString();
    }
}

// An explanation says which CVs its value shares a byte with as the program writes them. The
// files that the sublevel chooses for an MV07 or MV08 (F3 and F4) explain CV2 and CV5 as the bytes
// of speed steps 1 and 28 and CV163 and CV164 as speed-step tables, as every firmware but 4 holds
// them; firmware 4 takes those rows from files of its own. The receiver module's CV24, which the
// program writes with CV98 after a 1 or 3, says so on the modules whose lists had called it unused.
// CV22 of the MV04 to MV06 has no bit 5 (32) that switches a speed table: the files name none.
TEST(ShippedFiles, AnExplanationNamesTheCvsItsValueGoesWith)
{
    const QStringList bySublevel =
        inLanguages("CV_exp_mv07_F3%1.txt", "_NL") + inLanguages("CV_exp_mv07_F4%1.txt", "_NL") +
        inLanguages("CV_exp_mv08_F3%1.txt", "_NL") + inLanguages("CV_exp_mv08_F4%1.txt", "_NL");
    QStringList olderFamilies{QStringLiteral("CV_exp_v1.txt")};
    for (const char* name : {"CV_exp%1.txt", "CV_exp_v1_5%1.txt", "CV_exp_v1_6%1.txt", "CV_exp_Mai10_4%1.txt",
                             "CV_exp_Mai10_5%1.txt", "CV_exp_Mai10_6%1.txt", "CV_exp_November12_5%1.txt",
                             "CV_exp_November12_6%1.txt"})
        olderFamilies += inLanguages(name, "_NL");
    const struct
    {
        QStringList files;
        int cv;
        const char* named;
        const char* notNamed;
    } cases[] = {
        {bySublevel, 2, "CV97", "CV163"},
        {bySublevel, 5, "CV70", "CV164"},
        {bySublevel, 163, "128", "CV2"},
        {bySublevel, 164, "128", "CV5"},
        {inLanguages("CV_exp_Receiver%1.txt", "_nl") + inLanguages("CV_exp_Receiver_010915%1.txt", "_nl"), 24,
         "CV98", ""},
        {olderFamilies, 22, "", "32"},
    };
    for (const auto& c : cases) {
        for (const QString& name : c.files) {
            SCOPED_TRACE(name.toStdString() + " CV" + std::to_string(c.cv));
            auto table = std::make_unique<ExplanationTable>();
            ASSERT_FALSE(readExplanationFile(programFile(name), *table));
            QString block;
            for (int line = 1; line < ExplanationTable::cols && !(*table)(c.cv, line).isEmpty(); ++line)
                block += (*table)(c.cv, line) + QLatin1Char(' ');
            EXPECT_TRUE(block.contains(QLatin1String(c.named))) << block.toStdString();
            if (*c.notNamed) {
                EXPECT_FALSE(block.contains(QLatin1String(c.notNamed))) << block.toStdString();
            }
        }
    }
}
