#pragma once

struct Context;

// Decodes the read-back image in speicher_bild (bytes 1 to 512, or 1024 for MV07 and MV08) into
// cv_rueckgelesen with the read-out's own decoder of the family, so that a CV nobody changed reads
// back exactly as the read-out put it into the CV table. Entries of CVs the decoder does not fill
// keep their text, except the XT module's CVs without a byte, which read back as "0".
void image_zu_cv_werte(Context& ctx);
