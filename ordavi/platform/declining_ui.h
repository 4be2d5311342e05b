#pragma once

#include "platform/ui.h"

// The services with nobody in front of them, for work that runs unattended: every question is
// declined or cancelled, a message just closes, and no dialog or window is shown.
class DecliningUi : public Ui
{
  public:
    int messageBox(const MessageBoxRequest& request) override
    {
        switch (request.buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    bool printDialog(Printer&) override { return false; }
    int showModal(QDialog&) override { return 0; }
    void setWaitCursor(bool) override {}
};
