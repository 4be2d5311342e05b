/*
 * Shows a help text from the program folder next to a picture, read-only, in a fixed-width font
 * and without wrapping. When the file cannot be read, messages 1 and 2 frame its name and the text
 * stays empty.
 */
#include "help/help_gattung01.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>

namespace {
const QString classHelpFile = QStringLiteral("Hilfe_Gattung01.txt");
}

Help_Gattung01::Help_Gattung01(Context& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Help_Gattung01"));
    setWindowTitle(captionText(ctx, 357));
    Picture1 = new QLabel;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(QPixmap(QStringLiteral(":/help/gattung.png")));
    Picture1->setAlignment(Qt::AlignTop);
    Text1 = new QPlainTextEdit;
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // The text lines up its tables with blanks.
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* row = new QHBoxLayout(this);
    row->addWidget(Picture1);
    row->addWidget(Text1, 1);
    resize(980, 560);

    const auto lines = readTextLines(programFile(classHelpFile));
    if (!lines) {
        showMessage(ctx, messageText(ctx, 1) + QStringLiteral(" ") + classHelpFile + QStringLiteral(" ") +
                             messageText(ctx, 2));
        // The window still opens, but without text.
        return;
    }
    QString text;
    // Each line ends in "\n", the last one too, so two lines "a" and "b" give "a\nb\n".
    for (const QString& line : *lines)
        text += line + QLatin1Char('\n');
    Text1->setPlainText(text);
}
