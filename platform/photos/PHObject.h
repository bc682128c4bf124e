#pragma once

#include <string>

#include "platform/foundation/NSObject.h"

// Anything the photo library holds, known by its local identifier.
class PHObject : public NSObject {
public:
    explicit PHObject(std::string localIdentifier) : localIdentifier_(std::move(localIdentifier)) {}

    const std::string& localIdentifier() const { return localIdentifier_; }

private:
    std::string localIdentifier_;
};
