/*
 * Drives the davoKeyChain commands through the script bridge and compares their answers with the
 * log and with what the Keychain holds. Each test gets an item's id from davoKeyChainGetChain and
 * splices it into the text of later calls. Ids depend on DAVOKeyChainManager's state, while
 * passwords are stored in the Keychain under a service and a user, so resetting the manager loses
 * the ids but keeps the passwords. The runtime must be loaded before the first call.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/runtime/DAVOKeyChainManager.h"
#include "platform/foundation/FileSystem.h"
#include "platform/security/Keychain.h"
#include "tests/support/ScriptFixture.h"

class KeyChainCommandsTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        // Reset before the runtime loads, so that the scripts start without ids left by an earlier
        // test.
        DAVOKeyChainManager::reset();
        loadRuntime();
    }
    void TearDown() override {
        DAVOKeyChainManager::reset();
        ScriptFixture::TearDown();
    }
    // `arguments` is script source pasted between the parentheses, so texts bring their own quotes
    // and ids go in bare. String() turns each answer into text: null reads "null" and an empty
    // password reads "".
    std::string call(const std::string& arguments) {
        return evalString("String(davoCall(" + arguments + "))");
    }
    // The log screens every line that mentions a password, the commands' own lines included.
    bool loggedScreened(const std::string& level, const std::string& line) const {
        // The search is case-sensitive and looks at the whole line, so a line naming
        // davoKeyChainGetPassword is expected as the screening text, and one naming
        // davoKeyChainDestroy as itself.
        bool screened = line.find("Password") != std::string::npos;
        return logged(level + " " +
                      (screened ? "Trying to log arguments containing sensitive info, not logging." : line));
    }
};

TEST_F(KeyChainCommandsTest, AnItemIsFoundByStoreAndUserAndKeepsItsPassword) {
    std::string id = call("'davoKeyChainGetChain', 'auth', 'jane@example.com'");
    EXPECT_EQ(call("'davoKeyChainGetChain', 'auth', 'jane@example.com'"), id);
    // JSON.stringify proves that the answer is an empty string; String() would also give "" for an
    // empty array.
    EXPECT_EQ(evalString("JSON.stringify(davoCall('davoKeyChainGetPassword', " + id + "))"), "\"\"");
    EXPECT_EQ(call("'davoKeyChainGetUsername', " + id), "jane@example.com");
    EXPECT_EQ(call("'davoKeyChainGetStoreName', " + id), "auth");
    // The empty password makes the item exist at once, under the store's service.
    EXPECT_EQ(Keychain::passwordForService("DAVO-iOS:auth", "jane@example.com"), "");

    EXPECT_EQ(call("'davoKeyChainSetPassword', " + id + ", 's3cr3t-Pa55'"), "true");
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + id), "s3cr3t-Pa55");

    // Another store with the same user is another item with its own secret.
    std::string other = call("'davoKeyChainGetChain', 'legacy', 'jane@example.com'");
    EXPECT_NE(other, id);
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + other), "");
    EXPECT_EQ(call("'davoKeyChainSetPassword', " + other + ", 'older'"), "true");
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + id), "s3cr3t-Pa55");
    EXPECT_EQ(Keychain::passwordForService("DAVO-iOS:legacy", "jane@example.com"), "older");
}

TEST_F(KeyChainCommandsTest, AfterARestartTheIdentityIsNewAndThePasswordStays) {
    std::string id = call("'davoKeyChainGetChain', 'auth', 'jane'");
    call("'davoKeyChainSetPassword', " + id + ", 'kept'");

    // Stands in for the restart: the manager forgets its ids, while the entry under DAVO-iOS:auth
    // stays.
    DAVOKeyChainManager::reset();
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + id), "null");
    EXPECT_TRUE(loggedScreened("[alrt]", "davoKeyChainGetPassword: KeyChain '" + id + "' doesn't exist"));
    std::string again = call("'davoKeyChainGetChain', 'auth', 'jane'");
    EXPECT_NE(again, id);
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + again), "kept");
}

TEST_F(KeyChainCommandsTest, TheFileOnDiskHoldsNoClearText) {
    std::string id = call("'davoKeyChainGetChain', 'auth', 'jane@example.com'");
    call("'davoKeyChainSetPassword', " + id + ", 'correct horse battery staple'");
    // Reads the raw bytes, since Keychain's own lookup would give the password back in clear.
    auto onDisk = FileSystem::readFile(Keychain::itemFilePath());
    ASSERT_TRUE(onDisk);
    // The password is looked for in two pieces, so that a partly readable one fails too.
    for (const char* clear : {"correct horse", "battery staple", "jane@example.com", "DAVO-iOS:auth"}) {
        EXPECT_EQ(onDisk->find(clear), std::string::npos) << clear;
    }
    EXPECT_FALSE(logged("correct horse"));
}

TEST_F(KeyChainCommandsTest, DestroyedItemsAreForgottenAndTheirEntryDeleted) {
    std::string id = call("'davoKeyChainGetChain', 'auth', 'jane'");
    call("'davoKeyChainSetPassword', " + id + ", 'gone soon'");
    EXPECT_EQ(call("'davoKeyChainDestroy', " + id), "true");
    // nullopt means that no entry exists, whereas "" would be an entry with an empty password.
    EXPECT_EQ(Keychain::passwordForService("DAVO-iOS:auth", "jane"), std::nullopt);

    // `extra` is pasted right after the id, so it starts with its own comma.
    struct Case {
        const char* command;
        const char* extra;
        const char* answer;
    };
    for (const Case& c :
         {Case{"davoKeyChainGetPassword", "", "null"}, Case{"davoKeyChainGetUsername", "", "null"},
          Case{"davoKeyChainGetStoreName", "", "null"}, Case{"davoKeyChainSetPassword", ", 'x'", "false"},
          Case{"davoKeyChainDestroy", "", "false"}}) {
        EXPECT_EQ(call(std::string("'") + c.command + "', " + id + c.extra), c.answer) << c.command;
        EXPECT_TRUE(
            loggedScreened("[alrt]", std::string(c.command) + ": KeyChain '" + id + "' doesn't exist"))
            << c.command;
    }
    // Asked for again, the item comes back with a new identity and an empty password.
    std::string again = call("'davoKeyChainGetChain', 'auth', 'jane'");
    EXPECT_NE(again, id);
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + again), "");
}

TEST_F(KeyChainCommandsTest, ShortCallsLogTheCountAndAnswerAsEachCommandDoes) {
    // The counts include the command's name: 'davoKeyChainGetChain', 'auth' is 2 of 3.
    // davoKeyChainGetStoreName answers false here, though it answers null for an unknown id.
    struct Case {
        const char* call;
        const char* answer;
        const char* line;
    };
    for (const Case& c : {
             Case{"'davoKeyChainGetChain', 'auth'", "null",
                  "[davoKeyChainGetChain] Not enough arguments (3 required, 2 provided)"},
             Case{"'davoKeyChainGetPassword'", "null",
                  "[davoKeyChainGetPassword] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoKeyChainGetUsername'", "null",
                  "[davoKeyChainGetUsername] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoKeyChainGetStoreName'", "false",
                  "[davoKeyChainGetStoreName] Not enough arguments (2 required, 1 provided)"},
             Case{"'davoKeyChainSetPassword', 1", "false",
                  "[davoKeyChainSetPassword] Not enough arguments (3 required, 2 provided)"},
             Case{"'davoKeyChainDestroy'", "false",
                  "[davoKeyChainDestroy] Not enough arguments (2 required, 1 provided)"},
         }) {
        EXPECT_EQ(call(c.call), c.answer) << c.call;
        EXPECT_TRUE(loggedScreened("[info]", c.line)) << c.line;
    }
}

TEST_F(KeyChainCommandsTest, AKeychainThatCannotBeWrittenAnswersFalse) {
    std::string id = call("'davoKeyChainGetChain', 'auth', 'jane'");
    call("'davoKeyChainSetPassword', " + id + ", 'before'");
    // A key that no longer opens the items: nothing may be written over them.
    ASSERT_TRUE(FileSystem::writeAtomically(Keychain::keyFilePath(), std::string(32, 'k')));
    EXPECT_EQ(call("'davoKeyChainSetPassword', " + id + ", 'after'"), "false");
    // The id is still known, so an unreadable password answers "", not the null of an unknown id.
    EXPECT_EQ(call("'davoKeyChainGetPassword', " + id), "");
    EXPECT_EQ(call("'davoKeyChainDestroy', " + id), "false");
    // A failed destroy must leave the id usable.
    EXPECT_EQ(call("'davoKeyChainGetUsername', " + id), "jane");

    // A new item needs its empty password stored first; when that fails, no id is handed out.
    EXPECT_EQ(call("'davoKeyChainGetChain', 'auth', 'john'"), "null");
    EXPECT_TRUE(logged("[info] Can't create Keychain with username `john` in store `auth`"));
    EXPECT_TRUE(logged("[alrt] davoKeyChainGetChain: KeyChain 'john' doesn't exist in store 'auth'"));
}
