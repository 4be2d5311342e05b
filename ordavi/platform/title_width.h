#pragma once

class QDialog;
class QWidget;

// The width in pixels a window needs for its title bar to show the whole title: the title in the
// title bar's font, bold and a quarter wider as window systems tend to draw it, with room for the
// window icon and the title bar's buttons.
int titleBarWidth(const QWidget& window);

// Keeps a dialog at least as wide as its title bar needs, in every language: whether its layout
// fixes its size or not, and also after a later change of the title or the font.
void keepTitleWhole(QDialog& dialog);
