/*
 * Exercises a keychain kept in two files, one for the key and one for the sealed items. The tests
 * store and read secrets through the static Keychain calls, then look at the files themselves for
 * permissions, size and readable text, or alter them to see how the calls react. Optional results
 * tell a missing value from an empty one, and the status argument tells a missing item from an
 * unreadable file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/foundation/FileSystem.h"
#include "platform/security/Keychain.h"
#include "tests/support/AppHomeFixture.h"

class KeychainTest : public AppHomeFixture {
protected:
    void TearDown() override {
        // The default is static state, so a test that changes it would otherwise alter what later
        // tests record.
        Keychain::setDefaultAccessibility(KeychainAccessibility::WhenUnlocked);
        AppHomeFixture::TearDown();
    }
    static unsigned mode(const std::string& path) {
        // Zeroed first, so a failed stat yields mode 0 beside the failure that names the path.
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    }
};

TEST_F(KeychainTest, ItemsAreSealedUnderAKeyOnlyTheUserCanRead) {
    EXPECT_EQ(Keychain::passwordForService("svc", "a"), std::nullopt);
    // Reading an empty keychain makes no files.
    EXPECT_FALSE(FileSystem::exists(Keychain::keyFilePath()));

    ASSERT_TRUE(Keychain::setPassword("pw-\xC3\xA9\0tail", "svc", "a"));
    // The explicit length keeps the NUL and what follows it: 3 + 1 + 4 = 8 bytes. Built from the
    // literal alone, the string would end at "nul".
    ASSERT_TRUE(Keychain::setPassword(std::string("nul\0byte", 8), "svc", "b"));
    EXPECT_EQ(mode(Keychain::keyFilePath()), 0600u);
    // Cutting the path at its last slash gives the directory that holds the key, which must be
    // closed to other users as well.
    EXPECT_EQ(mode(Keychain::keyFilePath().substr(0, Keychain::keyFilePath().rfind('/'))), 0700u);
    EXPECT_EQ(FileSystem::readFile(Keychain::keyFilePath())->size(), 32u);

    EXPECT_EQ(Keychain::passwordForService("svc", "b"), std::string("nul\0byte", 8));
    EXPECT_EQ(Keychain::accountsForService("svc"), (std::vector<std::string>{"a", "b"}));
    auto sealed = FileSystem::readFile(Keychain::itemFilePath());
    EXPECT_EQ(sealed->find("pw-"), std::string::npos);
    EXPECT_EQ(sealed->find("svc"), std::string::npos);

    // Each write seals afresh: the same items never give the same bytes twice.
    ASSERT_TRUE(Keychain::setPassword(std::string("nul\0byte", 8), "svc", "b"));
    EXPECT_NE(FileSystem::readFile(Keychain::itemFilePath()), sealed);
}

TEST_F(KeychainTest, ATamperedFileReadsAsAFailureAndIsNotOverwritten) {
    ASSERT_TRUE(Keychain::setPassword("one", "svc", "a"));
    std::string sealed = *FileSystem::readFile(Keychain::itemFilePath());
    std::string tampered = sealed;
    // One flipped bit in the middle changes the content but not the length, so a size check alone
    // would not notice it.
    tampered[tampered.size() / 2] ^= 0x01;
    ASSERT_TRUE(FileSystem::writeAtomically(Keychain::itemFilePath(), tampered));

    KeychainStatus status = KeychainStatus::Success;
    EXPECT_EQ(Keychain::passwordForService("svc", "a", &status), std::nullopt);
    EXPECT_EQ(status, KeychainStatus::Failure);
    // A write that took the unreadable file for an empty keychain would replace it and lose item
    // "a". Both changing calls must refuse and leave the bytes as they are.
    EXPECT_FALSE(Keychain::setPassword("two", "svc", "b"));
    EXPECT_FALSE(Keychain::deletePasswordForService("svc", "a"));
    EXPECT_EQ(FileSystem::readFile(Keychain::itemFilePath()), tampered);

    // With the first bytes back the item opens again, which also shows that the refused calls left
    // the key alone.
    ASSERT_TRUE(FileSystem::writeAtomically(Keychain::itemFilePath(), sealed));
    EXPECT_EQ(Keychain::passwordForService("svc", "a", &status), "one");
    EXPECT_EQ(status, KeychainStatus::Success);
}

TEST_F(KeychainTest, DeletingRemovesOnlyThatItemAndAMissingItemIsAlreadyGone) {
    ASSERT_TRUE(Keychain::setPassword("one", "svc", "a"));
    ASSERT_TRUE(Keychain::setPassword("two", "other", "a"));
    EXPECT_TRUE(Keychain::deletePasswordForService("svc", "a"));
    // Deleting reports whether the item is gone, not whether it was there, so the second call
    // succeeds too. Reading the same item gives ItemNotFound.
    EXPECT_TRUE(Keychain::deletePasswordForService("svc", "a"));
    KeychainStatus status = KeychainStatus::Success;
    EXPECT_EQ(Keychain::passwordForService("svc", "a", &status), std::nullopt);
    EXPECT_EQ(status, KeychainStatus::ItemNotFound);
    // Both items share the account name "a", so the service has to be part of the match.
    EXPECT_EQ(Keychain::passwordForService("other", "a"), "two");
}

TEST_F(KeychainTest, TheAccessibilityInForceIsRecordedWithEachWrite) {
    ASSERT_TRUE(Keychain::setPassword("one", "svc", "early"));
    Keychain::setDefaultAccessibility(KeychainAccessibility::AfterFirstUnlock);
    ASSERT_TRUE(Keychain::setPassword("two", "svc", "late"));
    EXPECT_EQ(Keychain::accessibilityForService("svc", "early"), KeychainAccessibility::WhenUnlocked);
    EXPECT_EQ(Keychain::accessibilityForService("svc", "late"), KeychainAccessibility::AfterFirstUnlock);
    // Writing an existing item again replaces its recorded accessibility with the current default;
    // changing the default alone left it untouched.
    ASSERT_TRUE(Keychain::setPassword("three", "svc", "early"));
    EXPECT_EQ(Keychain::accessibilityForService("svc", "early"), KeychainAccessibility::AfterFirstUnlock);
}
