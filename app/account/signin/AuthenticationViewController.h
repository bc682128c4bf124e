#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/account/signin/AuthenticationFormModel.h"
#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/uikit/UINib.h"

class AuthenticationFormViewHolder;
class NSLayoutConstraint;
class UIGestureRecognizer;
class UIImageView;
class UILabel;

// The sign-in page ("AuthenticationView", laid out by the nib of that name). It shows the one
// form the scripts send (input, details or the choice of method) in its form container, sliding
// the old form out and the new one in; above it a navigation element whose taps go to the
// scripts, below it the footer with the slogan, customer name, meta line and privacy link. The
// forms' own buttons report through their models. It presents the Google sign-in. Main thread
// only.
class AuthenticationViewController : public BaseViewController {
public:
    enum class Direction { forward, backward };
    // "FORWARD" and "BACKWARD"; anything else gives none.
    static std::optional<Direction> directionFromRawValue(const std::string& raw);

    // The nib "AuthenticationView": builds the layout and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    double formTransitionDuration() const { return formTransitionDuration_; }
    void setFormTransitionDuration(double duration) { formTransitionDuration_ = duration; }
    std::shared_ptr<UIView> navigationElementContainerView() const {
        return navigationElementContainerView_.lock();
    }
    std::shared_ptr<UIImageView> navigationElementImageView() const {
        return navigationElementImageView_.lock();
    }
    std::shared_ptr<UILabel> navigationElementLabel() const { return navigationElementLabel_.lock(); }
    std::shared_ptr<UIView> navigationElementBackArrow() const { return navigationElementBackArrow_.lock(); }
    const std::optional<ScriptValue>& onNavigationElementClickedCallback() const {
        return onNavigationElementClickedCallback_;
    }
    std::shared_ptr<UIView> formContainerView() const { return formContainerView_.lock(); }
    const std::map<AuthenticationFormModel::FormType,
                   std::vector<std::shared_ptr<AuthenticationFormViewHolder>>>&
    formNameToFormViewHolders() const {
        return formNameToFormViewHolders_;
    }
    const std::shared_ptr<AuthenticationFormViewHolder>& activeFormViewHolder() const {
        return activeFormViewHolder_;
    }
    std::shared_ptr<NSLayoutConstraint> formViewLeading() const { return formViewLeading_.lock(); }
    std::shared_ptr<NSLayoutConstraint> formViewTrailing() const { return formViewTrailing_.lock(); }
    std::shared_ptr<NSLayoutConstraint> footerLabelBottom() const { return footerLabelBottom_.lock(); }
    std::shared_ptr<NSLayoutConstraint> customerNameTop() const { return customerNameTop_.lock(); }
    std::shared_ptr<NSLayoutConstraint> privacyLabelTop() const { return privacyLabelTop_.lock(); }
    std::shared_ptr<NSLayoutConstraint> privacyLabelBottom() const { return privacyLabelBottom_.lock(); }
    std::shared_ptr<UILabel> tallyvaneSloganLabel() const { return tallyvaneSloganLabel_.lock(); }
    std::shared_ptr<UIView> footerSeparator() const { return footerSeparator_.lock(); }
    std::shared_ptr<UILabel> tallyvaneNameLabel() const { return tallyvaneNameLabel_.lock(); }
    std::shared_ptr<UILabel> tallyvaneMetalineLabel() const { return tallyvaneMetalineLabel_.lock(); }
    std::shared_ptr<UILabel> privacyPolicyLabel() const { return privacyPolicyLabel_.lock(); }
    std::shared_ptr<UIImageView> backgroundImageView() const { return backgroundImageView_.lock(); }

    std::string name() const override { return "AuthenticationView"; }
    bool takesPushesWhenPresentedFromRoot() const override { return true; }
    // "setTitle" (the base's), else "setOnNavigationElementClicked", else nothing.
    bool setViewModel(const Value& model) override;
    // A known operation missing what it needs is logged like an unknown one and answered false.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    virtual void setUpFooter(bool isSmallScreen);
    virtual void dismissKeyboard();
    virtual void setUpFormContainer(bool isSmallScreen);
    virtual void setUpNavigationElement();
    virtual void updateNavigationElement(const Value& element);
    virtual bool shouldShowAidwrightIcon(const Value& element) const;
    virtual void showAidwrightNavigationElement(bool showBackButton);
    // False when the arguments hold no usable form or direction (the navigation element may
    // already have been updated).
    virtual bool transitionToForm(const Value& arguments);
    virtual void clearErrorMessage();
    virtual void displayErrorMessage(const std::string& message);
    virtual void setActiveFormIsLoading(bool isLoading);
    virtual void disableKeyboardAutoOpenOnActiveForm();
    virtual void transition(const std::shared_ptr<AuthenticationFormModel>& model, Direction direction,
                            bool showBackButton);
    // An attached holder of the type that is not the active one, else a new one.
    virtual std::shared_ptr<AuthenticationFormViewHolder> formViewHolder(
        AuthenticationFormModel::FormType type);
    virtual std::shared_ptr<AuthenticationFormViewHolder> makeFormViewHolder(
        AuthenticationFormModel::FormType type);
    virtual void onNavigationElementTap();
    virtual void setBackgroundImage(const Value& arguments);

private:
    // One slide from the active holder to the incoming one; each half's completion does its
    // work once, unless a newer transition has settled the slide before.
    struct Slide {
        std::shared_ptr<AuthenticationFormViewHolder> outgoing;
        std::shared_ptr<AuthenticationFormViewHolder> incoming;
        bool showBackButton = false;
        bool outgoingDone = false;
        bool incomingDone = false;
    };
    void finishOutgoing(Slide& slide);
    void finishIncoming(Slide& slide);
    // Ends a running slide at once, as if both halves had completed.
    void settleRunningSlide();
    void addToFormContainer(const std::shared_ptr<AuthenticationFormViewHolder>& holder);
    void handleNavigationElementTap(const std::shared_ptr<UIGestureRecognizer>& sender);
    void handleBackgroundTap(const std::shared_ptr<UIGestureRecognizer>& sender);
    // Whether the navigation element takes touches, as a form sets it.
    void setNavigationElementTouches(bool enabled);

    double formTransitionDuration_ = 0.5;
    std::weak_ptr<UIView> navigationElementContainerView_;
    std::weak_ptr<UIImageView> navigationElementImageView_;
    std::weak_ptr<UILabel> navigationElementLabel_;
    std::weak_ptr<UIView> navigationElementBackArrow_;
    std::optional<ScriptValue> onNavigationElementClickedCallback_;
    bool navigationElementTouchesSet_ = false;
    std::weak_ptr<UIView> formContainerView_;
    std::map<AuthenticationFormModel::FormType, std::vector<std::shared_ptr<AuthenticationFormViewHolder>>>
        formNameToFormViewHolders_;
    std::shared_ptr<AuthenticationFormViewHolder> activeFormViewHolder_;
    std::weak_ptr<NSLayoutConstraint> formViewLeading_;
    std::weak_ptr<NSLayoutConstraint> formViewTrailing_;
    std::weak_ptr<NSLayoutConstraint> footerLabelBottom_;
    std::weak_ptr<NSLayoutConstraint> customerNameTop_;
    std::weak_ptr<NSLayoutConstraint> privacyLabelTop_;
    std::weak_ptr<NSLayoutConstraint> privacyLabelBottom_;
    std::weak_ptr<UILabel> tallyvaneSloganLabel_;
    std::weak_ptr<UIView> footerSeparator_;
    std::weak_ptr<UILabel> tallyvaneNameLabel_;
    std::weak_ptr<UILabel> tallyvaneMetalineLabel_;
    std::weak_ptr<UILabel> privacyPolicyLabel_;
    std::weak_ptr<UIImageView> backgroundImageView_;
    std::shared_ptr<Slide> runningSlide_;
    // What a new holder's nib made, kept until its view joins the form container (the holder's
    // outlets are weak).
    std::map<const AuthenticationFormViewHolder*, UINib::Objects> unplacedNibObjects_;
};
