/*
 * Decodes a key's Base64 text into raw bytes; the std::string may contain zero bytes.
 */
#include "app/workspaces/WalletCreationItem.h"

#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/NSDataBase64.h"

std::optional<std::string> WalletCreationItem::decoded(const char* key) const {
    return NSDataBase64::dataFromBase64IgnoringUnknownCharacters(ScriptDataReader::requiredString(data, key));
}
