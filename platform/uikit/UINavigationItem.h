/*
 * Holds the bar content of one controller as plain state: the setters only store, and nothing here
 * redraws a bar or tells one of a change. The single-button accessors work on the same lists as
 * the plural ones, so the two forms cannot disagree.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class UIBarButtonItem;
class UIView;

// What a controller shows in a navigation bar while it is on top: title, title view, buttons.
class UINavigationItem : public NSObject {
public:
    using Items = std::vector<std::shared_ptr<UIBarButtonItem>>;

    UINavigationItem() = default;
    explicit UINavigationItem(std::string title) : title_(std::move(title)) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    std::shared_ptr<UIView> titleView() const { return titleView_; }
    void setTitleView(std::shared_ptr<UIView> view) { titleView_ = std::move(view); }

    // The first item is the outermost (leftmost on the left, rightmost on the right).
    const Items& leftBarButtonItems() const { return left_; }
    // Stored as given, replacing the old list; a null entry is kept here, whereas
    // setLeftBarButtonItem drops one.
    void setLeftBarButtonItems(Items items) { left_ = std::move(items); }
    // The outermost item: a for the list {a, b}, and null for an empty list.
    std::shared_ptr<UIBarButtonItem> leftBarButtonItem() const {
        return left_.empty() ? nullptr : left_.front();
    }
    // Discards all the items of that side: with {a, b} stored, setting c leaves {c}.
    void setLeftBarButtonItem(std::shared_ptr<UIBarButtonItem> item);
    const Items& rightBarButtonItems() const { return right_; }
    void setRightBarButtonItems(Items items) { right_ = std::move(items); }
    std::shared_ptr<UIBarButtonItem> rightBarButtonItem() const {
        return right_.empty() ? nullptr : right_.front();
    }
    void setRightBarButtonItem(std::shared_ptr<UIBarButtonItem> item);

    std::shared_ptr<UIBarButtonItem> backBarButtonItem() const { return backBarButtonItem_; }
    void setBackBarButtonItem(std::shared_ptr<UIBarButtonItem> item) { backBarButtonItem_ = std::move(item); }
    bool hidesBackButton() const { return hidesBackButton_; }
    void setHidesBackButton(bool hides) { hidesBackButton_ = hides; }

private:
    std::string title_;
    std::shared_ptr<UIView> titleView_;
    Items left_;
    Items right_;
    std::shared_ptr<UIBarButtonItem> backBarButtonItem_;
    bool hidesBackButton_ = false;
};
