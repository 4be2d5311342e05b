#include "texts/language_menu.h"

#include "app/context.h"
#include "app/decoder_version.h"
#include "app/settings_report.h"
#include "app/texts_by_number.h"
#include "platform/settings_store.h"
#include "texts/language_loaders.h"
#include "texts/main_menu.h"
#include "texts/main_title.h"
#include "texts/text_translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <array>
#include <vector>

namespace {
constexpr int kLanguages = 5;

// Captions that the program's own steps put on the main window in place of the language's: the
// read names the device it read in two menus, and a speed-step editor makes the single write
// button write its table. They tell what the window holds, so a change of language words the same
// caption anew where the load would put back its own.
struct KeptCaption
{
    const char* control;
    std::array<int, 2> captions;
};
constexpr KeptCaption kKeptCaptions[] = {
    {"mnu_reset", {891, 896}},
    {"mnu_FzCVdrucken", {892, 897}},
    {"Einzelne_speichern", {248, 249}},
};

QString captionOf(const QObject& form, const char* control)
{
    const QString name = QLatin1String(control);
    if (QAction* entry = menuEntry(form, name))
        return menuCaption(*entry);
    if (auto* button = form.findChild<QAbstractButton*>(name))
        return button->text();
    return {};
}

void setCaptionOf(QObject& form, const char* control, const QString& caption)
{
    const QString name = QLatin1String(control);
    if (QAction* entry = menuEntry(form, name))
        setMenuCaption(*entry, caption);
    else if (auto* button = form.findChild<QAbstractButton*>(name))
        button->setText(caption);
}

// The caption of each kept control that shows one of its captions of the language still loaded.
std::vector<std::pair<const char*, int>> keptCaptions(const QObject& form, const CaptionTable& captions)
{
    std::vector<std::pair<const char*, int>> kept;
    for (const KeptCaption& k : kKeptCaptions) {
        const QString shown = captionOf(form, k.control);
        for (const int n : k.captions) {
            if (!shown.isEmpty() && shown == captionOfEntry(captions[n])) {
                kept.emplace_back(k.control, n);
                break;
            }
        }
    }
    return kept;
}

void clearText(QObject& form, const QString& name)
{
    QWidget* box = form.findChild<QWidget*>(name);
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->clear();
    else if (auto* text = qobject_cast<QTextEdit*>(box))
        text->clear();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->clear();
}
QAction* languageItem(QObject& form, int sprach_index)
{
    return form.findChild<QAction*>(languageMenuEntryName(sprach_index));
}
} // namespace

QString languageMenuEntryName(int sprach_index)
{
    static const char* const names[kLanguages] = {"mnu_german", "mnu_dutch", "mnu_english", "mnu_spanisch",
                                                  "mnu_franz"};
    if (sprach_index < 1 || sprach_index > kLanguages)
        return {};
    return QString::fromLatin1(names[sprach_index - 1]);
}

void setze_sprach_haken(QObject& form, int sprach_index)
{
    for (int n = 1; n <= kLanguages; ++n) {
        if (QAction* item = languageItem(form, n))
            item->setChecked(n == sprach_index);
    }
}

void waehle_sprache(Context& ctx, QMainWindow& form, int sprach_index,
                    const std::function<void()>& languageChanged)
{
    ctx.texts.sprach_index = sprach_index;
    setze_sprach_haken(form, sprach_index);
    const TextTranslation::MessageTable before = ctx.texts.texte_var;
    const CaptionTable captionsBefore = ctx.texts.texte_cap;
    const QString title = form.windowTitle();
    const auto kept = keptCaptions(form, captionsBefore);
    if (!lade_sprache(ctx, form, sprach_index))
        return;
    // The loaded captions give the start title; the window goes on naming what it named before.
    form.setWindowTitle(titleAfterLanguageChange(ctx, title, captionsBefore));
    for (const auto& [control, n] : kept)
        setCaptionOf(form, control, captionText(ctx, n));
    // What a read or a list established stays; only its name follows the language.
    nameDecoderVersionAgain(ctx);
    ctx.settings.setValue(QStringLiteral("Language"), QString::number(sprach_index));
    reportUnsavedSettings(ctx);
    // The list's values and the values that wait stay in sight; only its words change.
    if (auto* list = form.findChild<QListWidget*>(QStringLiteral("List1"))) {
        const TextTranslation translation(before, ctx.texts.texte_var);
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setText(translation.translated(list->item(row)->text()));
    }
    clearText(form, QStringLiteral("Bezeichnung"));
    clearText(form, QStringLiteral("Zusatz_Text"));
    if (languageChanged)
        languageChanged();
}

void connectLanguageMenu(Context& ctx, QMainWindow& form, const std::function<void()>& languageChanged)
{
    for (int n = 1; n <= kLanguages; ++n) {
        QAction* item = languageItem(form, n);
        item->setCheckable(true);
        QObject::connect(item, &QAction::triggered, &form, [&ctx, &form, n, languageChanged] {
            waehle_sprache(ctx, form, n, languageChanged);
        });
    }
}
