#include "app/elements/DAVOTable.h"

#include "platform/uikit/UITableView.h"

std::shared_ptr<UITableView> DAVOTable::tableViewFromView(const std::shared_ptr<UIView>& view) {
    for (auto current = view; current && current->superview(); current = current->superview()) {
        if (auto table = std::dynamic_pointer_cast<UITableView>(current)) return table;
    }
    return nullptr;
}
