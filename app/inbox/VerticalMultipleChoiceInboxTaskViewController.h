#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/inbox/MultiButtonInboxTaskViewController.h"

class MultipleChoiceOptionView;

// The one-question task (type "MultipleChoice") whose answers are option rows: an icon picked
// by the answer's value, a title, an optional description and a checkmark. A tap chooses the
// row, greys the others and submits the row's position at once. The rows are built, stacked
// and submitted by the button-choice template; this class makes and fills them.
// Main thread only.
class VerticalMultipleChoiceInboxTaskViewController : public MultiButtonInboxTaskViewController {
public:
    VerticalMultipleChoiceInboxTaskViewController();
    explicit VerticalMultipleChoiceInboxTaskViewController(std::string nibName);

    // The rows of the current data, in choice order.
    const std::vector<std::shared_ptr<MultipleChoiceOptionView>>& optionViews() const { return optionViews_; }
    void setOptionViews(std::vector<std::shared_ptr<MultipleChoiceOptionView>> views) {
        optionViews_ = std::move(views);
    }
    // Option value to icon name.
    const std::map<std::string, std::string>& optionImageMap() const { return optionImageMap_; }

    // The icon of an option value; an unknown value is logged as an alert.
    virtual std::optional<std::string> iconName(const std::string& optionValue);

    std::shared_ptr<UIView> makeButton(const std::optional<std::string>& text,
                                       const std::shared_ptr<UIView>& superview) override;
    void configureButton(const std::shared_ptr<UIView>& view, const Value& choice) override;
    ButtonSizeLimits buttonSizeLimits() override;
    double buttonHorizontalInset() override;
    void buttonTapped(const std::shared_ptr<UIView>& view) override;
    void setUpTaskView() override;

private:
    std::vector<std::shared_ptr<MultipleChoiceOptionView>> optionViews_;
    std::map<std::string, std::string> optionImageMap_;
};
