/*
 * Styles navigation bars, measures and marks up text, and places, draws or builds views and
 * layers. Nothing is kept here between calls, but the navigation bar styling writes to the
 * appearance proxy that the whole app shares, so its latest call decides. The bold markup works on
 * offsets from start to end: it finds the tags, pairs them, sets the font and only then deletes
 * the tags.
 */
#include "app/uikit/UIUtils.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UnderNavigationBarController.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIGraphicsImageContext.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationBarAppearance.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIViewController.h"

namespace {
template <class T>
std::shared_ptr<T> valueAs(const std::any& value) {
    // The held type must match exactly: a shared_ptr to a subclass gives null here, just as an
    // empty value does, and null then clears the attribute.
    const auto* held = std::any_cast<std::shared_ptr<T>>(&value);
    return held ? *held : nullptr;
}

// Offsets in UTF-16 units of every occurrence of the tag, without overlaps, ignoring case.
std::vector<std::size_t> tagPositions(const icu::UnicodeString& text, const char* tag) {
    // Positions count UTF-16 units, as the attributed string's ranges do, so an emoji before a tag
    // can move it by two or more places.
    icu::UnicodeString wanted(tag, -1, icu::UnicodeString::kInvariant);
    std::vector<std::size_t> positions;
    int32_t length = wanted.length();
    for (int32_t i = 0; i + length <= text.length();) {
        if (text.caseCompare(i, length, wanted, 0) == 0) {
            positions.push_back(std::size_t(i));
            i += length;
        } else {
            ++i;
        }
    }
    return positions;
}
}  // namespace

void UIUtils::setNavigationBarAppareance(const std::shared_ptr<UINavigationBar>& bar, const std::string& key,
                                         const std::any& value) {
    UINavigationBarAppearance::TitleTextAttributes attributes;
    // Without a bar the set starts empty, so the proxy's title style then carries just the
    // attribute passed in.
    if (bar) attributes = bar->titleTextAttributes();
    if (key == NSForegroundColorAttributeName) attributes.foregroundColor = valueAs<UIColor>(value);
    if (key == NSFontAttributeName) attributes.font = valueAs<UIFont>(value);
    if (bar) bar->setTitleTextAttributes(attributes);

    auto& proxy = UINavigationBar::appearance();
    std::shared_ptr<UIImage> empty;  // the empty image
    for (auto position :
         {UIBarPosition::Any, UIBarPosition::Bottom, UIBarPosition::Top, UIBarPosition::TopAttached})
        proxy.backgroundImages[position] = empty;
    proxy.shadowImage = empty;

    auto appearance = std::make_shared<UINavigationBarAppearance>();
    appearance->configureWithOpaqueBackground();
    appearance->setShadowColor(UIColorTallyvane::background());
    appearance->setBackgroundColor(UIColorTallyvane::background());
    appearance->setTitleTextAttributes(attributes);
    proxy.standardAppearance = appearance;
    proxy.scrollEdgeAppearance = appearance;
    proxy.compactAppearance = appearance;
    proxy.compactScrollEdgeAppearance = appearance;
}

unsigned long UIUtils::heightForText(const std::string& text, bool bold, double width, double fontSize) {
    auto font =
        bold ? UIFontTallyvane::appFontBoldOfSize(fontSize) : UIFontTallyvane::appFontRegularOfSize(fontSize);
    // The measured height itself: boundingRect rounds up, which would turn 20.7 into 21.
    double height = 0;
    // The lowest bottom edge among the line boxes is the height; text that yields no lines leaves
    // it at 0.
    for (const auto& line : TextLayout().lineFragments(text, font->textFont(), width))
        height = std::max(height, line.usedRect.maxY());
    if (!(height > 0)) return 0;
    return static_cast<unsigned long>(std::floor(height));
}

NSMutableAttributedString UIUtils::attributedStringWithBoldMarkup(const std::string& text) {
    NSMutableAttributedString result(text);
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::vector<std::size_t> opens = tagPositions(units, "<b>");
    std::vector<std::size_t> closes = tagPositions(units, "</b>");
    const std::size_t openLength = 3, closeLength = 4;

    // Only pairs in reading order: each opening tag ends before its closing tag begins and
    // after the previous pair's closing tag ends. Others would give negative or crossed ranges.
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t previousEnd = 0;
    // Tags pair by index, so a skipped pair does not shift the later ones, and surplus tags stay
    // as text. With opening tags at 0 and 4 and closing tags at 8 and 12, the first pair ends at
    // 12, so the second, opening at 4, is skipped.
    for (std::size_t i = 0; i < std::min(opens.size(), closes.size()); ++i) {
        if (opens[i] < previousEnd || opens[i] + openLength > closes[i]) continue;
        pairs.emplace_back(opens[i], closes[i]);
        previousEnd = closes[i] + closeLength;
    }
    auto bold = UIFontTallyvane::appFontBoldOfSize(15);
    // The font goes on while the found offsets still hold. The range also covers the opening tag,
    // which is cut out below: tags at 1 and 5 give the range {1, 4}, and losing three units leaves
    // one bold unit at 1.
    for (const auto& [open, close] : pairs)
        result.addAttribute(NSFontAttributeName, bold, {open, close - open});
    // From the end, so that earlier positions stay where they were found.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        // Within a pair the closing tag goes first too, since removing the opening tag would shift
        // it by three.
        result.deleteCharactersInRange({it->second, closeLength});
        result.deleteCharactersInRange({it->first, openLength});
    }
    return result;
}

void UIUtils::updateBoundsToMatchParent(const std::shared_ptr<UIViewController>& controller,
                                        bool checkNavBar) {
    if (!controller) return;
    auto parent = controller->parentViewController();
    if (!parent) return;
    double offset = 0, extraHeight = 0;
    if (checkNavBar && std::dynamic_pointer_cast<UnderNavigationBarController>(parent)) {
        if (auto navigation = parent->navigationController()) {
            // A bar at y 20 with height 44 gives an offset of 64 and 44 extra, so in a parent 700
            // high the child starts at 64 and is 744 high.
            CGRect bar = navigation->navigationBar()->frame();
            offset = bar.maxY();
            extraHeight = bar.height();
        }
    }
    CGRect parentBounds = parent->view()->bounds();
    controller->view()->setFrame(
        CGRect(0, offset, parentBounds.width(), parentBounds.height() + extraHeight));
}

void UIUtils::setAnchorPoint(CGPoint anchorPoint, const std::shared_ptr<UIView>& view) {
    if (!view) return;
    auto layer = view->layer();
    CGRect bounds = view->bounds();
    CGPoint oldAnchor = layer->anchorPoint();
    CGAffineTransform transform = view->transform();
    // A layer's position is where its anchor lies in the superlayer, so a new anchor alone would
    // shift the view. The correction is the distance between the two anchors, passed through the
    // view's transform. In a 200 by 100 view without a transform, going from (0.5, 0.5) to (0.5,
    // 1) adds 50 to y; at scale 0.975 it adds 48.75.
    CGPoint newPoint =
        transform.apply(CGPoint{bounds.size.width * anchorPoint.x, bounds.size.height * anchorPoint.y});
    CGPoint oldPoint =
        transform.apply(CGPoint{bounds.size.width * oldAnchor.x, bounds.size.height * oldAnchor.y});
    CGPoint position = layer->position();
    position.x += newPoint.x - oldPoint.x;
    position.y += newPoint.y - oldPoint.y;
    layer->setPosition(position);
    layer->setAnchorPoint(anchorPoint);
}

std::shared_ptr<UIImage> UIUtils::imageFromLayer(const std::shared_ptr<CALayer>& layer) {
    if (!layer) return nullptr;
    UIGraphicsImageContext context(layer->frame().size, false, 1);
    if (!context.exists()) return nullptr;
    layer->renderInContext(context);
    auto image = context.image();
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsZero, UIImageResizingMode::Stretch)
                 : nullptr;
}

std::shared_ptr<UIToolbar> UIUtils::makeKeyboardToolbar(std::vector<std::shared_ptr<UIBarButtonItem>> items) {
    constexpr double kToolbarHeight = 50;
    auto toolbar =
        std::make_shared<UIToolbar>(CGRect(0, 0, UIScreen::mainScreen().bounds().width(), kToolbarHeight));
    toolbar->setTintColor(UIColorTallyvane::brandGreen());
    toolbar->setBarStyle(UIBarStyle::Default);
    toolbar->setItems(std::move(items), false);
    // Fitting comes last, once the bar has its style and items.
    toolbar->sizeToFit();
    return toolbar;
}
