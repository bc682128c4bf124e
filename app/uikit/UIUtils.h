#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIView.h"

class CALayer;
class UIBarButtonItem;
class UIImage;
class UINavigationBar;
class UIToolbar;
class UIViewController;

// Navigation-bar styling, keyboard toolbars, text measuring in the app fonts, bold markup, subview search,
// sizing a child page to its parent and pictures of layers. Stateless; main thread only.
class UIUtils {
public:
    // The bar above the keyboard of the list rows' inputs: screen-wide, 50 high, tinted
    // `brandGreen`, default style, holding the items; sized to fit.
    static std::shared_ptr<UIToolbar> makeKeyboardToolbar(
        std::vector<std::shared_ptr<UIBarButtonItem>> items);
    // Sets one title text attribute of the bar (keeping the others; an empty value removes it)
    // and restyles every navigation bar through the appearance proxy: no background or shadow
    // image, and one opaque appearance in the palette's background colour carrying those title
    // attributes. Only the font and foreground-colour keys are kept by bars.
    static void setNavigationBarAppareance(const std::shared_ptr<UINavigationBar>& bar,
                                           const std::string& key, const std::any& value);

    // The height of the text in the bold or regular app font at that size, in a box of that
    // width, with the fraction dropped.
    static unsigned long heightForText(const std::string& text, bool bold, double width, double fontSize);

    // The text without its "<b>" and "</b>" tags (any case), the text between each pair in
    // the bold app font of size 15. Tags pair up in order; a pair whose closing tag comes
    // before its opening tag, or that starts inside the previous pair, is left as text.
    static NSMutableAttributedString attributedStringWithBoldMarkup(const std::string& text);

    // The view itself when it is a T, else the first T among its subviews, depth first.
    template <class T>
    static std::shared_ptr<T> firstSubviewOfType(const std::shared_ptr<UIView>& view) {
        if (!view) return nullptr;
        if (auto hit = std::dynamic_pointer_cast<T>(view)) return hit;
        for (const auto& subview : view->subviews()) {
            if (auto hit = firstSubviewOfType<T>(subview)) return hit;
        }
        return nullptr;
    }

    // Moves the layer's anchor point (unit coordinates of the bounds) while the view keeps its
    // place on screen.
    static void setAnchorPoint(CGPoint anchorPoint, const std::shared_ptr<UIView>& view);

    // The layer drawn at its frame's size (scale 1, not opaque), as an image that stretches
    // whole when drawn larger; nothing when no image can be made (an empty frame).
    static std::shared_ptr<UIImage> imageFromLayer(const std::shared_ptr<CALayer>& layer);

    // The child's view takes its parent view's bounds size at (0, 0). With checkNavBar and a
    // list page as parent inside a navigation controller, it starts below the bar and is
    // taller than the parent by the bar's height. Nothing without a parent.
    static void updateBoundsToMatchParent(const std::shared_ptr<UIViewController>& controller,
                                          bool checkNavBar = false);
};
