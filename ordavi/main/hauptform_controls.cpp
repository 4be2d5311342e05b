#include "main/hauptform_controls.h"

#include "main/hauptform.h"
#include "platform/ui.h"
#include "platform/window_timer.h"
#include "texts/main_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
QString menuName(MainControl control)
{
    switch (control) {
    case MainControl::mnu_fahrstufen:
        return QStringLiteral("mnu_fahrstufen");
    case MainControl::mnu_standart:
        return QStringLiteral("mnu_standart");
    case MainControl::mnu_reset:
        return QStringLiteral("mnu_reset");
    case MainControl::mnu_fzg:
        return QStringLiteral("mnu_fzg");
    case MainControl::mnu_save:
        return QStringLiteral("mnu_save");
    case MainControl::mnu_save_as:
        return QStringLiteral("mnu_save_as");
    default:
        return {};
    }
}
// An identity field of a decoder that never had one set holds bytes 0: a label shows nothing for
// them rather than boxes.
QString withoutControlCharacters(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() < 0x20; });
    return text;
}
} // namespace

QObject* HauptformControls::find(MainControl control) const
{
    switch (control) {
    case MainControl::Start:
        return form_.Start;
    case MainControl::Alle_speichern:
        return form_.Alle_speichern;
    case MainControl::Einzelne_speichern:
        return form_.Einzelne_speichern;
    case MainControl::CV_Nummer:
        return form_.CV_Nummer;
    case MainControl::CV_Wert:
        return form_.CV_Wert;
    case MainControl::CV_Fabrik:
        return form_.CV_Fabrik;
    case MainControl::Grenzwert:
        return form_.Grenzwert;
    case MainControl::Programm_Kennung:
        return form_.Programm_Kennung;
    case MainControl::CV_Zeile:
        return form_.CV_Zeile;
    case MainControl::Servo_Addr:
        return form_.Servo_Addr;
    case MainControl::Label8:
        return form_.Label8;
    case MainControl::Label2:
        return form_.Label2;
    case MainControl::Label3_0:
        return form_.Label3[0];
    case MainControl::Enter_Taste:
        return form_.Enter_Taste;
    case MainControl::Bezeichnung:
        return form_.Bezeichnung;
    case MainControl::Zusatz_Text:
        return form_.Zusatz_Text;
    case MainControl::DCC1:
        return form_.DCC1;
    case MainControl::DCC2:
        return form_.DCC2;
    case MainControl::Label4_1:
        return form_.Label4[1];
    case MainControl::Timer2:
        return form_.Timer2;
    case MainControl::Timer3:
        return form_.Timer3;
    case MainControl::Timer4:
        return form_.Timer4;
    case MainControl::Hauptform:
        return &form_;
    default: {
        const QString name = menuName(control);
        return name.isEmpty() ? nullptr : menuEntry(form_, name);
    }
    }
}

void HauptformControls::setCaption(MainControl control, const QString& text)
{
    QObject* object = find(control);
    if (object == &form_)
        form_.setWindowTitle(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(withoutControlCharacters(text));
    else if (auto* box = qobject_cast<QLineEdit*>(object))
        box->setText(text);
    else if (auto* textBox = qobject_cast<QPlainTextEdit*>(object))
        textBox->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else if (auto* chooser = qobject_cast<QComboBox*>(object))
        chooser->setEditText(text);
    else if (auto* action = qobject_cast<QAction*>(object))
        ::setMenuCaption(*action, text);
}

QString HauptformControls::caption(MainControl control) const
{
    QObject* object = find(control);
    if (object == &form_)
        return form_.windowTitle();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return box->text();
    if (auto* textBox = qobject_cast<QPlainTextEdit*>(object))
        return textBox->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (auto* chooser = qobject_cast<QComboBox*>(object))
        return chooser->currentText();
    if (auto* action = qobject_cast<QAction*>(object))
        return menuCaption(*action);
    return {};
}

void HauptformControls::setEnabled(MainControl control, bool on)
{
    QObject* object = find(control);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(on);
    else if (auto* timer = qobject_cast<WindowTimer*>(object))
        timer->setEnabled(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(on);
}

void HauptformControls::setVisible(MainControl control, bool on)
{
    QObject* object = find(control);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setVisible(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setVisible(on);
}

bool HauptformControls::isVisible(MainControl control) const
{
    // Visible as the window sets it, also while the window itself is not shown yet.
    QObject* object = find(control);
    if (object == &form_)
        return form_.isVisible();
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isVisibleTo(&form_);
    if (auto* action = qobject_cast<QAction*>(object))
        return action->isVisible();
    return false;
}

void HauptformControls::setLocked(MainControl control, bool on)
{
    if (auto* box = qobject_cast<QLineEdit*>(find(control)))
        box->setReadOnly(on);
}

quint32 HauptformControls::backColor(MainControl control) const
{
    return colors_.value(control, buttonFace);
}

void HauptformControls::setBackColor(MainControl control, quint32 color)
{
    auto* widget = qobject_cast<QWidget*>(find(control));
    if (!widget || widget == &form_)
        return;
    colors_[control] = color;
    // A system colour is the style's own face; any other is painted as given.
    if (color & 0x80000000u)
        widget->setStyleSheet(QString());
    else
        widget->setStyleSheet(
            QStringLiteral("background-color: #%1").arg(color & 0xFFFFFFu, 6, 16, QLatin1Char('0')));
}

void HauptformControls::setMousePointer(int pointer)
{
    ui_.setWaitCursor(pointer == MousePointer::Hourglass);
}

void HauptformControls::clearList()
{
    form_.List1->clear();
}

int HauptformControls::listCount() const
{
    return form_.List1->count();
}

QString HauptformControls::listItem(int index) const
{
    const QListWidgetItem* item = form_.List1->item(index);
    return item ? item->text() : QString();
}

void HauptformControls::setListIndex(int index)
{
    form_.List1->setCurrentRow(index);
}

void HauptformControls::addListItem(const QString& text)
{
    form_.List1->addItem(text);
}

int HauptformControls::cvNummerCount() const
{
    return form_.CV_Nummer->count();
}

void HauptformControls::setCvNummerCount(int count)
{
    form_.CV_Nummer->clear();
    for (int cv = 1; cv <= count; ++cv)
        form_.CV_Nummer->addItem(QString::number(cv));
}

int HauptformControls::cvNummerIndex() const
{
    return form_.CV_Nummer->currentIndex();
}

void HauptformControls::selectCvNummer(int index)
{
    form_.selectCvIndex(index);
}

void HauptformControls::setMenuVisible(const QString& name, bool on)
{
    if (QAction* action = menuEntry(form_, name))
        action->setVisible(on);
}

void HauptformControls::setMenuEnabled(const QString& name, bool on)
{
    if (QAction* action = menuEntry(form_, name))
        action->setEnabled(on);
}

void HauptformControls::setMenuCaption(const QString& name, const QString& caption)
{
    if (QAction* action = menuEntry(form_, name))
        ::setMenuCaption(*action, caption);
}
