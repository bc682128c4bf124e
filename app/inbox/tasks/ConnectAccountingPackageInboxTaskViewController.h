#pragma once

#include <string>

#include "app/inbox/HorizontalSliderInboxTaskViewController.h"

// The accounting package card (type "ConnectAccountingPackage"): a slider of packages, each with
// its package's icon; both desktop and online forms of one package share an icon.
class ConnectAccountingPackageInboxTaskViewController : public HorizontalSliderInboxTaskViewController {
public:
    using HorizontalSliderInboxTaskViewController::HorizontalSliderInboxTaskViewController;

    std::string getImagePathFromKey(const std::string& key) override;
};
