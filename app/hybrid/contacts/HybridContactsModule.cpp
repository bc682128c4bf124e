/*
 * Turns a list of wanted fields into one enumeration of the address book and settles a promise
 * with the records. getAll queues the work and returns; read builds the fetch request and a flag
 * per field, then makeContact copies the flagged fields out of each contact. Photos are written to
 * files on the way, so a record carries a path and not the bytes.
 */
#include "app/hybrid/contacts/HybridContactsModule.h"

#include <stdexcept>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"

namespace {
// A starting capacity, not a limit: a larger address book makes the vector grow.
constexpr std::size_t kReservedContacts = 1000;

std::string encodedFileName(const std::string& identifier) {
    std::string name;
    name.reserve(identifier.size());
    for (char c : identifier) {
        if (c == '%') {
            // Escaping "%" itself keeps the names distinct: "A/B" becomes "A%2FB", while an
            // identifier already spelled "A%2FB" becomes "A%252FB".
            name += "%25";
        } else if (c == '/') {
            name += "%2F";
        } else if (c == '\0') {
            name += "%00";
        } else {
            name += c;
        }
    }
    return name;
}

// `text` picks the string out of each labelled value; the label is dropped and the order kept.
std::vector<StringHolder> holdersOf(const auto& labeledValues, auto text) {
    std::vector<StringHolder> holders;
    holders.reserve(labeledValues.size());
    for (const auto& labeled : labeledValues) holders.push_back(StringHolder{text(labeled.value)});
    return holders;
}
}  // namespace

HybridContactsModule::HybridContactsModule()
    : imageDirectory_(AppContainer::temporaryDirectory() + "/ContactImages"),
      fieldToKeyDescriptor_{{ContactFields::FIRST_NAME, CNContactGivenNameKey},
                            {ContactFields::LAST_NAME, CNContactFamilyNameKey},
                            {ContactFields::PHONE_NUMBERS, CNContactPhoneNumbersKey},
                            {ContactFields::EMAIL_ADDRESSES, CNContactEmailAddressesKey},
                            {ContactFields::IMAGE_DATA, CNContactImageDataKey}} {
    // Failing here (the folder exists, or cannot be made) is ignored: writes fail later.
    FileSystem::createDirectories(imageDirectory_);
}

std::string HybridContactsModule::imagePath(const std::string& identifier) const {
    return imageDirectory_ + "/" + encodedFileName(identifier) + "_full.jpg";
}

std::shared_ptr<HybridPromise<std::vector<Contact>>> HybridContactsModule::getAll(
    const std::vector<ContactFields>& keys) {
    auto promise = HybridPromise<std::vector<Contact>>::create();
    // The task keeps the module alive until it has settled the promise.
    auto self = std::static_pointer_cast<HybridContactsModule>(
        std::dynamic_pointer_cast<HybridContactsModuleSpec_protocol>(shared_from_this()));
    // `keys` is captured by copy, because the caller's vector may be gone when the task runs.
    DispatchQueue::global().async([self, promise, keys] { self->read(keys, *promise); });
    return promise;
}

void HybridContactsModule::read(const std::vector<ContactFields>& keys,
                                HybridPromise<std::vector<Contact>>& promise) {
    // One flag per member, indexed by its number, so the size must stay above the highest one
    // (IMAGE_DATA is 4). A repeated key sets the same flag again, but adds its descriptor to the
    // request a second time.
    std::vector<bool> requested(5, false);
    CNContactFetchRequest request;
    for (ContactFields field : keys) {
        requested[static_cast<std::size_t>(field)] = true;
        request.keysToFetch.push_back(fieldToKeyDescriptor_.at(field));
    }
    // Without keys the answer is an empty list, not one blank record per contact, and the contact
    // store is not touched.
    if (request.keysToFetch.empty()) {
        promise.resolve({});
        return;
    }
    std::vector<Contact> contacts;
    contacts.reserve(kReservedContacts);
    std::shared_ptr<NSError> error;
    bool read = contactStore_.enumerateContactsWithFetchRequest(
        request,
        [&](const CNContact& contact, bool&) { contacts.push_back(makeContact(contact, requested)); },
        &error);
    // A failed enumeration drops the records gathered so far and rejects with the error's
    // description, or with the fixed text if there is no error object.
    if (!read) {
        promise.reject(std::make_exception_ptr(
            std::runtime_error(error ? error->description() : "The contacts could not be read")));
        return;
    }
    promise.resolve(std::move(contacts));
}

// A requested name or list is set even when it is empty, so for those fields absence means "not
// asked for".
Contact HybridContactsModule::makeContact(const CNContact& contact,
                                          const std::vector<bool>& requested) const {
    auto wants = [&](ContactFields field) { return requested[static_cast<std::size_t>(field)]; };
    Contact made;
    if (wants(ContactFields::FIRST_NAME)) made.firstName = contact.givenName;
    if (wants(ContactFields::LAST_NAME)) made.lastName = contact.familyName;
    if (wants(ContactFields::PHONE_NUMBERS))
        made.phoneNumbers =
            holdersOf(contact.phoneNumbers, [](const CNPhoneNumber& number) { return number.stringValue; });
    if (wants(ContactFields::EMAIL_ADDRESSES))
        made.emailAddresses =
            holdersOf(contact.emailAddresses, [](const std::string& address) { return address; });
    // A contact without a photo leaves imageData absent even though it was requested.
    if (wants(ContactFields::IMAGE_DATA) && contact.imageData) {
        std::string path = imagePath(contact.identifier);
        // An existing file is kept as it is; a failed write still names the path.
        if (!FileSystem::exists(path)) FileSystem::writeAtomically(path, *contact.imageData);
        made.imageData = path;
    }
    return made;
}
