#pragma once

#include <memory>
#include <vector>

#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/CustomOnPressViewDelegate.h"

class UIImage;
class UIShadowView;
class WelcomeTaskBottomView;
class WelcomeTaskMultipleChoiceOptionView;

// The onboarding choice card (type "Welcome"): four option cards, track, submit, collect and
// control, under a header for individuals and one for groups. The choices' texts fill the
// cards in position order; a tap marks the tapped card, greys the others and submits its
// position (0 to 3), again on every tap. Main thread only.
class WelcomeInboxTaskViewController : public InboxTaskViewController, public CustomOnPressViewDelegate {
public:
    // Each option view carries this tag plus its position inside its card.
    static constexpr long optionViewTagBase = 28;

    WelcomeInboxTaskViewController();

    const std::shared_ptr<WelcomeTaskBottomView>& bottomView() const { return bottomView_; }
    const std::vector<std::shared_ptr<WelcomeTaskMultipleChoiceOptionView>>& optionViews() const {
        return optionViews_;
    }
    const std::vector<std::shared_ptr<UIShadowView>>& shadowViews() const { return shadowViews_; }
    // The four option images in position order; none for an image the app does not have.
    const std::vector<std::shared_ptr<UIImage>>& images() const { return images_; }

    // The card's look, its option view inside it and its press handling.
    virtual void configureShadowView(const std::shared_ptr<UIShadowView>& card, std::size_t position);
    // Marks the option at the position and greys every other.
    virtual void selectOption(long position);
    void customViewPressed(const std::shared_ptr<UIView>& view) override;

    void setUpBottomView() override;
    void setUpTaskView() override;

private:
    std::shared_ptr<WelcomeTaskBottomView> bottomView_;
    std::vector<std::shared_ptr<WelcomeTaskMultipleChoiceOptionView>> optionViews_;
    std::vector<std::shared_ptr<UIShadowView>> shadowViews_;
    std::vector<std::shared_ptr<UIImage>> images_;
};
