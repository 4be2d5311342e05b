/*
 * Checks chooseExplanationFile and chooseStandardList against a table of decoder keys with the
 * file names and marks each is expected to give. A second test walks a grid of keys, collects
 * every name the two choices and the supplement-file functions can return, and expects each one to
 * exist in the program folder. The cases mirror the branches of file_choice.cpp. Families before
 * MV07 read language-suffixed files with no second file and never set the information mark. MV07,
 * MV08, the trailer decoder and the receiver go through explanation(), which sets it.
 */
#include "platform/program_folder.h"
#include "readout/file_choice.h"
#include "readout/supplement_files.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

// Marks of a case: the firmware is refused, the explanation or the list is borrowed from another
// reader's table, the information box shows the explanation file.
enum Mark
{
    // Bits that a case ORs together into `marks`. A case with none expects all three flags false.
    Refused = 1,
    ExpBorrowed = 2,
    ListBorrowed = 4,
    Info = 8
};

// One table row: the DecoderKey fields in the order of the comment above the table, the four
// expected names, and the marks. An empty string stands for no file.
struct Case
{
    // Map one to one onto decoder_typ, decoder_sublevel, firmware_nr, variante, xt_version,
    // listen_version and sprach_index.
    int typ, sub, fw, var, xt, lv, lang;
    bool layout299;
    const char* expFile;
    const char* expSecond;
    const char* listFile;
    const char* listSecond;
    // For example, MV07 on sublevel 3 with firmware 5 has no rule. It is refused and then borrows
    // CV_exp_mv07_F5 with no second file: Refused, ExpBorrowed and Info.
    int marks;
};

// One row per rule of both choices, and per combination that has no rule of its own.
const Case cases[] = {
    // typ sub fw var xt lv lang 299
    {7, 3, 5, 0, 0, 0, 1, true, "CV_exp.txt", "CV_exp.txt", "CV_Standart180.txt", "", 0},
    {1, 3, 2, 0, 0, 0, 5, false, "CV_exp_FR.txt", "CV_exp_FR.txt", "CV_Standart172_FR.txt", "", 0},
    {2, 3, 2, 0, 0, 0, 3, true, "CV_exp_EN.txt", "CV_exp_EN.txt", "CV_Standart180_EN.txt", "", 0},
    {1, 3, 2, 0, 0, 2, 1, true, "CV_exp_v1_5.txt", "", "CV_Standart180_v1.txt", "", ListBorrowed},
    {6, 3, 2, 0, 0, 1, 4, true, "CV_exp_November12_6_ES.txt", "", "CV_Standart180_v1_ES.txt", "", 0},
    {1, 3, 2, 0, 0, 1, 2, false, "CV_exp_v1_5_NL.txt", "", "CV_Standart172_v1_5_NL.txt", "", 0},
    {1, 3, 2, 0, 0, 2, 2, false, "CV_exp_v1_5_NL.txt", "", "CV_Standart172_v1_5_NL.txt", "", 0},
    {2, 3, 2, 0, 0, 1, 3, false, "CV_exp_v1_6_EN.txt", "", "CV_Standart172_v1_6_EN.txt", "", 0},
    {5, 3, 1, 0, 0, 1, 5, false, "CV_exp_November12_5_FR.txt", "", "CV_Standart_November12_5_FR.txt", "", 0},
    {5, 4, 1, 0, 0, 1, 5, false, "CV_exp_Mai10_5_FR.txt", "", "CV_Standart_Mai10_5_FR.txt", "", 0},
    {5, 3, 1, 0, 0, 7, 1, false, "CV_exp_November12_5.txt", "", "CV_Standart_November12_5.txt", "",
     ListBorrowed},
    {6, 3, 1, 0, 0, 1, 1, false, "CV_exp_November12_6.txt", "", "CV_Standart_November12_6.txt", "", 0},
    {6, 2, 1, 0, 0, 1, 1, false, "CV_exp_Mai10_6.txt", "", "CV_Standart_Mai10_6.txt", "", 0},
    // MV07
    {7, 3, 0, 0, 0, 1, 1, false, "CV_exp_mv07.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07.txt",
     "CV_Standart_mv07_V1.txt", Info},
    {7, 4, 2, 0, 0, 1, 3, false, "CV_exp_mv07_EN.txt", "CV_exp_mv07_V1_EN.txt", "CV_Standart_mv07_F4en.txt",
     "CV_Standart_mv07_V1en.txt", Info},
    {7, 3, 5, 1, 0, 1, 1, false, "CV_exp_mv07_F4.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F5.txt",
     "CV_Standart_mv07_F5.txt", Info},
    {7, 4, 9, 1, 0, 1, 1, false, "CV_exp_mv07_F4.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F4.txt",
     "CV_Standart_mv07_V1.txt", Info},
    {7, 3, 3, 0, 0, 1, 1, false, "CV_exp_mv07_F3.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F3.txt",
     "CV_Standart_mv07_V1.txt", Info},
    {7, 4, 3, 0, 0, 1, 1, false, "CV_exp_mv07_F4.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F4.txt",
     "CV_Standart_mv07_V1.txt", Info},
    {7, 3, 7, 0, 0, 1, 1, false, "CV_exp_mv07_F3.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F5.txt",
     "CV_Standart_mv07_F5.txt", Info},
    {7, 4, 7, 0, 0, 1, 1, false, "CV_exp_mv07_F4.txt", "CV_exp_mv07_V1.txt", "CV_Standart_mv07_F4.txt",
     "CV_Standart_mv07_V1.txt", Info},
    {7, 3, 4, 0, 0, 1, 2, false, "CV_exp_mv07_F3_NL.txt", "CV_exp_mv07_V1_NL.txt",
     "CV_Standart_mv07_F3nl.txt", "CV_Standart_mv07_V1nl.txt", Info},
    {7, 4, 4, 0, 0, 1, 4, false, "CV_exp_mv07_F3_ES.txt", "CV_exp_mv07_F3_ES.txt",
     "CV_Standart_mv07_F4es.txt", "CV_Standart_mv07_V1es.txt", Info},
    {7, 3, 5, 0, 0, 1, 1, false, "CV_exp_mv07_F5.txt", "", "CV_Standart_mv07_F5.txt",
     "CV_Standart_mv07_F5.txt", Refused | ExpBorrowed | Info},
    {7, 4, 6, 0, 0, 1, 1, false, "CV_exp_mv07.txt", "", "CV_Standart_mv07_F4.txt", "CV_Standart_mv07_V1.txt",
     Refused | ExpBorrowed | Info},
    {7, 4, 8, 0, 0, 1, 3, false, "CV_exp_mv07_F5_EN.txt", "", "CV_Standart_mv07_F5en.txt",
     "CV_Standart_mv07_F5en.txt", Refused | ExpBorrowed | ListBorrowed | Info},
    {7, 4, 5, 0, 0, 2, 1, false, "CV_exp_mv07_F5.txt", "", "CV_Standart_mv07_F5.txt",
     "CV_Standart_mv07_F5.txt", Refused | ExpBorrowed | ListBorrowed | Info},
    {7, 3, 9, 0, 0, 1, 1, false, "CV_exp_mv07.txt", "", "CV_Standart_mv07_F5.txt", "CV_Standart_mv07_F5.txt",
     ExpBorrowed | Info},
    {7, 5, 2, 0, 0, 1, 1, false, "CV_exp_mv07.txt", "", "CV_Standart_mv07.txt", "",
     ExpBorrowed | ListBorrowed | Info},
    // MV08
    {8, 4, 2, 1, 0, 1, 3, false, "CV_exp_mv07_F4_EN.txt", "CV_exp_mv07_V1_EN.txt",
     "CV_Standart_mv08_F4en.txt", "CV_Standart_mv08_V1en.txt", Info},
    {8, 3, 2, 1, 0, 1, 3, false, "CV_exp_mv07_F4_EN.txt", "CV_exp_mv07_V1_EN.txt",
     "CV_Standart_mv07_F4en.txt", "CV_Standart_mv07_V1en.txt", Info},
    {8, 3, 1, 0, 0, 1, 1, false, "CV_exp_mv08.txt", "CV_exp_mv08_V1.txt", "CV_Standart_mv08.txt",
     "CV_Standart_mv08_V1.txt", Info},
    {8, 3, 3, 0, 0, 1, 1, false, "CV_exp_mv08_F3.txt", "CV_exp_mv08_V1.txt", "CV_Standart_mv08_F3.txt",
     "CV_Standart_mv08_V1.txt", Info},
    {8, 4, 3, 0, 0, 1, 1, false, "CV_exp_mv08_F4.txt", "CV_exp_mv08_V1.txt", "CV_Standart_mv08_F4.txt",
     "CV_Standart_mv08_V1.txt", Info},
    {8, 3, 4, 0, 0, 1, 4, false, "CV_exp_mv08_F3_ES.txt", "CV_exp_mv08_F3_ES.txt",
     "CV_Standart_mv08_F3es.txt", "CV_Standart_mv08_V1es.txt", Info},
    {8, 3, 4, 0, 0, 1, 2, false, "CV_exp_mv08_F3_NL.txt", "CV_exp_mv08_V1_NL.txt",
     "CV_Standart_mv08_F3nl.txt", "CV_Standart_mv08_V1nl.txt", Info},
    {8, 3, 5, 0, 0, 1, 5, false, "CV_exp_mv08_F5_FR.txt", "CV_exp_mv08_V1_FR.txt",
     "CV_Standart_mv08_F5fr.txt", "CV_Standart_mv08_F5fr.txt", Info},
    {8, 4, 8, 0, 0, 1, 1, false, "CV_exp_mv08_F5.txt", "CV_exp_mv08_V1.txt", "CV_Standart_mv08_F5.txt",
     "CV_Standart_mv08_F5.txt", ListBorrowed | Info},
    {8, 3, 6, 0, 0, 1, 1, false, "CV_exp_mv08.txt", "", "CV_Standart_mv08_F5.txt", "CV_Standart_mv08_F5.txt",
     ExpBorrowed | Info},
    {8, 4, 6, 0, 0, 1, 1, false, "CV_exp_mv08.txt", "", "CV_Standart_mv08_F5.txt", "CV_Standart_mv08_F5.txt",
     ExpBorrowed | ListBorrowed | Info},
    {8, 4, 7, 0, 0, 1, 1, false, "CV_exp_mv08.txt", "", "CV_Standart_mv08_F4.txt", "CV_Standart_mv08_V1.txt",
     ExpBorrowed | Info},
    {8, 2, 3, 0, 0, 1, 1, false, "CV_exp_mv08_F3.txt", "", "CV_Standart_mv08.txt", "",
     ExpBorrowed | ListBorrowed | Info},
    // Trailer decoder, XT module, MV04
    {57, 0, 0, 0, 0, 1, 5, false, "CV_exp_an07_FR.txt", "CV_exp_an07_V1_FR.txt", "CV_Standart_an07fr.txt",
     "CV_Standart_an07_V1fr.txt", Info},
    {80, 3, 0, 0, 0, 1, 1, false, "CV_exp_Receiver.txt", "", "CV_Standart_receiver.txt", "", Info},
    // A receiver module reads receiver files whatever its list-version byte and memory layout say.
    {80, 3, 0, 0, 0, 0, 2, false, "CV_exp_Receiver_nl.txt", "", "CV_Standart_receiver_nl.txt", "", Info},
    {80, 3, 0, 0, 4, 0, 1, true, "CV_exp_Receiver_270222.txt", "", "CV_Standart_Receiver_270222.txt", "",
     Info},
    {80, 3, 0, 0, 0, 1, 3, true, "CV_exp_Receiver_en.txt", "", "CV_Standart_receiver_en.txt", "", Info},
    {81, 3, 0, 0, 2, 1, 3, false, "CV_exp_Receiver_010915_en.txt", "", "CV_Standart_Receiver_010915_en.txt",
     "", Info},
    {80, 3, 0, 0, 3, 1, 5, false, "CV_exp_Receiver_240216_fr.txt", "", "CV_Standart_Receiver_240216_fr.txt",
     "", Info},
    {80, 3, 0, 0, 4, 1, 2, false, "CV_exp_Receiver_270222_nl.txt", "", "CV_Standart_Receiver_270222_nl.txt",
     "", Info},
    {80, 3, 0, 0, 5, 1, 1, false, "CV_exp_receiver.txt", "", "CV_Standart_receiver.txt", "",
     ExpBorrowed | ListBorrowed | Info},
    {0, 2, 1, 0, 0, 1, 1, false, "CV_exp_Mai10_4.txt", "", "CV_Standart_Mai10_4.txt", "",
     ExpBorrowed | ListBorrowed},
    {4, 2, 1, 0, 0, 1, 3, false, "CV_exp_Mai10_4_EN.txt", "", "CV_Standart_Mai10_4_EN.txt", "", ExpBorrowed},
    // A language the files do not know: German for the families before MV07, nothing for the others;
    // a family code of no table has no files.
    {1, 3, 2, 0, 0, 1, 6, false, "CV_exp_v1_5.txt", "", "CV_Standart172_v1_5.txt", "", 0},
    {2, 3, 2, 0, 0, 0, 6, false, "CV_exp.txt", "CV_exp.txt", "CV_Standart172.txt", "", 0},
    {7, 3, 0, 0, 0, 1, 6, false, "", "", "", "", 0},
    {3, 3, 0, 0, 0, 1, 1, false, "", "", "", "", 0},
};

TEST(FileChoice, EveryRuleOfBothChoices)
{
    // Each row builds its key field by field, so a DecoderKey default cannot leak into a case.
    for (const Case& c : cases) {
        DecoderKey key;
        key.decoder_typ = c.typ;
        key.decoder_sublevel = c.sub;
        key.firmware_nr = c.fw;
        key.variante = c.var;
        key.xt_version = c.xt;
        key.listen_version = c.lv;
        key.sprach_index = c.lang;
        key.layout299 = c.layout299;
        // Names the key in any failing expectation, since one loop checks every row.
        SCOPED_TRACE(testing::Message() << "typ " << c.typ << " sub " << c.sub << " fw " << c.fw << " var "
                                        << c.var << " xt " << c.xt << " lv " << c.lv << " lang " << c.lang);

        const ExplanationChoice exp = chooseExplanationFile(key);
        // With list version 0 and no receiver code, the explanation is CV_exp in the language,
        // with the same name as second file. MV07 firmware 4 in language 4 takes CV_exp_mv07_F3
        // for both, because only languages up to 2 get the V1 file.
        EXPECT_EQ(exp.file, QLatin1String(c.expFile));
        EXPECT_EQ(exp.second, QLatin1String(c.expSecond));
        // firmwareRefused survives the fallback to the borrowed file, because
        // chooseExplanationFile copies it across.
        EXPECT_EQ(exp.firmwareRefused, bool(c.marks & Refused));
        EXPECT_EQ(exp.borrowed, bool(c.marks & ExpBorrowed));
        EXPECT_EQ(exp.showInInfo, bool(c.marks & Info));

        // The list's borrowed flag is set in two ways. No rule may fit, so a borrowed list is
        // taken. Or a rule fits but the list version is above 2, as in family 5 with version 7.
        // Under layout299 it is set from version 2 on.
        const StandardListChoice list = chooseStandardList(key);
        EXPECT_EQ(list.file, QLatin1String(c.listFile));
        EXPECT_EQ(list.second, QLatin1String(c.listSecond));
        // A receiver code is never sent down the version-0 or layout299 paths, so its list names
        // follow the sub-version only.
        EXPECT_EQ(list.borrowed, bool(c.marks & ListBorrowed));
    }
}

} // namespace

namespace {

// Every name a read can choose is shipped in the program folder (the data generator writes it).
TEST(FileChoice, EveryChosenFileIsShipped)
{
    // Gathers names into a set, so each distinct file is checked once, however many keys choose
    // it.
    std::set<QString> names;
    // 11 codes, 4 sublevels, 11 firmware numbers, 2 variants, 6 sub-versions, 4 list versions, 5
    // languages and 2 layouts give 232320 keys.
    for (int typ : {0, 1, 2, 4, 5, 6, 7, 8, 57, 80, 81})
        for (int sub = 2; sub <= 5; ++sub)
            for (int fw = 0; fw <= 10; ++fw)
                for (int var = 0; var <= 1; ++var)
                    for (int xt = 0; xt <= 5; ++xt)
                        for (int lv = 0; lv <= 3; ++lv)
                            for (int lang = 1; lang <= 5; ++lang)
                                for (bool layout299 : {false, true}) {
                                    // The aggregate order follows DecoderKey's fields: typ,
                                    // sublevel, firmware, variante, xt_version, listen_version,
                                    // language, layout299.
                                    const DecoderKey key{typ, sub, fw, var, xt, lv, lang, layout299};
                                    const ExplanationChoice exp = chooseExplanationFile(key);
                                    const StandardListChoice list = chooseStandardList(key);
                                    // Inserts both names of each choice, including the empty ones
                                    // of choices that name no second file or no file at all.
                                    names.insert({exp.file, exp.second, list.file, list.second});
                                }
    // Adds the supplement files for languages 1 to 5. The tacho names carry no language, and the
    // set keeps each of them once.
    for (int lang = 1; lang <= 5; ++lang) {
        for (int typ : {7, 8})
            names.insert({laneControlExplanationFile(typ, lang), laneControlListFile(typ, lang),
                          tachoExplanationFile(typ), tachoListFile(typ)});
        names.insert({receiverReplacementExplanationFile(lang), receiverReplacementListFile(lang)});
    }
    // Drops the empty name, which stands for no file and has nothing to look up.
    names.erase(QString());
    for (const QString& name : names)
        EXPECT_TRUE(QFileInfo::exists(programFile(name))) << name.toStdString();
}

} // namespace
