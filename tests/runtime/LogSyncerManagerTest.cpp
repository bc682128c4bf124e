#include <gtest/gtest.h>

#include <filesystem>

#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVONetworkManager.h"
#include "app/runtime/LogSyncerManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/Reachability.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIBackgroundTasks.h"
#include "tests/support/ScriptFixture.h"

namespace {
// Records on which thread the scripts' packet callback ran.
class davoTestThreadProbe : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override {
        onMainThread.push_back(RunLoop::main().isMainThread());
        return VAVIVE::jsTrue();
    }
    static inline std::vector<bool> onMainThread;
};
TALLYVANE_REGISTER_CLASS(davoTestThreadProbe);

// The scripts' side: keep every packet handed over, answer manual sends into `answers`.
const char* const kSyncingMain =
    "var sent = [], answers = [];\n"
    "var main = function () {\n"
    "  davoCall('davoSetEnteringBackgroundStateCallback', function () {});\n"
    "  davoCall('davoLogSyncerManagerBridge', 'setSendLogPacketCallback', function (packet) {\n"
    "    davoCall('davoTestThreadProbe');\n"
    "    sent.push(packet);\n"
    "  });\n"
    "};\n"
    "function sendNow() {\n"
    "  return davoCall('davoLogSyncerManagerBridge', 'tryToSendLogs', function (ok) { answers.push(ok); });\n"
    "}\n";
}  // namespace

class LogSyncerManagerTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        davoTestThreadProbe::onMainThread.clear();
        DAVONetworkManager::instance();
        Reachability::sharedManager().simulateStatus(Reachability::ReachableViaWiFi);
        writeResource("app/main.js", kSyncingMain);
        loadRuntime();
        RunLoop::main().runUntilIdle();
    }

    LogSyncerManager& syncer() { return LogSyncerManager::shared(); }
    int sentCount() { return std::stoi(evalString("sent.length")); }
    std::string sent(int index) { return evalString("sent[" + std::to_string(index) + "]"); }
    void report(bool success) {
        eval(std::string("davoCall('davoLogSyncerManagerBridge', 'onSendLogPacketCompleted', ") +
             (success ? "true" : "false") + ")");
    }
    void logEntries(std::size_t count, const std::string& text = "entry") {
        eval("for (var i = 0; i < " + std::to_string(count) + "; i++) davoCall('davoLog', 'info', '" + text +
             " ' + i);");
    }
    // Logs exactly as many entries as close the waiting ones into a packet.
    void closePacket(const std::string& text = "entry") { logEntries(400 - syncer().logs().size(), text); }

    // A queue as a previous run left it, taken up by a syncer made now.
    void restartWithQueue(const std::vector<std::string>& packets) {
        Value::Array texts(packets.begin(), packets.end());
        writeDocument("logPacketsQueue", Value(texts).toJSON());
        LogSyncerManager::reset();
        eval(
            "davoCall('davoLogSyncerManagerBridge', 'setSendLogPacketCallback', function (p) { sent.push(p); "
            "})");
    }
    static std::vector<std::string> numbered(int count) {
        std::vector<std::string> packets;
        for (int i = 1; i <= count; ++i) packets.push_back("[\"p" + std::to_string(i) + "\"]");
        return packets;
    }
};

TEST_F(LogSyncerManagerTest, The400thEntryClosesAPacketAndHandsItToTheScripts) {
    eval(
        "davoCall('davoLog', 'warn', 'tagged', null, '[\"a\",\"b\"]');"
        "davoCall('davoLog', 'info', 'untagged', '{\"k\":1}', '[]');");
    closePacket();
    ASSERT_EQ(sentCount(), 1);
    EXPECT_TRUE(syncer().logs().empty());
    EXPECT_TRUE(syncer().isSendingLogPacket());
    EXPECT_EQ(syncer().logPacketsQueue(), std::vector<std::string>{sent(0)});
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Stored 400 logs, committing to a logPacket"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Added a new logPacket to the queue, size is 1"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Sending logPacket with reason: 'LogPacket'"));

    auto packet = Value::parseJSON(sent(0));
    ASSERT_TRUE(packet && packet->isArray());
    ASSERT_EQ(packet->asArray().size(), 400u);
    const Value* tagged = nullptr;
    const Value* untagged = nullptr;
    for (const auto& entry : packet->asArray()) {
        EXPECT_FALSE(entry.find("parameters"));
        if (entry.find("message")->asString() == "tagged") tagged = &entry;
        if (entry.find("message")->asString() == "untagged") untagged = &entry;
    }
    ASSERT_TRUE(tagged && untagged);
    EXPECT_EQ(tagged->find("level")->asString(), "warn");
    EXPECT_EQ(tagged->find("tags")->toJSON(), R"(["a","b"])");
    EXPECT_EQ(tagged->find("timestamp")->asString().size(), 19u);
    EXPECT_FALSE(untagged->find("tags"));
    // The syncer's own lines never become entries.
    EXPECT_EQ(sent(0).find("LogSyncerManager"), std::string::npos);
}

TEST_F(LogSyncerManagerTest, ASuccessSendsTheNextPacketOneSecondLater) {
    closePacket("first");
    closePacket("second");
    ASSERT_EQ(sentCount(), 1);
    std::string second = syncer().logPacketsQueue().at(1);

    report(true);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] logPacket successfully sent. Queue size is 1"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Trying to empty the queue"));
    RunLoop::main().advance(0.99);
    EXPECT_EQ(sentCount(), 1);
    RunLoop::main().advance(0.02);
    ASSERT_EQ(sentCount(), 2);
    EXPECT_EQ(sent(1), second);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Sending logPacket with reason: 'EmptyingQueue'"));

    // A failure keeps the packet and sends nothing more.
    report(false);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Unable to send logPacket. Queue size is 1"));
    RunLoop::main().advance(2);
    EXPECT_EQ(sentCount(), 2);
    EXPECT_EQ(syncer().logPacketsQueue(), std::vector<std::string>{second});
}

// Fault: the entry limit and the timers sent the first packet again while it was in flight, so
// that two successes removed two packets, one of them never uploaded.
TEST_F(LogSyncerManagerTest, WhileAPacketIsInFlightNeitherTheEntryLimitNorTheTimersSendAnother) {
    closePacket("first");
    std::string first = sent(0);
    closePacket("second");
    EXPECT_EQ(sentCount(), 1);
    EXPECT_EQ(syncer().logPacketsQueue().size(), 2u);
    // The start-up timer fires while the first packet is still in flight.
    RunLoop::main().advance(5);
    EXPECT_EQ(sentCount(), 1);

    closePacket("third");
    report(true);
    RunLoop::main().advance(0.5);
    // A manual send takes the second packet before the follow-up timer fires.
    EXPECT_EQ(evalString("sendNow()"), "true");
    ASSERT_EQ(sentCount(), 2);
    RunLoop::main().advance(1);
    EXPECT_EQ(sentCount(), 2);
    report(true);
    EXPECT_EQ(evalString("answers.join()"), "true");
    auto queue = syncer().logPacketsQueue();
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_NE(queue[0].find("third 0"), std::string::npos);
    EXPECT_NE(sent(1).find("second 0"), std::string::npos);
    EXPECT_NE(first.find("first 0"), std::string::npos);
}

// Fault: a full queue dropped its first packet, the one in flight, and the success that
// followed removed the next one, which had never been sent; and it dropped one also when no
// packet was added.
TEST_F(LogSyncerManagerTest, AFullQueueDropsOnlyTheOldestPacketNotInFlightAndOnlyForANewOne) {
    auto packets = numbered(10);
    restartWithQueue(packets);
    EXPECT_EQ(syncer().logPacketsQueue().size(), 10u);

    // Nothing waiting: a manual send adds no packet and so drops none.
    EXPECT_EQ(evalString("sendNow()"), "true");
    ASSERT_EQ(sentCount(), 1);
    EXPECT_EQ(sent(0), packets[0]);
    EXPECT_EQ(syncer().logPacketsQueue(), packets);

    closePacket("eleventh");
    EXPECT_TRUE(
        logged("[info] [LogSyncerManager] logPacket queue exceeded max limit, will discard the least recent "
               "element"));
    auto queue = syncer().logPacketsQueue();
    ASSERT_EQ(queue.size(), 10u);
    EXPECT_EQ(queue[0], packets[0]);
    EXPECT_EQ(queue[1], packets[2]);
    EXPECT_NE(queue[9].find("eleventh 0"), std::string::npos);

    report(true);
    queue = syncer().logPacketsQueue();
    ASSERT_EQ(queue.size(), 9u);
    EXPECT_EQ(queue[0], packets[2]);
    EXPECT_EQ(evalString("answers.join()"), "true");
}

TEST_F(LogSyncerManagerTest, ClearingDuringAnUploadLeavesNothingForItsSuccessToRemove) {
    closePacket("first");
    eval("davoCall('davoLogSyncerManagerBridge', 'clearLogs')");
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Clearing logs"));
    closePacket("after");
    EXPECT_EQ(sentCount(), 1);
    report(true);
    EXPECT_EQ(syncer().logPacketsQueue().size(), 1u);
}

// Fault: lines written on background queues reached the syncer, and through it the scripts,
// on those queues.
TEST_F(LogSyncerManagerTest, LinesFromBackgroundQueuesAreTakenOnTheMainQueue) {
    std::size_t waiting = syncer().logs().size();
    std::size_t perWorker = (400 - waiting) / 4 + 1;
    for (int worker = 0; worker < 4; ++worker) {
        DispatchQueue::global().async([perWorker] {
            for (std::size_t i = 0; i < perWorker; ++i) DAVOLogManager::logInfo("from a worker");
        });
    }
    RunLoop::main().runUntilIdle();
    ASSERT_EQ(sentCount(), 1);
    EXPECT_EQ(davoTestThreadProbe::onMainThread, std::vector<bool>{true});
    auto packet = Value::parseJSON(sent(0));
    ASSERT_TRUE(packet && packet->isArray());
    EXPECT_EQ(packet->asArray().size(), 400u);
    // No entry was lost or taken twice.
    EXPECT_EQ(syncer().logs().size(), waiting + 4 * perWorker - 400);
}

TEST_F(LogSyncerManagerTest, ManualSendsAreAnsweredByWhatHappened) {
    // Nothing queued, nothing waiting: true at once.
    LogSyncerManager::reset();
    eval(
        "davoCall('davoLogSyncerManagerBridge', 'setSendLogPacketCallback', function (p) { sent.push(p); })");
    syncer().clearLogs();
    EXPECT_EQ(evalString("sendNow()"), "true");
    EXPECT_EQ(evalString("answers.join()"), "true");
    EXPECT_EQ(sentCount(), 0);

    // Waiting entries go out in a packet of their own; the answer follows the upload.
    logEntries(3);
    EXPECT_EQ(evalString("sendNow()"), "true");
    ASSERT_EQ(sentCount(), 1);
    EXPECT_EQ(Value::parseJSON(sent(0))->asArray().size(), 3u);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Sending logPacket with reason: 'Manual'"));

    // In flight: false at once.
    EXPECT_EQ(evalString("sendNow()"), "true");
    EXPECT_EQ(evalString("answers.join()"), "true,false");
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Not advised to send logs now, we won't send them"));
    report(false);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Done sending logPacket manually, notify the JS layer"));
    // The request answered false was forgotten; nobody waits for this answer.
    EXPECT_EQ(evalString("answers.join()"), "true,false");

    // No network: false.
    Reachability::sharedManager().simulateStatus(Reachability::NotReachable);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(evalString("sendNow()"), "true");
    EXPECT_EQ(evalString("answers.join()"), "true,false,false");
    Reachability::sharedManager().simulateStatus(Reachability::ReachableViaWiFi);
    RunLoop::main().runUntilIdle();
}

TEST_F(LogSyncerManagerTest, TheBackgroundPersistsTheQueueWhichTheNextStartOffersAfterFiveSeconds) {
    closePacket("first");
    report(false);
    logEntries(2, "late");
    std::size_t openTasks = UIBackgroundTasks::shared().openBackgroundTaskCount();

    NSNotificationCenter::defaultCenter().postNotificationName(UIApplicationDidEnterBackgroundNotification);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("[info] [LogSyncerManager] App going to background"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Persisting 2 logPacket(s)"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Will try to send logs now, in case the app gets killed"));
    ASSERT_EQ(sentCount(), 2);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Sending logPacket with reason: 'Background'"));
    EXPECT_EQ(UIBackgroundTasks::shared().openBackgroundTaskCount(), openTasks + 1);

    auto persisted = FileSystem::readFile(documentPath("logPacketsQueue"));
    ASSERT_TRUE(persisted);
    auto queue = syncer().logPacketsQueue();
    EXPECT_EQ(*persisted, Value(Value::Array(queue.begin(), queue.end())).toJSON());
    // Written whole through a temporary file: nothing else is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(documentPath(""))) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // The completion ends the background task.
    report(true);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Done sending logPacket before going to sleep."));
    EXPECT_EQ(UIBackgroundTasks::shared().openBackgroundTaskCount(), openTasks);
    EXPECT_EQ(FileSystem::readFile(documentPath("logPacketsQueue")),
              Value(Value::Array{Value(syncer().logPacketsQueue().at(0))}).toJSON());

    // Next start: restored, then offered 5.0 s after the syncer was made.
    std::string remaining = syncer().logPacketsQueue().at(0);
    LogSyncerManager::reset();
    double start = RunLoop::main().now();
    eval(
        "davoCall('davoLogSyncerManagerBridge', 'setSendLogPacketCallback', function (p) { sent.push(p); })");
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Restored 1 logPacket(s)"));
    RunLoop::main().advance(start + 4.99 - RunLoop::main().now());
    EXPECT_EQ(sentCount(), 2);
    RunLoop::main().advance(0.02);
    ASSERT_EQ(sentCount(), 3);
    EXPECT_EQ(sent(2), remaining);
}

TEST_F(LogSyncerManagerTest, TerminatingKeepsTheEntriesNotYetSentOnDiskForTheNextStart) {
    logEntries(3, "unsent");
    NSNotificationCenter::defaultCenter().postNotificationName(UIApplicationWillTerminateNotification);
    // On disk once the notification is handled: the process ends right after it.
    auto persisted = FileSystem::readFile(documentPath("logPacketsQueue"));
    ASSERT_TRUE(persisted);
    EXPECT_NE(persisted->find("unsent 2"), std::string::npos) << *persisted;
    EXPECT_EQ(sentCount(), 0);

    LogSyncerManager::reset();
    eval(
        "davoCall('davoLogSyncerManagerBridge', 'setSendLogPacketCallback', function (p) { sent.push(p); })");
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Restored 1 logPacket(s)"));
}

TEST_F(LogSyncerManagerTest, EveryBackgroundTaskIsEndedOnce) {
    auto& tasks = UIBackgroundTasks::shared();
    std::size_t openTasks = tasks.openBackgroundTaskCount();
    auto post = [](const char* name) { NSNotificationCenter::defaultCenter().postNotificationName(name); };
    syncer().clearLogs();

    // Nothing to send: ended by the hand-off itself.
    post(UIApplicationDidEnterBackgroundNotification);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks);

    // In flight at the hand-off and still in flight back in the foreground: the reason changes
    // to emptying the queue, and the task does not stay open.
    closePacket();
    post(UIApplicationDidEnterBackgroundNotification);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Already sending logs, updating reason to 'background'"));
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks + 1);
    post(UIApplicationWillEnterForegroundNotification);
    EXPECT_TRUE(logged("[info] [LogSyncerManager] App resumed"));
    EXPECT_TRUE(logged("[info] [LogSyncerManager] Already sending logs, updating reason to 'emptyingQueue'"));
    EXPECT_EQ(syncer().sendLogPacketReason(), SendLogPacketContext::EmptyingQueue);
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks);

    // Two hand-offs in a row without an end between them leave one task open, not two.
    post(UIApplicationDidEnterBackgroundNotification);
    post(UIApplicationDidEnterBackgroundNotification);
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks + 1);
    report(true);
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks);

    // No network: ended without sending.
    closePacket();
    report(false);
    Reachability::sharedManager().simulateStatus(Reachability::NotReachable);
    RunLoop::main().runUntilIdle();
    int before = sentCount();
    post(UIApplicationDidEnterBackgroundNotification);
    RunLoop::main().runUntilIdle();
    EXPECT_TRUE(
        logged("[info] [LogSyncerManager] It isn't a good time to send logs now, going to do nothing"));
    EXPECT_EQ(sentCount(), before);
    EXPECT_EQ(tasks.openBackgroundTaskCount(), openTasks);
    Reachability::sharedManager().simulateStatus(Reachability::ReachableViaWiFi);
    RunLoop::main().runUntilIdle();
}

TEST_F(LogSyncerManagerTest, TheBridgeSetsSensitiveKeysAndRefusesUnknownSubCommands) {
    eval("davoCall('davoLogSyncerManagerBridge', 'setSensitiveKeys', ['pin'])");
    DAVOLogManager::logInfo("k", Value(Value::Dictionary{{"PIN", "1234"}, {"password", "x"}}));
    EXPECT_TRUE(logged("[info] k [{\\n    PIN = \"<REDACTED>\";\\n    password = x;\\n}]"));
    eval("davoCall('davoLogSyncerManagerBridge', 'setSensitiveKeys', null)");
    DAVOLogManager::logInfo("n", Value(Value::Dictionary{{"token", "t"}}));
    EXPECT_TRUE(logged("[info] n [{\\n    token = t;\\n}]"));

    EXPECT_EQ(evalString("davoCall('davoLogSyncerManagerBridge', 'reboot')"), "false");
    EXPECT_TRUE(logged("[info] Invalid command reboot"));
    EXPECT_EQ(evalString("davoCall('davoLogSyncerManagerBridge')"), "false");
}
