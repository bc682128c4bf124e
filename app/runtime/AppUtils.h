#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

class UIView;
class UIWindow;

// Stateless helpers shared by pages, rows, dialogs and script commands.
class AppUtils {
public:
    // The top-level JSON object of the text; empty when the text is not JSON (logged) or its
    // top level is not an object.
    static Value::Dictionary convertJsonStringToDictionary(const std::string& text);
    // Compact JSON; nothing when the dictionary holds a value JSON cannot (data, a function).
    static std::optional<std::string> convertDictionaryToJsonString(const Value::Dictionary& dictionary);
    // The first top-level object of the named nib, when it is a view; nothing (logged) when the
    // nib is missing or starts with something else, which is a packaging fault.
    static std::shared_ptr<UIView> loadViewFromNib(const std::string& name);
    // Anything that does not begin with "http" (case-sensitive), so file addresses too.
    static bool isLocalPath(const std::string& path);
    // The highest window at or below the status-bar level plus one (never an alert's window);
    // of equal levels the one the application lists first.
    static std::shared_ptr<UIWindow> topWindow();
    // Fixed at build time: true in debug builds.
    static bool isDebugBuild();
};
