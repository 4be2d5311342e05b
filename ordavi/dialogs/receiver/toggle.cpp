/*
 * Builds a small set-up window with two radio options, a read-only explanation and two buttons,
 * and ticks the option that toggleOption derives from CV100's current value. Saving turns the
 * ticked option into toggleWrites' series, with 0 when neither is ticked. The writes run with the
 * closing message kept quiet, then the link reads everything while the window is still held, and
 * only then does the window accept. The cancel button goes through reject, so it hands back an
 * empty result, not "cancelled".
 */
#include "dialogs/receiver/toggle.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/toggle_model.h"
#include "dialogs/receiver/window_support.h"
#include "platform/window_keys.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Toggle::Toggle(Context& ctx, ReceiverLink link, QWidget* parent) : SetUpWindow(ctx, std::move(link), parent)
{
    setObjectName(QStringLiteral("Toggle"));
    const auto cap = [this](int n) { return captionText(ctx_, n); };
    auto* column = new QVBoxLayout(this);
    for (int index = 1; index <= 2; ++index) {
        Option1[index] = new QRadioButton(cap(585 + index));
        Option1[index]->setObjectName(QStringLiteral("Option1_%1").arg(index));
        column->addWidget(Option1[index]);
    }
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    QString text;
    for (int n = 588; n <= 594; ++n)
        text += cap(n);
    Text1->setPlainText(text);
    Text1->setReadOnly(true);
    Text1->setMinimumWidth(440);
    // Five text lines high plus 16 pixels, so the joined captions 588 to 594 scroll instead of
    // growing the window.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 5 + 16);
    column->addWidget(Text1);
    Command1 = new QPushButton(cap(584));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(cap(585));
    Command2->setObjectName(QStringLiteral("Command2"));
    auto* buttons = endsRow(Command2, Command1);
    column->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, &Toggle::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Toggle::Command2_Click);
    setWindowTitle(cap(582) + cap(583));
    makeFixedToolWindow(*this);

    const int option = toggleOption(currentValue(ctx_, 100));
    for (int index = 1; index <= 2; ++index)
        setChecked(Option1[index], index == option);
    setWindowKeys(*this, {Command1, Command2});
}

void Toggle::Command1_Click()
{
    if (writing_)
        return;
    const int option = Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 0;
    holdWhile([this, option] {
        {
            QuietSeries quiet(ctx_, QuietSeries::Flag::OhneMeldung);
            writeSeries(link_, toggleWrites(option));
        }
        link_.readAll();
    });
    accept();
}

void Toggle::Command2_Click()
{
    reject();
}
