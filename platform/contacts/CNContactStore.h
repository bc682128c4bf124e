#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/contacts/CNContact.h"
#include "platform/foundation/NSError.h"

enum class CNEntityType { Contacts };
enum class CNAuthorizationStatus { NotDetermined, Restricted, Denied, Authorized, Limited };

struct CNContactFetchRequest {
    std::vector<std::string> keysToFetch;
};

// Contacts to add, each to a container (none: the default container).
class CNSaveRequest {
public:
    void addContact(const CNMutableContact& contact,
                    std::optional<std::string> containerIdentifier = std::nullopt) {
        added_.push_back(contact);
    }
    const std::vector<CNMutableContact>& addedContacts() const { return added_; }

private:
    std::vector<CNMutableContact> added_;
};

// The device's address book and the app's permission to use it. The device starts with the
// contacts of the home's address book (addressBookPath), which the host or a test adds to; the
// permission is what the user answered at the system's prompt (PermissionPrompts), kept across
// launches (PermissionAnswers), or what the host or a test sets; failures of the store are set by a
// test. Thread-safe.
class CNContactStore {
public:
    using AccessHandler = std::function<void(bool granted, std::shared_ptr<NSError> error)>;

    static CNAuthorizationStatus authorizationStatusForEntityType(CNEntityType entityType);
    // Decided: the handler gets whether access is authorized (limited counts). Undecided: the
    // system prompt is shown ("Don't Allow", "OK"; once, however many requests wait on it) and
    // the handler gets the user's answer, which stands from then on. Either way it runs on a
    // background thread.
    void requestAccessForEntityType(CNEntityType entityType, AccessHandler handler);

    // Every contact, in store order, with only the fetched keys filled in. False with an error
    // without access or when the store fails.
    bool enumerateContactsWithFetchRequest(
        const CNContactFetchRequest& request,
        const std::function<void(const CNContact& contact, bool& stop)>& block,
        std::shared_ptr<NSError>* error = nullptr);
    // Adds the request's contacts, each with a new identifier. False with an error without
    // access or when the store fails; nothing is added then.
    bool executeSaveRequest(const CNSaveRequest& request, std::shared_ptr<NSError>* error = nullptr);

    // The address book a run starts with: "Library/AddressBook.json" of the home, an object whose
    // "contacts" is an array of contacts, each with "identifier", "givenName", "familyName",
    // "emailAddresses" and "phoneNumbers" (arrays of texts, or of {"label", "value"}) and
    // "imageFile" (a photo's path, from the book's folder), all optional. A contact without an
    // identifier of its own gets one derived from its entry and photo, the same on every run
    // while they stay as they are. Read at the first use on each home; one that cannot be read
    // as such, and each entry or field in it skipped for not being of its form, says so on the
    // system log.
    static std::string addressBookPath();

    // The device's state for this launch (host, tests) and the user at the prompt: the answer a
    // tap on the prompt's button gives (tests); false when the contacts' prompt is not in front.
    static void setAuthorizationStatus(CNAuthorizationStatus status);
    static bool isShowingAccessPrompt();
    static bool answerAccessPrompt(bool granted);
    static std::vector<CNContact> allContacts();
    // Adds a contact as the user would; answers it with its identifier, the one it carries
    // when it has one (a test's choice), else a new one.
    static CNContact addContact(CNContact contact);
    static void setFailsReading(bool fails);
    // Reads fail after handing over this many contacts (none: they do not).
    static void setFailsReadingAfter(std::optional<std::size_t> count);
    // Runs at the start of every read, on the reading thread, outside the store's lock: a test
    // holds a read there.
    static void setReadGate(std::function<void()> gate);
    static void setFailsWriting(bool fails);
    // As a new launch on this home: its address book's contacts (read again), new identifiers
    // counted from the start, the permission the user left (undecided unless answered on this
    // home), no prompt, no failures, no gate.
    static void reset();
};
