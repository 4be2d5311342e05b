/*
 * Builds the Information window from informationRows. Each row becomes a bold label, and a CV row
 * also gets a read-only value box beside it. The grid row is the row's offset divided by 400.
 * Labels and boxes are collected in lblCV100 and txtCV100 in the order they are made. Command1
 * closes the window with accept.
 */
#include "dialogs/receiver/information.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/receiver/information_model.h"
#include "dialogs/receiver/window_support.h"
#include "platform/window_keys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kRowStep = 400;
}

bool Information::describes(const Context& ctx)
{
    return ctx.decoder.decoder_typ == 80;
}

Information::Information(const Context& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Information"));
    setWindowTitle(captionText(ctx, 384));
    auto* grid = new QGridLayout;
    grid->setColumnMinimumWidth(1, 60);
    grid->setColumnStretch(2, 1);
    QFont bold = font();
    bold.setBold(true);
    const QList<InformationRow> rows = informationRows(ctx);
    for (const InformationRow& row : rows) {
        auto* label = new QLabel(row.label);
        // The number is the list's size before the label is added, so names run from lblCV100_0
        // upward.
        label->setObjectName(QStringLiteral("lblCV100_%1").arg(lblCV100.size()));
        label->setFont(bold);
        // A hidden label still takes its grid row, so the rows after it keep their places.
        label->setVisible(row.visible);
        label->setMinimumHeight(22);
        lblCV100 << label;
        // An offset of 800 gives grid row 2.
        const int line = row.offset / kRowStep;
        if (row.hasValue) {
            auto* value = new QLineEdit(row.value);
            value->setObjectName(QStringLiteral("txtCV100_%1").arg(txtCV100.size()));
            value->setReadOnly(true);
            value->setMaximumWidth(50);
            txtCV100 << value;
            grid->addWidget(label, line, 0);
            grid->addWidget(value, line, 1);
        } else {
            // A row with text only spans all three columns, so a long caption can run over the
            // value column.
            grid->addWidget(label, line, 0, 1, 3);
        }
    }
    Command1 = new QPushButton(captionText(ctx, 609));
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addStretch();
    column->addLayout(buttons);
    // A layout that fixes the window's size overrides a minimum width of the window: the layout
    // itself must be this wide.
    column->addStrut(420 - column->contentsMargins().left() - column->contentsMargins().right());
    makeFixedToolWindow(*this);
    setWindowKeys(*this, {Command1});
}
