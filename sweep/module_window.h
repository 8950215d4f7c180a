#pragma once

// A window that lives in a module of its own below the program's bin/ folder
// (lib/quil/modules/<name>.so, in the build tree too), loaded the first time
// the window is asked for, so that the program's start-up time and memory
// carry neither the module nor what it links. There is one window, a child
// window of the main window: it is brought forward when asked for again,
// closes with the main window, and closing it leaves the program running.

#include <QString>
#include <memory>

namespace quil {

class ModuleWindow {
public:
    // modulePath is relative to the program's folder's parent; entry is the
    // module's function that makes the window for a parent; cannotOpen is
    // the message, marked for translation in the context "ModuleWindow",
    // that says it cannot be opened, the reason as %1.
    ModuleWindow(QString modulePath, const char* entry, const char* cannotOpen);
    ~ModuleWindow();
    ModuleWindow(const ModuleWindow&) = delete;
    ModuleWindow& operator=(const ModuleWindow&) = delete;

    // Shows the window and brings it forward, making it first when there is
    // none; F1 in it shows the help topic of helpContext. A module that
    // cannot be loaded is said in a message box.
    void Show(unsigned helpContext);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace quil
