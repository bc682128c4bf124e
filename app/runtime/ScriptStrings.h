#pragma once

#include <JavaScriptCore/JavaScript.h>

#include <string>
#include <string_view>

// Text between the engine's UTF-16 strings and our UTF-8. Value layer only.
class ScriptStrings {
public:
    // A new engine string (the caller releases it). Invalid UTF-8 is replaced, never cut.
    static JSStringRef create(std::string_view utf8);
    static std::string toUTF8(JSStringRef string);
};
