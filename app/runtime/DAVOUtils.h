#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NSRegularExpression.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIKeyboardType.h"

class UITableView;
class UIViewController;

// Stateless helpers shared by the runtime, the elements and the pages.
//
// Script alignment codes: 0 top, 1 right, 2 bottom, 3 left, 4 horizontal centre,
// 5 vertical centre, 6 justify.
class DAVOUtils {
public:
    // Case-insensitive.
    static std::shared_ptr<NSRegularExpression> emailRegex();
    static std::shared_ptr<NSRegularExpression> domainRegex();

    // True for 1, 3 and 4.
    static bool alignmentIsHorizontal(int alignment);
    // For the horizontal codes; any other code gives natural alignment.
    static NSTextAlignment NSTextAlignmentFromDAVOTextAlignment(int alignment);
    // Code + 1 for 0 to 3, else 0.
    static int anchorFromTextAlignment(int alignment);
    // 1 for exactly "left_right", else 0.
    static int DAVOGradientDirectionFromNSString(const std::string& text);

    // 0xRRGGBB; bits above 23 are not read.
    static std::shared_ptr<UIColor> UIColorWithRGBValue(std::int64_t rgbValue);
    static std::shared_ptr<UIColor> UIColorWithRGBValue(std::int64_t rgbValue, float alpha);

    // "http" at the very start, so secure addresses too.
    static bool pathIsURL(const std::string& path);

    // The device's interface idiom is the tablet idiom.
    static bool isIpad();
    // From the physical orientation; face up, face down and unknown are neither.
    static bool isPortrait();
    static bool isLandscape();
    // A phone whose main screen is at least 812 points high.
    static bool isiPhoneX();
    // The root view controller's traits are regular in both directions.
    static bool isApplicationSizeClassRegular();

    // "text", "number", "tel", "email" in any case; anything else the default keyboard.
    static UIKeyboardType keyboardTypeFromString(const std::string& name);

    // h = 31 × h + c over the UTF-16 code units, in wrapping 32-bit arithmetic, sign kept.
    static std::int64_t javaHashValueForString(const std::string& text);
    // The text hash of the dictionary's compact JSON, in its own key order.
    static std::int64_t hashValueForDictionary(const Value& dictionary);

    // The table's footer becomes a one-pixel line (1 / the main screen's scale) in `separator`.
    static void drawFooterLine(const std::shared_ptr<UITableView>& tableView);

    // The main bundle holds "<name>.nib" at the top of its resources.
    static bool doesXibExist(const std::string& name);
    // The message of a system alert controller or of the alert package's controller; nothing for
    // any other controller.
    static std::optional<std::string> messageFromAlertViewController(
        const std::shared_ptr<UIViewController>& controller);
};
