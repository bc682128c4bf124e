/*
 * Translates the scripts' codes and texts into platform values, answers yes-or-no questions about
 * the device, screen and bundle, and computes hashes of text and dictionaries. The conversions
 * read nothing but their arguments, while the device questions ask the platform afresh on each
 * call, so their answers can change between calls. The only state kept here is the pair of
 * compiled expressions. Dictionary hashing is the one longer path: it writes JSON, retries with
 * ever more of the dictionary simplified when the write throws, and feeds the resulting text to
 * the string hash.
 */
#include "app/runtime/DAVOUtils.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/runtime/RuntimePalette.h"
#include "platform/components/alerts/AlertController.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"

namespace {

constexpr double kTallPhoneScreenHeight = 812;

// The bytes pass through unsigned char because std::tolower is undefined for negative values,
// which plain char can give for non-ASCII text.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A JSONWriteError is left to pass through: hashValueForDictionary depends on it to move on to its
// next attempt.
std::optional<std::string> jsonText(const Value& dictionary) {
    return JSONText::kg_JSONString(dictionary);
}

// Every value that JSON cannot hold, at any depth, becomes its description text.
Value withoutUnwritableValues(const Value& value) {
    // Only these two kinds are replaced. Containers are rebuilt with their keys and item order
    // kept, and any other value is returned as it is.
    if (value.isData() || value.isScript()) return Value(value.description());
    if (value.isArray()) {
        Value::Array items;
        for (const auto& item : value.asArray()) items.push_back(withoutUnwritableValues(item));
        return Value(std::move(items));
    }
    if (value.isDictionary()) {
        Value::Dictionary entries;
        for (const auto& [key, item] : value.asDictionary()) entries.set(key, withoutUnwritableValues(item));
        return Value(std::move(entries));
    }
    return value;
}

}  // namespace

std::shared_ptr<NSRegularExpression> DAVOUtils::emailRegex() {
    // Compiled on the first call and shared afterwards. The pattern has no start or end anchor, so
    // a search also finds an address inside longer text; a caller that needs the whole text to be
    // one must check the extent of the match.
    static const auto regex = NSRegularExpression::regularExpressionWithPattern(
        "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}", NSRegularExpression::CaseInsensitive);
    return regex;
}

std::shared_ptr<NSRegularExpression> DAVOUtils::domainRegex() {
    // Unanchored like the email pattern, and without the part up to the @ sign, so it also finds
    // the domain inside an email address.
    static const auto regex = NSRegularExpression::regularExpressionWithPattern(
        "[A-Za-z0-9.-]+\\.[A-Za-z]{2,}", NSRegularExpression::CaseInsensitive);
    return regex;
}

bool DAVOUtils::alignmentIsHorizontal(int alignment) {
    return alignment == 1 || alignment == 3 || alignment == 4;
}

NSTextAlignment DAVOUtils::NSTextAlignmentFromDAVOTextAlignment(int alignment) {
    switch (alignment) {
        case 1:
            return NSTextAlignment::Right;
        case 3:
            return NSTextAlignment::Left;
        case 4:
            return NSTextAlignment::Center;
        default:
            return NSTextAlignment::Natural;
    }
}

int DAVOUtils::anchorFromTextAlignment(int alignment) {
    // The shift by one keeps 0 free for codes without an anchor: code 0 gives 1 and code 3 gives
    // 4, while 4 and -1 both give 0.
    return alignment >= 0 && alignment <= 3 ? alignment + 1 : 0;
}

int DAVOUtils::DAVOGradientDirectionFromNSString(const std::string& text) {
    return text == "left_right" ? 1 : 0;
}

std::shared_ptr<UIColor> DAVOUtils::UIColorWithRGBValue(std::int64_t rgbValue) {
    return UIColorWithRGBValue(rgbValue, 1.0f);
}

std::shared_ptr<UIColor> DAVOUtils::UIColorWithRGBValue(std::int64_t rgbValue, float alpha) {
    // Each channel is shifted down to the low byte, masked and scaled to the range 0 to 1. For
    // 0xFF8000 red is 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0.
    return UIColor::colorWithRed(static_cast<double>((rgbValue >> 16) & 0xFF) / 255.0,
                                 static_cast<double>((rgbValue >> 8) & 0xFF) / 255.0,
                                 static_cast<double>(rgbValue & 0xFF) / 255.0, alpha);
}

bool DAVOUtils::pathIsURL(const std::string& path) {
    // With a start position of 0, rfind can match only at the first character, so the rest of the
    // path is not searched. The comparison is case-sensitive.
    return path.rfind("http", 0) == 0;
}

bool DAVOUtils::isIpad() {
    return UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad;
}

bool DAVOUtils::isPortrait() {
    // A device lying flat makes both this and isLandscape false, so neither may be used as the
    // negation of the other.
    auto orientation = UIDevice::currentDevice().orientation();
    return orientation == UIDeviceOrientation::Portrait ||
           orientation == UIDeviceOrientation::PortraitUpsideDown;
}

bool DAVOUtils::isLandscape() {
    auto orientation = UIDevice::currentDevice().orientation();
    return orientation == UIDeviceOrientation::LandscapeLeft ||
           orientation == UIDeviceOrientation::LandscapeRight;
}

bool DAVOUtils::isiPhoneX() {
    // The idiom is tested first because tablet screens also pass the height limit.
    if (UIDevice::currentDevice().userInterfaceIdiom() != UIUserInterfaceIdiom::Phone) return false;
    return UIScreen::mainScreen().bounds().height() >= kTallPhoneScreenHeight;
}

UIKeyboardType DAVOUtils::keyboardTypeFromString(const std::string& name) {
    std::string key = lowercased(name);
    if (key == "number") return UIKeyboardType::DecimalPad;
    if (key == "tel") return UIKeyboardType::PhonePad;
    if (key == "email") return UIKeyboardType::EmailAddress;
    return UIKeyboardType::Default;
}

std::int64_t DAVOUtils::javaHashValueForString(const std::string& text) {
    // The hash runs over UTF-16 units, not the UTF-8 bytes, to agree with Java's String.hashCode.
    // A character outside the basic plane therefore counts as two units.
    icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    // Unsigned, because overflow then wraps by definition, where a signed int would make it
    // undefined. For "ab" the steps are 97, then 31 × 97 + 98 = 3105.
    std::uint32_t hash = 0;
    for (int32_t i = 0; i < units.length(); ++i) hash = 31u * hash + units.charAt(i);
    // Going through int32_t before widening keeps the sign: a hash of 0x80000000 comes back as
    // -2147483648, not as 2147483648.
    return static_cast<std::int32_t>(hash);
}

std::int64_t DAVOUtils::hashValueForDictionary(const Value& dictionary) {
    try {
        return javaHashValueForString(jsonText(dictionary).value_or(""));
    } catch (const JSONWriteError& error) {
        SystemLog::write(DAVOLogManager::logMessage("Exception: %@", {error.what()}));
    }
    // Script values under "data" are what usually stands in the way.
    Value copy = dictionary;
    // Only scripts directly under "data" are dropped, key included, so on this path two
    // dictionaries that differ only in such entries hash alike. Scripts nested deeper or outside
    // "data" are left for the last attempt.
    if (copy.isDictionary()) {
        if (Value* data = copy.asDictionary().find("data"); data && data->isDictionary()) {
            Value::Dictionary cleaned;
            for (const auto& [key, item] : data->asDictionary()) {
                if (!item.isScript()) cleaned.set(key, item);
            }
            *data = Value(std::move(cleaned));
        }
    }
    try {
        return javaHashValueForString(jsonText(copy).value_or(""));
    } catch (const JSONWriteError& error) {
        // Something else JSON cannot hold: hash a text form of it rather than stop the program.
        SystemLog::write(DAVOLogManager::logMessage("Exception: %@", {error.what()}));
    }
    // Description texts now take part in the hash, so it is only as stable from call to call as
    // those texts are.
    return javaHashValueForString(jsonText(withoutUnwritableValues(copy)).value_or(""));
}

bool DAVOUtils::doesXibExist(const std::string& name) {
    // Names come from the scripts: a nib is a file at the top of the resources, never a path.
    if (name.empty() || name.find('/') != std::string::npos || name == "..") return false;
    return NSBundle::mainBundle().pathForResource(name, "nib").has_value();
}

bool DAVOUtils::isApplicationSizeClassRegular() {
    auto root = PageControllerLookup::root();
    // Without a root controller there are no traits to read, and the answer is false.
    if (!root) return false;
    UITraitCollection traits = root->traitCollection();
    return traits.horizontalSizeClass == UIUserInterfaceSizeClass::Regular &&
           traits.verticalSizeClass == UIUserInterfaceSizeClass::Regular;
}

std::optional<std::string> DAVOUtils::messageFromAlertViewController(
    const std::shared_ptr<UIViewController>& controller) {
    // The two alert classes are tried in turn. A null controller fails both casts and gives
    // nothing.
    if (auto alert = std::dynamic_pointer_cast<UIAlertController>(controller)) return alert->message();
    if (auto alert = std::dynamic_pointer_cast<AlertController>(controller)) return alert->message();
    return std::nullopt;
}

void DAVOUtils::drawFooterLine(const std::shared_ptr<UITableView>& tableView) {
    if (!tableView) return;
    double scale = UIScreen::mainScreen().scale();
    // One pixel in points: at scale 3 the height is 1/3. A scale of 0 falls back to one point
    // instead of dividing by zero. The width is read once, and nothing here makes the line follow
    // a later change of the table's width.
    CGRect frame(0, 0, tableView->frame().width(), scale > 0 ? 1 / scale : 1);
    auto line = std::make_shared<UIView>(frame);
    line->setBackgroundColor(RuntimePalette::callShared(&RuntimePalette::separator));
    auto container = std::make_shared<UIView>(frame);
    container->addSubview(line);
    tableView->setTableFooterView(container);
}
