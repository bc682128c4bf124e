/*
 * Reads the picture row's two paths and two callbacks from data() on each call. Both paths are
 * required, so the default must be given even when the user has a photo.
 */
#include "app/lists/GenericAvatarSelectorListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string GenericAvatarSelectorListItem::avatar() const {
    return ScriptDataReader::requiredString(data(), "avatar");
}

std::string GenericAvatarSelectorListItem::defaultAvatar() const {
    return ScriptDataReader::requiredString(data(), "defaultAvatar");
}

Value GenericAvatarSelectorListItem::onAvatarTapCallback() const {
    return ScriptDataReader::function(data(), "onAvatarTapCallback");
}

Value GenericAvatarSelectorListItem::onImageRemovedCallback() const {
    return ScriptDataReader::function(data(), "onImageRemovedCallback");
}
