#pragma once

struct Context;

// Decodes the read-back image in speicher_bild (bytes 1 to 512, or 1024 for MV07 and MV08) into
// cv_rueckgelesen: one decimal text per CV that the read-out's decoder of the family fills, so
// that a CV nobody changed reads back equal to the CV table. Entries of other CVs keep their text.
void image_zu_cv_werte(Context& ctx);
