#include "readout/supplement_files.h"

namespace {

QString suffixed(const QString& stem, const char* const (&suffixes)[5], int language, const char* tail)
{
    if (language < 1 || language > 5)
        return {};
    return stem + QLatin1String(suffixes[language - 1]) + QLatin1String(tail);
}

constexpr const char* kGlued[5] = {"", "nl", "en", "es", "fr"};
constexpr const char* kLower[5] = {"", "_nl", "_en", "_es", "_fr"};

QString family(int decoderTyp)
{
    return decoderTyp == 8 ? QStringLiteral("mv08") : QStringLiteral("mv07");
}

} // namespace

QString laneControlExplanationFile(int decoderTyp, int language)
{
    return suffixed(QStringLiteral("CV_exp_") + family(decoderTyp) + QStringLiteral("LC"), kGlued, language,
                    ".txt");
}

QString laneControlListFile(int decoderTyp, int language)
{
    return suffixed(QStringLiteral("CV_Standart_") + family(decoderTyp) + QStringLiteral("LC"), kGlued,
                    language, ".txt");
}

QString tachoExplanationFile(int decoderTyp)
{
    return QStringLiteral("CV_exp_") + family(decoderTyp) + QStringLiteral("Tacho.txt");
}

QString tachoListFile(int decoderTyp)
{
    return QStringLiteral("CV_Standart_") + family(decoderTyp) + QStringLiteral("Tacho.txt");
}

QString receiverReplacementExplanationFile(int language)
{
    return suffixed(QStringLiteral("CV_exp_Receiver_240216"), kLower, language, "_neu.txt");
}

QString receiverReplacementListFile(int language)
{
    return suffixed(QStringLiteral("CV_Standart_Receiver_240216"), kLower, language, "_neu.txt");
}
