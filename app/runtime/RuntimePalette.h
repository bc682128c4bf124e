#pragma once

#include <memory>

#include "platform/foundation/SharedImplementation.h"

class UIColor;

// The palette colours the runtime's view helpers draw in. The app's palette lives in the UI kit
// above the runtime, which implements this and sets it as the shared one when it loads.
class RuntimePalette : public SharedImplementation<RuntimePalette> {
public:
    virtual ~RuntimePalette() = default;

    // The palette colour `separator`.
    virtual std::shared_ptr<UIColor> separator() const = 0;
};
