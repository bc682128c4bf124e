#pragma once

#include <string>

#include "platform/foundation/Value.h"

// Stateless helpers shared by pages, rows, dialogs and script commands.
class AppUtils {
  public:
    // The top-level JSON object of the text; empty when the text is not JSON (logged) or its
    // top level is not an object.
    static Value::Dictionary convertJsonStringToDictionary(const std::string& text);
    // Fixed at build time: true in debug builds.
    static bool isDebugBuild();
};
