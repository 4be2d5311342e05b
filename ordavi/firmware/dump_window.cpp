/*
 * Builds a dump window over its own QByteArray of a memory block, listed by dumpLines from address
 * 0 for EEPROM or from kRamFirstAddress for RAM. Its buttons export the same bytes through
 * exportIntelHex, either into the program's EEPROM or RAM folder or into the ATMEL folder. Only
 * the EEPROM kind passes a callback that puts the chosen file's name in the caption. zeige_eeprom
 * and zeige_ram choose the bytes and show the window modally through ctx.ui.
 */
#include "firmware/dump_window.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "firmware/hex_export.h"
#include "firmware/memory_dump.h"
#include "platform/ui.h"
#include "platform/window_keys.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

DumpWindow::DumpWindow(Context& ctx, Kind kind, const QByteArray& bytes, QWidget* parent)
    : QDialog(parent), ctx_(ctx), kind_(kind), bytes_(bytes),
      firstAddress_(kind == Kind::Eeprom ? 0 : kRamFirstAddress)
{
    const bool eeprom = kind == Kind::Eeprom;
    setObjectName(eeprom ? QStringLiteral("EEPROM") : QStringLiteral("RAM"));
    setWindowTitle(captionText(ctx_, eeprom ? 983 : 984));

    List1 = new QListWidget;
    List1->setObjectName(QStringLiteral("List1"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(9.75);
    List1->setFont(fixed);
    List1->addItems(dumpLines(bytes_, firstAddress_));
    // Wide enough for 34 characters of the fixed font, more than the 30 of a full dump line, and
    // 24 lines tall.
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('0'))));
    List1->setMinimumHeight(List1->fontMetrics().lineSpacing() * 24);

    const QString folder = eeprom ? QStringLiteral("EEPROM") : QStringLiteral("RAM");
    Command1 = new QPushButton(captionText(ctx_, 985) + QLatin1Char(' ') + folder);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx_, 827));
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(captionText(ctx_, 986));
    Command3->setObjectName(QStringLiteral("Command3"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* row = new QHBoxLayout(this);
    row->addWidget(List1, 1);
    row->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, &DumpWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DumpWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &DumpWindow::Command3_Click);
    setWindowKeys(*this, {Command1, Command2});
}

void DumpWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Command1->setFocus();
}

void DumpWindow::Command1_Click()
{
    save(ExportTarget::ProgramSubfolder);
}

void DumpWindow::Command2_Click()
{
    close();
}

void DumpWindow::Command3_Click()
{
    save(ExportTarget::AtmelFolder);
}

void DumpWindow::save(ExportTarget target)
{
    // The caption names the file chosen from the overwrite question on, but never one that could
    // not be written: it then names what it named before.
    const QString before = windowTitle();
    // An empty path, which the export passes when nothing was written, restores the caption held
    // before this save; any other path shows as " [ name ]" built by displayName.
    const auto nameInCaption = [this, before](const QString& path) {
        setWindowTitle(path.isEmpty() ? before
                                      : QStringLiteral(" [ ") + displayName(path) + QStringLiteral(" ]"));
    };
    const bool eeprom = kind_ == Kind::Eeprom;
    exportIntelHex(ctx_, bytes_, firstAddress_, eeprom ? QStringLiteral("EEPROM") : QStringLiteral("RAM"),
                   target, eeprom ? std::function<void(const QString&)>(nameInCaption) : nullptr);
    // This runs after every EEPROM export, a cancelled one included, and selects the last dump
    // line.
    if (eeprom && List1->count() > 0)
        List1->setCurrentRow(List1->count() - 1);
}

void zeige_eeprom(Context& ctx, QWidget* parent)
{
    const QByteArray image = heldImage(ctx);
    // heldImage is empty when no read image of a usable size is held: a copy of 600 bytes shows
    // 512, but one of 601 shows none.
    if (image.isEmpty()) {
        showMessageNumber(ctx, 282);
        return;
    }
    DumpWindow window(ctx, DumpWindow::Kind::Eeprom, image, parent);
    ctx.ui.showModal(window);
}

void zeige_ram(Context& ctx, QWidget* parent)
{
    // At most kRamViewBytes of the reply are shown; a shorter reply, such as after a time-out, is
    // shown as far as it came.
    DumpWindow window(ctx, DumpWindow::Kind::Ram, ctx.link.ram_puffer.left(kRamViewBytes), parent);
    ctx.ui.showModal(window);
}
