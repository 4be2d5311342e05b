#include "texts/language_window.h"

#include "app/context.h"
#include "platform/locale_info.h"
#include "platform/program_exit.h"
#include "platform/ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {
// The combo box items are worded for the language found, German, Dutch, English, Spanish and
// French in this order, so item k is language k + 1.
const char* const kItems[5][5] = {
    {"Deutsch", "Niederländisch", "Englisch", "Spanisch", "Französisch"},
    {"Duitse", "Nederlands", "Engels", "Spain", "France"},
    {"German", "Dutch", "English", "Spain", "France"},
    {"Duitse", "Nederlands", "Engels", "Spaanse taal", "Franse taal"},
    {"Allemande", "Néelandaise", "Anglais", "Espagnol", "Français"},
};
} // namespace

Language::Language(Context& ctx, const QLocale& locale, QWidget* parent) : QDialog(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Language"));
    setWindowTitle(QStringLiteral("Sprachauswahl - Taal selectie - Language selection"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    OKButton = new QPushButton(QStringLiteral("OK"));
    OKButton->setObjectName(QStringLiteral("OKButton"));
    CancelButton = new QPushButton(QStringLiteral("Abbrechen - Annuleren - Cancel"));
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    // Enter in the combo box must not pick a button the design never made the default.
    OKButton->setAutoDefault(false);
    CancelButton->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Combo1, 0, 0, Qt::AlignTop);
    grid->addWidget(OKButton, 0, 1);
    grid->addWidget(CancelButton, 1, 1);
    grid->setColumnMinimumWidth(0, 137);
    grid->setColumnMinimumWidth(1, 225);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(OKButton, &QPushButton::clicked, this, &Language::OKButton_Click);
    connect(CancelButton, &QPushButton::clicked, this, &Language::CancelButton_Click);
    Form_Load(locale);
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
    ctx_.texts.meldung =
        QStringLiteral("Programm wird beendet !\r\n\r\nProgramma sluit !\r\n\r\nProgram will be closed !");
    ctx_.ui.message(ctx_.texts.meldung);
    done(QDialog::Rejected);
    endProgramNow();
}

void zeige_sprachauswahl(Context& ctx, QWidget* parent)
{
    Language window(ctx, userLocale(), parent);
    ctx.ui.showModal(window);
}
