/*
 * Builds a frameless splash that shows a picture, the title, a platform caption and the version
 * inside a boxed frame. It closes on a typed character or a press on the bare frame, and it
 * deletes itself once closed. showSplash brings a visible splash forward instead of opening
 * another, and centres a new one on its screen.
 */
#include "help/frm_splash.h"

#include "app/context.h"
#include "app/program_version.h"
#include "app/texts_by_number.h"
#include "platform/window_keys.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

QFont arialBold(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace

frmSplash::frmSplash(Context& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    // No title, no window buttons: the frame inside is the window's border.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Closing frees the window later, so a pointer to it must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QFrame;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    imgLogo = new QLabel;
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/help/splash.jpg")));
    lblProductName = new QLabel(programTitle());
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblProductName->setFont(arialBold(24));
    lblPlatform = new QLabel(captionText(ctx, 356));
    lblPlatform->setObjectName(QStringLiteral("lblPlatform"));
    lblPlatform->setFont(arialBold(15.75));
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion = new QLabel(versionLine(ctx));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setFont(arialBold(12));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Clicks on the labels and the picture do nothing; only the bare frame closes the splash.
    for (QLabel* label : {imgLogo, lblProductName, lblPlatform, lblVersion})
        label->setAttribute(Qt::WA_NoMousePropagation);
    // Presses on the frame reach eventFilter; the labels above stop their own presses from
    // reaching the frame.
    Frame1->installEventFilter(this);

    auto* inside = new QGridLayout(Frame1);
    inside->setContentsMargins(16, 24, 24, 16);
    inside->addWidget(lblProductName, 0, 0, Qt::AlignLeft);
    inside->addWidget(imgLogo, 1, 0, 3, 1, Qt::AlignLeft | Qt::AlignBottom);
    // Row 1's stretch pushes the platform and version lines down beside the foot of the picture.
    inside->setRowStretch(1, 1);
    inside->addWidget(lblPlatform, 2, 1, Qt::AlignRight);
    inside->addWidget(lblVersion, 3, 1, Qt::AlignRight | Qt::AlignTop);
    inside->setColumnStretch(1, 1);
    auto* outside = new QVBoxLayout(this);
    outside->setContentsMargins(10, 4, 10, 4);
    outside->addWidget(Frame1);
    // The splash is never smaller than 492 by 283, and larger when its contents need more room.
    setFixedSize(sizeHint().expandedTo(QSize(492, 283)));
    setWindowKeys(*this);
}

void frmSplash::keyPressEvent(QKeyEvent* event)
{
    // Keys that type a character close the splash; arrows and function keys type none.
    if (!event->text().isEmpty())
        close();
    else
        QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Frame1 && event->type() == QEvent::MouseButtonPress) {
        close();
        // The press is consumed, so the frame does nothing else with it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

frmSplash* showSplash(Context& ctx, QWidget* parent)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* open = qobject_cast<frmSplash*>(window);
        // Hidden splashes, closed but not yet deleted, are skipped.
        if (open && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* splash = new frmSplash(ctx, parent);
    // Centres the splash by the offset between the two centres: a 492 by 283 splash starts about
    // 246 and 141 pixels up and to the left of the screen's centre.
    if (const QScreen* screen = splash->screen())
        splash->move(screen->availableGeometry().center() - splash->rect().center());
    splash->show();
    splash->activateWindow();
    return splash;
}
