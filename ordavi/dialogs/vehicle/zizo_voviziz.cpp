/*
 * Builds the lane control window from caption texts 955 to 962: a checkbox and four exclusive
 * radio buttons, filled from loadLaneControl. A LaneForm carries the checkbox as on, and the lane
 * as 0 for none or 1 to 4 for Option1[0] to Option1[3]. The save button gathers that form back
 * from the widgets, disables both buttons and passes the form with the readAll callback to
 * saveLaneControl before accepting.
 */
#include "dialogs/vehicle/zizo_voviziz.h"

#include "app/texts_by_number.h"
#include "dialogs/vehicle/lane_control.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/title_width.h"
#include "platform/window_keys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ZizoVoviziz::ZizoVoviziz(Context& ctx, MainControls& haupt, std::function<void()> readAll, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt), readAll_(std::move(readAll))
{
    setObjectName(QStringLiteral("ZizoVoviziz"));
    keepTitleWhole(*this);
    setWindowTitle(captionText(ctx_, 955));
    Check1 = new QCheckBox(captionText(ctx_, 956));
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(Check1);
    auto* group = new QButtonGroup(this);
    // Left, middle, right and extra lane.
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new QRadioButton(captionText(ctx_, 957 + i));
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        group->addButton(Option1[i], i);
        column->addWidget(Option1[i]);
    }
    Command1 = new QPushButton(captionText(ctx_, 961));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(captionText(ctx_, 962));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &ZizoVoviziz::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ZizoVoviziz::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    column->addLayout(buttons);

    const LaneForm form = loadLaneControl(ctx_);
    Check1->setChecked(form.on);
    // Lane 0 leaves all four buttons unchecked; lane 3, for example, checks Option1[2], the right
    // lane.
    if (form.lane != 0)
        Option1[form.lane - 1]->setChecked(true);
    setWindowKeys(*this, {Command1, Command2});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

void ZizoVoviziz::Command1_Click()
{
    // The group makes the buttons exclusive, so at most one matches, and lane stays 0 when none is
    // checked.
    LaneForm form{Check1->isChecked(), 0};
    for (int i = 0; i < 4; ++i) {
        if (Option1[i]->isChecked())
            form.lane = i + 1;
    }
    // Both buttons are disabled before the save, so no further click reaches this window while
    // keepOpenWhile holds it open during the write series.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    saveLaneControl(ctx_, haupt_, form, readAll_);
    accept();
}

void ZizoVoviziz::Command2_Click()
{
    reject();
}
