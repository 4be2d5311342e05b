#pragma once

#include <QString>

class MainControls;
struct Context;

// Which explanation file a preset load reads: the general one of the preset's type code, or the
// one that fits the decoder connected, found by identifying it.
enum class ExplanationChoice
{
    None,
    General,
    DecoderDependent,
};

struct ExplanationResult
{
    bool abbruch = false; // the decoder could not be identified or is of another family
    QString path;         // empty: the choice names no file
};

// The explanation file of the general choice for a type code; empty for codes without one.
QString generalExplanationFile(const QString& typCode);

// The identification of the decoder connected: "%" and its memory image, checked. True when the
// image came in whole with the right check byte; the reply is left in kennung_rueck. Every failure
// has been reported. Holds the link while it runs.
bool lese_decoder_firmware(Context& ctx, MainControls& haupt);

// What OK of the explanation choice makes of the chosen option for the preset's type code. The path
// names the file in the user's language where the program folder holds it.
ExplanationResult chooseExplanation(Context& ctx, MainControls& haupt, ExplanationChoice choice,
                                    const QString& typCode);
