#include "texts/language_window.h"

#include "app/context.h"
#include "platform/locale_info.h"
#include "platform/program_exit.h"
#include "platform/title_width.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {
// No language table is loaded yet when the window shows, so its texts are fixed here. The combo
// box items are worded for the language found, German, Dutch, English, Spanish and French in this
// order, so item k is language k + 1; the title and Cancel speak all five languages.
const char* const kItems[5][5] = {
    {"Deutsch", "Niederländisch", "Englisch", "Spanisch", "Französisch"},
    {"Duits", "Nederlands", "Engels", "Spaans", "Frans"},
    {"German", "Dutch", "English", "Spanish", "French"},
    {"Alemán", "Neerlandés", "Inglés", "Español", "Francés"},
    {"Allemand", "Néerlandais", "Anglais", "Espagnol", "Français"},
};
// One word per language, so that the window need not be wider than its controls for the title.
const char* const kTitle = "Sprache - Taal - Language - Idioma - Langue";
const char* const kCancel = "Abbrechen - Annuleren - Cancel - Cancelar - Annuler";
const char* const kProgramEnds = "Programm wird beendet !\r\n\r\nProgramma sluit !\r\n\r\n"
                                 "Program will be closed !\r\n\r\nEl programa se cierra.\r\n\r\n"
                                 "Le programme va se fermer !";
} // namespace

Language::Language(Context& ctx, const QLocale& locale, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Language"));
    setWindowTitle(QString::fromUtf8(kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QString::fromUtf8(kCancel));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Combo1, 0, 0, Qt::AlignTop);
    grid->addWidget(OKButton, 0, 1);
    grid->addWidget(CancelButton, 1, 1);
    grid->setColumnMinimumWidth(0, 137);
    grid->setColumnMinimumWidth(1, 225);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The title speaks all five languages: the window is as wide as it needs.
    keepTitleWhole(*this);

    connect(OKButton, &QPushButton::clicked, this, &Language::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Language::CancelButton_Click);
    Form_Load(locale);
    // Enter takes the language as OK does; Escape takes the close box's path, which does too.
    setWindowKeys(*this, {OKButton});
}

void Language::Form_Load(const QLocale& locale)
{
    ctx_.texts.sprach_index = languageIndexFor(locale);
    for (const char* item : kItems[ctx_.texts.sprach_index - 1])
        Combo1->addItem(QString::fromUtf8(item));
    Combo1->setCurrentIndex(ctx_.texts.sprach_index - 1);
}

void Language::OKButton_Click()
{
    if (Combo1->currentIndex() >= 0)
        ctx_.texts.sprach_index = Combo1->currentIndex() + 1;
    accept();
}

void Language::reject()
{
    OKButton_Click();
}

void Language::CancelButton_Click()
{
    ctx_.texts.meldung = QString::fromUtf8(kProgramEnds);
    ctx_.ui.message(ctx_.texts.meldung);
    done(QDialog::Rejected);
    endProgramNow();
}

void zeige_sprachauswahl(Context& ctx, QWidget* parent)
{
    Language window(ctx, userLocale(), parent);
    ctx.ui.showModal(window);
}
