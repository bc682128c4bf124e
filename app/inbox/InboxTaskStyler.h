#pragma once

#include <memory>

class UITableView;
class UIView;

// Looks shared by the tasks that show a table inside their card.
class InboxTaskStyler {
public:
    InboxTaskStyler() = delete;

    // A clipping holder for a task's table, at most 0.58 of the main screen's height now.
    static std::shared_ptr<UIView> makeTableContainerView();
    // Clear, without separators or bouncing.
    static void styleTaskTableView(UITableView& tableView);
};
