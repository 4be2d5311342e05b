#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace MainControlNames {
Q_NAMESPACE

// The controls of the main window that the transactions and the small shared dialogs work on.
// Each is spelled as its program name, which is the object name of its widget, timer or menu
// item; Label3_0 is element 0 of the label group Label3.
enum class MainControl
{
    Start,
    Alle_speichern,
    Einzelne_speichern,
    CV_Nummer,
    CV_Wert,
    CV_Fabrik,
    Grenzwert,
    Programm_Kennung,
    CV_Zeile,
    Servo_Addr,
    Label8,
    Label2,
    Label3_0,
    mnu_fahrstufen,
    mnu_standart,
    mnu_reset,
    mnu_fzg,
    mnu_save,
    mnu_save_as,
    // Used by the read-out. Timers are switched by setEnabled; Hauptform's caption is the title.
    Enter_Taste,
    Bezeichnung,
    Zusatz_Text,
    DCC1,
    DCC2,
    Label4_1,
    Timer2,
    Timer3,
    Timer4,
    Hauptform,
};
Q_ENUM_NS(MainControl)

} // namespace MainControlNames

using MainControlNames::MainControl;

// The program name of a control.
QString controlName(MainControl control);

// Mouse pointers of the main window, as the program numbers them.
namespace MousePointer {
constexpr int Default = 0;
constexpr int Hourglass = 11;
} // namespace MousePointer

// What the core needs of the main window. The window implements it; tests fake it. A colour is
// the window's own value (0xRRGGBB, or a system colour such as 0x8000000F for button faces): the
// core only keeps one and gives it back.
class MainControls
{
  public:
    virtual ~MainControls() = default;

    virtual void setCaption(MainControl control, const QString& text) = 0;
    virtual QString caption(MainControl control) const = 0;
    virtual void setEnabled(MainControl control, bool on) = 0;
    virtual void setVisible(MainControl control, bool on) = 0;
    virtual bool isVisible(MainControl control) const = 0;
    // Locked: a text box that shows its text but takes no typing.
    virtual void setLocked(MainControl control, bool on) = 0;
    virtual quint32 backColor(MainControl control) const = 0;
    virtual void setBackColor(MainControl control, quint32 color) = 0;
    virtual void setMousePointer(int pointer) = 0;

    // The main list List1.
    virtual void clearList() = 0;
    virtual int listCount() const = 0;
    virtual QString listItem(int index) const = 0;
    // Selects a line (-1: none) without starting any action.
    virtual void setListIndex(int index) = 0;

    // What the read-out needs besides; a window or fake that does without it may leave it alone.
    virtual void addListItem(const QString&) {}
    // Puts a new text into line `index` of the main list.
    virtual void replaceListItem(int, const QString&) {}
    // Scrolls line `index` of the main list into view; the selected line stays.
    virtual void scrollListTo(int) {}
    // The CV chooser CV_Nummer with its entries "1" to count; selecting an entry runs the
    // display of that CV as a user's choice does.
    virtual int cvNummerCount() const { return 0; }
    virtual void setCvNummerCount(int) {}
    virtual int cvNummerIndex() const { return -1; }
    virtual void selectCvNummer(int) {}
    // Menu items by their program name ("mnu_wartung", ...).
    virtual void setMenuVisible(const QString&, bool) {}
    virtual void setMenuEnabled(const QString&, bool) {}
    virtual void setMenuCaption(const QString&, const QString&) {}
};

// Stands in while no main window exists (start-up, tools, tests of other parts): does nothing.
class NoMainControls : public MainControls
{
  public:
    void setCaption(MainControl, const QString&) override {}
    QString caption(MainControl) const override { return {}; }
    void setEnabled(MainControl, bool) override {}
    void setVisible(MainControl, bool) override {}
    bool isVisible(MainControl) const override { return false; }
    void setLocked(MainControl, bool) override {}
    quint32 backColor(MainControl) const override { return 0; }
    void setBackColor(MainControl, quint32) override {}
    void setMousePointer(int) override {}
    void clearList() override {}
    int listCount() const override { return 0; }
    QString listItem(int) const override { return {}; }
    void setListIndex(int) override {}
};
