#include "readout/file_choice.h"

#include "texts/language_suffix.h"

#include <array>

namespace {

using Form = LanguageForm;

// The file name for `base` in the language, or the empty text when the language has none.
QString named(const QString& base, Form form, int language)
{
    if (!isFileLanguage(language))
        return {};
    return base + languageSuffix(form, language) + QLatin1String(".txt");
}

// The files of the families before MV07 carry the language as the default lists do; a language
// the files do not know reads the German file.
QString olderFamilyFile(const QString& base, int language)
{
    return base + languageSuffix(Form::Underscore, language) + QLatin1String(".txt");
}

bool isXt(int typ)
{
    return typ >= 80 && typ <= 83;
}

// The receiver files by sub-version, named after the date of their firmware; empty from
// sub-version 5 on.
QString receiverStem(int xtVersion, const QString& first, const QString& dated)
{
    static constexpr std::array<const char*, 3> dates{"_010915", "_240216", "_270222"};
    if (xtVersion <= 1)
        return first;
    if (xtVersion > 4)
        return {};
    return dated + QLatin1String(dates[std::size_t(xtVersion - 2)]);
}

ExplanationChoice explanation(const QString& file, const QString& second, Form form, int language)
{
    ExplanationChoice choice;
    choice.file = named(file, form, language);
    if (choice.file.isEmpty())
        return {};
    if (!second.isEmpty())
        choice.second = named(second, form, language);
    choice.showInInfo = true;
    return choice;
}

// The explanation file of a family before MV07; the information box goes on naming the file of
// the last read of another family.
ExplanationChoice olderExplanation(const QString& base, int language)
{
    ExplanationChoice choice;
    choice.file = olderFamilyFile(base, language);
    return choice;
}

// The rules of the explanation file by family, sublevel, variant and firmware.
ExplanationChoice explanationByRule(const DecoderKey& k)
{
    const int fw = k.firmware_nr;
    const int lang = k.sprach_index;
    const bool sub34 = k.decoder_sublevel == 3 || k.decoder_sublevel == 4;
    switch (k.decoder_typ) {
    case 1:
        return olderExplanation("CV_exp_v1_5", lang);
    case 2:
        return olderExplanation("CV_exp_v1_6", lang);
    case 5:
        return olderExplanation(k.decoder_sublevel == 3 ? "CV_exp_November12_5" : "CV_exp_Mai10_5", lang);
    case 6:
        return olderExplanation(k.decoder_sublevel == 3 ? "CV_exp_November12_6" : "CV_exp_Mai10_6", lang);
    case 7:
        if (!sub34)
            return {};
        if (k.variante == 1)
            return explanation("CV_exp_mv07_F4", "CV_exp_mv07_V1", Form::Underscore, lang);
        if (fw <= 2)
            return explanation("CV_exp_mv07", "CV_exp_mv07_V1", Form::Underscore, lang);
        if (fw == 3 || fw == 7)
            return explanation(k.decoder_sublevel == 3 ? "CV_exp_mv07_F3" : "CV_exp_mv07_F4",
                               "CV_exp_mv07_V1", Form::Underscore, lang);
        // Firmware 4 reads the F3 file on both sublevels; the rows it holds otherwise than the
        // firmware that file describes come from its own file (readout/supplement_files.h).
        if (fw == 4)
            return explanation("CV_exp_mv07_F3", lang <= 2 ? "CV_exp_mv07_V1" : "CV_exp_mv07_F3",
                               Form::Underscore, lang);
        if (fw == 5 || fw == 6 || fw == 8) {
            ExplanationChoice refused;
            refused.firmwareRefused = true;
            return refused;
        }
        return {};
    case 8:
        if (!sub34)
            return {};
        if (k.variante == 1)
            return explanation("CV_exp_mv07_F4", "CV_exp_mv07_V1", Form::Underscore, lang);
        if (fw <= 2)
            return explanation("CV_exp_mv08", "CV_exp_mv08_V1", Form::Underscore, lang);
        if (fw == 3)
            return explanation(k.decoder_sublevel == 3 ? "CV_exp_mv08_F3" : "CV_exp_mv08_F4",
                               "CV_exp_mv08_V1", Form::Underscore, lang);
        if (fw == 4)
            return explanation("CV_exp_mv08_F3", lang <= 2 ? "CV_exp_mv08_V1" : "CV_exp_mv08_F3",
                               Form::Underscore, lang);
        if (fw == 5 || fw == 8)
            return explanation("CV_exp_mv08_F5", "CV_exp_mv08_V1", Form::Underscore, lang);
        return {};
    case 57:
        return explanation("CV_exp_an07", "CV_exp_an07_V1", Form::Underscore, lang);
    default:
        break;
    }
    if (isXt(k.decoder_typ) && k.decoder_sublevel == 3) {
        const QString stem = receiverStem(k.xt_version, "CV_exp_Receiver", "CV_exp_Receiver");
        if (!stem.isEmpty())
            return explanation(stem, {}, Form::Lower, lang);
    }
    return {};
}

// Where a read has no rule, the files that the saved-list reader gives the same family; the
// battery firmware 8 takes the file of firmware 5, as its decoder and its list do.
ExplanationChoice borrowedExplanation(const DecoderKey& k)
{
    const int fw = k.firmware_nr == 8 ? 5 : k.firmware_nr;
    ExplanationChoice choice;
    switch (k.decoder_typ) {
    case 0:
    case 4:
        choice = olderExplanation("CV_exp_Mai10_4", k.sprach_index);
        break;
    case 7:
        choice = explanation(fw == 5   ? "CV_exp_mv07_F5"
                             : fw == 3 ? "CV_exp_mv07_F3"
                                       : "CV_exp_mv07",
                             {}, Form::Underscore, k.sprach_index);
        break;
    case 8:
        choice = explanation(fw == 5   ? "CV_exp_mv08_F5"
                             : fw == 3 ? "CV_exp_mv08_F3"
                                       : "CV_exp_mv08",
                             {}, Form::Underscore, k.sprach_index);
        break;
    default:
        if (isXt(k.decoder_typ))
            choice = explanation("CV_exp_receiver", {}, Form::Lower, k.sprach_index);
        break;
    }
    choice.borrowed = !choice.file.isEmpty();
    return choice;
}

StandardListChoice list(const QString& file, const QString& second, Form form, int language)
{
    StandardListChoice choice;
    choice.file = named(file, form, language);
    if (choice.file.isEmpty())
        return {};
    if (!second.isEmpty())
        choice.second = named(second, form, language);
    return choice;
}

StandardListChoice olderList(const QString& base, int language)
{
    StandardListChoice choice;
    choice.file = olderFamilyFile(base, language);
    return choice;
}

// The rules of the standard list for list versions 1 and 2. The F3 and F4 lists go by the
// sublevel; firmware 4 amends the rows it holds otherwise from a list of its own.
StandardListChoice listByRule(const DecoderKey& k)
{
    const int fw = k.firmware_nr;
    const int lang = k.sprach_index;
    const int sub = k.decoder_sublevel;
    switch (k.decoder_typ) {
    case 1:
        return olderList("CV_Standart172_v1_5", lang);
    case 2:
        return olderList("CV_Standart172_v1_6", lang);
    case 4:
        return olderList("CV_Standart_Mai10_4", lang);
    case 5:
        return olderList(sub == 3 ? "CV_Standart_November12_5" : "CV_Standart_Mai10_5", lang);
    case 6:
        return olderList(sub == 3 ? "CV_Standart_November12_6" : "CV_Standart_Mai10_6", lang);
    case 7:
        if (sub == 3) {
            if (fw <= 2)
                return list("CV_Standart_mv07", "CV_Standart_mv07_V1", Form::Glued, lang);
            if (fw <= 4)
                return list("CV_Standart_mv07_F3", "CV_Standart_mv07_V1", Form::Glued, lang);
            return list("CV_Standart_mv07_F5", "CV_Standart_mv07_F5", Form::Glued, lang);
        }
        if (sub == 4 && (k.variante == 1 || fw <= 4 || fw == 6 || fw == 7))
            return list("CV_Standart_mv07_F4", "CV_Standart_mv07_V1", Form::Glued, lang);
        return {};
    case 8:
        if (sub == 3) {
            if (k.variante == 1)
                return list("CV_Standart_mv07_F4", "CV_Standart_mv07_V1", Form::Glued, lang);
            if (fw <= 2)
                return list("CV_Standart_mv08", "CV_Standart_mv08_V1", Form::Glued, lang);
            if (fw <= 4)
                return list("CV_Standart_mv08_F3", "CV_Standart_mv08_V1", Form::Glued, lang);
            return list("CV_Standart_mv08_F5", "CV_Standart_mv08_F5", Form::Glued, lang);
        }
        if (sub == 4 && (fw <= 4 || fw == 7))
            return list("CV_Standart_mv08_F4", "CV_Standart_mv08_V1", Form::Glued, lang);
        return {};
    case 57:
        return list("CV_Standart_an07", "CV_Standart_an07_V1", Form::Glued, lang);
    default:
        break;
    }
    if (isXt(k.decoder_typ) && sub == 3) {
        const QString stem = receiverStem(k.xt_version, "CV_Standart_receiver", "CV_Standart_Receiver");
        if (!stem.isEmpty())
            return list(stem, {}, Form::Lower, lang);
    }
    return {};
}

// Where a read has no rule: the family's list of the nearest firmware, or the list that the
// main window's reload gives the family.
StandardListChoice borrowedList(const DecoderKey& k)
{
    StandardListChoice choice;
    const int lang = k.sprach_index;
    const bool sub34 = k.decoder_sublevel == 3 || k.decoder_sublevel == 4;
    switch (k.decoder_typ) {
    case 0:
        choice = olderList("CV_Standart_Mai10_4", lang);
        break;
    case 7:
        choice = sub34 ? list("CV_Standart_mv07_F5", "CV_Standart_mv07_F5", Form::Glued, lang)
                       : list("CV_Standart_mv07", {}, Form::Glued, lang);
        break;
    case 8:
        choice = sub34 ? list("CV_Standart_mv08_F5", "CV_Standart_mv08_F5", Form::Glued, lang)
                       : list("CV_Standart_mv08", {}, Form::Glued, lang);
        break;
    default:
        if (isXt(k.decoder_typ))
            choice = list("CV_Standart_receiver", {}, Form::Lower, lang);
        break;
    }
    choice.borrowed = !choice.file.isEmpty();
    return choice;
}

} // namespace

ExplanationChoice chooseExplanationFile(const DecoderKey& key)
{
    // A receiver module always gets a receiver file, whatever its list-version byte says.
    if (key.listen_version == 0 && !isXt(key.decoder_typ)) {
        ExplanationChoice choice = olderExplanation("CV_exp", key.sprach_index);
        choice.second = choice.file;
        return choice;
    }
    ExplanationChoice choice = explanationByRule(key);
    if (!choice.file.isEmpty())
        return choice;
    const bool refused = choice.firmwareRefused;
    choice = borrowedExplanation(key);
    choice.firmwareRefused = refused;
    return choice;
}

StandardListChoice chooseStandardList(const DecoderKey& key)
{
    const int version = key.listen_version;
    if (!isXt(key.decoder_typ)) {
        if (key.layout299) {
            StandardListChoice choice =
                olderList(version == 0 ? "CV_Standart180" : "CV_Standart180_v1", key.sprach_index);
            choice.borrowed = version > 1;
            return choice;
        }
        if (version == 0)
            return olderList("CV_Standart172", key.sprach_index);
    }
    // Any later list version is read with the newest rules the program knows.
    StandardListChoice choice = listByRule(key);
    if (choice.file.isEmpty())
        choice = borrowedList(key);
    else if (version > 2)
        choice.borrowed = true;
    return choice;
}
