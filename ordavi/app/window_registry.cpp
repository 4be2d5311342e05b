/*
 * Keeps windows and menu commands in name-keyed hashes and runs them with an environment built
 * from what setEnvironment stored. open calls a window's opener if it has one, then does the
 * follow-up its AfterWindow names, using the stored read callback. runCommand gives a command the
 * same environment. Until setEnvironment runs, names are found but nothing is called.
 */
#include "app/window_registry.h"

#include "app/context.h"

#include <QtDebug>

void WindowRegistry::addWindow(const QString& name, AfterWindow after, Opener open)
{
    // QHash::insert replaces an entry of the same name, so the last registration wins.
    windows_.insert(name, {after, std::move(open)});
}

void WindowRegistry::addCommand(const QString& menuName, Command run)
{
    commands_.insert(menuName, {std::move(run), false});
}

void WindowRegistry::addMenuWindow(const QString& menuName, const QString& window)
{
    // Captures only the window's name, so the window is looked up when the command runs.
    addCommand(menuName, [window](WindowEnv& env) { env.windows.open(window); });
}

void WindowRegistry::addPendingCommand(const QString& menuName)
{
    // Marked pending, so the empty command appears in pendingCommands and not in emptyCommands.
    commands_.insert(menuName, {{}, true});
}

void WindowRegistry::setEnvironment(Context& ctx, MainControls& haupt, QWidget* parent,
                                    std::function<void()> readAll)
{
    ctx_ = &ctx;
    haupt_ = &haupt;
    parent_ = parent;
    readAll_ = std::move(readAll);
}

WindowResult WindowRegistry::open(const QString& name)
{
    const auto found = windows_.constFind(name);
    if (found == windows_.constEnd()) {
        qWarning("no window is registered as %s", qPrintable(name));
        unknown_.append(name);
        return {};
    }
    // An unknown name is recorded before this check, so it is kept even before setEnvironment.
    if (!ctx_)
        return {};
    WindowEnv env{*ctx_, *haupt_, parent_, *this, readAll_};
    // Copied, so that a window that registers or replaces entries while it is open is safe.
    const Window window = *found;
    const WindowResult result = window.open ? window.open(env) : WindowResult{};
    switch (window.after) {
    case AfterWindow::Nothing:
        break;
    case AfterWindow::ReadAlways:
        readAll_();
        break;
    case AfterWindow::ReadUnlessCancelled:
        if (!result.cancelled)
            readAll_();
        // The context's abbruch flag is cleared whether or not the window was cancelled.
        ctx_->results.abbruch = false;
        break;
    }
    return result;
}

bool WindowRegistry::runCommand(const QString& menuName)
{
    const auto found = commands_.constFind(menuName);
    if (found == commands_.constEnd())
        return false;
    // Copied out of the hash before it runs, as in open, since the command may insert into
    // commands_.
    const Command run = found->run;
    if (run && ctx_) {
        WindowEnv env{*ctx_, *haupt_, parent_, *this, readAll_};
        run(env);
    }
    // True for every registered name, pending or empty, and also before setEnvironment.
    return true;
}

QStringList WindowRegistry::emptyCommands() const
{
    QStringList names;
    for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) {
        if (!it->pending && !it->run)
            names.append(it.key());
    }
    names.sort();
    return names;
}

QStringList WindowRegistry::pendingCommands() const
{
    QStringList names;
    for (auto it = commands_.cbegin(); it != commands_.cend(); ++it) {
        if (it->pending)
            names.append(it.key());
    }
    names.sort();
    return names;
}

QStringList WindowRegistry::windowNames() const
{
    QStringList names = windows_.keys();
    names.sort();
    return names;
}

QStringList WindowRegistry::pendingWindows() const
{
    QStringList names;
    for (auto it = windows_.cbegin(); it != windows_.cend(); ++it) {
        if (!it->open)
            names.append(it.key());
    }
    names.sort();
    return names;
}

void WindowRegistry::replaceOpeners(const std::function<WindowResult(const QString&, WindowEnv&)>& open)
{
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        const QString name = it.key();
        // Each wrapper captures its own name, so one shared opener can tell the windows apart.
        it->open = [open, name](WindowEnv& env) { return open(name, env); };
    }
}
