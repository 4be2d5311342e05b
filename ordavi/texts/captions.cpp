/*
 * Writes the current language's texts onto the main window. setze_captions sets the title and a
 * fixed set of label and button captions, finding each control by its object name.
 * setze_menu_texte gives every menu entry that has a text number its menu text. A name that finds
 * no matching control or action is skipped without complaint.
 */
#include "texts/captions.h"

#include "app/context.h"
#include "app/texts_by_number.h"
#include "texts/main_menu.h"
#include "texts/main_title.h"
#include "texts/menu_tree.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <algorithm>
#include <vector>

namespace {
// Labels are tried before buttons; any other widget type, or no widget at all, leaves the caption
// unset.
void setCaption(QMainWindow& form, const char* name, const QString& text)
{
    QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}
} // namespace

void setze_captions(Context& ctx, QMainWindow& form)
{
    const auto cap = [&ctx](int n) { return captionText(ctx, n); };
    form.setWindowTitle(mainTitle(ctx, MainTitle::Start));
    setCaption(form, "Alle_speichern", cap(873));
    setCaption(form, "Einzelne_speichern", cap(874));
    setCaption(form, "Label1", cap(875));
    setCaption(form, "Label3_0", cap(876));
    setCaption(form, "Label3_1", cap(877));
    setCaption(form, "Label4_0", cap(878));
    setCaption(form, "Label4_1", cap(879));
    setCaption(form, "Label5", cap(880));
    setCaption(form, "Label6", cap(881));
    // Label7 joins two captions with five blanks; captions "A" and "B" show as "A     B".
    setCaption(form, "Label7", cap(882) + QStringLiteral("     ") + cap(883));
    setCaption(form, "Start", cap(884));
    // The label of the accessory address box, which the program once left in German.
    setCaption(form, "Label8", cap(358));
}

void setze_menu_texte(Context& ctx, QMainWindow& form)
{
    // Entries with text 0 or below have no menu text number and keep their stored caption.
    std::vector<MenuEntry> numbered;
    for (const MenuEntry& entry : mainMenuTree()) {
        if (entry.text > 0)
            numbered.push_back(entry);
    }
    // Captions are set in ascending order of their text number, not in the order of the tree.
    std::sort(numbered.begin(), numbered.end(),
              [](const MenuEntry& a, const MenuEntry& b) { return a.text < b.text; });
    for (const MenuEntry& entry : numbered) {
        // An entry whose name finds no action is skipped; every caption that is set gets one
        // leading blank.
        if (QAction* action = menuEntry(form, QString::fromLatin1(entry.name)))
            setMenuCaption(*action, QLatin1Char(' ') + menuText(ctx, entry.text));
    }
}
