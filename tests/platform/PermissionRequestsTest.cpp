#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/avfoundation/AVCaptureDevice.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/FileSystemSeam.h"
#include "platform/foundation/PermissionAnswers.h"
#include "platform/foundation/PermissionPromptPresenter.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/SystemLog.h"
#include "platform/foundation/Value.h"
#include "platform/photos/PHPhotoLibrary.h"
#include "platform/usernotifications/UNUserNotificationCenter.h"
#include "tests/support/AppHomeFixture.h"

namespace {
// The disk as it is, but for the rename that puts the kept answers in place: the test's step
// runs just before it, while the answer is being recorded.
class AnswersKeptLatch : public FileSystemSeam::Interposer {
public:
    std::function<void()> beforeKeeping;

    int openAt(int folder, const char* name, int flags, mode_t mode) override {
        return ::openat(folder, name, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int sync(int fd) override { return ::fsync(fd); }
    int renameAt(int fromFolder, const char* from, int toFolder, const char* to,
                 unsigned int flags) override {
        if (std::filesystem::path(to).filename() == "Privacy.json" && beforeKeeping)
            std::exchange(beforeKeeping, nullptr)();
        return ::renameat2(fromFolder, from, toFolder, to, flags);
    }
    int makeFolderAt(int folder, const char* name, mode_t mode) override {
        return ::mkdirat(folder, name, mode);
    }
    int linkAt(int fromFolder, const char* from, int toFolder, const char* to) override {
        return ::linkat(fromFolder, from, toFolder, to, 0);
    }
    ssize_t copyFileRange(int in, int out, std::size_t size) override {
        return ::copy_file_range(in, nullptr, out, nullptr, size, 0);
    }
    int unlinkAt(int folder, const char* name, int flags) override { return ::unlinkat(folder, name, flags); }
    std::uintmax_t removeAll(const std::string& path, std::error_code& error) override {
        return std::filesystem::remove_all(path, error);
    }
};

// Shows nothing; the test's step runs when the answered prompt goes, before its answer is
// recorded.
class PromptGoneLatch : public PermissionPromptPresenter {
public:
    std::function<void()> whenHidden;

    void show(const PermissionPrompts::Prompt&) override {}
    void hide() override {
        if (whenHidden) std::exchange(whenHidden, nullptr)();
    }
};

// A framework's permission as the test drives it: a request whose handler hears granted or
// not, the user's answer at its prompt, and a new launch.
struct Framework {
    const char* name;
    const char* service;
    std::function<void(std::function<void(bool granted)>)> request;
    std::function<bool()> isShowingPrompt;
    std::function<bool(bool granted)> answer;
    std::function<void()> reset;
};

void PrintTo(const Framework& framework, std::ostream* out) {
    *out << framework.name;
}

const std::vector<Framework>& frameworks() {
    static const std::vector<Framework> all = {
        {"Camera", "camera",
         [](std::function<void(bool)> heard) {
             AVCaptureDevice::requestAccessForMediaType(AVMediaTypeVideo, std::move(heard));
         },
         [] { return AVCaptureDevice::isShowingAccessPrompt(AVMediaTypeVideo); },
         [](bool granted) { return AVCaptureDevice::answerAccessPrompt(AVMediaTypeVideo, granted); },
         [] { AVCaptureDevice::reset(); }},
        {"Photos", "photos",
         [](std::function<void(bool)> heard) {
             PHPhotoLibrary::requestAuthorization([heard = std::move(heard)](PHAuthorizationStatus status) {
                 heard(status == PHAuthorizationStatus::Authorized);
             });
         },
         [] { return PHPhotoLibrary::isShowingAuthorizationPrompt(); },
         [](bool granted) { return PHPhotoLibrary::answerAuthorizationPrompt(granted); },
         [] { PHPhotoLibrary::reset(); }},
        {"Contacts", "contacts",
         [](std::function<void(bool)> heard) {
             CNContactStore().requestAccessForEntityType(
                 CNEntityType::Contacts,
                 [heard = std::move(heard)](bool granted, std::shared_ptr<NSError>) { heard(granted); });
         },
         [] { return CNContactStore::isShowingAccessPrompt(); },
         [](bool granted) { return CNContactStore::answerAccessPrompt(granted); },
         [] { CNContactStore::reset(); }},
        {"Notifications", "notifications",
         [](std::function<void(bool)> heard) {
             UNUserNotificationCenter::currentNotificationCenter().requestAuthorizationWithOptions(
                 UNAuthorizationOptionAlert,
                 [heard = std::move(heard)](bool granted, std::optional<NSError>) { heard(granted); });
         },
         [] { return PermissionPrompts::isShowing("notifications"); },
         [](bool granted) {
             return PermissionPrompts::answer("notifications", granted ? "Allow" : "Don't Allow");
         },
         [] { UNUserNotificationCenter::currentNotificationCenter().reset(); }},
    };
    return all;
}

class PermissionRequestsTest : public AppHomeFixture, public ::testing::WithParamInterface<Framework> {
protected:
    void SetUp() override {
        AppHomeFixture::SetUp();
        SystemLog::setEchoToStandardError(false);
        GetParam().reset();
        replaced = PermissionPromptPresenter::setShared(&presenter);
    }
    void TearDown() override {
        FileSystemSeam::setInterposer(nullptr);
        joinThreads();
        GetParam().reset();
        PermissionPromptPresenter::setShared(replaced);
        SystemLog::clear();
        SystemLog::setEchoToStandardError(true);
        AppHomeFixture::TearDown();
    }

    // A request whose handler notes who asked and what it heard.
    void request(const std::string& who) {
        GetParam().request([this, who](bool granted) {
            std::lock_guard lock(mutex);
            heard.push_back(who + (granted ? " granted" : " denied"));
        });
    }
    // The same from a thread of its own, whose request has returned before this answers: a
    // request is never held up while an answer is recorded (a wait long past any such request
    // fails the test, and the thread is joined at its end).
    void requestFromAnotherThread(const std::string& who) {
        auto returned = std::make_shared<std::promise<void>>();
        auto done = returned->get_future();
        threads.emplace_back([this, who, returned] {
            request(who);
            returned->set_value();
        });
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
            ADD_FAILURE() << "the request of " << who << " was held up";
    }
    void joinThreads() {
        for (auto& thread : threads) thread.join();
        threads.clear();
    }
    std::vector<std::string> heardSorted() {
        std::lock_guard lock(mutex);
        auto sorted = heard;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

    PromptGoneLatch presenter;
    PermissionPromptPresenter* replaced = nullptr;
    AnswersKeptLatch disk;
    std::vector<std::thread> threads;
    std::mutex mutex;
    std::vector<std::string> heard;
};
}  // namespace

// Requests made from other threads while the user's answer goes in, at each step of it: when
// the prompt has gone but the answer is not recorded yet, while it is being written to the
// home, and once it stands. Each handler hears the answer given, once; no request is left
// waiting, and no second prompt is asked.
TEST_P(PermissionRequestsTest, RequestsFromAnotherThreadWhileTheAnswerIsRecordedEachHearItOnce) {
    const Framework& framework = GetParam();
    for (bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "denied");
        FileSystem::removeItem(PermissionAnswers::path());
        framework.reset();
        {
            std::lock_guard lock(mutex);
            heard.clear();
        }
        request("first");
        RunLoop::main().runUntilIdle();
        ASSERT_TRUE(framework.isShowingPrompt());

        presenter.whenHidden = [this] { requestFromAnotherThread("prompt gone"); };
        disk.beforeKeeping = [this] { requestFromAnotherThread("being kept"); };
        FileSystemSeam::setInterposer(&disk);
        ASSERT_TRUE(framework.answer(granted));
        FileSystemSeam::setInterposer(nullptr);
        joinThreads();
        EXPECT_FALSE(presenter.whenHidden) << "the prompt never went";
        EXPECT_FALSE(disk.beforeKeeping) << "the answer was never kept";
        requestFromAnotherThread("after");
        joinThreads();
        RunLoop::main().runUntilIdle();

        std::string word = granted ? " granted" : " denied";
        EXPECT_EQ(heardSorted(), (std::vector<std::string>{"after" + word, "being kept" + word,
                                                           "first" + word, "prompt gone" + word}));
        EXPECT_FALSE(PermissionPrompts::isAsking(framework.service));
        auto kept = Value::parseJSON(FileSystem::readFile(PermissionAnswers::path()).value_or(""));
        ASSERT_TRUE(kept);
        const Value* answer = kept->find(framework.service);
        ASSERT_TRUE(answer && answer->isString());
        EXPECT_EQ(answer->asString(), granted ? "authorized" : "denied");
    }
}

INSTANTIATE_TEST_SUITE_P(EachFramework, PermissionRequestsTest, ::testing::ValuesIn(frameworks()),
                         [](const auto& info) { return std::string(info.param.name); });
