#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIControlState.h"

class InboxTaskViewController;
class NSLayoutConstraint;
class UITableView;
class UITableViewCell;
class UIView;
class Value;
struct NSIndexPath;

// The kinds of the rows a table task lists in its card, and the steps those tasks share. For
// each kind: its cell (the nib of that name, registered under its reuse identifier), its fixed
// height and its fill. The task says how many rows it has and the kind of each, and hands the
// table what a step needs (its table view, the row's kind); a row's cell and its height are then
// the kinds'. Tables are built once and never change; main thread only.
class InboxTaskTable {
public:
    // Fills the cell of the row; false when the task or the cell is not of the kind's classes.
    using Fill = std::function<bool(InboxTaskViewController& task, UITableViewCell& cell, std::size_t row)>;

    struct Kind {
        std::string nibName;
        std::string identifier;
        double height = 0;
        Fill fill;
    };

    explicit InboxTaskTable(std::vector<Kind> kinds = {}) : kinds_(std::move(kinds)) {}

    // A kind whose cell is a `Cell`, filled by the task's `fill` with the row's index; a cell on its
    // first use (the task's `markFirstUse`) is set up by `setUp` before, so that a reused cell is
    // never styled or wired twice. No `setUp`: the cell is filled only.
    template <class Task, class Cell>
    static Kind kind(std::string nibName, std::string identifier, double height, void (Task::*setUp)(Cell&),
                     void (Task::*fill)(Cell&, std::size_t row)) {
        return {std::move(nibName), std::move(identifier), height,
                [setUp, fill](InboxTaskViewController& task, UITableViewCell& cell, std::size_t row) {
                    auto* typedTask = dynamic_cast<Task*>(&task);
                    auto* typedCell = dynamic_cast<Cell*>(&cell);
                    if (!typedTask || !typedCell) return false;
                    if (setUp && typedTask->markFirstUse(*typedCell)) (typedTask->*setUp)(*typedCell);
                    (typedTask->*fill)(*typedCell, row);
                    return true;
                }};
    }

    const std::vector<Kind>& kinds() const { return kinds_; }

    void registerCells(UITableView& tableView) const;
    // The height of a row of the kind (an index into `kinds()`); 0 for a kind not listed.
    double heightOfKind(std::size_t kind) const;
    // The cell of a row of the kind, dequeued under the kind's identifier and filled by the task;
    // nothing for a kind not listed or a cell not of its kind's class.
    std::shared_ptr<UITableViewCell> cellOfKind(std::size_t kind, InboxTaskViewController& task,
                                                UITableView& tableView, const NSIndexPath& indexPath) const;

    // The task's table view, styled and with the kinds' cells registered, inside `holder`: pinned
    // to its top and sides (and bottom when asked), with a height of 0 at low priority, the
    // constraint answered, that the task sets to its rows' height, so a holder limited in height
    // wins and the rows scroll under the task's fade mask.
    std::shared_ptr<NSLayoutConstraint> install(const std::shared_ptr<UITableView>& tableView,
                                                const std::shared_ptr<UIView>& holder, bool pinBottom) const;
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

private:
    std::vector<Kind> kinds_;
};
