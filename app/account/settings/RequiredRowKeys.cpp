/*
 * Looks up each key in the row's "data" dictionary and stops at the first one absent or of another
 * kind; with no keys listed, having the dictionary is enough.
 */
#include "app/account/settings/RequiredRowKeys.h"

bool RequiredRowKeys::present(const Value& row, std::initializer_list<Key> keys) {
    const Value* data = row.isDictionary() ? row.find("data") : nullptr;
    if (!data || !data->isDictionary()) return false;
    for (const Key& key : keys) {
        const Value* value = data->find(key.name);
        if (!value) return false;
        if (key.kind == Kind::String ? !value->isString() : !value->isBool()) return false;
    }
    return true;
}
