/*
 * Translates between script values and C++ for the method "getAll". A script call has its keys
 * checked and converted, starts the virtual getAll that a subclass supplies, and gets the returned
 * promise wrapped for the scripts. When that promise resolves, contactsToScript builds the script
 * array from the records.
 */
#include "app/hybrid/contacts/HybridContactsModuleSpec.h"

#include <stdexcept>

#include "platform/jshost/HybridObjectRuntime.h"
#include "platform/jshost/HybridPrototype.h"

namespace {
// The first two checks tell apart a value that is no object, such as a number, and an object that
// is no array, such as a dictionary. The first bad element ends the conversion with a throw, so
// one unknown name means nothing is read. Order and repeats are kept.
std::vector<ContactFields> keysFromScript(const Value& value) {
    if (!value.isArray() && !value.isDictionary() && !value.isScript())
        throw std::invalid_argument("Value is not an object!");
    if (!value.isArray()) throw std::invalid_argument("Object is not an array!");
    std::vector<ContactFields> keys;
    keys.reserve(value.asArray().size());
    for (const Value& element : value.asArray()) {
        if (!element.isString()) throw std::invalid_argument("Value is not a string!");
        keys.push_back(contactFieldsFromString(element.asString()));
    }
    return keys;
}

Value holdersToScript(const std::vector<StringHolder>& holders) {
    Value::Array array;
    array.reserve(holders.size());
    for (const auto& holder : holders) {
        Value::Dictionary object;
        object.set("value", Value(holder.value));
        array.emplace_back(std::move(object));
    }
    return Value(std::move(array));
}

}  // namespace

Value HybridContactsModuleSpec::contactsToScript(JSRuntime& runtime, const std::vector<Contact>& contacts) {
    Value undefined = runtime.undefinedValue();
    // An empty string is still a value and stays one; just an absent field becomes undefined. The
    // same holds for the lists below.
    auto text = [&](const std::optional<std::string>& field) { return field ? Value(*field) : undefined; };
    auto list = [&](const std::optional<std::vector<StringHolder>>& field) {
        return field ? holdersToScript(*field) : undefined;
    };
    Value::Array array;
    array.reserve(contacts.size());
    for (const auto& contact : contacts) {
        Value::Dictionary object;
        object.set("firstName", text(contact.firstName));
        object.set("lastName", text(contact.lastName));
        object.set("phoneNumbers", list(contact.phoneNumbers));
        object.set("emailAddresses", list(contact.emailAddresses));
        object.set("imageData", text(contact.imageData));
        array.emplace_back(std::move(object));
    }
    return Value(std::move(array));
}

void HybridContactsModuleSpec::loadHybridMethods(HybridPrototype& prototype) {
    // This override replaces the base version, so the base methods must be registered by an
    // explicit call.
    HybridObject::loadHybridMethods(prototype);
    prototype.registerHybridMethod("getAll", 1, &HybridContactsModuleSpec::getAllFromScript);
}

Value HybridContactsModuleSpec::getAllFromScript(HybridObjectRuntime& runtime,
                                                 const std::vector<Value>& arguments) {
    // A bad key throws here, before any promise exists, so it leaves this call as an exception and
    // not as a rejection.
    auto promise = getAll(keysFromScript(arguments[0]));
    // The conversion captures nothing and uses the runtime handed to it, so it does not depend on
    // this call's frame when the promise settles later.
    return runtime.promiseToScript(promise,
                                   [](HybridObjectRuntime& runtime, const std::vector<Contact>& contacts) {
                                       return contactsToScript(runtime.runtime(), contacts);
                                   });
}
