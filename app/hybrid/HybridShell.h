#pragma once

#include "platform/foundation/SharedImplementation.h"

// What the new app's owner needs of the shell, which sits above it: taking the classic pages
// down once the new app covers them. The shell implements it and sets it as the shared one when
// it loads.
class HybridShell : public SharedImplementation<HybridShell> {
public:
    virtual ~HybridShell() = default;

    // The navigation manager's popAllPages.
    virtual void popAllPages() = 0;
};
