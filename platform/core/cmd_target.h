#pragma once
// Command tables. Every class that answers commands keeps one static table of
// (notification, id, member function) rows chained to its base class's table;
// a command runs the first row that maps it, searching the most derived class
// first. Routing between objects (view, document, frame, application) is done
// by overriding OnCmdMsg.

#include <span>

// What a table row answers: a command (menu item, accelerator, toolbar
// button) or a control's notification: a button clicked, an edit's text
// changed (by the user or by the program).
enum class CmdCode { Command, Clicked, Changed };

class CCmdTarget {
public:
    using Handler = void (CCmdTarget::*)();

    struct MessageEntry {
        CmdCode code;
        unsigned id;
        Handler handler;
    };

    struct MessageMap {
        const MessageMap* base;
        std::span<const MessageEntry> entries;
    };

    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Runs the handler that this object's tables map to (code, id); returns
    // false when no table maps it.
    virtual bool OnCmdMsg(unsigned id, CmdCode code);

    // Whether OnCmdMsg would find a handler: what enables a menu item,
    // toolbar button or accelerator.
    virtual bool HasCmdHandler(unsigned id, CmdCode code) const;

protected:
    // A row mapping command `id` to fn, for a table of class T.
    template <class T>
    static constexpr MessageEntry OnCommand(unsigned id, void (T::*fn)()) {
        return {CmdCode::Command, id, static_cast<Handler>(fn)};
    }

    // A row mapping a click on the button with control id `id` to fn.
    template <class T>
    static constexpr MessageEntry OnClicked(unsigned id, void (T::*fn)()) {
        return {CmdCode::Clicked, id, static_cast<Handler>(fn)};
    }

    // A row mapping a change of the text in the edit with control id `id` to fn.
    template <class T>
    static constexpr MessageEntry OnChanged(unsigned id, void (T::*fn)()) {
        return {CmdCode::Changed, id, static_cast<Handler>(fn)};
    }

    // The table of the most derived class; each class that has a table
    // declares `static const MessageMap messageMap;` and overrides this.
    virtual const MessageMap* GetMessageMap() const;
    static const MessageMap messageMap;

private:
    Handler FindHandler(unsigned id, CmdCode code) const;
};
