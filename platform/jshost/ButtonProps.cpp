/*
 * Copies the source's title and replaces it only when the raw properties are an object holding a
 * string "title".
 */
#include "platform/jshost/ButtonProps.h"

ButtonProps::ButtonProps(const ButtonProps& source, const Dynamic& rawProps)
    : ViewProps(source, rawProps), title(source.title) {
    if (!rawProps.isObject()) return;
    if (auto value = rawProps.find(Dynamic(Value("title"))); value && value->isString())
        title = value->asString();
}
