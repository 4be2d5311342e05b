/*
 * Sets up the reply timer's time-out handling and the port settings, and answers which family,
 * firmware and step scale the CV table follows. It prefers what the table or an opened list
 * records over the last read.
 */
#include "app/context.h"

Context::Context(Ui& ui_, SettingsStore& settings_) : ui(ui_), settings(settings_)
{
    link.MSComm1.setSettings(QStringLiteral("4800,n,8,1"));
    // The reply timer's tick marks the time-out and stops the timer; nothing else.
    QObject::connect(&link.Timer1, &WindowTimer::tick, &link.Timer1, [this] {
        link.timeout_flag = -1;
        link.Timer1.setEnabled(false);
    });
}

int tableDecoder(const Context& ctx)
{
    return ctx.editor.tableFamily.value_or(ctx.decoder.decoder_typ);
}

bool listNamesNoDecoder(const Context& ctx)
{
    return !ctx.editor.tableFamily && ctx.editor.savedList.opened;
}

int tableFirmware(const Context& ctx)
{
    const SavedListState& list = ctx.editor.savedList;
    // A list opened without a firmware in its header falls back to the last read's firmware.
    return list.opened && list.firmware ? *list.firmware : ctx.decoder.firmware_nr;
}

StepScale stepScaleOf(int family, int firmware)
{
    // For example, family 8 with firmware 4 gives Speeds; family 8 with firmware 3, or family 9
    // with firmware 4, gives Steps.
    return (family == 7 || family == 8) && firmware == 4 ? StepScale::Speeds : StepScale::Steps;
}
