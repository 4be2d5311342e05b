#include "app/context.h"

Context::Context(Ui& ui_, SettingsStore& settings_) : ui(ui_), settings(settings_)
{
    MSComm1.setSettings(QStringLiteral("4800,n,8,1"));
    // The reply timer's tick marks the time-out and stops the timer; nothing else.
    QObject::connect(&Timer1, &WindowTimer::tick, &Timer1, [this] {
        timeout_flag = -1;
        Timer1.setEnabled(false);
    });
}
