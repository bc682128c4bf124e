#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIControlState.h"

class UIColor;
class UIImage;
class UIView;

enum class UIBarButtonItemStyle { Plain, Done };
enum class UIBarButtonSystemItem { Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Close };

// A button of a navigation bar or toolbar with a target and action. fire() is the tap.
class UIBarButtonItem : public NSObject, public std::enable_shared_from_this<UIBarButtonItem> {
public:
    using Action = std::function<void(const std::shared_ptr<UIBarButtonItem>& sender)>;

    UIBarButtonItem() = default;
    UIBarButtonItem(std::string title, UIBarButtonItemStyle style)
        : title_(std::move(title)), style_(style) {}
    explicit UIBarButtonItem(UIBarButtonSystemItem systemItem);
    explicit UIBarButtonItem(std::shared_ptr<UIView> customView) : customView_(std::move(customView)) {}
    UIBarButtonItem(std::shared_ptr<UIImage> image, UIBarButtonItemStyle style)
        : image_(std::move(image)), style_(style) {}

    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    UIBarButtonItemStyle style() const { return style_; }
    void setStyle(UIBarButtonItemStyle style) { style_ = style; }
    std::optional<UIBarButtonSystemItem> systemItem() const { return systemItem_; }
    std::shared_ptr<UIView> customView() const { return customView_; }
    std::shared_ptr<UIImage> image() const { return image_; }
    void setImage(std::shared_ptr<UIImage> image) { image_ = std::move(image); }
    // The attributes of the title in a control state; empty when none were set for it.
    NSAttributes titleTextAttributesForState(UIControlState state) const;
    void setTitleTextAttributes(NSAttributes attributes, UIControlState state) {
        titleTextAttributes_[state] = std::move(attributes);
    }
    double width() const { return width_; }
    void setWidth(double width) { width_ = width; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    std::shared_ptr<UIColor> tintColor() const { return tintColor_; }
    void setTintColor(std::shared_ptr<UIColor> color) { tintColor_ = std::move(color); }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) {
        accessibilityIdentifier_ = std::move(identifier);
    }
    // The label set in code, else the title, else the name of the image it shows.
    std::string accessibilityLabel() const;
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }

    // The action runs while the target exists; the target is held weakly.
    void setTarget(std::weak_ptr<void> target, Action action);
    template <class T>
    void setTarget(const std::shared_ptr<T>& target,
                   void (T::*selector)(const std::shared_ptr<UIBarButtonItem>&)) {
        std::weak_ptr<T> weak = target;
        setTarget(std::weak_ptr<void>(target),
                  [weak, selector](const std::shared_ptr<UIBarButtonItem>& sender) {
                      if (auto object = weak.lock()) ((*object).*selector)(sender);
                  });
    }
    bool hasAction() const { return static_cast<bool>(action_); }

    // A tap: sends the action unless the item is disabled or has none; answers whether it did.
    bool fire();

private:
    std::string title_;
    std::shared_ptr<UIImage> image_;
    UIBarButtonItemStyle style_ = UIBarButtonItemStyle::Plain;
    std::optional<UIBarButtonSystemItem> systemItem_;
    std::shared_ptr<UIView> customView_;
    double width_ = 0;
    bool enabled_ = true;
    long tag_ = 0;
    std::shared_ptr<UIColor> tintColor_;
    std::map<UIControlState, NSAttributes> titleTextAttributes_;
    std::string accessibilityIdentifier_;
    std::string accessibilityLabel_;
    std::weak_ptr<void> target_;
    bool hasTarget_ = false;
    Action action_;
};
