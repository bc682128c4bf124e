/*
 * Looks up one payload key and falls back to "" for anything but a string.
 */
#include "app/workspaces/RequestConfigurationnItem.h"

std::string RequestConfigurationnItem::string(const char* key) const {
    const Value* value = data.find(key);
    return value && value->isString() ? value->asString() : "";
}
