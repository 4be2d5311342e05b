/*
 * Finds the main window's controls by object name once, as the struct is built. Each pointer
 * member below runs find on the given form, and a missing control throws, so the fixture fails to
 * construct instead of a case dereferencing null. The form must outlive this struct, which keeps
 * only a reference to it.
 */
#pragma once

#include "platform/window_timer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <stdexcept>
#include <string>

// The main window's controls as the tests reach them: by their program names, as other windows
// do, since the window keeps its members to itself.
struct HauptformWidgets
{
    explicit HauptformWidgets(const QObject& form) : form_(form) {}

    template <typename T> T* find(const char* name) const
    {
        // findChild searches the form's whole child tree by default, and a control with the right
        // name but another type comes back null and counts as missing.
        T* control = form_.findChild<T*>(QLatin1String(name));
        if (!control)
            throw std::runtime_error(std::string("the main window has no control ") + name);
        return control;
    }

  private:
    // Must stay declared above the pointer members: members start in declaration order, so below
    // them this reference would still be unbound when find uses it.
    const QObject& form_;

  public:
    QListWidget* const List1 = find<QListWidget>("List1");
    QComboBox* const CV_Nummer = find<QComboBox>("CV_Nummer");
    QLineEdit* const CV_Wert = find<QLineEdit>("CV_Wert");
    QLineEdit* const Grenzwert = find<QLineEdit>("Grenzwert");
    QPlainTextEdit* const Bezeichnung = find<QPlainTextEdit>("Bezeichnung");
    QPlainTextEdit* const Zusatz_Text = find<QPlainTextEdit>("Zusatz_Text");
    QPushButton* const Enter_Taste = find<QPushButton>("Enter_Taste");
    QPushButton* const Start = find<QPushButton>("Start");
    QPushButton* const Alle_speichern = find<QPushButton>("Alle_speichern");
    QComboBox* const COM = find<QComboBox>("COM");
    QLabel* const Programm_Kennung = find<QLabel>("Programm_Kennung");
    QLabel* const CV_Zeile = find<QLabel>("CV_Zeile");
    QLabel* const var_Text = find<QLabel>("var_Text");
    QLabel* const Label3_0 = find<QLabel>("Label3_0");
    QLabel* const Label4_1 = find<QLabel>("Label4_1");
    QCheckBox* const Check1 = find<QCheckBox>("Check1");
    QCheckBox* const Check2 = find<QCheckBox>("Check2");
    QCheckBox* const Check4 = find<QCheckBox>("Check4");
    QCheckBox* const Check16 = find<QCheckBox>("Check16");
    QCheckBox* const Check128 = find<QCheckBox>("Check128");
    WindowTimer* const Timer4 = find<WindowTimer>("Timer4");
};
