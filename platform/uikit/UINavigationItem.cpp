/*
 * The single-button setters replace their side's whole list; a null item leaves the list empty
 * instead of storing a null entry.
 */
#include "platform/uikit/UINavigationItem.h"

#include "platform/uikit/UIBarButtonItem.h"

void UINavigationItem::setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    left_.clear();
    if (item) left_.push_back(std::move(item));
}

void UINavigationItem::setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item) {
    right_.clear();
    if (item) right_.push_back(std::move(item));
}
