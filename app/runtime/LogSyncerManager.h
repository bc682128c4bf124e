#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "app/runtime/SendLogPacketContext.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIBackgroundTasks.h"

// Gathers the log entries marked for the server into packets of at most 400, keeps up to 10
// packets in a queue persisted in Documents/"logPacketsQueue", and hands them one at a time to
// the scripts, which upload them and report back.
//
// Main thread only: every field, every timer and every call into the scripts. Log lines written
// on other threads reach addLogWithLevel through the main queue; the queue file is written on a
// serial queue of its own, in the order the writes were asked for.
class LogSyncerManager : public NSObject {
public:
    using Tags = std::optional<std::vector<std::string>>;

    static LogSyncerManager& shared();
    // Forgets the instance, so that the next shared() starts as a new process would (tests).
    static void reset();
    ~LogSyncerManager() override;

    void addLogWithLevel(const std::string& level, const std::string& timestamp, const std::string& message,
                         const std::optional<Value>& parameters, const Tags& tags);
    void commitLogPacket();
    void sendFirstLogPacket(SendLogPacketContext reason);
    void onSendLogPacketCompleted(bool success);
    void tryToSendLogs(const ScriptValue& callback);
    void notifyTryToSendLogsResult(bool success);
    void clearLogs();
    void persistLogPacketsQueue();
    void restoreLogPacketsQueue();
    std::optional<std::string> makeLogPacket() const;
    void endBackgroundTask();
    void applicationDidEnterBackground();
    void applicationDidBecomeActive();
    // The packets still to send, the entries not yet in one among them, are kept on disk.
    void applicationWillTerminate();

    int logPacketEntriesCount() const { return 400; }
    int maxNumberOfQueuedLogPackets() const { return 10; }
    const Value::Array& logs() const { return logs_; }
    std::vector<std::string> logPacketsQueue() const;
    bool isSendingLogPacket() const { return isSendingLogPacket_; }
    SendLogPacketContext sendLogPacketReason() const { return sendLogPacketReason_; }
    UIBackgroundTaskIdentifier backgroundTask() const { return backgroundTask_; }
    const std::string& logPacketsQueueFilename() const { return logPacketsQueueFilename_; }
    void setSendLogPacketCallback(const ScriptValue& callback) { sendLogPacketCallback_ = callback; }

private:
    struct LogPacket {
        std::uint64_t identity;  // tells a packet from an equal text queued later
        std::string text;
    };

    LogSyncerManager();
    void start();
    void diagnostic(const std::string& text) const;
    void subscribe();
    void finishEnteringBackground();
    // The two timers: the first send after creation and the next one after a success.
    void sendQueuedPacketLater(double seconds);

    Value::Array logs_;
    std::deque<LogPacket> logPacketsQueue_;
    std::uint64_t nextPacketIdentity_ = 1;
    std::optional<std::uint64_t> packetInFlight_;
    bool isSendingLogPacket_ = false;
    SendLogPacketContext sendLogPacketReason_ = SendLogPacketContext::LogPacket;
    UIBackgroundTaskIdentifier backgroundTask_ = UIBackgroundTaskInvalid;
    std::string logPacketsQueueFilename_;
    ScriptValue tryToSendLogsCallback_;
    ScriptValue sendLogPacketCallback_;

    std::shared_ptr<DispatchQueue> fileQueue_;
    std::vector<NSNotificationCenter::Token> observers_;
    // Ties work posted to other queues to this instance: it is dropped once the instance is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
