#include "main/explanation_box.h"

#include "formats/explanation_file.h"

QString explanationBoxText(const ExplanationTable& table, int cv)
{
    const QString crLf = QStringLiteral("\r\n");
    QString text = table(cv, 1) + crLf + crLf + table(cv, 2) + crLf;
    for (int line = 3; line <= kMaxExplanationLines && !table(cv, line).isEmpty(); ++line)
        text += table(cv, line) + crLf;
    return text;
}
