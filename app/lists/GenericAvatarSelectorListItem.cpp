#include "app/lists/GenericAvatarSelectorListItem.h"

#include "app/lists/ListItemReader.h"

std::string GenericAvatarSelectorListItem::avatar() const {
    return ListItemReader::requiredString(data(), "avatar");
}

std::string GenericAvatarSelectorListItem::defaultAvatar() const {
    return ListItemReader::requiredString(data(), "defaultAvatar");
}

Value GenericAvatarSelectorListItem::onAvatarTapCallback() const {
    return ListItemReader::function(data(), "onAvatarTapCallback");
}

Value GenericAvatarSelectorListItem::onImageRemovedCallback() const {
    return ListItemReader::function(data(), "onImageRemovedCallback");
}
