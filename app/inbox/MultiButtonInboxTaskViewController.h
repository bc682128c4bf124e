#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class UIImage;
class UIImageView;
class UIView;

// Template of the tasks answered with one press on one of a few buttons: the data's "choices"
// become a vertical stack of submit buttons in the card's bottom area, each optionally under a
// picture, and a press submits the pressed choice's position. Every step may be replaced.
// Main thread only.
class MultiButtonInboxTaskViewController : public InboxTaskViewController, public CustomOnPressViewDelegate {
public:
    // An optional fixed width and height of the choice views.
    struct ButtonSizeLimits {
        std::optional<double> width;
        std::optional<double> height;
    };

    using InboxTaskViewController::InboxTaskViewController;

    // The tallest title measured in the current layout run, in points.
    unsigned long greatestButtonHeight() const { return greatestButtonHeight_; }
    void setGreatestButtonHeight(unsigned long height) { greatestButtonHeight_ = height; }

    // The data's "choices".
    virtual Value::Array choices();
    // Builds the choice views into the card's bottom area, replacing those of the last run.
    virtual void layoutChoices(const Value::Array& choices);
    virtual void sizeChoiceViews(const std::vector<std::shared_ptr<UIView>>& views);
    // A submit button with the title, pressable, added to the superview, with no constraints.
    virtual std::shared_ptr<UIView> makeButton(const std::optional<std::string>& text,
                                               const std::shared_ptr<UIView>& superview);
    virtual std::shared_ptr<UIImageView> makeImageView(const std::shared_ptr<UIImage>& image,
                                                       const std::shared_ptr<UIView>& superview,
                                                       double width);
    // Called for a choice view that is not a submit button, with its choice.
    virtual void configureButton(const std::shared_ptr<UIView>& view, const Value& choice);
    // No width; max(tallest title + twice the vertical padding, the submit button's height).
    virtual ButtonSizeLimits buttonSizeLimits();
    virtual double buttonVerticalPadding();
    virtual double buttonHorizontalInset();
    virtual double buttonSpacing();
    // Taken off the measuring width only.
    virtual double buttonExtraInset();
    // Submits the pressed view's tag.
    virtual void buttonTapped(const std::shared_ptr<UIView>& view);
    // Views stacked below the choices.
    virtual std::vector<std::shared_ptr<UIView>> extraViews();

    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    // The choices are built in setUpTaskView.
    void setUpBottomView() override;
    void setUpTaskView() override;

private:
    unsigned long greatestButtonHeight_ = 0;
    // What the last run put into the bottom area.
    std::vector<std::weak_ptr<UIView>> builtViews_;
};
