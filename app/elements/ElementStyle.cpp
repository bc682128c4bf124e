#include "app/elements/ElementStyle.h"

#include <utility>

#include "platform/uikit/UIFont.h"

namespace {
const ElementStyle*& current() {
    static const ElementStyle* style = nullptr;
    return style;
}
}  // namespace

const ElementStyle& ElementStyle::shared() {
    static const ElementStyle unstyled;
    return current() ? *current() : unstyled;
}

const ElementStyle* ElementStyle::setShared(const ElementStyle* style) {
    return std::exchange(current(), style);
}

std::shared_ptr<UIFont> ElementStyle::fontForStyle(int style, double size) const {
    switch (style) {
        case 1:
            return appFontRegularOfSize(size);
        case 2:
            return appFontBoldOfSize(size);
        case 3:
            return UIFont::italicSystemFontOfSize(size);
        default:
            return nullptr;
    }
}
