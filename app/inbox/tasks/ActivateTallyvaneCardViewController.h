#pragma once

#include <memory>

#include "app/inbox/TextFieldInboxTaskViewController.h"

// The company card activation task (type "ActivateTallyvaneCard"): the one-line text task whose
// bottom view ends with the card disclosure, 12 points under the button and across the view's
// full width, instead of with the button. The button submits the typed text. Main thread only.
class ActivateTallyvaneCardViewController : public TextFieldInboxTaskViewController {
public:
    using TextFieldInboxTaskViewController::TextFieldInboxTaskViewController;

    void configureBottomView(const std::shared_ptr<TextFieldBottomView>& bottomView) override;
};
