#include "app/workspaces/WalletCreationItem.h"

#include "platform/foundation/NSDataBase64.h"

std::optional<std::string> WalletCreationItem::decoded(const char* key) const {
    const Value* value = data.find(key);
    return NSDataBase64::dataFromBase64IgnoringUnknownCharacters(
        value && value->isString() ? value->asString() : "");
}
