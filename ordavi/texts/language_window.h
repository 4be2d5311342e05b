#pragma once

#include <QDialog>
#include <QLocale>

class QComboBox;
class QPushButton;
struct Context;

// The first-start language choice, shown before any text table is loaded, so its texts are fixed
// here. It offers the language of the user's locale; OK (or the close box) takes the language the
// combo box shows, Cancel ends the program.
class Language : public QDialog
{
    Q_OBJECT

  public:
    Language(Context& ctx, const QLocale& locale, QWidget* parent = nullptr);

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QComboBox* Combo1 = nullptr;

    void OKButton_Click();
    void CancelButton_Click();
    // The close box (and Escape) accept the shown language, as OK does.
    void reject() override;

  private:
    void Form_Load(const QLocale& locale);

    Context& ctx_;
};

// Shows the language window modally; on return sprach_index holds the chosen language (1 to 5).
void zeige_sprachauswahl(Context& ctx, QWidget* parent = nullptr);
