#pragma once

#include <QString>
#include <functional>
#include <optional>

class Decoding;

// The firmware signature's fields, shared with every reader of the identification block.
// Day: the code read as two BCD digits, "01" to "31"; nothing for any other code.
QString signatureDayText(int code);
// Year: the year the code stands for (2000 to 2049 in four ranges), or nothing.
std::optional<int> signatureYear(int code);
// Month: message text 413 + m for months 1 to 12 (codes 1 to 12, and 16 to 18 for 10 to 12).
std::optional<int> signatureMonthTextNumber(int code);
// True for a signature whose letter marks a date and a serial number.
bool isDatedSignature(const QString& signature);

// How one decoder reads the identification block.
struct IdentityForm
{
    int wertPosition = 59; // the identity byte listed between texts 447 and 448
    // The caption of CV_Zeile, set once the first text is shown: the family's CV summary, or empty
    // where the family has none (the label never shows its own name).
    std::function<QString(Decoding&)> summary;
    // Appended to the line of a signature without a date.
    QString undatedSuffix;
    // For a dated signature: what follows the caption of Programm_Kennung, given the date line,
    // or nothing to leave the caption as it is.
    std::function<std::optional<QString>(Decoding&, const QString& dateLine)> datedCaption;
    // The 512-byte decoders keep the signature in hilfs_text.
    bool keepHilfsText = false;
};

// The identification block of an image of family `decoderTyp`: processor flags and list version
// (byte 192), the layout version (memoryLayout), nine lines (blank, text 447, the identity byte,
// blank, text 448, the three texts, the date line or the bare signature), the identity captions,
// the identity texts and the signature parts.
void decodeIdentity(Decoding& d, const IdentityForm& form, int decoderTyp);

// The CV summary of the vehicle decoders: "CV2=.. CV5=.. CV24=.. ... CV113=..".
QString vehicleSummary(Decoding& d);
