#pragma once

#include <functional>
#include <memory>

class UIColor;

// The app's palette lives in the UI kit above the runtime; the UI kit fills this when it loads
// so that the runtime's view helpers draw in its colours. Empty, each answers nothing.
struct RuntimePaletteSeam {
    static RuntimePaletteSeam& shared();

    // The palette colour `separator`.
    std::function<std::shared_ptr<UIColor>()> separatorColor;

    std::shared_ptr<UIColor> separator() const { return separatorColor ? separatorColor() : nullptr; }
};
