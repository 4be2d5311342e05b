#include "texts/language_menu.h"

#include "app/context.h"
#include "app/settings_report.h"
#include "platform/settings_store.h"
#include "texts/language_loaders.h"
#include "texts/main_title.h"
#include "texts/text_translation.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
constexpr int kLanguages = 5;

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
    if (!lade_sprache(ctx, form, sprach_index))
        return;
    // The loaded captions give the start title; the window goes on naming what it named before.
    form.setWindowTitle(titleAfterLanguageChange(ctx, title, captionsBefore));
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
