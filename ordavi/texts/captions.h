#pragma once

class QMainWindow;
struct Context;

// Puts the current language on the main window: the title ("R07_30   " and caption 872), the
// buttons Alle_speichern, Einzelne_speichern and Start and the labels Label1, Label3_0, Label3_1,
// Label4_0, Label4_1, Label5, Label6 and Label7, each found by its program name. A control the
// window does not have is left out.
void setze_captions(Context& ctx, QMainWindow& form);

// Gives every menu entry that has a menu caption number its caption of the current language,
// after one blank; the other entries keep their stored captions.
void setze_menu_texte(Context& ctx, QMainWindow& form);
