/*
 * Builds the about dialog from numbered captions and the program title, with the labels stacked
 * above a right-aligned row of two buttons. OK accepts the dialog; the other button runs the start
 * callable and shows message 237 when the callable returns false.
 */
#include "help/frm_about.h"

#include "app/context.h"
#include "app/program_version.h"
#include "app/texts_by_number.h"
#include "platform/system_info.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Without a callable, a lambda starts the system tool with the context's settings; the lambda
// refers to ctx, so the context must outlive the dialog.
frmAbout::frmAbout(Context& ctx, QWidget* parent, std::function<bool()> startTool)
    : QDialog(parent), ctx_(ctx),
      startTool_(startTool ? std::move(startTool)
                           : std::function<bool()>([&ctx] { return startSystemInfo(ctx.settings); }))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(captionText(ctx, 277) + QStringLiteral(" ") + programTitle());
    lblTitle = new QLabel(captionText(ctx, 278) + QStringLiteral(" ") + programTitle());
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont big = lblTitle->font();
    // Half again the label's default size, e.g. 8 pt becomes 12 pt.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblTitle->setFont(big);
    lblVersion = new QLabel(versionLine(ctx));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(captionText(ctx, 280));
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    cmdOK = new QPushButton(captionText(ctx, 281));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(captionText(ctx, 282));
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // OK stays the Enter button even while the focus is on this one.
    cmdSysInfo->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lblTitle);
    column->addWidget(lblVersion);
    column->addSpacing(12);
    column->addWidget(lblDescription);
    column->addStretch();
    column->addLayout(buttons);
    resize(420, 220);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // Tests pass their own callable to steer this result without starting a real tool.
    if (!startTool_())
        showMessageNumber(ctx_, 237);
}
