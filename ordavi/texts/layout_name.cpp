/*
 * Finds which memory layout message a name matches. It looks first in the loaded texts, then in
 * each language's _var.txt file in the program folder.
 */
#include "texts/layout_name.h"

#include "app/texts_by_number.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "texts/language_files.h"

namespace {

// Checked in this order, so 299 is returned when both match.
constexpr int kLayouts[] = {299, 298};
constexpr int kLanguages = 5;

} // namespace

int layoutNamed(const Context& ctx, const QString& name)
{
    if (name.isEmpty())
        return 0;
    for (const int layout : kLayouts) {
        if (name == messageText(ctx, layout))
            return layout;
    }
    for (int language = 1; language <= kLanguages; ++language) {
        const auto lines = readTextLines(
            findFileNoCase(programFolder(), languageFilePrefix(language) + QStringLiteral("_var.txt")));
        if (!lines)
            continue;
        for (const int layout : kLayouts) {
            // A file with too few lines is passed over. Lines count from 1, so message 299 is the
            // line at index 298.
            if (layout <= lines->size() && name == messageOfEntry(lines->at(layout - 1)))
                return layout;
        }
    }
    return 0;
}
