/*
 * Maps the decoder's table firmware and option byte to the name of the speed editor window.
 */
#include "dialogs/driving/editor_choice.h"

#include "app/context.h"
#include "formats/number_text.h"

QString speedEditorWindow(const Context& ctx)
{
    const int firmware = tableFirmware(ctx);
    const QString steps = QStringLiteral("Fahrstufen");
    const QString chooser = QStringLiteral("Fahr_Tabellen");
    if (firmware <= 3) {
        if (ctx.decoder.byte80_option == 0)
            return steps;
        // Bit 5 of CV22 picks the chooser: "32" gives 32 & 32 = 32, which opens the chooser, while
        // "0" opens the step editor.
        return (leadingInt(ctx.editor.cv_tabelle(22, 2)) & 32) != 0 ? chooser : steps;
    }
    if (firmware == 4)
        return QStringLiteral("FahrstufenF5");
    if (firmware == 5)
        return chooser;
    return firmware <= 7 ? steps : QString();
}
