#pragma once

#include "platform/foundation/SharedImplementation.h"

// Closes the topmost modal page. The shell's navigation manager implements it and sets it as
// the shared one when it loads.
class ModalDismisser : public SharedImplementation<ModalDismisser> {
public:
    virtual ~ModalDismisser() = default;

    virtual void dismissModal() = 0;
};
