#pragma once

// CommandUI: a frame's command items (menu items, accelerators, toolbar
// buttons) by command id. Triggering an item routes its command through the
// frame; an item is enabled only while some table along the routing maps its
// command, so an inactive command neither runs nor takes its key away from
// the widget that has the focus. The tables are fixed, so the states change
// only when the routing does: the frame asks for an update then. Check marks
// follow an action that tells whether the command's state is on (a bar's
// view action).

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class CCmdTarget;
class QAction;

class CommandUI : public QObject {
public:
    // Items route through `router`, which must outlive this object.
    explicit CommandUI(CCmdTarget& router);
    ~CommandUI() override;

    // Makes `action` an item of command `id` and gives it its state now.
    void Add(QAction* action, unsigned id);

    // Names `action` as showing command `id` without making it an item (a
    // greyed placeholder): help on the action is help on the command.
    static void Tag(QAction* action, unsigned id);

    // The command an action shows; 0 when none.
    static unsigned CommandOf(const QAction* action);

    // The live items of command `id`, in the order they were added.
    std::vector<QAction*> Items(unsigned id) const;

    // The items of command `id`, now and later, carry a check mark while
    // `source` is checked.
    void BindCheck(unsigned id, QAction& source);

    // Runs command `id` when a table along the routing maps it; returns whether it ran.
    bool Route(unsigned id);

    // Gives every item its enabled state for the routing as it is now.
    void Update();

private:
    void UpdateItem(QAction& action, unsigned id) const;

    CCmdTarget& m_router;
    std::vector<std::pair<QPointer<QAction>, unsigned>> m_items;
    std::vector<std::pair<QPointer<QAction>, unsigned>> m_checkSources;
};
