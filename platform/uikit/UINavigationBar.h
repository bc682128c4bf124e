#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UINavigationBarAppearance.h"
#include "platform/uikit/UIView.h"

class UIImage;
class UINavigationItem;

enum class UIBarPosition { Any, Bottom, Top, TopAttached };

inline constexpr double UINavigationBarHeight = 44;

// The bar of a navigation controller: a stack of navigation items, one per controller, of
// which the top one is shown. Its buttons are not views here; the driver taps them by title.
class UINavigationBar : public UIView {
public:
    using UIView::UIView;

    const std::vector<std::shared_ptr<UINavigationItem>>& items() const { return items_; }
    void setItems(std::vector<std::shared_ptr<UINavigationItem>> items) { items_ = std::move(items); }
    std::shared_ptr<UINavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
    std::shared_ptr<UINavigationItem> backItem() const {
        return items_.size() < 2 ? nullptr : items_[items_.size() - 2];
    }

    std::shared_ptr<UIColor> barTintColor() const { return barTintColor_; }
    void setBarTintColor(std::shared_ptr<UIColor> color) { barTintColor_ = std::move(color); }
    bool isTranslucent() const { return translucent_; }
    void setTranslucent(bool translucent) { translucent_ = translucent; }

    const UINavigationBarAppearance::TitleTextAttributes& titleTextAttributes() const {
        return titleTextAttributes_;
    }
    void setTitleTextAttributes(UINavigationBarAppearance::TitleTextAttributes attributes) {
        titleTextAttributes_ = std::move(attributes);
    }
    std::shared_ptr<UIImage> backIndicatorImage() const { return backIndicatorImage_; }
    void setBackIndicatorImage(std::shared_ptr<UIImage> image) { backIndicatorImage_ = std::move(image); }
    std::shared_ptr<UIImage> backIndicatorTransitionMaskImage() const {
        return backIndicatorTransitionMaskImage_;
    }
    void setBackIndicatorTransitionMaskImage(std::shared_ptr<UIImage> image) {
        backIndicatorTransitionMaskImage_ = std::move(image);
    }

    // The hairline under the bar: unset shows the default line; the empty image (no pixels,
    // held as nullptr, as in Appearance) shows none.
    const std::optional<std::shared_ptr<UIImage>>& shadowImage() const { return shadowImage_; }
    void setShadowImage(std::shared_ptr<UIImage> image) { shadowImage_ = std::move(image); }

    // Appearance set for every navigation bar at once (the appearance proxy). Recorded only.
    struct Appearance {
        std::shared_ptr<UINavigationBarAppearance> standardAppearance;
        std::shared_ptr<UINavigationBarAppearance> scrollEdgeAppearance;
        std::shared_ptr<UINavigationBarAppearance> compactAppearance;
        std::shared_ptr<UINavigationBarAppearance> compactScrollEdgeAppearance;
        // Images set for the default bar metrics, by bar position; the empty image (no pixels),
        // which takes the bar's own background or hairline away, is held as nullptr.
        std::map<UIBarPosition, std::shared_ptr<UIImage>> backgroundImages;
        std::optional<std::shared_ptr<UIImage>> shadowImage;
        std::shared_ptr<UIColor> barTintColor;
        std::optional<bool> translucent;
    };
    static Appearance& appearance();

    // The top item's title.
    std::optional<std::string> viewTreeDumpText() const override;
    // What the back button reads (the item below's back button title, else its title, else
    // "Back"); none while the top item shows no back button.
    std::optional<std::string> backButtonTitle() const;

private:
    std::vector<std::shared_ptr<UINavigationItem>> items_;
    std::shared_ptr<UIColor> barTintColor_;
    bool translucent_ = true;
    UINavigationBarAppearance::TitleTextAttributes titleTextAttributes_;
    std::shared_ptr<UIImage> backIndicatorImage_;
    std::shared_ptr<UIImage> backIndicatorTransitionMaskImage_;
    std::optional<std::shared_ptr<UIImage>> shadowImage_;
};
