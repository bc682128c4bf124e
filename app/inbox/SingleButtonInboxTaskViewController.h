#pragma once

#include "app/inbox/MultiButtonInboxTaskViewController.h"

// The one-button task (type "SingleChoice"): one choice titled with the data's "buttonText",
// under the data's "imageName" picture when there is one; a press submits 0.
class SingleButtonInboxTaskViewController : public MultiButtonInboxTaskViewController {
public:
    using MultiButtonInboxTaskViewController::MultiButtonInboxTaskViewController;

    Value::Array choices() override;
};
