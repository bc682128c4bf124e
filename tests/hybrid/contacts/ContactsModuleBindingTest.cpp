/*
 * Exercises the binding between scripts and the native contacts module: creation through the
 * registry, the members scripts see, the passing on of errors, and lifetimes and threads of reads.
 * Scripts run directly in a runtime on the test's own thread, without an app host. A native
 * promise settles where its work ends; the dispatcher then queues the script handlers on the main
 * queue, so they run only while a test turns the main run loop. Some tests use the registered
 * module with the contact store, others a fake whose answers they set.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "app/hybrid/contacts/HybridContactsModule.h"
#include "app/hybrid/contacts/HybridContactsModuleSpec.h"
#include "app/hybrid/contacts/HybridContactsModuleSpecAdapter.h"
#include "app/hybrid/contacts/HybridContactsModuleSpecBridge.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/jshost/HybridObjectRegistry.h"
#include "platform/jshost/HybridObjectRuntime.h"
#include "platform/jshost/JSRuntime.h"
#include "tests/support/AppHomeFixture.h"

namespace {
using ContactsPromise = HybridPromise<std::vector<Contact>>;

// An implementation whose answers the test decides.
class FakeContacts : public HybridContactsModuleSpec_base, public HybridContactsModuleSpec_protocol {
public:
    // Forwards to `answer`, which a test must set before a script calls `getAll`; an empty
    // function would throw `std::bad_function_call`.
    std::shared_ptr<ContactsPromise> getAll(const std::vector<ContactFields>& keys) override {
        return answer(keys);
    }
    std::size_t instanceSize() const override { return sizeof(FakeContacts); }
    // A fixed amount, so that the memory reported for the script object can be compared with an
    // exact sum.
    std::size_t memorySize() override { return 100; }
    void dispose() override { ++disposed; }

    std::function<std::shared_ptr<ContactsPromise>(const std::vector<ContactFields>&)> answer;
    int disposed = 0;
};

std::shared_ptr<HybridContactsModuleSpec> hybridObjectOf(
    const std::shared_ptr<HybridContactsModuleSpec_base>& implementation) {
    // Goes through the implementation's own bridge rather than building an adapter here. Asking
    // twice for one implementation therefore yields objects that scripts find equal.
    return implementation->getBridge()->getHybridContactsModuleSpec();
}
}  // namespace

// A runtime of the test's thread whose promise handlers come through the main run loop.
class ContactsModuleBindingTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        CNContactStore::reset();
        // Set after the reset, since the tests that read the store need access granted.
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::Authorized);
        runtime = JSRuntime::make();
        // Handlers are queued, not called on the spot. Without a turning run loop nothing reaches
        // `rec`, even if the native promise has long settled.
        dispatcher = std::make_shared<JSDispatcher>(
            [](JSDispatcher::Task task) { DispatchQueue::main().async(std::move(task)); });
        hybrids = HybridObjectRuntime::install(*runtime, dispatcher);
        runtime->setGlobal(
            "rec", runtime->makeFunction("rec", 1, [this](const std::vector<Value>& arguments) {
                // Checks for an empty list before looking at the first argument. A missing or
                // non-string value is recorded as "?", so a wrong call still counts as a line.
                lines.push_back(arguments.empty() || !arguments[0].isString() ? "?"
                                                                              : arguments[0].asString());
                handlerThreads.push_back(std::this_thread::get_id());
                return Value();
            }));
    }
    void TearDown() override {
        // A test may have released these two already; resetting an empty pointer does nothing. The
        // dispatcher is invalidated before the run loop is drained, at which point the runtime is
        // gone.
        hybrids.reset();
        runtime.reset();
        dispatcher->invalidate();
        RunLoop::main().runUntilIdle();
        CNContactStore::reset();
        AppHomeFixture::TearDown();
    }
    void put(const std::string& name, std::shared_ptr<HybridObject> object) {
        runtime->setGlobal(name, hybrids->toScript(std::move(object)));
    }
    // Gives one text for all outcomes: a string as it is, another value by its description, and an
    // uncaught script error as "threw " and its message.
    std::string evaluate(const std::string& script) {
        std::string error;
        Value result = runtime->evaluateValue(script, "test.js", &error);
        return error.empty() ? (result.isString() ? result.asString() : result.description())
                             : "threw " + error;
    }
    bool waitForLines(std::size_t count) {
        return RunLoop::main().runUntil([&] { return lines.size() >= count; }, 10);
    }

    std::unique_ptr<JSRuntime> runtime;
    std::shared_ptr<JSDispatcher> dispatcher;
    std::shared_ptr<HybridObjectRuntime> hybrids;
    std::vector<std::string> lines;
    std::vector<std::thread::id> handlerThreads;
};

TEST_F(ContactsModuleBindingTest, EachCreationMakesANewImplementationWithOneAdapter) {
    auto first = std::dynamic_pointer_cast<HybridContactsModuleSpecAdapter>(
        HybridObjectRegistry::createHybridObject("ContactsModule"));
    auto second = std::dynamic_pointer_cast<HybridContactsModuleSpecAdapter>(
        HybridObjectRegistry::createHybridObject("ContactsModule"));
    ASSERT_TRUE(first && second);
    auto implementation = first->bridge()->getHybridContactsModule();
    EXPECT_NE(implementation, second->bridge()->getHybridContactsModule());
    auto* module = dynamic_cast<HybridContactsModule*>(implementation.get());
    ASSERT_NE(module, nullptr);
    // The bridge getter belongs to the base class while the bridge hands out the protocol type,
    // hence the cast across. The way from adapter to implementation and back must end at the same
    // adapter.
    EXPECT_EQ(hybridObjectOf(std::dynamic_pointer_cast<HybridContactsModuleSpec_base>(implementation)),
              first);

    put("first", first);
    // Read after `put`, because the size is reported once the object has been handed to the
    // scripts.
    EXPECT_EQ(first->reportedExternalMemory(), first->bridge()->getMemorySize());
    EXPECT_EQ(first->reportedExternalMemory(), sizeof(HybridContactsModule) + 8);
}

TEST_F(ContactsModuleBindingTest, BaseMembersAnswerNameTextEqualityAndDispose) {
    auto fake = std::make_shared<FakeContacts>();
    auto contactsObject = hybridObjectOf(fake);
    put("a", contactsObject);
    // A second script value for the same implementation. It must equal `a`, whereas `b` wraps
    // another implementation and a plain object is no hybrid object at all.
    put("sameAgain", hybridObjectOf(fake));
    put("b", hybridObjectOf(std::make_shared<FakeContacts>()));
    EXPECT_EQ(
        evaluate(
            "[a.name, a.toString(), a.equals(a), a.equals(sameAgain), a.equals(b), a.equals({})].join()"),
        "ContactsModule,[HybridObject ContactsModule],true,true,false,false");
    EXPECT_EQ(
        evaluate("String(Object.getPrototypeOf(a) === Object.getPrototypeOf(b) && a.getAll.length === 1)"),
        "true");
    // Disposes twice, once as a statement and once under `typeof`, which gives the count of 2
    // below. A repeated call is passed on and does not throw.
    EXPECT_EQ(evaluate("a.dispose(); typeof a.dispose()"), "undefined");
    EXPECT_EQ(fake->disposed, 2);
    EXPECT_EQ(contactsObject->reportedExternalMemory(), sizeof(FakeContacts) + 100);
}

TEST_F(ContactsModuleBindingTest, ImplementationFailuresReachTheScripts) {
    auto fake = std::make_shared<FakeContacts>();
    put("contacts", hybridObjectOf(fake));
    // Catches only what `getAll` throws during the call. Failures that come through the promise
    // are reported by `report` further down.
    auto attempt = [&] {
        return evaluate("try { contacts.getAll([]); 'no error' } catch (e) { e.message }");
    };
    fake->answer = [](const auto&) -> std::shared_ptr<ContactsPromise> { throw std::logic_error("boom"); };
    EXPECT_EQ(attempt(), "ContactsModule.getAll(...): boom");
    // Not derived from `std::exception`, so there is no message to pass on; the scripts get the
    // name of the thrown type instead.
    fake->answer = [](const auto&) -> std::shared_ptr<ContactsPromise> { throw 42; };
    EXPECT_EQ(attempt(), "ContactsModule.getAll(...): unknown int error");

    // Settled before it reaches the scripts, settled later, and dropped unsettled.
    std::shared_ptr<ContactsPromise> held;
    // The number of keys picks the outcome: none resolves before returning, one rejects before
    // returning, and two leaves the promise open with a reference kept in `held`.
    fake->answer = [&](const std::vector<ContactFields>& keys) {
        auto promise = ContactsPromise::create();
        if (keys.empty()) {
            promise->resolve(
                {Contact{"Ann", std::nullopt, std::vector<StringHolder>{{"1"}}, std::nullopt, std::nullopt}});
        } else if (keys.size() == 1) {
            promise->reject(std::make_exception_ptr(std::runtime_error("store says no")));
        } else {
            held = promise;
        }
        return promise;
    };
    evaluate(R"(
        function report(p) { p.then(function (l) { rec(JSON.stringify(l)); }, function (e) { rec("rejected " + e.message); }); }
        report(contacts.getAll([]));
        report(contacts.getAll(["FIRST_NAME"]));
        report(contacts.getAll(["FIRST_NAME", "LAST_NAME"]));
    )");
    ASSERT_TRUE(held);
    // Gives up the test's reference to a promise that was never settled. Its destruction must turn
    // into a rejection, or the script would wait forever.
    held.reset();
    ASSERT_TRUE(waitForLines(3));
    // Searched by content, so the order of the three outcomes does not matter. The absent fields
    // are undefined in the record, and `JSON.stringify` leaves those out.
    EXPECT_TRUE(
        std::count(lines.begin(), lines.end(), R"([{"firstName":"Ann","phoneNumbers":[{"value":"1"}]}])"));
    EXPECT_TRUE(std::count(lines.begin(), lines.end(), "rejected store says no"));
    EXPECT_TRUE(std::count(lines.begin(), lines.end(),
                           "rejected Promise was destroyed before it was resolved or rejected!"));
    EXPECT_EQ(hybrids->pendingPromiseCount(), 0u);
}

TEST_F(ContactsModuleBindingTest, AReadKeepsItsModuleUntilItSettlesOnItsOwnThread) {
    CNContact ann;
    ann.givenName = "Ann";
    CNContactStore::addContact(ann);
    std::mutex mutex;
    std::condition_variable changed;
    bool reading = false, open = false;
    // Runs on the reading thread: it reports that the read has begun, then blocks. The lambda
    // refers to locals of this test, so the gate must be opened before they go out of scope.
    CNContactStore::setReadGate([&] {
        std::unique_lock lock(mutex);
        reading = true;
        changed.notify_all();
        changed.wait(lock, [&] { return open; });
    });
    auto contactsObject = HybridObjectRegistry::createHybridObject("ContactsModule");
    auto adapter = std::dynamic_pointer_cast<HybridContactsModuleSpecAdapter>(contactsObject);
    // Weak pointers let the test watch both objects without keeping them alive. The strong ones
    // are dropped below, which leaves the scripts and the read as owners.
    std::weak_ptr<HybridContactsModuleSpec_protocol> implementation =
        adapter->bridge()->getHybridContactsModule();
    std::weak_ptr<HybridObject> weakObject = contactsObject;
    put("contacts", contactsObject);
    contactsObject.reset();
    adapter.reset();
    evaluate(
        R"(contacts.getAll(["FIRST_NAME"]).then(function (l) { rec(l[0].firstName); }); contacts = null;)");
    {
        std::unique_lock lock(mutex);
        // Blocks this thread without turning the run loop, which works because the read happens on
        // another thread. Waiting here makes sure the read is under way before the runtime goes.
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return reading; }));
    }
    // The script objects go with their runtime; the read still holds the implementation.
    hybrids.reset();
    runtime.reset();
    EXPECT_TRUE(weakObject.expired());
    EXPECT_FALSE(implementation.expired());
    {
        std::lock_guard lock(mutex);
        open = true;
        changed.notify_all();
    }
    // Once the gate opens, the read ends and drops the last reference to the implementation.
    EXPECT_TRUE(RunLoop::main().runUntil([&] { return implementation.expired(); }, 10));
    EXPECT_TRUE(lines.empty());  // its runtime was gone: the outcome was dropped
}

TEST_F(ContactsModuleBindingTest, TheNativePromiseSettlesOffTheJSThreadAndHandlersRunOnIt) {
    CNContact ann;
    ann.givenName = "Ann";
    CNContactStore::addContact(ann);
    auto contactsObject = std::dynamic_pointer_cast<HybridContactsModuleSpec>(
        HybridObjectRegistry::createHybridObject("ContactsModule"));
    put("contacts", contactsObject);
    std::thread::id settledOn;
    std::promise<void> listening;
    // Holds the read until the listener is attached, so it cannot settle too early. The shared
    // future makes the lambda copyable, as `std::function` demands, and stays ready once set, so
    // the second read below passes straight through.
    CNContactStore::setReadGate([ready = listening.get_future().share()] { ready.wait(); });
    auto promise = contactsObject->getAll({ContactFields::FIRST_NAME});
    std::atomic<bool> settled{false};
    promise->addOnResolvedListener([&](const std::vector<Contact>&) {
        // The thread id is written before the atomic flag. The test reads it only after seeing the
        // flag, so the two threads do not race on it.
        settledOn = std::this_thread::get_id();
        settled = true;
    });
    listening.set_value();
    ASSERT_TRUE(RunLoop::main().runUntil([&] { return settled.load(); }, 10));
    EXPECT_NE(settledOn, std::this_thread::get_id());

    evaluate(R"(contacts.getAll(["FIRST_NAME"]).then(function (l) { rec(l[0].firstName); });)");
    ASSERT_TRUE(waitForLines(1));
    EXPECT_EQ(lines[0], "Ann");
    // The dispatcher queues on the main queue, which this thread serves, so the handler runs here
    // although the read did not.
    EXPECT_EQ(handlerThreads[0], std::this_thread::get_id());
}
