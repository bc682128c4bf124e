#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class InboxViewState;
class MorphingIconButton;
class NSLayoutConstraint;
class RoundedView;
class TallyvaneLoadingSpinner;
class TallyvaneSubmitButton;
class UIImageView;
class UILabel;

// The card of every inbox task (nib "GenericInboxTask"): a header with the agent's name and
// avatar, the task title, a violation dot and a caret, and a body with an optional picture, an
// optional top title, the agent's message in a bubble, the task kind's own controls and a
// dismiss strip. Collapsed it shows the header only; expanded, header and body. The task
// screen fills its texts and flags; the Inbox page expands, collapses, enables and disables it.
//
// Outlets do not own their views (the tree does); the constraints that are switched off and on
// are owned here, since an inactive constraint has no other holder. Main thread only.
class GenericInboxTask : public UIView {
public:
    static constexpr double taskCornerRadius = 6;
    static constexpr double taskTitleFontSize = 13;
    static constexpr double taskMessageFontSize = 16;

    // The card of the nib "GenericInboxTask"; stops the program when the nib does not give one.
    static std::shared_ptr<GenericInboxTask> loadFromNib();
    // The nib "GenericInboxTask": the card at its design size, collapsed once awoken.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    // Views and constraints of the nib.
    struct Outlets {
        std::weak_ptr<UIView> taskContainerView;
        std::weak_ptr<UIView> taskTitleContainerView;
        std::weak_ptr<NSLayoutConstraint> headerHeightConstraint;
        std::weak_ptr<UILabel> senderLabel;
        std::weak_ptr<NSLayoutConstraint> senderLabelTopConstraint;
        std::weak_ptr<UIImageView> aidwrightImageView;
        std::weak_ptr<TallyvaneLoadingSpinner> loadingSpinnerView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<MorphingIconButton> titleCaretButton;
        std::weak_ptr<NSLayoutConstraint> titleCaretButtonTopMarginConstraint;
        std::weak_ptr<UIView> violationIconView;
        std::weak_ptr<UIView> taskContentView;
        std::weak_ptr<UIView> taskContentTopView;
        std::weak_ptr<UIImageView> topContentHeaderImageView;
        std::weak_ptr<NSLayoutConstraint> topContentHeaderImageViewHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> topContentHeaderImageViewTopConstraint;
        std::weak_ptr<UILabel> topTitleLabel;
        std::weak_ptr<RoundedView> aidwrightMessageContainer;
        std::weak_ptr<UILabel> aidwrightMessageLabel;
        std::weak_ptr<UIView> taskContentBottomView;
        std::weak_ptr<UIView> skipContainer;
        std::weak_ptr<NSLayoutConstraint> skipContainerTopConstraint;
        std::weak_ptr<NSLayoutConstraint> skipContainerHeightConstraint;
        std::weak_ptr<UIView> skipHorizontalDivider;
        std::weak_ptr<TallyvaneSubmitButton> dismissButton;
        std::shared_ptr<NSLayoutConstraint> titleToContentViewVerticalConstraint;  // off while collapsed
    };
    std::shared_ptr<UIView> taskContainerView() const { return outlets_.taskContainerView.lock(); }
    std::shared_ptr<UIView> taskTitleContainerView() const { return outlets_.taskTitleContainerView.lock(); }
    std::shared_ptr<NSLayoutConstraint> headerHeightConstraint() const {
        return outlets_.headerHeightConstraint.lock();
    }
    std::shared_ptr<UILabel> senderLabel() const { return outlets_.senderLabel.lock(); }
    std::shared_ptr<NSLayoutConstraint> senderLabelTopConstraint() const {
        return outlets_.senderLabelTopConstraint.lock();
    }
    std::shared_ptr<UIImageView> aidwrightImageView() const { return outlets_.aidwrightImageView.lock(); }
    std::shared_ptr<TallyvaneLoadingSpinner> loadingSpinnerView() const {
        return outlets_.loadingSpinnerView.lock();
    }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<MorphingIconButton> titleCaretButton() const { return outlets_.titleCaretButton.lock(); }
    std::shared_ptr<NSLayoutConstraint> titleCaretButtonTopMarginConstraint() const {
        return outlets_.titleCaretButtonTopMarginConstraint.lock();
    }
    std::shared_ptr<UIView> violationIconView() const { return outlets_.violationIconView.lock(); }
    std::shared_ptr<UIView> taskContentView() const { return outlets_.taskContentView.lock(); }
    std::shared_ptr<UIView> taskContentTopView() const { return outlets_.taskContentTopView.lock(); }
    std::shared_ptr<UIImageView> topContentHeaderImageView() const {
        return outlets_.topContentHeaderImageView.lock();
    }
    std::shared_ptr<NSLayoutConstraint> topContentHeaderImageViewHeightConstraint() const {
        return outlets_.topContentHeaderImageViewHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> topContentHeaderImageViewTopConstraint() const {
        return outlets_.topContentHeaderImageViewTopConstraint.lock();
    }
    std::shared_ptr<UILabel> topTitleLabel() const { return outlets_.topTitleLabel.lock(); }
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& topTitleLabelConstraints() const {
        return topTitleLabelConstraints_;
    }
    std::shared_ptr<RoundedView> aidwrightMessageContainer() const {
        return outlets_.aidwrightMessageContainer.lock();
    }
    const std::vector<std::shared_ptr<NSLayoutConstraint>>& aidwrightMessageContainerConstraints() const {
        return aidwrightMessageContainerConstraints_;
    }
    std::shared_ptr<UILabel> aidwrightMessageLabel() const { return outlets_.aidwrightMessageLabel.lock(); }
    std::shared_ptr<UIView> taskContentBottomView() const { return outlets_.taskContentBottomView.lock(); }
    std::shared_ptr<UIView> skipContainer() const { return outlets_.skipContainer.lock(); }
    std::shared_ptr<NSLayoutConstraint> skipContainerTopConstraint() const {
        return outlets_.skipContainerTopConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> skipContainerHeightConstraint() const {
        return outlets_.skipContainerHeightConstraint.lock();
    }
    std::shared_ptr<UIView> skipHorizontalDivider() const { return outlets_.skipHorizontalDivider.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> dismissButton() const { return outlets_.dismissButton.lock(); }
    const std::shared_ptr<NSLayoutConstraint>& titleToContentViewVerticalConstraint() const {
        return outlets_.titleToContentViewVerticalConstraint;
    }

    // Made in set-up: the header's bottom on the container's bottom, active while collapsed.
    const std::shared_ptr<NSLayoutConstraint>& titleContainerViewToTaskViewBottomConstraint() const {
        return titleContainerViewToTaskViewBottomConstraint_;
    }
    // Only true keeps the dismiss strip.
    std::optional<bool> isDismissable() const { return isDismissable_; }
    void setIsDismissable(std::optional<bool> dismissable) { isDismissable_ = dismissable; }
    // The value of the option to show as chosen.
    const std::optional<std::string>& selectedValue() const { return selectedValue_; }
    void setSelectedValue(std::optional<std::string> value) { selectedValue_ = std::move(value); }
    const std::shared_ptr<InboxViewState>& viewState() const { return viewState_; }
    // Applies the state at once, without animation.
    void setViewState(std::shared_ptr<InboxViewState> state);
    // Header offsets of the sender label and the caret: the nib's while collapsed; centred in
    // the header while expanded. Taken in set-up.
    std::optional<double> headerLabelClosedStateTopConstraintValue() const {
        return headerLabelClosedStateTopConstraintValue_;
    }
    std::optional<double> headerLabelOpenStateTopConstraintValue() const {
        return headerLabelOpenStateTopConstraintValue_;
    }

    void awakeFromNib() override;
    virtual void setUpCardStyle();
    // Unless dismissable, the strip takes no space and shows neither control nor divider.
    virtual void setUpSkipContainer();
    virtual void applyViewState(const std::shared_ptr<InboxViewState>& state);
    // Read from the constraint, so it tells the layout in force.
    virtual bool isExpanded() const;
    // Switches the constraints and the state's flag; the caller animates offsets, title and
    // shadow, and the body's fading in.
    virtual void toggleExpanded();
    virtual void updateShadow();
    virtual void showLoadingSpinner();
    virtual void hideLoadingSpinner();
    virtual void setTaskEnabled(bool enabled);
    virtual void showTopTitle();
    virtual void hideTopTitle();
    virtual void hideAidwrightMessage();

    // A dismissed task's dismiss control stays disabled until the card is replaced, whatever
    // enabling follows, so one task is never dismissed twice.
    bool isDismissed() const { return isDismissed_; }
    void markDismissed();

private:
    Outlets outlets_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> topTitleLabelConstraints_;
    std::vector<std::shared_ptr<NSLayoutConstraint>> aidwrightMessageContainerConstraints_;

    std::shared_ptr<NSLayoutConstraint> titleContainerViewToTaskViewBottomConstraint_;
    std::optional<bool> isDismissable_;
    std::optional<std::string> selectedValue_;
    std::shared_ptr<InboxViewState> viewState_;
    std::optional<double> headerLabelClosedStateTopConstraintValue_;
    std::optional<double> headerLabelOpenStateTopConstraintValue_;
    bool isDismissed_ = false;
};
