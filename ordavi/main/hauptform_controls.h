#pragma once

#include "app/main_controls.h"

#include <QMap>

class Hauptform;
class QComboBox;
class QListWidget;
class QObject;
struct Context;

// The main window's controls as the transactions, the read-out and the shared dialogs reach
// them: each MainControl is the widget, timer or menu item of the same program name. Every line
// that enters the main list shows the value that waits for its CV (unwritten_values.h), whoever
// builds the list: a read, a list, a window.
class HauptformControls : public MainControls
{
  public:
    HauptformControls(Hauptform& form, Context& ctx) : form_(form), ctx_(ctx) {}

    void setCaption(MainControl control, const QString& text) override;
    QString caption(MainControl control) const override;
    void setEnabled(MainControl control, bool on) override;
    void setVisible(MainControl control, bool on) override;
    bool isVisible(MainControl control) const override;
    void setLocked(MainControl control, bool on) override;
    quint32 backColor(MainControl control) const override;
    void setBackColor(MainControl control, quint32 color) override;
    void setMousePointer(int pointer) override;

    void clearList() override;
    int listCount() const override;
    QString listItem(int index) const override;
    void setListIndex(int index) override;
    void addListItem(const QString& text) override;
    void replaceListItem(int index, const QString& text) override;
    void scrollListTo(int index) override;

    int cvNummerCount() const override;
    void setCvNummerCount(int count) override;
    int cvNummerIndex() const override;
    void selectCvNummer(int index) override;

    void setMenuVisible(const QString& name, bool on) override;
    void setMenuEnabled(const QString& name, bool on) override;
    void setMenuCaption(const QString& name, const QString& caption) override;

    // The button face of the system colours: the back colour of a control nobody painted.
    static constexpr quint32 buttonFace = 0x8000000F;

  private:
    // The widget, timer or menu item; none for a menu item the menu bar does not hold.
    QObject* find(MainControl control) const;
    QListWidget* list() const;
    QComboBox* cvChooser() const;
    // The caption a button shows when a transaction gives it `text`.
    QString buttonCaption(MainControl control, const QString& text) const;

    Hauptform& form_;
    Context& ctx_;
    QMap<MainControl, quint32> colors_;
};
