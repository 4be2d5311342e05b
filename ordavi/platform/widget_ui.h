#pragma once

#include "platform/ui.h"

class QWidget;

// The window system's own dialogs.
class WidgetUi : public Ui
{
  public:
    explicit WidgetUi(QString applicationTitle) : title_(std::move(applicationTitle)) {}

    void setParentWindow(QWidget* window) { parent_ = window; }

    int messageBox(const MessageBoxRequest& request) override;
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
