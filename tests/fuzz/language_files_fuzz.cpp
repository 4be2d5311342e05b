// The language files: one input is read as all three files of a language, then every reader of
// the tables takes its texts by number, and a decoder lists an image with them.
#include "app/texts_by_number.h"
#include "image/dispatch.h"
#include "image/main_list_view.h"
#include "main/main_list.h"
#include "tests/fuzz/fuzz_support.h"
#include "texts/language_files.h"
#include "texts/menu_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    for (const char* table : {"_var.txt", "_mnu.txt", "_cap.txt"})
        writeScratchFile(QStringLiteral("Deutsch") + QLatin1String(table), bytes);

    FuzzState state;
    Context& ctx = state.ctx;
    loadLanguageFiles(ctx, QStringLiteral("Deutsch"), scratchFolder());
    for (int n = -1; n <= 1001; ++n) {
        messageText(ctx, n);
        captionText(ctx, n);
        menuText(ctx, n);
    }
    for (const MenuEntry& entry : mainMenuTree())
        menuText(ctx, entry.text);

    ctx.decoder.decoder_typ = 5;
    mainListLines(ctx);
    ctx.link.empfangs_puffer = QByteArray(513, '\x01');
    MainListView view;
    dekodiere_bild(ctx, view, AkkuLink{[] {}, [](int, int) {}});
    return 0;
}
