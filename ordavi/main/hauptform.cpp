#include "main/hauptform.h"

#include "app/context.h"
#include "texts/main_menu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QVBoxLayout>

Hauptform::Hauptform(Context& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QStringLiteral("Ordavi"));
    resize(1024, 720);

    menuBar()->setObjectName(QStringLiteral("menuBar"));
    installMainMenu(ctx_, *this);

    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(320);

    auto* splitter = new QSplitter;
    splitter->addWidget(List1);
    splitter->addWidget(buildEditor());
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
}

QWidget* Hauptform::buildEditor()
{
    auto* editor = new QWidget;
    auto* form = new QFormLayout;

    CV_Nummer = new QComboBox;
    CV_Nummer->setObjectName(QStringLiteral("CV_Nummer"));
    CV_Wert = new QLineEdit;
    CV_Wert->setObjectName(QStringLiteral("CV_Wert"));
    Fabrik_Wert = new QLineEdit;
    Fabrik_Wert->setReadOnly(true);
    Bezeichnung = new QLineEdit;
    Bezeichnung->setReadOnly(true);
    Grenzwert = new QLineEdit;
    Grenzwert->setReadOnly(true);
    Erklaerung = new QTextEdit;
    Erklaerung->setReadOnly(true);
    COM = new QComboBox;
    COM->setObjectName(QStringLiteral("COM"));

    form->addRow(QStringLiteral("CV"), CV_Nummer);
    form->addRow(new QLabel, CV_Wert);
    form->addRow(new QLabel, Fabrik_Wert);
    form->addRow(new QLabel, Bezeichnung);
    form->addRow(new QLabel, Grenzwert);
    form->addRow(new QLabel, COM);

    Start = new QPushButton;
    Start->setObjectName(QStringLiteral("Start"));
    Alle_speichern = new QPushButton;
    Alle_speichern->setObjectName(QStringLiteral("Alle_speichern"));
    Einzelne_speichern = new QPushButton;
    Einzelne_speichern->setObjectName(QStringLiteral("Einzelne_speichern"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Start);
    buttons->addWidget(Einzelne_speichern);
    buttons->addWidget(Alle_speichern);

    auto* column = new QVBoxLayout(editor);
    column->addLayout(form);
    column->addWidget(Erklaerung, 1);
    column->addLayout(buttons);
    return editor;
}
