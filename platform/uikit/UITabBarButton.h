#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UIView.h"

class UITabBar;
class UITabBarItem;

// The tappable area of one item of a tab bar; it carries the item's title as its
// accessibility label so that drivers find it by title.
class UITabBarButton : public UIView {
public:
    UITabBarButton(const std::shared_ptr<UITabBar>& tabBar, std::shared_ptr<UITabBarItem> item);

    std::shared_ptr<UITabBarItem> item() const { return item_; }

    void touchesBegan(const Touches& touches, const UIEvent* event) override {}
    void touchesEnded(const Touches& touches, const UIEvent* event) override;
    std::optional<std::string> viewTreeDumpText() const override;

private:
    std::weak_ptr<UITabBar> tabBar_;
    std::shared_ptr<UITabBarItem> item_;
};
