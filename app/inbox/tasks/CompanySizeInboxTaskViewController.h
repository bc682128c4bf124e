#pragma once

#include <string>

#include "app/inbox/HorizontalSliderInboxTaskViewController.h"

// The company size card (type "CompanySize"): a slider of size options, each with the icon of
// its size.
class CompanySizeInboxTaskViewController : public HorizontalSliderInboxTaskViewController {
public:
    using HorizontalSliderInboxTaskViewController::HorizontalSliderInboxTaskViewController;

    std::string getImagePathFromKey(const std::string& key) override;
};
