/*
 * Runs the contacts module inside a full app host and checks what scripts receive for a known
 * address book. Each test fills the contact store, writes a bundle that calls `getAll`, starts a
 * host on it and compares the lines the bundle records. Reads happen away from the main thread and
 * pass a gate in the store, which either counts them or holds them until a test lets go. The
 * store, the probe log and the photo files outlast a host, so a test that starts several hosts
 * clears the parts it does not want to carry over.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/RCTHost.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/ProbeLog.h"

namespace {
// A held read: the store's gate blocks every read until opened.
struct ReadGate {
    // Guards `arrived` and `open`, which the reading threads and the test's thread both touch.
    std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0;
    bool open = false;

    void install() {
        // Replaces the counting gate from `SetUp`, so `reads_` stands still in tests that use this
        // one. The store's function points at this object, which must stay in place while reads
        // can still enter it.
        CNContactStore::setReadGate([this] {
            std::unique_lock lock(mutex);
            ++arrived;
            changed.notify_all();
            // Waiting gives the mutex back, so a second read can enter and be counted while the
            // first is held.
            changed.wait(lock, [this] { return open; });
        });
    }
    // Keeps the main run loop turning: the host's start needs it.
    bool waitForReads(int count) {
        return RunLoop::main().runUntil(
            [&] {
                std::lock_guard lock(mutex);
                return arrived >= count;
            },
            10);
    }
    // Wakes all held reads at once. `open` stays true, so a read that comes later does not stop.
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
};

// `attempt` records what a call throws on the spot, and "no error" if it returns, while `show`
// records how the promise ends. Wrong arguments and store failures thus appear by different ways.
constexpr const char* kPrelude = R"(
function rec(x) { NativeModules.ProbeModule.record(String(x)); }
var contacts = HybridObjects.createHybridObject("ContactsModule");
function attempt(f) { try { f(); rec("no error"); } catch (e) { rec(e.message); } }
function show(keys, describe) {
    contacts.getAll(keys).then(function (list) { rec(describe(list)); },
                               function (error) { rec("rejected " + error.message); });
}
)";
}  // namespace

class ContactsModuleTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        ProbeLog::reset();
        CNContactStore::reset();
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
        // The store calls this on the thread that reads, hence the atomic counter. It lets tests
        // prove that a call was answered without touching the store.
        CNContactStore::setReadGate([this] { ++reads_; });
    }
    void TearDown() override {
        host_.reset();
        // Also takes away the gate, which refers to this fixture or to a test's local object,
        // before the remaining work is run.
        CNContactStore::reset();
        RunLoop::main().runUntilIdle();
        AppHomeFixture::TearDown();
    }

    static CNContact contact(std::string identifier, std::string given, std::string family) {
        CNContact made;
        made.identifier = std::move(identifier);
        made.givenName = std::move(given);
        made.familyName = std::move(family);
        return made;
    }
    // Two contrasting contacts in a fixed order: one with every kind of data but two phone numbers
    // and a single mail, and one with only a family name, for the empty cases.
    void addAddressBook() {
        CNContact ann = contact("ann", "Ann", "Lee");
        ann.phoneNumbers = {{"", "home", CNPhoneNumber{"+1 555 0100"}},
                            {"", "work", CNPhoneNumber{"555-0199"}}};
        ann.emailAddresses = {{"", "home", "ann@example.com"}};
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end. The 9 counts two bytes, the zero, the five letters and the last byte.
        ann.imageData = std::string("\xFF\xD8\x00photo\x01", 9);
        CNContactStore::addContact(ann);
        CNContactStore::addContact(contact("zed", "", "Zed"));
    }

    // Runs the bundle in a new app and waits for its recorded lines.
    std::vector<std::string> run(const std::string& script, std::size_t lines) {
        writeResource("main.jsbundle", std::string(kPrelude) + script);
        host_ = RCTHost::start(bundle + "/main.jsbundle");
        // The result of the wait is dropped: after a timeout the caller gets the lines recorded so
        // far. Tests therefore check the number of lines before they index into them.
        RunLoop::main().runUntil([&] { return ProbeLog::lines().size() >= lines; }, 10);
        return ProbeLog::lines();
    }
    std::string imageFolder() const { return AppContainer::temporaryDirectory() + "/ContactImages"; }

    std::shared_ptr<RCTHost> host_;
    std::atomic<int> reads_{0};
};

TEST_F(ContactsModuleTest, WrongArgumentsThrowAtOnceWithoutReadingTheStore) {
    addAddressBook();
    auto lines = run(R"(
        attempt(function () { contacts.getAll(); });
        attempt(function () { contacts.getAll([], []); });
        attempt(function () { contacts.getAll(["FIRST_NAME", "first_name"]); });
        attempt(function () { contacts.getAll("FIRST_NAME"); });
        attempt(function () { contacts.getAll([7]); });
        attempt(function () { contacts.getAll.call({}, []); });
        attempt(function () { HybridObjects.createHybridObject("NoSuchModule"); });
    )",
                     7);
    // Each attempt records one line during the call itself, so the lines stand in script order and
    // can be checked by index.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "`ContactsModule.getAll(...)` expected 1 arguments, but received 0!");
    EXPECT_EQ(lines[1], "`ContactsModule.getAll(...)` expected 1 arguments, but received 2!");
    EXPECT_EQ(
        lines[2],
        "ContactsModule.getAll(...): Cannot convert \"first_name\" to enum ContactFields - invalid value!");
    // `rfind` from position 0 matches only at the start. This fixes the prefix that names the
    // method and leaves the wording of the conversion error open.
    EXPECT_EQ(lines[3].rfind("ContactsModule.getAll(...): ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[4].rfind("ContactsModule.getAll(...): ", 0), 0u) << lines[4];
    EXPECT_NE(lines[5], "no error");
    EXPECT_NE(lines[6], "no error");
    EXPECT_EQ(reads_, 0);
}

TEST_F(ContactsModuleTest, RecordsHoldEveryPropertyAndOnlyTheRequestedFields) {
    addAddressBook();
    auto lines = run(R"(
        show([], function (list) { return "empty " + JSON.stringify(list); });
        show(["LAST_NAME"], function (list) {
            return list.map(function (c) {
                return Object.keys(c).join(",") + " " + Object.keys(c).map(function (k) { return typeof c[k]; }).join(",");
            }).join(" | ");
        });
        show(["PHONE_NUMBERS"], function (list) {
            return list.map(function (c) { return JSON.stringify(c.phoneNumbers); }).join(" | ");
        });
        show(["FIRST_NAME", "EMAIL_ADDRESSES"], function (list) { return "once " + JSON.stringify(list); });
        show(["EMAIL_ADDRESSES", "FIRST_NAME", "EMAIL_ADDRESSES"], function (list) { return "once " + JSON.stringify(list); });
    )",
                     5);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(ProbeLog::has("empty []"));
    // A field that was not asked for is present with the value undefined, not left out, so the key
    // list is the same for all contacts and requests.
    const std::string keys = "firstName,lastName,phoneNumbers,emailAddresses,imageData";
    EXPECT_TRUE(ProbeLog::has(keys + " undefined,string,undefined,undefined,undefined | " + keys +
                              " undefined,string,undefined,undefined,undefined"));
    // The second contact has no numbers and yields an empty list, which tells "requested but none"
    // apart from "not requested".
    EXPECT_TRUE(ProbeLog::has(R"([{"value":"+1 555 0100"},{"value":"555-0199"}] | [])"));
    // Store order, the empty given name as "", a repeated key as once.
    std::string once = R"(once [{"firstName":"Ann","emailAddresses":[{"value":"ann@example.com"}]},)"
                       R"({"firstName":"","emailAddresses":[]}])";
    // Two calls name the same fields, one of them in another order and with a repeat. Equal text
    // from both shows that neither order nor repetition changes the record.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), once), 2) << testing::PrintToString(lines);
    // Five calls were made; the one with no keys resolves to an empty list without a read.
    EXPECT_EQ(reads_, 4);  // not for the empty key list
}

TEST_F(ContactsModuleTest, PhotosAreWrittenOnceIntoTheirFolderAndNamedByPath) {
    addAddressBook();
    // Identifiers become file names, so "/" turns into "%2F" and "%" into "%25". Without the
    // second step "a/" and "a%2F" would share "a%2F_full.jpg", and one contact would show the
    // other's photo.
    for (const char* identifier : {"a/../../x", "a/", "a%2F"}) {
        CNContact odd = contact(identifier, identifier, "");
        odd.imageData = std::string("bytes of ") + identifier;
        CNContactStore::addContact(odd);
    }
    auto lines = run(R"(
        var describe = function (list) {
            return list.map(function (c) { return String(c.imageData) + "," + String(c.firstName); }).join("|");
        };
        show(["IMAGE_DATA"], describe);
    )",
                     1);
    ASSERT_EQ(lines.size(), 1u);
    std::string folder = imageFolder();
    std::string annPath = folder + "/ann_full.jpg";
    // Paths follow store order. The second contact has no photo and gives undefined, as does every
    // first name, which was not requested.
    EXPECT_EQ(lines[0], annPath + ",undefined|undefined,undefined|" + folder +
                            "/a%2F..%2F..%2Fx_full.jpg,undefined|" + folder + "/a%2F_full.jpg,undefined|" +
                            folder + "/a%252F_full.jpg,undefined");
    EXPECT_EQ(FileSystem::readFile(annPath), std::string("\xFF\xD8\x00photo\x01", 9));
    EXPECT_EQ(FileSystem::readFile(folder + "/a%2F_full.jpg"), "bytes of a/");
    EXPECT_EQ(FileSystem::readFile(folder + "/a%252F_full.jpg"), "bytes of a%2F");
    EXPECT_EQ(FileSystem::readFile(folder + "/a%2F..%2F..%2Fx_full.jpg"), "bytes of a/../../x");
    EXPECT_FALSE(FileSystem::exists(AppContainer::temporaryDirectory() + "/../x_full.jpg"));

    // A file that exists is used as it is, by a later call and a new module alike.
    FileSystem::writeAtomically(annPath, "kept");
    host_.reset();
    ProbeLog::reset();
    auto again = run(R"(show(["IMAGE_DATA"], function (list) { return list[0].imageData; });)", 1);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], annPath);
    EXPECT_EQ(FileSystem::readFile(annPath), "kept");
}

// A person edits the home's address book between two runs (moves a contact, adds one before
// another, changes a photo): each contact's kept photo is still its own, a contact left as it was
// keeps its photo's file, and one with an identifier of its own is kept under it.
TEST_F(ContactsModuleTest, AContactNeverShowsAnothersKeptPhotoAfterTheBookIsEdited) {
    const std::string library = AppContainer::libraryDirectory();
    // Stores the photo under the contact's name. `read` relies on that naming when it looks up the
    // bytes that a contact ought to show.
    auto photo = [&](const std::string& name, const std::string& bytes) {
        ASSERT_TRUE(FileSystem::writeAtomically(library + "/" + name + ".jpg", bytes));
    };
    // Each contact's photo path by its name, each checked to hold the photo its entry names now.
    auto read = [&](const std::string& book) {
        // A non-fatal check, since Google Test's fatal ones need a function that returns void and
        // this lambda returns the map.
        EXPECT_TRUE(FileSystem::writeAtomically(library + "/AddressBook.json", book));
        host_.reset();
        ProbeLog::reset();
        CNContactStore::reset();  // the next launch on this home
        // The reset also takes back the granted access, so it has to be given again before each
        // run.
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
        auto lines = run(R"(show(["FIRST_NAME", "IMAGE_DATA"], function (list) {
            return list.map(function (c) { return c.firstName + " " + c.imageData; }).join("|");
        });)",
                         1);
        std::map<std::string, std::string> paths;
        std::string all = lines.empty() ? "" : lines[0];
        for (std::size_t at = 0; at < all.size();) {
            // The last item has no bar after it: `find` gives `npos`, and `min` cuts that to the
            // length. `at` then becomes one more than the length, which ends the loop.
            std::size_t bar = std::min(all.find('|', at), all.size());
            std::string item = all.substr(at, bar - at);
            // The name ends at the first space, so "ann /x/a_full.jpg" splits into "ann" and the
            // path. The names used here must not contain a space or a bar.
            std::string name = item.substr(0, item.find(' '));
            paths[name] = item.substr(name.size() + 1);
            EXPECT_EQ(FileSystem::readFile(paths[name]), FileSystem::readFile(library + "/" + name + ".jpg"))
                << item;
            at = bar + 1;
        }
        return paths;
    };
    for (const char* name : {"ann", "bo", "cy", "dee"}) photo(name, std::string("photo of ") + name);
    auto first = read(R"({"contacts": [{"givenName": "ann", "imageFile": "ann.jpg"},
                                       {"givenName": "bo", "imageFile": "bo.jpg"},
                                       {"givenName": "cy", "imageFile": "cy.jpg", "identifier": "cy-1"}]})");
    ASSERT_EQ(first.size(), 3u);
    // An entry with its own identifier has a predictable file name; for the others the test
    // compares paths only between the two runs.
    EXPECT_EQ(first["cy"], imageFolder() + "/cy-1_full.jpg");
    photo("bo", "bo's new photo");
    // "cy" moves to the front and "dee" comes in before "ann", so "ann" goes from first to third
    // place. A photo file named by position would now belong to somebody else.
    auto second = read(R"({"contacts": [{"givenName": "cy", "imageFile": "cy.jpg", "identifier": "cy-1"},
                                        {"givenName": "dee", "imageFile": "dee.jpg"},
                                        {"givenName": "ann", "imageFile": "ann.jpg"},
                                        {"givenName": "bo", "imageFile": "bo.jpg"}]})");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second["ann"], first["ann"]);
    EXPECT_EQ(second["cy"], first["cy"]);
    // Existing photo files are used as they are, so changed bytes need a new path. Under the old
    // one, "bo" would still show the former photo.
    EXPECT_NE(second["bo"], first["bo"]);
}

TEST_F(ContactsModuleTest, StoreFailuresRejectWithTheStoreErrorAndNoPartialResult) {
    addAddressBook();
    struct Case {
        std::function<void()> arrange;
        std::string message;
    };
    for (const Case& c : {
             Case{[] { CNContactStore::setFailsReading(true); },
                  "Error Domain=CNErrorDomain Code=1 \"Communication Error\""},
             Case{[] { CNContactStore::setFailsReadingAfter(1); },
                  "Error Domain=CNErrorDomain Code=1 \"Communication Error\""},
             Case{[] { CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Denied); },
                  "Error Domain=CNErrorDomain Code=100 \"Access Denied\""},
         }) {
        // The settings stay in the store from case to case, so each round undoes the previous
        // failure before arranging its own. The address book is left as it is.
        host_.reset();
        ProbeLog::reset();
        CNContactStore::setFailsReading(false);
        CNContactStore::setFailsReadingAfter(std::nullopt);
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
        c.arrange();
        auto lines =
            run(R"(show(["FIRST_NAME"], function (list) { return "resolved " + list.length; });)", 1);
        // Comparing the whole list also shows that the failed read recorded no "resolved" line.
        EXPECT_EQ(lines, std::vector<std::string>{"rejected " + c.message});
    }
}

TEST_F(ContactsModuleTest, OverlappingReadsShareTheStoreAndHandlersRunOnTheJSThread) {
    addAddressBook();
    ReadGate gate;
    gate.install();
    // The bundle is started by hand here, because `run` would wait for lines that cannot come
    // while the gate holds the reads.
    writeResource("main.jsbundle", std::string(kPrelude) + R"(
        var second = HybridObjects.createHybridObject("ContactsModule");
        contacts.getAll(["IMAGE_DATA"]).then(function (list) { rec("first " + list[0].imageData); });
        second.getAll(["IMAGE_DATA"]).then(function (list) { rec("second " + list[0].imageData); });
    )");
    host_ = RCTHost::start(bundle + "/main.jsbundle");
    // Neither read has been let go at this point, so a count of 2 is possible only if one does not
    // wait for the other.
    ASSERT_TRUE(gate.waitForReads(2));  // both reads run at once
    gate.release();
    RunLoop::main().runUntil([] { return ProbeLog::lines().size() >= 2; }, 10);
    std::string path = imageFolder() + "/ann_full.jpg";
    EXPECT_TRUE(ProbeLog::has("first " + path));
    EXPECT_TRUE(ProbeLog::has("second " + path));
    EXPECT_TRUE(ProbeLog::allOnJSThread());
    // Both reads deal with the same photo file. Its bytes must be complete whichever of them wrote
    // it.
    EXPECT_EQ(FileSystem::readFile(path), std::string("\xFF\xD8\x00photo\x01", 9));
}

TEST_F(ContactsModuleTest, AReadThatEndsAfterTheAppIsGoneIsDropped) {
    addAddressBook();
    ReadGate gate;
    gate.install();
    writeResource("main.jsbundle", std::string(kPrelude) + R"(
        contacts.getAll(["FIRST_NAME"]).then(function (list) { rec("resolved"); });
    )");
    host_ = RCTHost::start(bundle + "/main.jsbundle");
    // Makes sure that the read has begun before the host is given up; otherwise the test could
    // pass without any read having been left behind.
    ASSERT_TRUE(gate.waitForReads(1));
    // The host outlives our reference while its load notice is still on its way to the main
    // queue: the app is gone once the host is.
    std::weak_ptr<RCTHost> gone = host_;
    host_.reset();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return gone.expired(); }, 10));
    gate.release();
    RunLoop::main().runUntilIdle();
    // "resolved" would appear here if the outcome still reached a script after its host had gone.
    EXPECT_TRUE(ProbeLog::lines().empty()) << ::testing::PrintToString(ProbeLog::lines());
}
