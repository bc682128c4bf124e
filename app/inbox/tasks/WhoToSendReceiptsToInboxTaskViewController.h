#pragma once

#include <optional>
#include <string>

#include "app/inbox/TextFieldInboxTaskViewController.h"

// The inbox task that asks whom the user's receipts should go to (type "WhoToSendReceiptsTo"):
// the one-line text task with an add-contact button beside the field, the title apart from the
// message (the title standing in for an empty message), e-mail entry for the "inputType"
// "email", and the contact's picture ("thumbnail") 200 high over the card when it is on the
// device at once; otherwise no picture and no top title. The button submits the typed text.
// Main thread only.
class WhoToSendReceiptsToInboxTaskViewController : public TextFieldInboxTaskViewController {
public:
    using TextFieldInboxTaskViewController::TextFieldInboxTaskViewController;

    // The data's "thumbnail".
    std::optional<std::string> thumbnail() const;
    virtual void setUpContactThumbnail();
    virtual void hideContactThumbnail();

    bool combinesTitleAndMessage() override;
    bool usesTitleAsMessage() override;
    void setUpBottomView() override;
};
