/*
 * Connects a form's buttons to script functions and keeps the loading state in step with the
 * views. bind stores the submit callback and installs the tap actions; a tap on the button then
 * runs submit, which asks the virtual submitValue for an argument at that moment. The outlets must
 * be set before awakeFromNib and bind, since both skip views that are absent.
 */
#include "app/account/signin/AuthenticationFormViewHolder.h"

#include "app/account/signin/AuthenticationFormModel.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/SubmitLoadingButton.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/UILabel.h"

void AuthenticationFormViewHolder::setIsLoading(bool loading) {
    isLoading_ = loading;
    auto button = submitButton();
    // Compares with the button's own state, not the previous flag, so a button already in the
    // requested state is not started or stopped twice. This return also leaves the cancel label as
    // it is.
    if (!button || button->isLoading() == loading) return;
    if (loading) {
        button->startLoading();
    } else {
        button->stopLoading();
    }
    if (auto label = cancelLabel()) label->setUserInteractionEnabled(!loading);
}

void AuthenticationFormViewHolder::attach() {
    isAttached_ = true;
}

void AuthenticationFormViewHolder::detach() {
    isAttached_ = false;
    setIsLoading(false);
}

void AuthenticationFormViewHolder::submit() {
    if (!submitCallback_) return;
    // Tests whether a value is present, not whether it has text: an empty string is still sent as
    // an argument.
    if (auto value = submitValue()) {
        VAVIVE::callFunction(*submitCallback_, {Value(*value)});
    } else {
        VAVIVE::callFunction(*submitCallback_);
    }
}

void AuthenticationFormViewHolder::bind(const std::shared_ptr<AuthenticationFormModel>& model) {
    auto button = submitButton();
    if (!button || !model) return;
    const auto& submitModel = model->submitButton();
    // Cleared first so that rebinding to a model without a submit button makes submit do nothing
    // instead of calling the earlier form's function.
    submitCallback_.reset();
    if (submitModel) submitCallback_ = submitModel->onClickCallback;
    button->setTitle(submitModel ? submitModel->text : std::string(), UIControlStateNormal);
    UIViewTallyvane::addTouchUpInsideAction(button, [holder = shared_from_this()] { holder->submit(); });

    auto label = cancelLabel();
    if (!label) return;
    if (const auto& cancel = model->cancelButton()) {
        label->setText(cancel->text);
        // The action captures the model, which keeps the script function available for as long as
        // the action exists.
        UIViewTallyvane::addTouchUpInsideAction(label, [model] {
            if (model->cancelButton()) VAVIVE::callFunction(model->cancelButton()->onClickCallback);
        });
        label->setHidden(false);
    } else {
        label->setHidden(true);
    }
}

void AuthenticationFormViewHolder::awakeFromNib() {
    if (auto label = cancelLabel()) AuthenticationStyler::styleCancelLabel(*label);
    if (auto button = submitButton()) AuthenticationStyler::styleSubmitButton(*button);
}
