#include "app/runtime/LogSyncerManager.h"

#include <algorithm>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVONetworkManager.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplicationNotifications.h"

namespace {
constexpr double kFirstSendDelay = 5.0;
constexpr double kNextSendDelay = 1.0;

std::unique_ptr<LogSyncerManager>& instanceSlot() {
    static auto* slot = new std::unique_ptr<LogSyncerManager>();
    return *slot;
}

// Synced lines may be written on any queue; the syncer takes them on the main queue only.
void handOff(const std::string& level, const std::string& timestamp, const std::string& message,
             const DAVOLogManager::Tags& tags) {
    if (RunLoop::main().isMainThread()) {
        LogSyncerManager::shared().addLogWithLevel(level, timestamp, message, std::nullopt, tags);
        return;
    }
    DispatchQueue::main().async([level, timestamp, message, tags] {
        LogSyncerManager::shared().addLogWithLevel(level, timestamp, message, std::nullopt, tags);
    });
}

[[maybe_unused]] const bool isHandedOff = (DAVOLogManager::setSyncSink(handOff), true);
}  // namespace

LogSyncerManager& LogSyncerManager::shared() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new LogSyncerManager());
        slot->start();
    }
    return *slot;
}

void LogSyncerManager::reset() {
    instanceSlot().reset();
}

LogSyncerManager::LogSyncerManager()
    : logPacketsQueueFilename_(AppContainer::documentsDirectory() + "/logPacketsQueue"),
      fileQueue_(DispatchQueue::serial("LogSyncerManager.logPacketsQueue")) {}

LogSyncerManager::~LogSyncerManager() {
    for (auto token : observers_) NSNotificationCenter::defaultCenter().removeObserver(token);
    endBackgroundTask();
}

void LogSyncerManager::start() {
    subscribe();
    restoreLogPacketsQueue();
    sendQueuedPacketLater(kFirstSendDelay);
}

void LogSyncerManager::diagnostic(const std::string& text) const {
    DAVOLogManager::logInfoWithoutSyncingWithServer("[LogSyncerManager] " + text);
}

void LogSyncerManager::subscribe() {
    auto& center = NSNotificationCenter::defaultCenter();
    observers_.push_back(
        center.addObserverForName(UIApplicationDidEnterBackgroundNotification,
                                  [this](const NSNotification&) { applicationDidEnterBackground(); }));
    observers_.push_back(
        center.addObserverForName(UIApplicationWillEnterForegroundNotification,
                                  [this](const NSNotification&) { applicationDidBecomeActive(); }));
    observers_.push_back(
        center.addObserverForName(UIApplicationWillTerminateNotification,
                                  [this](const NSNotification&) { applicationWillTerminate(); }));
}

void LogSyncerManager::sendQueuedPacketLater(double seconds) {
    // A send still to come does not hold a run that ends once idle: the queue is kept on disk
    // when the app terminates and sent at the next start.
    RunLoop::main().afterIfRunning(seconds, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) sendFirstLogPacket(SendLogPacketContext::EmptyingQueue);
    });
}

void LogSyncerManager::addLogWithLevel(const std::string& level, const std::string& timestamp,
                                       const std::string& message, const std::optional<Value>& parameters,
                                       const Tags& tags) {
    Value::Dictionary entry{{"timestamp", timestamp}, {"level", level}, {"message", message}};
    if (parameters && parameters->isDictionary() && !parameters->asDictionary().empty()) {
        entry.set("parameters", *parameters);
    }
    if (tags && !tags->empty()) {
        Value::Array list(tags->begin(), tags->end());
        entry.set("tags", Value(std::move(list)));
    }
    logs_.emplace_back(std::move(entry));
    if (logs_.size() >= static_cast<std::size_t>(logPacketEntriesCount())) {
        diagnostic("Stored " + std::to_string(logPacketEntriesCount()) + " logs, committing to a logPacket");
        commitLogPacket();
        sendFirstLogPacket(SendLogPacketContext::LogPacket);
    }
}

void LogSyncerManager::commitLogPacket() {
    // Nothing is discarded unless a packet takes its place.
    if (logs_.empty()) return;
    std::optional<std::string> packet = makeLogPacket();
    logs_.clear();
    if (!packet) return;
    if (logPacketsQueue_.size() >= static_cast<std::size_t>(maxNumberOfQueuedLogPackets())) {
        diagnostic("logPacket queue exceeded max limit, will discard the least recent element");
        // The packet in flight stays: its completion must find it.
        auto oldest = std::find_if(
            logPacketsQueue_.begin(), logPacketsQueue_.end(),
            [this](const LogPacket& p) { return !packetInFlight_ || p.identity != *packetInFlight_; });
        if (oldest != logPacketsQueue_.end()) logPacketsQueue_.erase(oldest);
    }
    logPacketsQueue_.push_back({nextPacketIdentity_++, std::move(*packet)});
    diagnostic("Added a new logPacket to the queue, size is " + std::to_string(logPacketsQueue_.size()));
}

void LogSyncerManager::sendFirstLogPacket(SendLogPacketContext reason) {
    // One packet at a time. A second send of the same first packet would let two successes
    // remove two packets, one of them never uploaded.
    if (isSendingLogPacket_) return;
    if (logPacketsQueue_.empty()) {
        notifyTryToSendLogsResult(true);
        return;
    }
    isSendingLogPacket_ = true;
    sendLogPacketReason_ = reason;
    packetInFlight_ = logPacketsQueue_.front().identity;
    diagnostic("Sending logPacket with reason: '" + SendLogPacketContextText(reason) + "'");
    std::string text = logPacketsQueue_.front().text;
    VAVIVE::callFunction(sendLogPacketCallback_, {Value(std::move(text))});
}

void LogSyncerManager::onSendLogPacketCompleted(bool success) {
    isSendingLogPacket_ = false;
    std::optional<std::uint64_t> sent = packetInFlight_;
    packetInFlight_.reset();
    if (success) {
        // Only the packet that was sent; it may be gone already (cleared meanwhile).
        if (sent) std::erase_if(logPacketsQueue_, [&](const LogPacket& p) { return p.identity == *sent; });
        diagnostic("logPacket successfully sent. Queue size is " + std::to_string(logPacketsQueue_.size()));
    } else {
        diagnostic("Unable to send logPacket. Queue size is " + std::to_string(logPacketsQueue_.size()));
    }
    switch (sendLogPacketReason_) {
        case SendLogPacketContext::Background:
            diagnostic("Done sending logPacket before going to sleep.");
            if (success) persistLogPacketsQueue();
            endBackgroundTask();
            break;
        case SendLogPacketContext::Manual:
            diagnostic("Done sending logPacket manually, notify the JS layer");
            notifyTryToSendLogsResult(success);
            break;
        case SendLogPacketContext::LogPacket:
        case SendLogPacketContext::EmptyingQueue:
            if (success && !logPacketsQueue_.empty()) {
                diagnostic("Trying to empty the queue");
                sendQueuedPacketLater(kNextSendDelay);
            }
            break;
    }
}

void LogSyncerManager::tryToSendLogs(const ScriptValue& callback) {
    tryToSendLogsCallback_ = callback;
    if (!DAVONetworkManager::instance().isNetworkAvailable() || isSendingLogPacket_) {
        diagnostic("Not advised to send logs now, we won't send them");
        notifyTryToSendLogsResult(false);
        return;
    }
    diagnostic("Will try to send logs now");
    commitLogPacket();
    sendFirstLogPacket(SendLogPacketContext::Manual);
}

void LogSyncerManager::notifyTryToSendLogsResult(bool success) {
    // Forgotten before the call, so that a request the callback makes keeps its own callback.
    ScriptValue callback = std::move(tryToSendLogsCallback_);
    tryToSendLogsCallback_ = ScriptValue();
    VAVIVE::callFunction(callback, {Value(success)});
}

void LogSyncerManager::clearLogs() {
    diagnostic("Clearing logs");
    logs_.clear();
    logPacketsQueue_.clear();
    persistLogPacketsQueue();
}

void LogSyncerManager::persistLogPacketsQueue() {
    diagnostic("Persisting " + std::to_string(logPacketsQueue_.size()) + " logPacket(s)");
    Value::Array texts;
    for (const auto& packet : logPacketsQueue_) texts.emplace_back(packet.text);
    std::string bytes = Value(std::move(texts)).toJSON();
    // A failed write is not reported: the file only matters at the next start. Log packets lost
    // to a power cut cost nothing the user made (a torn file restores no packet), so the write
    // waits for no flush.
    fileQueue_->async([path = logPacketsQueueFilename_, bytes = std::move(bytes)] {
        FileSystem::writeAtomically(path, bytes, nullptr, FileSystem::Durability::SyncedSoon);
    });
}

void LogSyncerManager::restoreLogPacketsQueue() {
    logPacketsQueue_.clear();
    if (auto text = FileSystem::readFile(logPacketsQueueFilename_)) {
        auto root = Value::parseJSON(*text);
        bool isListOfTexts = root && root->isArray() &&
                             std::all_of(root->asArray().begin(), root->asArray().end(),
                                         [](const Value& v) { return v.isString(); });
        if (isListOfTexts) {
            for (const auto& packet : root->asArray()) {
                logPacketsQueue_.push_back({nextPacketIdentity_++, packet.asString()});
            }
        }
    }
    diagnostic("Restored " + std::to_string(logPacketsQueue_.size()) + " logPacket(s)");
}

std::optional<std::string> LogSyncerManager::makeLogPacket() const {
    try {
        return JSONText::kg_JSONString(Value(logs_));
    } catch (const JSONWriteError&) {
        return std::nullopt;
    }
}

std::vector<std::string> LogSyncerManager::logPacketsQueue() const {
    std::vector<std::string> texts;
    for (const auto& packet : logPacketsQueue_) texts.push_back(packet.text);
    return texts;
}

void LogSyncerManager::endBackgroundTask() {
    if (backgroundTask_ == UIBackgroundTaskInvalid) return;
    UIBackgroundTasks::shared().endBackgroundTask(backgroundTask_);
    backgroundTask_ = UIBackgroundTaskInvalid;
}

void LogSyncerManager::applicationDidEnterBackground() {
    // A task left open by an earlier hand-off is ended first: every task is ended once.
    endBackgroundTask();
    auto identifier = std::make_shared<UIBackgroundTaskIdentifier>(UIBackgroundTaskInvalid);
    *identifier = UIBackgroundTasks::shared().beginBackgroundTaskWithExpirationHandler(
        [this, identifier, alive = std::weak_ptr<bool>(alive_)] {
            UIBackgroundTasks::shared().endBackgroundTask(*identifier);
            // The system may expire the task on any thread; the field belongs to the main one.
            DispatchQueue::main().async([this, identifier, alive] {
                if (!alive.expired() && backgroundTask_ == *identifier)
                    backgroundTask_ = UIBackgroundTaskInvalid;
            });
        });
    backgroundTask_ = *identifier;

    diagnostic("App going to background");
    commitLogPacket();
    persistLogPacketsQueue();
    // The rest waits until the queue is on disk, so that the background task covers the write.
    fileQueue_->async([this, alive = std::weak_ptr<bool>(alive_)] {
        DispatchQueue::main().async([this, alive] {
            if (!alive.expired()) finishEnteringBackground();
        });
    });
}

void LogSyncerManager::finishEnteringBackground() {
    if (isSendingLogPacket_) {
        diagnostic("Already sending logs, updating reason to 'background'");
        sendLogPacketReason_ = SendLogPacketContext::Background;
        return;
    }
    if (logPacketsQueue_.empty()) {
        endBackgroundTask();
        return;
    }
    if (DAVONetworkManager::instance().isNetworkAvailable()) {
        diagnostic("Will try to send logs now, in case the app gets killed");
        sendFirstLogPacket(SendLogPacketContext::Background);
    } else {
        diagnostic("It isn't a good time to send logs now, going to do nothing");
        endBackgroundTask();
    }
}

void LogSyncerManager::applicationWillTerminate() {
    diagnostic("App terminating");
    commitLogPacket();
    persistLogPacketsQueue();
    // The process ends once this returns: the queue must be on disk by then.
    fileQueue_->sync([] {});
}

void LogSyncerManager::applicationDidBecomeActive() {
    diagnostic("App resumed");
    // In the foreground no background time is needed, and a packet still in flight would no
    // longer end the task once its reason changes below.
    endBackgroundTask();
    if (isSendingLogPacket_) {
        diagnostic("Already sending logs, updating reason to 'emptyingQueue'");
        sendLogPacketReason_ = SendLogPacketContext::EmptyingQueue;
    } else {
        sendFirstLogPacket(SendLogPacketContext::EmptyingQueue);
    }
}
