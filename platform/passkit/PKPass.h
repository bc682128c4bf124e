#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

class PKSecureElementPass;

// A pass in the wallet. A pass that is no payment card has no secure-element pass.
class PKPass : public NSObject {
public:
    std::string passTypeIdentifier;
    std::string serialNumber;
    std::shared_ptr<PKSecureElementPass> secureElementPass;
};
