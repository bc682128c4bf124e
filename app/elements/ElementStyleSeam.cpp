/*
 * Holds the single seam and picks fonts by style code; 1 and 2 give null until the seam's font
 * functions are filled, 3 works regardless.
 */
#include "app/elements/ElementStyleSeam.h"

#include "platform/uikit/UIFont.h"

ElementStyleSeam& ElementStyleSeam::shared() {
    static ElementStyleSeam seam;
    return seam;
}

std::shared_ptr<UIFont> ElementStyleSeam::fontForStyle(int style, double size) const {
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
