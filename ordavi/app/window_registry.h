#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class MainControls;
class QWidget;
class WindowRegistry;
struct Context;

// What follows a window once it has closed.
enum class AfterWindow
{
    Nothing,
    ReadAlways,          // all CVs are read again
    ReadUnlessCancelled, // all CVs are read again unless the window was cancelled
};

// What a window opened by name is given: the program state, the main window's controls, the main
// window as parent, the read of all CVs, and the registry to open further windows by name.
struct WindowEnv
{
    Context& ctx;
    MainControls& haupt;
    QWidget* parent;
    WindowRegistry& windows;
    std::function<void()> lese_alle_cv;
};

// What a window hands back to whoever opened it.
struct WindowResult
{
    bool cancelled = false;
    int value = 0; // the window's own answer, e.g. the evaluation mode a set-up window chose
};

// The windows and menu commands of the program by their program names. Each feature folder
// registers its own; menus and windows open a window by name here and include no other window's
// header. A name that is registered without its window is known but not built yet: opening it
// does nothing but what follows it.
class WindowRegistry
{
  public:
    using Opener = std::function<WindowResult(WindowEnv&)>;
    using Command = std::function<void(WindowEnv&)>;

    // A window; without an opener it is known but not built yet.
    void addWindow(const QString& name, AfterWindow after, Opener open = {});
    // A menu command by its menu item's program name. An empty command does nothing by design.
    void addCommand(const QString& menuName, Command run);
    // A menu command that opens one window, followed by what follows that window.
    void addMenuWindow(const QString& menuName, const QString& window);
    // A menu command whose window or procedure is not built yet: running it does nothing.
    void addPendingCommand(const QString& menuName);

    // The main window calls this once it exists; until then nothing opens.
    void setEnvironment(Context& ctx, MainControls& haupt, QWidget* parent, std::function<void()> readAll);

    // Opens the named window and then does what follows it. A name nobody registered opens
    // nothing and is kept in unknownNames().
    WindowResult open(const QString& name);
    // Runs the named menu command; false when there is none of that name.
    bool runCommand(const QString& menuName);

    bool hasCommand(const QString& menuName) const { return commands_.contains(menuName); }
    bool hasWindow(const QString& name) const { return windows_.contains(name); }
    // Every registered window, built or not, sorted by name.
    QStringList windowNames() const;
    // Commands and windows registered as not built yet.
    QStringList pendingCommands() const;
    // Commands registered to do nothing: their menu items carry no action.
    QStringList emptyCommands() const;
    QStringList pendingWindows() const;
    QStringList unknownNames() const { return unknown_; }

    // For tests: every window opener is replaced by `open`, which sees the window's name.
    void replaceOpeners(const std::function<WindowResult(const QString&, WindowEnv&)>& open);

  private:
    struct Window
    {
        AfterWindow after = AfterWindow::Nothing;
        Opener open;
    };
    struct Entry
    {
        Command run;
        bool pending = false;
    };

    QHash<QString, Window> windows_;
    QHash<QString, Entry> commands_;
    QStringList unknown_;
    Context* ctx_ = nullptr;
    MainControls* haupt_ = nullptr;
    QWidget* parent_ = nullptr;
    std::function<void()> readAll_;
};
