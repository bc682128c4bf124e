/*
 * Builds the views of the details form, hands them to the owning holder as outlets, and later
 * fills them from a model. The button and cancel label are served by the base class's bind, so
 * only the text is handled here.
 */
#include "app/account/signin/AuthenticationDetailsFormViewHolder.h"

#include "app/account/signin/AuthenticationDetailsFormModel.h"
#include "app/account/signin/AuthenticationFormNibLayout.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/uikit/SubmitLoadingButton.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_NIB(AuthenticationDetailsFormViewHolder);

UINib::Objects AuthenticationDetailsFormViewHolder::buildNib(const std::shared_ptr<NSObject>& owner) {
    AuthenticationFormNibLayout layout;
    auto details = std::make_shared<UILabel>();
    details->setNumberOfLines(0);
    auto submit = std::make_shared<SubmitLoadingButton>();
    auto cancel = std::make_shared<UILabel>();
    cancel->setTextAlignment(NSTextAlignment::Center);
    layout.addRow(details, 16);
    layout.addRow(submit, 24, 44);
    layout.addRow(cancel, 16, 44);

    // The holder keeps only weak references, so the outlets stay usable only while something holds
    // the returned root. Another kind of owner, or none, still gets the views, unconnected.
    if (auto holder = std::dynamic_pointer_cast<AuthenticationDetailsFormViewHolder>(owner)) {
        holder->setView(layout.root());
        holder->setSubmitButton(submit);
        holder->setCancelLabel(cancel);
        holder->detailsLabel_ = details;
    }
    return {layout.root()};
}

void AuthenticationDetailsFormViewHolder::bind(const std::shared_ptr<AuthenticationFormModel>& model) {
    AuthenticationFormViewHolder::bind(model);
    auto details = std::dynamic_pointer_cast<AuthenticationDetailsFormModel>(model);
    auto label = detailsLabel();
    // A null model or one of another form type fails the cast and leaves the old text in place.
    if (details && label) AuthenticationStyler::setDetailsText(*label, details->text());
}
