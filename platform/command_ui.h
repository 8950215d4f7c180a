#pragma once
// CommandUI: a frame's command items (menu items, accelerators, toolbar
// buttons) by command id. Triggering an item routes its command through the
// frame; an item is enabled only while some table along the routing maps its
// command, so an inactive command neither runs nor takes its key away from
// the widget that has the focus. Check marks follow a query the frame gives.

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CCmdTarget;
class QAction;

class CommandUI : public QObject {
public:
    // Whether command `id` is checked now; nullopt for a command without a check mark.
    using CheckQuery = std::function<std::optional<bool>(unsigned id)>;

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

    void SetCheckQuery(CheckQuery query);

    // Runs command `id` when a table along the routing maps it; returns whether it ran.
    bool Route(unsigned id);

    // Gives every item its enabled and check state now.
    void Update();

    // Update once control is back in the event loop; requests made before
    // then are served by that one update.
    void UpdateLater();

private:
    void UpdateItem(QAction& action, unsigned id) const;

    CCmdTarget& m_router;
    std::vector<std::pair<QPointer<QAction>, unsigned>> m_items;
    CheckQuery m_checkQuery;
    bool m_updatePending = false;
};
