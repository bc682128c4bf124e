#pragma once

#include "app/runtime/RuntimePalette.h"

// The runtime's view helpers' colours from the app's palette; set as the runtime's shared
// palette when the UI kit loads.
class RuntimePaletteTallyvane final : public RuntimePalette {
public:
    std::shared_ptr<UIColor> separator() const override;
};
