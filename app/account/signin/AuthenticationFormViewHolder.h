#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/NSObject.h"

class AuthenticationFormModel;
class SubmitLoadingButton;
class UILabel;
class UIView;

// Drives one sign-in form on screen: owns nothing of its layout (the outlets are weak; the views
// belong to the view tree), fills it from a form model, styles it and hands the user's actions
// to the scripts through the model's script functions. The layout is the nib named after the
// class, loaded with the holder as owner; the page sends awakeFromNib, binds, attaches and
// detaches it. A layout without a submit button skips the submit and cancel parts.
//
// Main thread only.
class AuthenticationFormViewHolder : public NSObject,
                                     public std::enable_shared_from_this<AuthenticationFormViewHolder> {
public:
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    void setView(const std::shared_ptr<UIView>& view) { view_ = view; }
    std::shared_ptr<UILabel> cancelLabel() const { return cancelLabel_.lock(); }
    void setCancelLabel(const std::shared_ptr<UILabel>& label) { cancelLabel_ = label; }
    std::shared_ptr<SubmitLoadingButton> submitButton() const { return submitButton_.lock(); }
    void setSubmitButton(const std::shared_ptr<SubmitLoadingButton>& button) { submitButton_ = button; }

    const std::optional<ScriptValue>& submitCallback() const { return submitCallback_; }
    bool isAttached() const { return isAttached_; }
    bool isLoading() const { return isLoading_; }
    // Every assignment is mirrored on the submit button's indicator and the cancel label's
    // touches, also one that changes nothing here.
    void setIsLoading(bool loading);
    bool isTransitioning() const { return isTransitioning_; }
    void setIsTransitioning(bool transitioning) { isTransitioning_ = transitioning; }

    virtual void attach();
    // Also stops loading.
    virtual void detach();
    virtual void parentDidLayoutSubviews() {}
    // What submit() sends: one value, or none for no argument.
    virtual std::optional<std::string> submitValue() const { return std::nullopt; }
    virtual void submit();
    // The model is of the form type that chose this holder class.
    virtual void bind(const std::shared_ptr<AuthenticationFormModel>& model);
    // Styles the cancel label and the submit button the layout has.
    virtual void awakeFromNib();

private:
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UILabel> cancelLabel_;
    std::weak_ptr<SubmitLoadingButton> submitButton_;
    std::optional<ScriptValue> submitCallback_;
    bool isAttached_ = false;
    bool isLoading_ = false;
    bool isTransitioning_ = false;
};
