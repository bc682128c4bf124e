/*
 * Packs a rectangle into a dictionary of four numbers and reads it back, so a rectangle written
 * here can be read here.
 */
#include "platform/uikit/NSValueGeometry.h"

Value NSValueGeometry::valueWithCGRect(const CGRect& rect) {
    Value::Dictionary dictionary;
    dictionary.set("x", rect.minX());
    dictionary.set("y", rect.minY());
    dictionary.set("width", rect.width());
    dictionary.set("height", rect.height());
    return Value(std::move(dictionary));
}

std::optional<CGRect> NSValueGeometry::CGRectValue(const Value* value) {
    if (!value || !value->isDictionary()) return std::nullopt;
    const Value* x = value->find("x");
    const Value* y = value->find("y");
    const Value* width = value->find("width");
    const Value* height = value->find("height");
    // One missing or non-numeric entry makes the whole answer absent, instead of a rectangle with
    // a made-up side. Further keys are ignored.
    if (!x || !y || !width || !height || !x->isNumber() || !y->isNumber() || !width->isNumber() ||
        !height->isNumber()) {
        return std::nullopt;
    }
    return CGRect(x->asDouble(), y->asDouble(), width->asDouble(), height->asDouble());
}
