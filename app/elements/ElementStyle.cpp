/*
 * Turns a font style code into a font; codes 1 and 2 go through the shared style, while 3 needs
 * only the platform.
 */
#include "app/elements/ElementStyle.h"

#include "platform/uikit/UIFont.h"

std::shared_ptr<UIFont> ElementStyle::fontForStyle(int style, double size) {
    switch (style) {
        case 1:
            return callShared(&ElementStyle::appFontRegularOfSize, size);
        case 2:
            return callShared(&ElementStyle::appFontBoldOfSize, size);
        case 3:
            return UIFont::italicSystemFontOfSize(size);
        default:
            return nullptr;
    }
}
