#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIControlState.h"

class GenericInboxTableTaskViewController;
class InboxTaskViewController;
class UITableViewDataSource;
class UIView;
class Value;

// Steps shared by the tasks that list rows in a table inside their card.
class InboxTaskTable {
public:
    // Nib name, then reuse identifier.
    using CellNibs = std::vector<std::pair<std::string, std::string>>;

    InboxTaskTable() = delete;

    // The task's table, styled and fed by the task, inside `holder`: pinned to its top and sides
    // (and bottom when asked), with a height of 0 at low priority that the task sets to its rows'
    // height, so a holder limited in height wins and the rows scroll under the fade mask.
    static void install(GenericInboxTableTaskViewController& task, const std::shared_ptr<UIView>& holder,
                        const CellNibs& nibs, bool pinBottom = true);
    static void setTableHeight(GenericInboxTableTaskViewController& task, double height);
    // Hands the value to the page for the task; nothing without a task index or a page.
    static void submit(InboxTaskViewController& task, const Value& value);

    // A row button's touch-up-inside calls the task's action with the button while both exist.
    template <class Task>
    static void addRowButtonTarget(Task& task, const std::shared_ptr<UIButton>& button,
                                   void (Task::*action)(UIButton& sender)) {
        auto self = task.template sharedFromThis<Task>();
        std::weak_ptr<Task> weakTask = self;
        std::weak_ptr<UIButton> weakButton = button;
        button->addTarget(
            self,
            [weakTask, weakButton, action] {
                auto target = weakTask.lock();
                auto sender = weakButton.lock();
                if (target && sender) ((*target).*action)(*sender);
            },
            UIControlEventTouchUpInside);
    }
    // The row a button's tag names; nothing for a tag outside the rows (a stale cell).
    static std::optional<std::size_t> rowOfTag(const UIView& sender, std::size_t rowCount);
};
