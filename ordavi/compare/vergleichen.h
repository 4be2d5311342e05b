#pragma once

#include "app/twips_padding.h"
#include "compare/comparison.h"

#include <QDialog>
#include <array>

class MainControls;
class QAction;
class QLabel;
class QListWidget;
class QPushButton;
struct Context;
struct StandardListMenu;

// The window Vergleichen: lists the CVs whose values differ between a saved list, a standard
// list or a second saved list and the values the main window holds, with a printout. A list
// that does not belong to the decoder or to the other list closes the window.
class Vergleichen : public QDialog
{
    Q_OBJECT

  public:
    // `width` measures the lines; by default in the list's fixed-pitch font.
    Vergleichen(Context& ctx, MainControls& haupt, QWidget* parent = nullptr, TwipsWidth width = {});

    std::array<QLabel*, 2> Label1{}; // the headings of value A and value B
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // closes
    QPushButton* Command2 = nullptr; // prints

    QAction* mnu_saved = nullptr;
    QAction* mnu_saved_2 = nullptr;
    QAction* mnu_movrix_xt_list = nullptr;
    QAction* mnu_expert_ein = nullptr;
    QAction* mnu_expert_aus = nullptr;
    // The standard-list menus by name ("mnu_MV07").
    QAction* standardListMenu(const QString& name) const;

    void mnu_saved_Click();
    void mnu_saved_2_Click();
    void standardList_Click(const StandardListMenu& menu);
    void mnu_expert_ein_Click();
    void mnu_expert_aus_Click();
    void Command1_Click();
    void Command2_Click();

  private:
    void buildMenus();
    void showExpertMode();
    void showOutcome(const CompareOutcome& outcome);

    Context& ctx_;
    MainControls& haupt_;
    TwipsWidth width_;
    // The column headings of the shown lines' printout.
    PrintColumns printColumns_;
};
