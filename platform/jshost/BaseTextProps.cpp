/*
 * Layers raw properties over a source's: each field starts as the source's copy and is overwritten
 * only by a key of the right kind.
 */
#include "platform/jshost/BaseTextProps.h"

BaseTextProps::BaseTextProps(const BaseTextProps& source, const Dynamic& rawProps)
    : ViewProps(source, rawProps), text(source.text), textAttributes(source.textAttributes) {
    // Dynamic::find throws TypeError on a value that is not an object, so null raw properties must
    // leave here as a plain copy.
    if (!rawProps.isObject()) return;
    auto find = [&](const char* key) { return rawProps.find(Dynamic(Value(key))); };
    if (auto value = find("text"); value && value->isString()) text = value->asString();
    if (auto value = find("fontSize"); value && value->isNumber())
        textAttributes.fontSize = value->asDouble();
    if (auto value = find("fontFamily"); value && value->isString())
        textAttributes.fontFamily = value->asString();
    if (auto value = find("fontWeight"); value && value->isString())
        textAttributes.fontWeight = value->asString();
}

TextAttributes BaseTextProps::getEffectiveTextAttributes(double fontSizeMultiplier) const {
    TextAttributes result = TextAttributes::defaultTextAttributes();
    result.apply(textAttributes);
    // Scaling comes after the overlay, so a fontSize of 20 at 1.5 gives 30.
    result.fontSize *= fontSizeMultiplier;
    return result;
}
