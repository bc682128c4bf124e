#pragma once

#include <memory>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "app/uikit/CustomOnPressViewDelegate.h"
#include "platform/uikit/UINib.h"

class NSURL;
class TallyvaneSubmitButton;
class UIGestureRecognizer;
class UILabel;

// The invitation page ("InvitePageView", laid out by the nib of that name): a card with a
// header, a subheader, a link to the referral program's terms and a share button. The scripts
// send every text, the link's address and the share function together; a tap on the link opens
// the address in the system, a press of the button calls the function. Main thread only.
class InvitePageViewController : public BaseViewController, public CustomOnPressViewDelegate {
public:
    InvitePageViewController() = default;

    std::shared_ptr<UIView> cardView() const { return cardView_.lock(); }
    void setCardView(const std::shared_ptr<UIView>& outlet) { cardView_ = outlet; }
    std::shared_ptr<UILabel> headerLabel() const { return headerLabel_.lock(); }
    void setHeaderLabel(const std::shared_ptr<UILabel>& outlet) { headerLabel_ = outlet; }
    std::shared_ptr<UILabel> subheaderLabel() const { return subheaderLabel_.lock(); }
    void setSubheaderLabel(const std::shared_ptr<UILabel>& outlet) { subheaderLabel_ = outlet; }
    std::shared_ptr<UILabel> referralProgramLinkLabel() const { return referralProgramLinkLabel_.lock(); }
    void setReferralProgramLinkLabel(const std::shared_ptr<UILabel>& outlet) {
        referralProgramLinkLabel_ = outlet;
    }
    std::shared_ptr<TallyvaneSubmitButton> shareButton() const { return shareButton_.lock(); }
    void setShareButton(const std::shared_ptr<TallyvaneSubmitButton>& outlet) { shareButton_ = outlet; }
    const ScriptValue& onShareInviteCallback() const { return onShareInviteCallback_; }
    void setOnShareInviteCallback(ScriptValue callback) { onShareInviteCallback_ = std::move(callback); }
    const std::shared_ptr<NSURL>& referralProgramLinkUrl() const { return referralProgramLinkUrl_; }
    void setReferralProgramLinkUrl(std::shared_ptr<NSURL> url) { referralProgramLinkUrl_ = std::move(url); }

    // Nothing without an address.
    virtual void openReferralProgramLink();
    virtual void callShareInviteCallback();

    std::string name() const override { return "InvitePageView"; }
    // "setTitle" (the base's), else all five keys with their types at once, else nothing.
    bool setViewModel(const Value& model) override;
    // The page has no operations of its own.
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    // The card, texts and button styled; the button pressable; the link tappable.
    void viewDidLoad() override;
    void customViewPressed(const std::shared_ptr<UIView>& view) override;
    void handleTap(const std::shared_ptr<UIGestureRecognizer>& sender);

    // The nib "InvitePageView": builds the layout and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIView> cardView_;
    std::weak_ptr<UILabel> headerLabel_;
    std::weak_ptr<UILabel> subheaderLabel_;
    std::weak_ptr<UILabel> referralProgramLinkLabel_;
    std::weak_ptr<TallyvaneSubmitButton> shareButton_;
    ScriptValue onShareInviteCallback_;
    std::shared_ptr<NSURL> referralProgramLinkUrl_;
};
