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
// bytes of CV163 and CV164, and speed steps 1 to 27 (CV71 to CV97) take every byte on either
// layout. One file a language serves both families.
QString firmware4ExplanationFile(int language);
QString firmware4ListFile(int language);
// The CVs the list describes, in the order of its lines.
inline constexpr std::array<int, 4> kFirmware4Cvs{2, 5, 163, 164};
// The CVs the explanation file describes, in the order of its blocks: those of the list, and the
// speed steps below the top one between them, in the order of their CVs.
inline constexpr std::array<int, 31> kFirmware4ExplainedCvs = [] {
    std::array<int, 31> cvs{2, 5};
    for (int cv = 71; cv <= 97; ++cv)
        cvs[std::size_t(cv - 69)] = cv;
    cvs[29] = 163;
    cvs[30] = 164;
    return cvs;
}();

// The XT module of sub-version 43 replaces the descriptions of CV28 and CV30.
QString receiverReplacementExplanationFile(int language);
QString receiverReplacementListFile(int language);
