/*
 * Puts a word-wrapping, centred label inside a push button so the caption can break onto a second
 * line. setCaption feeds both the label and the accessible name, and the size hints keep the
 * button at least two text lines high.
 */
#include "dialogs/driving/wrapping_button.h"

#include <QHBoxLayout>
#include <QLabel>

WrappingButton::WrappingButton(QWidget* parent) : QPushButton(parent), label_(new QLabel(this))
{
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignCenter);
    // Clicks pass through the label to the button underneath.
    label_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(label_);
    setMinimumHeight(minimumSizeHint().height());
}

void WrappingButton::setCaption(const QString& caption)
{
    label_->setText(caption);
    setAccessibleName(caption);
    updateGeometry();
}

QString WrappingButton::caption() const
{
    return label_->text();
}

QSize WrappingButton::minimumSizeHint() const
{
    // Room for two lines of the caption.
    return {48, 2 * fontMetrics().lineSpacing() + 12};
}

bool WrappingButton::hasHeightForWidth() const
{
    return false;
}

QSize WrappingButton::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(caption()) + 24, minimumSizeHint().height()};
}
