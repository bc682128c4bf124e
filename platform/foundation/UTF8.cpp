#include "platform/foundation/UTF8.h"

#include <simdjson.h>

bool UTF8::isValid(std::string_view bytes) {
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

bool UTF8::isText(std::string_view bytes) {
    return bytes.find('\0') == std::string_view::npos && isValid(bytes);
}
