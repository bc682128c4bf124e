/*
 * Keeps one process-wide list of contacts, filled lazily from the home's JSON address book, and
 * hands out copies of it. Calls that use the list first have the current home's book loaded, then
 * work under one mutex; whatever enters the list passes through storeLocked, which gives out
 * identifiers. The permission lives outside this state, in PermissionAnswers and
 * PermissionRequests, and only enumerating and saving check it. The read gate, the enumeration
 * block and the access handler run with the mutex released, so they may call back into the store.
 */
#include "platform/contacts/CNContactStore.h"

#include <algorithm>
#include <mutex>

#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/HomeListFile.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/PermissionRequests.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "platform/security/CryptoLibrary.h"

namespace {
constexpr const char* kErrorDomain = "CNErrorDomain";
constexpr long kAuthorizationDenied = 100;
constexpr long kCommunicationError = 1;

constexpr const char* kService = "contacts";
constexpr const char* kDontAllow = "Don't Allow";
constexpr const char* kAllow = "OK";

// The data shared by all CNContactStore instances and its static methods; the mutex guards each
// field after it. Helpers ending in Locked expect it to be held already, and since it is not
// recursive they must not take it again.
struct State {
    std::mutex mutex;
    // The device's contacts, read from the address book of this home on first use.
    std::optional<std::string> bookHome;
    std::vector<CNContact> contacts;
    // One counter serves contacts, e-mail addresses and phone numbers. The first contact added to
    // an empty store, with one of each, gets contact-1, email-2 and phone-3.
    unsigned long nextIdentifier = 1;
    bool failsReading = false;
    // Unset means no such failure, while 0 is a real count: the read fails before the first
    // contact is handed over.
    std::optional<std::size_t> failsReadingAfter;
    bool failsWriting = false;
    std::function<void()> readGate;
};

// Built on the first call, which the language makes thread-safe, so use from other static
// initialisers is fine too.
State& state() {
    static State s;
    return s;
}

// Used in both directions, from status to word and back. A new status needs a row here and a
// higher count in the type.
const PermissionAnswers::Words<CNAuthorizationStatus, 5> kStatusWords = {
    {CNAuthorizationStatus::NotDetermined, PermissionAnswers::kNotDetermined},
    {CNAuthorizationStatus::Restricted, "restricted"},
    {CNAuthorizationStatus::Denied, "denied"},
    {CNAuthorizationStatus::Authorized, "authorized"},
    {CNAuthorizationStatus::Limited, "limited"},
};

CNAuthorizationStatus currentStatus() {
    return PermissionAnswers::status(kService, kStatusWords);
}

// The one test that reading, saving and the answer to a request share, so they cannot disagree
// about Limited.
bool hasAccess(CNAuthorizationStatus status) {
    return status == CNAuthorizationStatus::Authorized || status == CNAuthorizationStatus::Limited;
}

// A single object, so that requests from different stores meet at the same prompt. Its buttons
// stand for "denied" and "authorized"; no button leads to Limited.
PermissionRequests& requests() {
    static PermissionRequests requests(
        kService, PermissionAnswers::decidedWords(kStatusWords),
        {{kDontAllow, PermissionAnswers::wordOf(CNAuthorizationStatus::Denied, kStatusWords)},
         {kAllow, PermissionAnswers::wordOf(CNAuthorizationStatus::Authorized, kStatusWords)}},
        [] {
            return PermissionRequests::Texts{
                PermissionPrompts::quotedAppName() + " Would Like to Access Your Contacts",
                PermissionPrompts::usageDescription("NSContactsUsageDescription")};
        });
    return requests;
}

// Fills the error only when the caller gave a place for it, and returns false so that callers can
// fail in one statement.
bool fail(std::shared_ptr<NSError>* error, long code, const std::string& description) {
    if (error) *error = std::make_shared<NSError>(kErrorDomain, code, description);
    return false;
}

// Copies the asked-for fields into an empty contact. The identifier comes along unasked; a field
// that was not asked for looks the same as an empty one, and unknown keys are ignored.
CNContact withKeys(const CNContact& contact, const std::vector<std::string>& keys) {
    auto wants = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    CNContact fetched;
    fetched.identifier = contact.identifier;
    if (wants(CNContactGivenNameKey)) fetched.givenName = contact.givenName;
    if (wants(CNContactFamilyNameKey)) fetched.familyName = contact.familyName;
    if (wants(CNContactEmailAddressesKey)) fetched.emailAddresses = contact.emailAddresses;
    if (wants(CNContactPhoneNumbersKey)) fetched.phoneNumbers = contact.phoneNumbers;
    if (wants(CNContactImageDataKey)) fetched.imageData = contact.imageData;
    return fetched;
}

// Caller holds the lock.
bool identifierTakenLocked(const std::string& identifier) {
    // Looks at the identifiers of contacts only, not at those of their e-mail addresses or phone
    // numbers.
    const auto& contacts = state().contacts;
    return std::any_of(contacts.begin(), contacts.end(),
                       [&](const CNContact& contact) { return contact.identifier == identifier; });
}

// Caller holds the lock.
CNContact storeLocked(CNContact contact, bool keepIdentifier = false) {
    State& s = state();
    // An empty identifier is replaced even when the caller wants to keep it, so no contact is
    // stored without one. A kept identifier is not compared with the others here: a caller that
    // needs it unique checks first, as loadBookLocked does.
    if (!keepIdentifier || contact.identifier.empty()) {
        // The book or a test may have used a name of this form already. With "contact-1" taken and
        // the counter at 1, the second pass settles on "contact-2" and leaves the counter at 3.
        do {
            contact.identifier = "contact-" + std::to_string(s.nextIdentifier++);
        } while (identifierTakenLocked(contact.identifier));
    }
    // Values that carry an identifier keep it, even when their contact has just been given a new
    // one.
    for (auto& email : contact.emailAddresses) {
        if (email.identifier.empty()) email.identifier = "email-" + std::to_string(s.nextIdentifier++);
    }
    for (auto& phone : contact.phoneNumbers) {
        if (phone.identifier.empty()) phone.identifier = "phone-" + std::to_string(s.nextIdentifier++);
    }
    // The list gets a copy, so the caller can be handed the contact with the identifiers filled in
    // above.
    s.contacts.push_back(contact);
    return contact;
}

// What the book reading says of the entries and fields it skips, one line each.
class BookReader {
public:
    explicit BookReader(std::string path) : path_(std::move(path)) {}

    // The index counts from 0, as in the book's array.
    void skipEntry(std::size_t index, const std::string& why) const {
        SystemLog::write(path_ + ": contact " + std::to_string(index) + " is skipped: " + why);
    }
    void skipField(std::size_t index, const std::string& field, const std::string& why) const {
        SystemLog::write(path_ + ": contact " + std::to_string(index) + ": " + field + " is skipped: " + why);
    }
    // An optional text field.
    std::string text(const Value& entry, std::size_t index, const char* key) const {
        const Value* value = entry.find(key);
        // A missing key is normal and goes unlogged; a value of another type is logged. Both come
        // back as an empty text.
        if (!value) return "";
        if (value->isString()) return value->asString();
        skipField(index, quoted(key), "it is not a text");
        return "";
    }
    // An optional array of texts or of {"label", "value"} texts.
    std::vector<CNLabeledValue<>> labelledTexts(const Value& entry, std::size_t index,
                                                const char* key) const {
        std::vector<CNLabeledValue<>> texts;
        const Value* values = entry.find(key);
        if (!values) return texts;
        if (!values->isArray()) {
            skipField(index, quoted(key), "it is not an array");
            return texts;
        }
        for (std::size_t at = 0; at < values->asArray().size(); ++at) {
            const Value& value = values->asArray()[at];
            const Value* text = value.isString() ? &value : value.find("value");
            const Value* label = value.isString() ? nullptr : value.find("label");
            if (!text || !text->isString() || (label && !label->isString())) {
                skipField(index, quoted(key) + " item " + std::to_string(at),
                          "it is neither a text nor an object with a text \"value\" and an optional text "
                          "\"label\"");
                // Only this item is lost; the rest of the array is still read.
                continue;
            }
            // The identifier is left empty for storeLocked to fill in.
            texts.push_back({"", label ? label->asString() : "", text->asString()});
        }
        return texts;
    }

private:
    static std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

    std::string path_;
};

// A book contact's identifier stays the same from run to run while its entry does: its own
// "identifier", else a digest of its entry and its photo, so that what is kept under a
// contact's identifier (its photo's file) is never another contact's after the book is edited.
std::string derivedIdentifier(const Value& entry, const std::optional<std::string>& imageData) {
    const CryptoLibrary* crypto = CryptoLibrary::shared();
    // The empty result makes storeLocked number the contact from the counter instead, so loading
    // goes on without the library.
    if (!crypto) {
        SystemLog::write(std::string("The crypto library ") + CryptoLibrary::fileName() +
                         " could not be loaded: a book contact's identifier is its turn in the book");
        return "";
    }
    // The zero byte marks where the entry ends and the photo begins. The photo's bytes count, not
    // just its path, so replacing the file changes the identifier. No photo and an empty photo
    // give the same content.
    std::string content = entry.toJSON() + '\0' + imageData.value_or("");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (crypto->digest(content.data(), content.size(), digest, &length, crypto->sha256(), nullptr) != 1)
        return "";
    static constexpr char kHex[] = "0123456789abcdef";
    std::string identifier = "book-";
    // Takes the first 16 of the 32 bytes of SHA-256, two hex digits each with the high half first
    // (0x3f becomes "3f"), so the identifier has 5 + 32 = 37 characters.
    for (unsigned int i = 0; i < 16 && i < length; ++i) {
        identifier += kHex[digest[i] >> 4];
        identifier += kHex[digest[i] & 0xf];
    }
    return identifier;
}

// Caller holds the lock: the home's address book, once per home (a reset reads it again).
void loadBookLocked() {
    State& s = state();
    std::string home = AppContainer::home();
    if (s.bookHome == home) return;
    // Noted before the file is read, so a missing or malformed book is tried and logged once, not
    // on each call.
    s.bookHome = home;
    std::string path = CNContactStore::addressBookPath();
    auto entries = HomeListFile::read(path, "contacts", "address book", "the device has no contacts");
    if (!entries) return;
    BookReader reader(path);
    // Everything before the last slash. For a book at /h/Library/AddressBook.json, the photo
    // "a.jpg" is read from /h/Library/a.jpg, while a path starting with a slash is used as it is.
    std::string folder = path.substr(0, path.rfind('/'));
    for (std::size_t index = 0; index < entries->size(); ++index) {
        const Value& entry = (*entries)[index];
        if (!entry.isDictionary()) {
            reader.skipEntry(index, "it is not an object");
            continue;
        }
        CNContact contact;
        contact.givenName = reader.text(entry, index, "givenName");
        contact.familyName = reader.text(entry, index, "familyName");
        contact.emailAddresses = reader.labelledTexts(entry, index, "emailAddresses");
        // Phone numbers have the same form in the book as e-mail addresses, so they are read the
        // same way and then wrapped.
        for (auto& phone : reader.labelledTexts(entry, index, "phoneNumbers"))
            contact.phoneNumbers.push_back({"", phone.label, CNPhoneNumber{phone.value}});
        if (std::string image = reader.text(entry, index, "imageFile"); !image.empty()) {
            std::string imagePath = image.front() == '/' ? image : folder + "/" + image;
            // A photo that cannot be read costs the contact its photo only. This has to come
            // before the identifier is derived, as the photo is part of the digest.
            contact.imageData = FileSystem::readFile(imagePath);
            if (!contact.imageData) SystemLog::write(path + ": no photo can be read at " + imagePath);
        }
        std::string identifier = reader.text(entry, index, "identifier");
        // The first entry with an identifier keeps it; a later one is still loaded, under a
        // derived identifier.
        if (!identifier.empty() && identifierTakenLocked(identifier)) {
            reader.skipField(index, "\"identifier\"", "another contact has it");
            identifier.clear();
        }
        if (identifier.empty()) {
            // Two entries alike take the same digest: the later ones are told apart by their turn.
            std::string derived = derivedIdentifier(entry, contact.imageData);
            identifier = derived;
            // Three entries alike become book-X, book-X-2 and book-X-3, in book order. An empty
            // digest result skips the loop and stays empty.
            for (int turn = 2; !derived.empty() && identifierTakenLocked(identifier); ++turn)
                identifier = derived + "-" + std::to_string(turn);
        }
        contact.identifier = identifier;
        // True keeps the identifier settled above; an empty one is still replaced by a counted
        // one.
        storeLocked(std::move(contact), true);
    }
}

}  // namespace

std::string CNContactStore::addressBookPath() {
    return AppContainer::libraryDirectory() + "/AddressBook.json";
}

CNAuthorizationStatus CNContactStore::authorizationStatusForEntityType(CNEntityType) {
    return currentStatus();
}

void CNContactStore::requestAccessForEntityType(CNEntityType, AccessHandler handler) {
    // Without a handler the request is still made, and only the report is dropped. A refusal
    // arrives as false with a null error.
    requests().request([handler = std::move(handler)](const std::string& answer) {
        if (!handler) return;
        bool granted = hasAccess(PermissionAnswers::statusNamed(answer, kStatusWords));
        DispatchQueue::global().async([handler, granted] { handler(granted, nullptr); });
    });
}

// Copies the matching fields of the whole list under the lock, then calls the block without it.
// The block may therefore add contacts or reset the store; this pass goes on with its own copies
// and does not see the change.
bool CNContactStore::enumerateContactsWithFetchRequest(
    const CNContactFetchRequest& request, const std::function<void(const CNContact&, bool&)>& block,
    std::shared_ptr<NSError>* error) {
    std::function<void()> gate;
    {
        std::lock_guard lock(state().mutex);
        // Copied out so that it can run unlocked; a gate that waits would otherwise hold up the
        // other calls that need the mutex.
        gate = state().readGate;
    }
    if (gate) gate();
    std::vector<CNContact> contacts;
    std::optional<std::size_t> failsAfter;
    {
        std::lock_guard lock(state().mutex);
        // Checked after the gate, so a permission changed while the read was held there counts.
        if (!hasAccess(currentStatus())) return fail(error, kAuthorizationDenied, "Access Denied");
        loadBookLocked();
        if (state().failsReading) return fail(error, kCommunicationError, "Communication Error");
        failsAfter = state().failsReadingAfter;
        for (const auto& contact : state().contacts)
            contacts.push_back(withKeys(contact, request.keysToFetch));
    }
    bool stop = false;
    std::size_t handed = 0;
    for (const auto& contact : contacts) {
        // With a count of 2 and five contacts, the block gets two and the call then fails.
        if (failsAfter && handed == *failsAfter)
            return fail(error, kCommunicationError, "Communication Error");
        block(contact, stop);
        ++handed;
        if (stop) break;
    }
    // Covers a count equal to the number of contacts: with 2 and two contacts the loop ends before
    // its own check can fire. A larger count does not fail, nor does a read the block stopped
    // itself.
    if (failsAfter && handed == *failsAfter && !stop)
        return fail(error, kCommunicationError, "Communication Error");
    return true;
}

bool CNContactStore::executeSaveRequest(const CNSaveRequest& request, std::shared_ptr<NSError>* error) {
    std::lock_guard lock(state().mutex);
    // The checks come before the first change, so a failed save adds nothing.
    if (!hasAccess(currentStatus())) return fail(error, kAuthorizationDenied, "Access Denied");
    if (state().failsWriting) return fail(error, kCommunicationError, "Communication Error");
    loadBookLocked();
    // An identifier the contact carries is replaced here. The additions live in memory only: the
    // book's file is not written.
    for (const auto& contact : request.addedContacts()) storeLocked(contact);
    return true;
}

void CNContactStore::setAuthorizationStatus(CNAuthorizationStatus status) {
    PermissionAnswers::setStatus(kService, status, kStatusWords, PermissionAnswers::Lasting::ThisLaunch);
}

bool CNContactStore::isShowingAccessPrompt() {
    return requests().isShowingPrompt();
}

bool CNContactStore::answerAccessPrompt(bool granted) {
    return requests().answerPrompt(PermissionAnswers::wordOf(
        granted ? CNAuthorizationStatus::Authorized : CNAuthorizationStatus::Denied, kStatusWords));
}

// Gives whole contacts without asking for permission, which the contact picker relies on.
std::vector<CNContact> CNContactStore::allContacts() {
    std::lock_guard lock(state().mutex);
    loadBookLocked();
    return state().contacts;
}

CNContact CNContactStore::addContact(CNContact contact) {
    std::lock_guard lock(state().mutex);
    // Loading first puts the book's contacts ahead of the new one and lets them claim their
    // identifiers before a new one is counted out.
    loadBookLocked();
    return storeLocked(std::move(contact), true);
}

void CNContactStore::setFailsReading(bool fails) {
    std::lock_guard lock(state().mutex);
    state().failsReading = fails;
}

void CNContactStore::setFailsReadingAfter(std::optional<std::size_t> count) {
    std::lock_guard lock(state().mutex);
    state().failsReadingAfter = count;
}

void CNContactStore::setReadGate(std::function<void()> gate) {
    std::lock_guard lock(state().mutex);
    state().readGate = std::move(gate);
}

void CNContactStore::setFailsWriting(bool fails) {
    std::lock_guard lock(state().mutex);
    state().failsWriting = fails;
}

void CNContactStore::reset() {
    // Done before the mutex is taken, so the two are never nested here.
    requests().reset();
    std::lock_guard lock(state().mutex);
    // Forgetting the home makes the next use read the book again; the list must be emptied with
    // it, or the book's contacts would be in it twice.
    state().bookHome.reset();
    state().contacts.clear();
    state().nextIdentifier = 1;
    state().failsReading = false;
    state().failsReadingAfter.reset();
    state().failsWriting = false;
    state().readGate = nullptr;
}
