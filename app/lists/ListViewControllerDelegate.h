#pragma once

#include "platform/foundation/NSObject.h"

// The per-page behaviour of a list page. Delegate classes are made by name through the class
// registry with their parameterless constructor.
class ListViewControllerDelegate : public NSObject {
public:
    ~ListViewControllerDelegate() override = default;
};
