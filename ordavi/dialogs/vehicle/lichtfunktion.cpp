/*
 * Builds three columns of check boxes under a ColumnHeading: CV24 in the first, CV60 in the second
 * and CV61 in the third. load fills the captions from numbered texts and the checks from
 * loadLightBoxes. Saving collects the boxes into a LightBoxes, hands it to saveLightBoxes and
 * closes with accept. CV60 and CV61 use array indices 1 to 3, which map to elements 0 to 2 of
 * LightBoxes.
 */
#include "dialogs/vehicle/lichtfunktion.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "dialogs/vehicle/column_heading.h"
#include "dialogs/vehicle/light_coupling.h"
#include "link/write_series.h"
#include "platform/close_guard.h"
#include "platform/window_keys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names the box "<array>_<index>", for example "CV60_1".
QCheckBox* box(const char* array, int index, const QString& caption)
{
    auto* check = new QCheckBox(caption);
    check->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index));
    return check;
}

} // namespace

Lichtfunktion::Lichtfunktion(Context& ctx, MainControls& haupt, QWidget* parent)
    : QDialog(parent), ctx_(ctx), haupt_(haupt)
{
    setObjectName(QStringLiteral("Lichtfunktion"));
    setWindowTitle(QStringLiteral("Lichtfunktionen CV24, CV60 + CV61"));
    buildLayout();
    load();
    setWindowKeys(*this, {Command2, Command1});
    // Its save writes a series: the window stays until the series is over.
    keepOpenWhile(*this, [this] { return linkInUse(ctx_); });
}

void Lichtfunktion::buildLayout()
{
    static const char* const cv24Captions[] = {"Licht 1",     "Licht 2",       "Licht 3",
                                               "Licht 4",     "Blinker links", "Blinker rechts",
                                               "Warnblinker", "Blaulicht",     "Frontblitzer"};
    static const char* const cv60Captions[] = {"Koppeln Licht 1 und Licht 2",
                                               "Koppeln Licht 1, Licht 3 und Licht 4",
                                               "Koppeln Licht 1, Licht 2, Licht 3 und Licht 4"};
    static const char* const cv61Captions[] = {"Licht 2 schaltet mit +", "Licht 3 und 4 schalten mit +",
                                               "Licht 2, Licht 3 und 4 schalten mit +"};
    // Row 0 takes the heading's three labels, one over each column.
    Label1 = new ColumnHeading(QStringLiteral("Label1"), 3, this);
    auto* columns = new QGridLayout;
    columns->setHorizontalSpacing(24);
    for (int c = 0; c < 3; ++c)
        columns->addWidget(Label1->column(c), 0, c);
    // CV24's nine boxes fill rows 1 to 9 of the first column.
    for (int i = 0; i < 9; ++i) {
        CV24[i] = box("CV24", i, QString::fromUtf8(cv24Captions[i]));
        columns->addWidget(CV24[i], i + 1, 0);
    }
    // Added column by column, so that the keyboard goes down one CV's column before the next.
    for (int i = 1; i <= 3; ++i) {
        // CV60 setting i sits in row i, beside CV24 box i - 1.
        CV60[i] = box("CV60", i, QString::fromUtf8(cv60Captions[i - 1]));
        columns->addWidget(CV60[i], i, 1);
    }
    for (int i = 1; i <= 3; ++i) {
        CV61[i] = box("CV61", i, QString::fromUtf8(cv61Captions[i - 1]));
        columns->addWidget(CV61[i], i, 2);
    }
    // Row 10 takes any extra height, so the boxes stay at the top when the window grows.
    columns->setRowStretch(10, 1);

    // Here Command1 is cancel and Command2 is save, the reverse of the address window.
    Command1 = new QPushButton(QStringLiteral("Abbrechen"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Übernehmen und Speichern"));
    Command2->setObjectName(QStringLiteral("Command2"));
    connect(Command1, &QPushButton::clicked, this, &Lichtfunktion::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Lichtfunktion::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);

    auto* column = new QVBoxLayout(this);
    column->addLayout(columns);
    column->addLayout(buttons);
}

void Lichtfunktion::load()
{
    // Texts 433 to 441 caption CV24, 442 to 444 caption CV60 and 445 to 447 caption CV61. For
    // example, i = 1 gives 442 and 445.
    setWindowTitle(captionText(ctx_, 431));
    Label1->setText(captionText(ctx_, 432));
    for (int i = 0; i < 9; ++i)
        CV24[i]->setText(captionText(ctx_, 433 + i));
    for (int i = 1; i <= 3; ++i) {
        CV60[i]->setText(captionText(ctx_, 441 + i));
        CV61[i]->setText(captionText(ctx_, 444 + i));
    }
    Command1->setText(captionText(ctx_, 448));
    Command2->setText(captionText(ctx_, 449));

    // Box i of CV60 or CV61 takes element i - 1.
    const LightBoxes boxes = loadLightBoxes(ctx_);
    for (int i = 0; i < 9; ++i)
        CV24[i]->setChecked(boxes.cv24[i]);
    for (int i = 1; i <= 3; ++i) {
        CV60[i]->setChecked(boxes.cv60[i - 1]);
        CV61[i]->setChecked(boxes.cv61[i - 1]);
    }
}

void Lichtfunktion::Command1_Click()
{
    reject();
}

void Lichtfunktion::Command2_Click()
{
    LightBoxes boxes;
    for (int i = 0; i < 9; ++i)
        boxes.cv24[i] = CV24[i]->isChecked();
    for (int i = 1; i <= 3; ++i) {
        boxes.cv60[i - 1] = CV60[i]->isChecked();
        boxes.cv61[i - 1] = CV61[i]->isChecked();
    }
    // Neither button comes back on, because the window closes when the save returns.
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    saveLightBoxes(ctx_, haupt_, boxes);
    // The window closes even when a write failed; saveLightBoxes has already named the CVs not
    // written.
    accept();
}
