#pragma once

#include <memory>

#include "app/account/signin/AuthenticationFormViewHolder.h"
#include "platform/uikit/UINib.h"

// The sign-in form that shows a block of text (nib "AuthenticationDetailsFormViewHolder"), with
// e-mail addresses and domains in bold, the submit button and the cancel label. Submits with no
// argument.
class AuthenticationDetailsFormViewHolder : public AuthenticationFormViewHolder {
public:
    // The nib: root view, details label, submit button and cancel label, connected to the owner
    // when it is a details form holder.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    std::shared_ptr<UILabel> detailsLabel() const { return detailsLabel_.lock(); }

    void bind(const std::shared_ptr<AuthenticationFormModel>& model) override;

private:
    std::weak_ptr<UILabel> detailsLabel_;
};
