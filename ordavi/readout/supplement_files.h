#pragma once

#include <QString>
#include <array>

// The names of the files that amend a decoder's explanation file and standard list. Each is
// the empty text when the language has no file.

// Lane-control firmware (6) of MV07 (decoder_typ 7) and MV08 (8).
QString laneControlExplanationFile(int decoderTyp, int language);
QString laneControlListFile(int decoderTyp, int language);

// Tachometer firmware (7). Only German files exist; the other languages read them too, since
// the lane-control files describe another feature.
QString tachoExplanationFile(int decoderTyp);
QString tachoListFile(int decoderTyp);

// Firmware 4 of MV07 and MV08, whichever sublevel chose the main files: CV2 and CV5 sit in the
// bytes of CV163 and CV164. One file a language serves both families.
QString firmware4ExplanationFile(int language);
QString firmware4ListFile(int language);
// The CVs these files describe, in the order of their blocks and lines.
inline constexpr std::array<int, 4> kFirmware4Cvs{2, 5, 163, 164};

// The XT module of sub-version 43 replaces the descriptions of CV28 and CV30.
QString receiverReplacementExplanationFile(int language);
QString receiverReplacementListFile(int language);
