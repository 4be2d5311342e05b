#pragma once

#include "platform/ui.h"

class QInputDialog;
class QMessageBox;
class QWidget;

// The window system's own dialogs.
class WidgetUi : public Ui
{
  public:
    explicit WidgetUi(QString applicationTitle) : title_(std::move(applicationTitle)) {}

    void setParentWindow(QWidget* window) { parent_ = window; }

    int messageBox(const MessageBoxRequest& request) override;
    // Sets up `box` as messageBox() shows it: title, icon, text and buttons, and wide enough for the
    // whole title.
    void prepareMessageBox(QMessageBox& box, const MessageBoxRequest& request) const;
    // Sets up `dialog` as inputBox() shows it.
    void prepareInputBox(QInputDialog& dialog, const QString& prompt, const QString& title,
                         const QString& initial) const;
    QString inputBox(const QString& prompt, const QString& title, const QString& initial) override;
    QString openFileName(const QString& title, const QString& filter, const QString& folder) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& folder) override;
    bool printDialog(Printer& printer) override;
    int showModal(QDialog& dialog) override;
    void setWaitCursor(bool on) override;

  private:
    QString title_;
    QWidget* parent_ = nullptr;
    int waitCursors_ = 0;
};
