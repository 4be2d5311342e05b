/*
 * Builds the five-tab Multifunktion dialog. Each tab gets a frame of radio buttons at given option
 * indices, and the first two tabs also get an address edit and a label. The construction uses
 * fixed German captions, then load replaces every caption except the tab titles with texts by
 * number. No signal is connected, so the buttons and options do nothing.
 */
#include "dialogs/vehicle/multifunktion.h"

#include "app/texts_by_number.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

Multifunktion::Multifunktion(const Context& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Multifunktion"));
    setWindowTitle(QStringLiteral("Multifunktion Anschlüsse"));
    SSTab1 = new QTabWidget;
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Indices can skip. Tab 2 gets only 0 and 3, so Option[2][1] and Option[2][2] stay null, and
    // load sets only the options that exist.
    buildTab(0, {{0, "Licht 4"},
                 {1, "Servo 1 ist als Servo geschaltet"},
                 {2, "Fahrstufe von Digitaladresse 1 wird auf Servo 1 gelegt"},
                 {3, "TBS-Micro ist angeschlossen"}});
    buildTab(1, {{0, "Licht 3"},
                 {1, "Servo 2 ist als Servo geschaltet"},
                 {2, "Fahrstufe von Digitaladresse 2 wird auf Servo 2 gelegt"},
                 {3, "TBS-Micro ist angeschlossen"}});
    buildTab(2, {{0, "Fahrlichtsensor aktiv"},
                 {3, "Funktionsausgang schaltbar mit der Funktionstaste F10 einer DCC-Zentrale"}});
    buildTab(3, {{0, "Hallsensor aktiv"}, {1, "Servo"}});
    buildTab(4, {{0, "Licht 4"}, {1, "Servo"}});

    Abbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
    Speichern_all = new QPushButton(QStringLiteral("Alles speichern"));
    Speichern_all->setObjectName(QStringLiteral("Speichern_all"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Abbrechen);
    buttons->addWidget(Speichern_all);
    buttons->addStretch();
    auto* row = new QHBoxLayout(this);
    row->addWidget(SSTab1, 1);
    row->addLayout(buttons);

    load(ctx);
}

void Multifunktion::buildTab(int tab, const std::vector<std::pair<int, const char*>>& options)
{
    // The tab number counts from one and appears in object names and captions, while the arrays
    // use the tab index.
    const int number = tab + 1;
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    Frame1[tab] = new QGroupBox(QStringLiteral("Funktionen"));
    Frame1[tab]->setObjectName(QStringLiteral("Frame1_%1").arg(tab));
    // The layout makes each tab's radio buttons children of its frame, so Qt's auto-exclusivity
    // allows one checked option per tab.
    auto* choices = new QVBoxLayout(Frame1[tab]);
    for (const auto& [index, caption] : options) {
        QRadioButton* button = new QRadioButton(QString::fromUtf8(caption));
        // For example, tab 2, option 3 is named "Option3_3".
        button->setObjectName(QStringLiteral("Option%1_%2").arg(number).arg(index));
        Option[tab][index] = button;
        choices->addWidget(button);
    }
    column->addWidget(Frame1[tab]);
    // The first two outputs can be switched by a turnout address.
    if (tab < 2) {
        // The reference to the member pointer lets one assignment fill CV1112 or CV1314.
        QLineEdit*& box = tab == 0 ? CV1112 : CV1314;
        box = new QLineEdit(tab == 0 ? QStringLiteral("CV11+CV12") : QStringLiteral("CV13+CV14"));
        box->setObjectName(tab == 0 ? QStringLiteral("CV1112") : QStringLiteral("CV1314"));
        Label1[tab] = new QLabel(tab == 0 ? QStringLiteral("(Schaltbar über Weichenadresse aus CV11+CV12)")
                                          : QStringLiteral("(Schaltbar über Weichenadresse aus CV13+CV14)"));
        Label1[tab]->setObjectName(QStringLiteral("Label1_%1").arg(tab));
        auto* address = new QHBoxLayout;
        address->addWidget(box);
        address->addWidget(Label1[tab], 1);
        column->addLayout(address);
    }
    Zurueck[tab] = new QPushButton(QStringLiteral("Zurücksetzen"));
    Zurueck[tab]->setObjectName(QStringLiteral("Zurueck%1").arg(number));
    Speichern[tab] = new QPushButton(QStringLiteral("MF %1 Speichern").arg(number));
    Speichern[tab]->setObjectName(QStringLiteral("Speichern%1").arg(number));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Zurueck[tab]);
    buttons->addStretch();
    buttons->addWidget(Speichern[tab]);
    column->addStretch();
    column->addLayout(buttons);
    // load does not change this "MF n" caption.
    SSTab1->addTab(page, QStringLiteral("MF %1").arg(number));
}

void Multifunktion::load(const Context& ctx)
{
    setWindowTitle(captionText(ctx, 451));
    // All five tabs must be built before this loop, since it reads every Zurueck, Speichern and
    // Frame1 entry.
    for (int tab = 0; tab < 5; ++tab) {
        Zurueck[tab]->setText(captionText(ctx, 452));
        Speichern[tab]->setText(QStringLiteral("MF %1 ").arg(tab + 1) + captionText(ctx, 453));
        Frame1[tab]->setTitle(captionText(ctx, 454));
    }
    // Tab 0's options take the texts 455 to 458 and tab 1's take 462 to 465. The labels use 459
    // and 466, between and after these.
    for (int i = 0; i < 4; ++i) {
        Option[0][i]->setText(captionText(ctx, 455 + i));
        Option[1][i]->setText(captionText(ctx, 462 + i));
    }
    Label1[0]->setText(captionText(ctx, 459));
    Label1[1]->setText(captionText(ctx, 466));
    Abbrechen->setText(captionText(ctx, 460));
    Speichern_all->setText(captionText(ctx, 461));
    Option[2][0]->setText(captionText(ctx, 467));
    // This option's caption joins two texts with nothing between them.
    Option[2][3]->setText(captionText(ctx, 468) + captionText(ctx, 469));
    Option[3][0]->setText(captionText(ctx, 470));
    Option[3][1]->setText(captionText(ctx, 471));
    Option[4][0]->setText(captionText(ctx, 472));
    Option[4][1]->setText(captionText(ctx, 473));
}
