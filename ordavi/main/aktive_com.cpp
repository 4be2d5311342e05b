#include "main/aktive_com.h"

#include "app/context.h"
#include "app/main_controls.h"
#include "app/texts_by_number.h"
#include "main/hauptform.h"
#include "platform/serial_port.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString spaced(const Context& ctx, int caption)
{
    return QStringLiteral(" ") + captionText(ctx, caption);
}

// "COM 3 verfügbar" (the word in the user's language): the port number stands at the fifth
// character (and the sixth from port 10 on); the device follows, so the user recognises the adapter.
QString portLine(int port, const QString& ending, const QString& device)
{
    return QStringLiteral("COM %1 %2  %3").arg(port).arg(ending, device);
}
} // namespace

Aktive_COM::Aktive_COM(Context& ctx, Hauptform& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Aktive_COM"));
    setSizeGripEnabled(true);
    setWindowTitle(spaced(ctx, 2));
    Command1 = new QPushButton(spaced(ctx, 3));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(spaced(ctx, 4));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(spaced(ctx, 5));
    Command3->setObjectName(QStringLiteral("Command3"));
    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(420, 220);
    connect(Command1, &QPushButton::clicked, this, &Aktive_COM::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Aktive_COM::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Aktive_COM::Command3_Click);
    connect(List1, &QListWidget::itemClicked, this, &Aktive_COM::List1_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch(1);
    buttons->addWidget(Command2);
    auto* column = new QVBoxLayout(this);
    column->addWidget(List1, 1);
    column->addLayout(buttons);
    // The close box acts as "Schließen", and so does Escape.
    setWindowKeys(*this, {nullptr, Command2});

    MainControls& main = haupt.controls();
    main.setCaption(MainControl::Programm_Kennung, QString());
    main.setVisible(MainControl::Programm_Kennung, false);
    main.setCaption(MainControl::CV_Zeile, QString());
    main.setVisible(MainControl::CV_Zeile, false);
}

bool Aktive_COM::canOpen(int port, const QString& device) const
{
    // The port the program holds open is not tried: it refuses every other open, and the list
    // names it as the program's own.
    if (port == ctx_.link.com_nummer && ctx_.link.MSComm1.isOpen())
        return false;
    SerialPort trial;
    trial.setDevice(device);
    if (!trial.open())
        return false;
    trial.close();
    return true;
}

void Aktive_COM::Command1_Click()
{
    const QString available = messageText(ctx_, 850);
    const QStringList devices = haupt_.portDevices();
    const int ports = std::min(int(devices.size()), Hauptform::highestPort);
    for (int port = 1; port <= ports; ++port) {
        const QString device = devices[port - 1];
        if (canOpen(port, device)) {
            List1->addItem(portLine(port, available, device));
        } else if (port == ctx_.link.com_nummer) {
            // The program's own port: held since a decoder was read through it.
            List1->addItem(
                portLine(port, ctx_.editor.decoder_gelesen ? QStringLiteral("Trellis") : available, device));
        }
    }
}

void Aktive_COM::Command2_Click()
{
    reject();
}

void Aktive_COM::List1_Click()
{
    const QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    const QString line = item->text();
    const bool twoDigits = line.size() > 5 && line[5] != QLatin1Char(' ');
    Selected_COM = line.mid(4, twoDigits ? 2 : 1).toInt();
}

void Aktive_COM::Command3_Click()
{
    if (Selected_COM < 1 || Selected_COM > int(haupt_.portDevices().size())) {
        ctx_.texts.meldung = messageText(ctx_, 244);
        ctx_.ui.message(ctx_.texts.meldung);
        return;
    }
    haupt_.selectComIndex(Selected_COM - 1);
    if (ctx_.link.MSComm1.isOpen())
        ctx_.link.MSComm1.close();
    haupt_.controls().clearList();
    accept();
}
