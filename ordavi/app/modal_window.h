#pragma once

#include "app/context.h"
#include "app/window_registry.h"
#include "platform/ui.h"

#include <QDialog>
#include <type_traits>

// Shows a window modally; closing it in any way but its confirming action counts as a cancel.
inline WindowResult showModalWindow(WindowEnv& env, QDialog& window)
{
    return WindowResult{env.ctx.ui.showModal(window) != QDialog::Accepted};
}

// Registers a window whose opener builds it from the parts of the environment its constructor
// takes (the program state, then the main window's controls and the read of all CVs where it
// takes them, then the parent) and shows it modally.
template <typename Window>
void addModalWindow(WindowRegistry& windows, const QString& name, AfterWindow after)
{
    using ReadAll = std::function<void()>;
    windows.addWindow(name, after, [](WindowEnv& env) {
        if constexpr (std::is_constructible_v<Window, Context&, MainControls&, QWidget*>) {
            Window window(env.ctx, env.haupt, env.parent);
            return showModalWindow(env, window);
        } else if constexpr (std::is_constructible_v<Window, Context&, MainControls&, ReadAll, QWidget*>) {
            Window window(env.ctx, env.haupt, env.lese_alle_cv, env.parent);
            return showModalWindow(env, window);
        } else if constexpr (std::is_constructible_v<Window, Context&, ReadAll, QWidget*>) {
            Window window(env.ctx, env.lese_alle_cv, env.parent);
            return showModalWindow(env, window);
        } else {
            Window window(env.ctx, env.parent);
            return showModalWindow(env, window);
        }
    });
}
