/*
 * Builds the viewer's window around one ByteMonitor and one LineListModel. The chooser sets the
 * monitor's port, the start/stop button presses it, and the clear button empties the model. Lines
 * from the monitor go straight into the model, its listening state sets the button's caption, and
 * a failed connection beeps.
 */
#include "form1.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

Form1::Form1(const QStringList& devices, const QString& preselected, const ViewerTexts& texts,
             QWidget* parent)
    : QWidget(parent), Label1(new QLabel(texts.portLabel)), Combo1(new QComboBox),
      Command1(new QPushButton(texts.start)), Command2(new QPushButton(texts.clearList)),
      List1(new QListView), texts_(texts)
{
    // The product's name, the same in every language.
    setWindowTitle(QStringLiteral("Trellis Monitor"));
    monitor_.setTexts(texts);

    Combo1->addItems(devices);
    // A preselected device is kept even when it is not listed; for example, the devices
    // {/dev/ttyUSB0} with a pty path preselected give two entries, with the pty first.
    if (!preselected.isEmpty() && !devices.contains(preselected))
        Combo1->insertItem(0, preselected);
    // Without a preselection the first entry is chosen; otherwise findText finds the preselected
    // device, which the list now always holds.
    Combo1->setCurrentIndex(preselected.isEmpty() ? 0 : Combo1->findText(preselected));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The port is set at once, so a press without touching the chooser uses the device that is
    // shown.
    monitor_.setPort(Combo1->currentText());
    // A machine that lists no serial device may still have one under another name: its path is
    // typed into the chooser.
    if (Combo1->count() == 0) {
        Combo1->setEditable(true);
        Combo1->setMinimumContentsLength(16);
        // Each change of the typed text sets the port, so a press uses the path exactly as it is
        // typed.
        connect(Combo1, &QComboBox::editTextChanged, this,
                [this](const QString& text) { monitor_.setPort(text); });
    }

    List1->setModel(&lines_);
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* controls = new QHBoxLayout;
    controls->addWidget(Label1);
    controls->addWidget(Combo1);
    controls->addStretch();
    controls->addWidget(Command1);
    controls->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(List1);
    resize(460, 420);

    // activated fires only on a user's choice, not on setCurrentIndex.
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(&monitor_, &ByteMonitor::linesAdded, &lines_, &LineListModel::append);
    connect(&monitor_, &ByteMonitor::listeningChanged, this,
            [this](bool listening) { Command1->setText(listening ? texts_.stop : texts_.start); });
    connect(&monitor_, &ByteMonitor::connectionFailed, this, [] { QApplication::beep(); });
}

void Form1::Combo1_Click()
{
    monitor_.setPort(Combo1->currentText());
}

void Form1::Command1_Click()
{
    monitor_.startStop();
}

void Form1::Command2_Click()
{
    lines_.clear();
}
