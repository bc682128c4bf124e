#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/FreshDevice.h"
#include "tests/support/NotAFile.h"

// The files of the home the device reads (its address book, the permissions' answers): what is
// passed over is said, and the device goes on without it.
class DeviceFilesTest : public AppHomeFixture {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        SystemLog::setEchoToStandardError(false);
        FreshDevice::reset();
    }
    void TearDown() override {
        FreshDevice::reset();
        SystemLog::clear();
        SystemLog::setEchoToStandardError(true);
        AppHomeFixture::TearDown();
    }
    // The camera asked for and allowed at its prompt; answers what the request heard, with the
    // system log holding what the answer wrote there.
    static std::string allowCamera() {
        auto heard = std::make_shared<std::string>("nothing");
        AVCaptureDevice::requestAccessForMediaType(
            AVMediaTypeVideo, [heard](bool granted) { *heard = granted ? "yes" : "no"; });
        RunLoop::main().runUntilIdle();
        SystemLog::clear();  // the bundle has no usage text
        if (!AVCaptureDevice::answerAccessPrompt(AVMediaTypeVideo, true)) return "no prompt";
        RunLoop::main().runUntilIdle();
        return *heard;
    }
    static std::string keptAnswers() {
        std::string error;
        auto text = FileSystem::readFile(PermissionAnswers::path(), &error);
        return text ? Value::parseJSON(*text).value_or(Value()).toJSON() : "(" + error + ")";
    }
};

// A folder, a named pipe or a link to nothing where the address book or the answers should be is
// read as nothing, without waiting on the pipe, and said with what the device does without it.
// The next answer is kept whole in its place; a folder stays as it is, and the answer lasts for
// this launch.
TEST_F(DeviceFilesTest, EachFileThatIsNoneIsSaidAndTheDeviceGoesOnWithoutIt) {
    for (const NotAFile& kind : NotAFile::all()) {
        SCOPED_TRACE(kind.name);
        const std::string book = CNContactStore::addressBookPath();
        const std::string answers = PermissionAnswers::path();
        std::filesystem::remove_all(book);
        std::filesystem::remove_all(answers);
        kind.put(book);
        kind.put(answers);
        CNContactStore::reset();
        SystemLog::clear();
        EXPECT_TRUE(CNContactStore::allContacts().empty());
        PermissionAnswers::forgetThisLaunch("camera");  // read again, as on a new launch
        EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo),
                  AVAuthorizationStatus::NotDetermined);
        EXPECT_EQ(SystemLog::lines(),
                  (std::vector<std::string>{book + " cannot be read as the address book: " + kind.said +
                                                "; the device has no contacts",
                                            answers + " cannot be read as the permissions' answers: " +
                                                kind.said + "; every permission is undecided"}));

        EXPECT_EQ(allowCamera(), "yes");
        EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo),
                  AVAuthorizationStatus::Authorized);
        if (std::string(kind.name) == "a folder") {
            EXPECT_TRUE(std::filesystem::is_directory(answers + "/kept"));
            ASSERT_EQ(SystemLog::lines().size(), 1u) << ::testing::PrintToString(SystemLog::lines());
            EXPECT_EQ(SystemLog::lines()[0].rfind("The answer for camera could not be kept in " + answers, 0),
                      0u)
                << SystemLog::lines()[0];
        } else {
            EXPECT_EQ(keptAnswers(), R"({"camera":"authorized"})");
            EXPECT_TRUE(SystemLog::lines().empty()) << ::testing::PrintToString(SystemLog::lines());
        }
    }
}

// An answer kept in the home that is not a text, or no answer its framework gives, is said and
// passed over: that permission is undecided, the others stand, and the next answer is kept with
// them whole.
TEST_F(DeviceFilesTest, AKeptAnswerOfNoStateIsSaidOnceAndTheNextAnswerTakesItsPlace) {
    const std::string answers = PermissionAnswers::path();
    ASSERT_TRUE(FileSystem::createDirectories(std::filesystem::path(answers).parent_path().string()));
    ASSERT_TRUE(FileSystem::writeAtomically(answers,
                                            R"({"camera": "maybe", "contacts": "authorized", "photos": 3})"));
    SystemLog::clear();
    PermissionAnswers::forgetThisLaunch("camera");
    EXPECT_EQ(
        SystemLog::lines(),
        std::vector<std::string>{answers + ": the answer for photos is skipped: it is not a text; photos "
                                           "is undecided"});
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(AVCaptureDevice::authorizationStatusForMediaType(AVMediaTypeVideo),
                  AVAuthorizationStatus::NotDetermined);
        EXPECT_EQ(PHPhotoLibrary::authorizationStatus(), PHAuthorizationStatus::NotDetermined);
        EXPECT_EQ(CNContactStore::authorizationStatusForEntityType(CNEntityType::Contacts),
                  CNAuthorizationStatus::Authorized);
    }
    EXPECT_EQ(
        SystemLog::lines(),
        (std::vector<std::string>{
            answers + ": the answer for photos is skipped: it is not a text; photos is undecided",
            answers + ": the answer for camera is skipped: \"maybe\" is no answer the system gives; camera "
                      "is undecided"}));

    EXPECT_EQ(allowCamera(), "yes");
    EXPECT_EQ(keptAnswers(), R"({"camera":"authorized","contacts":"authorized"})");
}
