#pragma once

#include <memory>
#include <string>

#include "app/inbox/HorizontalSliderDelegate.h"
#include "app/inbox/InboxTaskViewController.h"

class InboxHorizontalSliderView;

// Template of the tasks whose answers are a sideways row of cards: the data's "choices" become
// the cards of a horizontal slider in the card's bottom area, the one whose "value" is the
// data's "selected" chosen, and a tap submits the tapped card's position. A subclass names
// each value's icon. Main thread only.
class HorizontalSliderInboxTaskViewController : public InboxTaskViewController,
                                                public HorizontalSliderDelegate {
public:
    using InboxTaskViewController::InboxTaskViewController;

    virtual std::shared_ptr<InboxHorizontalSliderView> horizontalSlider() const { return horizontalSlider_; }
    virtual void setHorizontalSlider(std::shared_ptr<InboxHorizontalSliderView> slider) {
        horizontalSlider_ = std::move(slider);
    }
    // The icon name of an option value. Every subclass names its own; this one stops the program.
    virtual std::string getImagePathFromKey(const std::string& key);
    void didSelectSliderOption(long index) override;

    void setUpBottomView() override;
    void setUpTaskView() override;

private:
    std::shared_ptr<InboxHorizontalSliderView> horizontalSlider_;
};
