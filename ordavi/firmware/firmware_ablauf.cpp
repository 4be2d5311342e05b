/*
 * Builds an application-modal window titled by message 966. It shows a progress bar from 0 to
 * steps above the instruction texts in bold red, and setProgress moves the bar.
 */
#include "firmware/firmware_ablauf.h"

#include "app/context.h"
#include "app/texts_by_number.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Firmware_Ablauf::Firmware_Ablauf(Context& ctx, int steps, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Firmware_Ablauf"));
    setWindowTitle(messageText(ctx, 966));
    setWindowModality(Qt::ApplicationModal);

    // crLf holds a single line feed, on which the label breaks its text.
    const QString crLf = QStringLiteral("\n");
    Text1 = new QLabel(messageText(ctx, 308) + crLf + crLf + messageText(ctx, 309) + crLf +
                       messageText(ctx, 310) + crLf + messageText(ctx, 311) + crLf + messageText(ctx, 324));
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setWordWrap(true);
    Text1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    // With steps 0 the range is 0 to 0, which a QProgressBar shows as a busy indicator.
    ProgressBar1->setRange(0, steps);
    ProgressBar1->setValue(0);

    auto* column = new QVBoxLayout(this);
    column->addWidget(ProgressBar1);
    column->addWidget(Text1);
    setMinimumWidth(420);
}

void Firmware_Ablauf::setProgress(int done)
{
    ProgressBar1->setValue(done);
}
