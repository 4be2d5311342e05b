#pragma once

struct Context;

// The flag hint of both evaluation editors: the flag now sits in grid column `column` (1 to 16 or
// 1 to 32) and was taken off the other columns.
void zeige_spalten_hinweis(Context& ctx, int column);

// The note when the editor's transistor row is switched off.
void zeige_transistor_hinweis(Context& ctx);
