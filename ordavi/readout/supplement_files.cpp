/*
 * Builds the names of the files that add to a decoder's explanation file and standard list. Each
 * name is a fixed stem for the feature and a fixed tail. Lane-control and tacho names also carry a
 * family part taken from the decoder type. Every name except the two tacho names goes through
 * suffixed, which adds a language suffix in one of three forms, or gives the empty text when
 * isFileLanguage refuses the language.
 */
#include "readout/supplement_files.h"

#include "texts/language_suffix.h"

namespace {

// A refused language gives the empty text, not a name without a suffix, so callers can tell that
// no file exists.
QString suffixed(const QString& stem, LanguageForm form, int language, const char* tail)
{
    if (!isFileLanguage(language))
        return {};
    return stem + languageSuffix(form, language) + QLatin1String(tail);
}

// Only decoderTyp 8 gives "mv08"; every other value, not just 7, gives "mv07".
QString family(int decoderTyp)
{
    return decoderTyp == 8 ? QStringLiteral("mv08") : QStringLiteral("mv07");
}

} // namespace

QString laneControlExplanationFile(int decoderTyp, int language)
{
    return suffixed(QStringLiteral("CV_exp_") + family(decoderTyp) + QStringLiteral("LC"),
                    LanguageForm::Glued, language, ".txt");
}

QString laneControlListFile(int decoderTyp, int language)
{
    return suffixed(QStringLiteral("CV_Standart_") + family(decoderTyp) + QStringLiteral("LC"),
                    LanguageForm::Glued, language, ".txt");
}

QString tachoExplanationFile(int decoderTyp)
{
    return QStringLiteral("CV_exp_") + family(decoderTyp) + QStringLiteral("Tacho.txt");
}

QString tachoListFile(int decoderTyp)
{
    return QStringLiteral("CV_Standart_") + family(decoderTyp) + QStringLiteral("Tacho.txt");
}

QString firmware4ExplanationFile(int language)
{
    // The explanation file takes the Underscore form of the suffix, while its list below takes the
    // Glued form.
    return suffixed(QStringLiteral("CV_exp_Firmware4"), LanguageForm::Underscore, language, ".txt");
}

QString firmware4ListFile(int language)
{
    return suffixed(QStringLiteral("CV_Standart_Firmware4"), LanguageForm::Glued, language, ".txt");
}

QString receiverReplacementExplanationFile(int language)
{
    // The tail "_neu.txt" comes after the language suffix, so the suffix sits between the stem and
    // "_neu".
    return suffixed(QStringLiteral("CV_exp_Receiver_240216"), LanguageForm::Lower, language, "_neu.txt");
}

QString receiverReplacementListFile(int language)
{
    return suffixed(QStringLiteral("CV_Standart_Receiver_240216"), LanguageForm::Lower, language, "_neu.txt");
}
