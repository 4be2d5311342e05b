#pragma once

#include <QString>

// The names of the files that amend a decoder's explanation file and standard list. Each is
// the empty text when the language has no file.

// Lane-control firmware (6) of MV07 (decoder_typ 7) and MV08 (8).
QString laneControlExplanationFile(int decoderTyp, int language);
QString laneControlListFile(int decoderTyp, int language);

// Tachometer firmware (7). Only German files exist; the other languages read them too, since
// the lane-control files describe another feature.
QString tachoExplanationFile(int decoderTyp);
QString tachoListFile(int decoderTyp);

// The XT module of sub-version 43 replaces the descriptions of CV28 and CV30.
QString receiverReplacementExplanationFile(int language);
QString receiverReplacementListFile(int language);
