#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIControl.h"
#include "platform/uikit/UIGestureRecognizerDelegate.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIRectCorner.h"

struct CGAffineTransform;
class NSLayoutConstraint;
class TallyvaneSubmitButton;
class UIGestureRecognizer;
class UIShadowView;
class UIView;

// Base of every modal dialog: a dimmed page over the page below holding one card, which grows
// in once the page has loaded and shrinks out before the dialog goes. A tap on the dimmed area
// closes the dialog; on a tablet the card is centred at half the page's width. Subclasses lay
// out their content in the card from their nib and read their own models.
//
// Once the exit has started (outside tap or a subclass's choice) the page takes no further
// taps, so one gesture never yields two callbacks or two dismissals. Main thread only.
class BaseModalViewController : public BaseViewController,
                                public UIGestureRecognizerDelegate,
                                public OutsideTapTarget {
public:
    BaseModalViewController();
    explicit BaseModalViewController(std::string nibName);

    // Outlets of the nib, held weakly: the view tree owns the views.
    std::shared_ptr<UIShadowView> mainContainer() const { return mainContainer_.lock(); }
    // A tap beside the card closes the dialog.
    std::shared_ptr<UIView> outsideTapContent() const override;
    void setMainContainer(const std::shared_ptr<UIShadowView>& view) { mainContainer_ = view; }
    std::shared_ptr<NSLayoutConstraint> mainContainerLeadingConstraint() const {
        return mainContainerLeadingConstraint_.lock();
    }
    void setMainContainerLeadingConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
        mainContainerLeadingConstraint_ = constraint;
    }
    std::shared_ptr<NSLayoutConstraint> mainContainerTrailingConstraint() const {
        return mainContainerTrailingConstraint_.lock();
    }
    void setMainContainerTrailingConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
        mainContainerTrailingConstraint_ = constraint;
    }

    // The confirm and ignore buttons and the line between them, outlets of the dialog's nib;
    // nothing in a dialog without them.
    std::shared_ptr<TallyvaneSubmitButton> confirmButton() const { return confirmButton_.lock(); }
    std::shared_ptr<UIView> separatorLineView() const { return separatorLineView_.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> ignoreButton() const { return ignoreButton_.lock(); }
    // The scripts' functions for the two buttons, from the model's data.
    const std::optional<ScriptValue>& confirmButtonCallback() const { return confirmButtonCallback_; }
    const std::optional<ScriptValue>& ignoreButtonCallback() const { return ignoreButtonCallback_; }
    // Call the button's function; false when there is none.
    virtual bool callConfirmCallback();
    bool callIgnoreCallback();

    // Seconds of each card animation.
    virtual double animationDuration() const { return 0.2; }
    virtual void setUpTabletLayout();
    // Only touches on the dimmed root view itself reach the outside-tap recogniser.
    bool gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer,
                                             const std::shared_ptr<UITouch>& touch) override;
    virtual void animateIn();
    // The completion runs when the exit animation ends, finished or interrupted.
    virtual void animateOut(std::function<void()> completion);
    // The outside-tap recogniser's action.
    virtual void onOutsideTouch();
    void updateFrameToParent();
    virtual double cornerRadius() const { return 6; }
    virtual unsigned roundedCorners() const { return UIRectCornerAllCorners; }

    bool shouldShowCancelButton() const override { return false; }
    // Dialogs have no operations: every name is logged and answered false.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;

    std::shared_ptr<UIGestureRecognizer> outsideTapRecognizer() const { return outsideTapRecognizer_.lock(); }
    bool isExiting() const { return exiting_; }

protected:
    // The card fades in from the start transform to where it belongs.
    void animateCardIn(const CGAffineTransform& start);
    // The card fades out from where it is to the end transform; then the completion runs,
    // finished or interrupted.
    void animateCardOut(const CGAffineTransform& end, std::function<void()> completion);
    // Connects the confirm and ignore outlets (any may be nothing).
    void setChoiceOutlets(const std::shared_ptr<TallyvaneSubmitButton>& confirm,
                          const std::shared_ptr<UIView>& separator,
                          const std::shared_ptr<TallyvaneSubmitButton>& ignore);
    // A tap on confirm calls callConfirmCallback, one on ignore callIgnoreCallback, each once and
    // after the exit animation.
    void wireConfirmAndIgnore();
    // The buttons' titles ("confirmButtonText", "ignoreButtonText": absent or not text, no
    // title) and functions ("confirmButtonClickCallback", "ignoreButtonClickCallback") from the
    // model's data.
    void readConfirmAndIgnore(const Value& data);

    // Starts the exit once: the outside-tap recogniser and the choiceControls stop taking
    // taps. False when the exit has already started.
    bool beginExit();
    // The dialog's buttons, switched off when the exit starts: confirm and ignore.
    virtual std::vector<std::shared_ptr<UIView>> choiceControls() const;
    // Starts the exit (once), animates the card out, then runs `call`. When `call` had no
    // script function to call, the dialog is dismissed with a log line naming the button, so
    // the user is never left behind the dimming.
    void chooseAfterExit(const std::string& buttonName, std::function<bool()> call);
    // Dismisses the dialog because the button had no script function.
    void dismissForMissingCallback(const std::string& buttonName);
    // A tap on the button makes the named choice once, after the exit animation.
    template <typename Page>
    void wireChoice(const std::shared_ptr<UIView>& button, const std::string& name, bool (Page::*choose)()) {
        std::weak_ptr<Page> weak = this->template sharedFromThis<Page>();
        UIViewTallyvane::addTouchUpInsideAction(button, [weak, name, choose] {
            if (auto self = weak.lock()) {
                self->chooseAfterExit(name, [weak, choose] {
                    auto page = weak.lock();
                    return page && ((*page).*choose)();
                });
            }
        });
    }

    // A model's "data" fills the dialog now, or waits for the view to load (answered YES
    // either way); applyKeptData fills it once the outlets exist.
    bool applyOrKeepData(const Value& data);
    void applyKeptData();
    virtual void configure(const Value& data) {}

    static std::optional<ScriptValue> functionIn(const Value& data, std::string_view key);
    // Calls the function with the arguments; false when there is none.
    static bool callIfPresent(const std::optional<ScriptValue>& function,
                              const std::vector<Value>& arguments = {});

private:
    std::optional<Value> keptData_;
    std::weak_ptr<UIShadowView> mainContainer_;
    std::weak_ptr<NSLayoutConstraint> mainContainerLeadingConstraint_;
    std::weak_ptr<NSLayoutConstraint> mainContainerTrailingConstraint_;
    std::weak_ptr<UIGestureRecognizer> outsideTapRecognizer_;
    std::weak_ptr<TallyvaneSubmitButton> confirmButton_;
    std::weak_ptr<UIView> separatorLineView_;
    std::weak_ptr<TallyvaneSubmitButton> ignoreButton_;
    std::optional<ScriptValue> confirmButtonCallback_;
    std::optional<ScriptValue> ignoreButtonCallback_;
    bool exiting_ = false;
};
