#pragma once
// Resource tables: the data windows are built from (dialog and form templates,
// strings, menus, accelerators, toolbars, icons, the version record). The
// application registers one table at start-up; the platform looks entries up
// by their numeric id. Tables hold ids, kinds, texts and flags only.

#include <span>
#include <string>
#include <string_view>

// The id of a control that is never looked up (labels, group frames).
inline constexpr unsigned IDC_STATIC = 0xFFFF;

enum class ControlKind {
    Edit,           // single-line bordered edit, scrolls sideways, tab stop
    ResultField,    // read-only text drawn as a static with a sunken frame, left aligned;
                    // it can be selected and copied, and is not a tab stop
    Label,          // plain static text, left aligned
    GroupBox,       // frame with a title, drawn behind the controls it frames
    PushButton,     // tab stop
    DefPushButton,  // the dialog's default button, tab stop
    Icon,           // shows the icon resource named by ControlTemplate::resource
};

// Style flags of a control template.
namespace ControlStyle {
inline constexpr unsigned Hidden = 1u << 0;    // created hidden
inline constexpr unsigned NoPrefix = 1u << 1;  // '&' is shown, not a mnemonic
}  // namespace ControlStyle

// One control; the rectangle is in dialog units of the template's font.
struct ControlTemplate {
    unsigned id;
    ControlKind kind;
    std::string_view text;
    int x, y, cx, cy;
    unsigned style = 0;
    // What a screen reader announces for the control; empty for plain labels.
    std::string_view accessibleName = {};
    // The icon resource an Icon control shows.
    unsigned resource = 0;
};

struct DialogTemplate {
    unsigned id;
    std::string_view caption;  // empty for a form (a child window with no caption)
    std::string_view fontFamily;
    int pointSize;
    int cx, cy;  // size in dialog units
    std::span<const ControlTemplate> controls;
};

struct StringResource {
    unsigned id;
    std::string_view text;
};

namespace MenuFlags {
inline constexpr unsigned Separator = 1u << 0;
inline constexpr unsigned Grayed = 1u << 1;
}  // namespace MenuFlags

// "&File" style texts; a tab separates the shortcut text.
struct MenuItemTemplate {
    std::string_view text;
    unsigned command;  // 0 for a separator
    unsigned flags = 0;
};

struct PopupTemplate {
    std::string_view text;
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    unsigned id;
    std::span<const PopupTemplate> popups;
};

// Keys in Qt's portable key-sequence text ("Ctrl+N", "Alt+Backspace", "Shift+Ins").
struct AcceleratorEntry {
    std::string_view keys;
    unsigned command;
};

struct AcceleratorTable {
    unsigned id;
    std::span<const AcceleratorEntry> entries;
};

// Buttons cut left to right from one bitmap; 0 in `buttons` is a separator.
struct ToolbarTemplate {
    unsigned id;
    int buttonWidth, buttonHeight;
    std::string_view bitmap;  // path in the Qt resource system
    std::span<const unsigned> buttons;
};

// One icon in several sizes, each a path in the Qt resource system.
struct IconResource {
    unsigned id;
    std::span<const std::string_view> files;
};

struct VersionInfo {
    std::string_view fileVersion;      // "1.0.0.1"
    std::string_view fileVersionText;  // "1, 0, 0, 1"
    std::string_view companyName;
    std::string_view fileDescription;
    std::string_view internalName;
    std::string_view legalCopyright;
    std::string_view legalTrademarks;
    std::string_view productName;
    std::string_view productVersion;
    std::string_view productVersionText;
    std::string_view language;  // "U.S. English"
};

// Help topics: the anchor in the help file of the section on each control,
// command, form template or bar, by its id; the row with id 0 names the contents.
struct HelpTopic {
    unsigned id;
    std::string_view anchor;
};

struct ResourceTable {
    std::span<const DialogTemplate> dialogs;
    std::span<const StringResource> strings;
    std::span<const MenuTemplate> menus = {};
    std::span<const AcceleratorTable> accelerators = {};
    std::span<const ToolbarTemplate> toolbars = {};
    std::span<const IconResource> icons = {};
    const VersionInfo* version = nullptr;
    std::span<const HelpTopic> helpTopics = {};
};

// Makes `table` the one the platform looks resources up in. The table must
// outlive every window built from it (resource tables are static data).
void AfxSetResources(const ResourceTable& table);

// Look-ups by id; null (or an empty text) when the table has no such entry.
// A string comes in the user's language; the other tables hold their texts as
// written, and the windows built from them translate them as they show them.
const DialogTemplate* AfxFindDialogTemplate(unsigned id);
std::string AfxLoadString(unsigned id);
const MenuTemplate* AfxFindMenu(unsigned id);
const AcceleratorTable* AfxFindAccelerators(unsigned id);
const ToolbarTemplate* AfxFindToolbar(unsigned id);
const IconResource* AfxFindIcon(unsigned id);
const VersionInfo* AfxGetVersionInfo();
const HelpTopic* AfxFindHelpTopic(unsigned id);
