/*
 * Fetches a URL over HTTP, writes the body to a data file and hands the resulting path to a script
 * callback. Starting a download queues a block on one serial queue, where the blocking transfer
 * and the write take place; a second block then runs the callback and drops it on the main queue.
 * The outcome travels between the two in downloadPath_, which stays empty when a step fails, so
 * the callback gets null.
 */
#include "app/runtime/DAVODownloadManager.h"

#include <sys/xattr.h>

#include <atomic>

#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVOFileOperations.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/QueuedWork.h"
#include "platform/network/HTTPClient.h"

namespace {
// Atomic because the download queue reads it while another thread may set it. Each download reads
// it when its turn comes, so a change also reaches those already queued.
std::atomic<double> downloadTimeout{60};

const std::shared_ptr<DispatchQueue>& downloadQueue() {
    // The heap pointer is never deleted, so the queue outlives the destruction of statics at exit.
    static auto* queue = new std::shared_ptr<DispatchQueue>(DispatchQueue::serial("DAVODownloadManager"));
    return *queue;
}

// The address without query and fragment: enough to tell downloads apart, no tokens in the log.
std::string loggableURL(const std::string& url) {
    // With neither character present find_first_of gives npos and the whole address is kept;
    // `host/a?t=1#x` becomes `host/a`.
    return url.substr(0, url.find_first_of("?#"));
}

// Downloads can be fetched again; they stay out of device backups.
void excludeFromBackup(const std::string& path) {
    const unsigned char yes = 1;
    ::setxattr(path.c_str(), "user.com.apple.MobileBackup", &yes, sizeof yes, 0);
}
}  // namespace

double DAVODownloadManager::timeoutInterval() {
    return downloadTimeout.load();
}
void DAVODownloadManager::setTimeoutInterval(double seconds) {
    downloadTimeout.store(seconds);
}

DAVODownloadManager::DAVODownloadManager(std::string URL, std::string fileName, ScriptValue callback)
    : URL_(std::move(URL)), fileName_(std::move(fileName)), callback_(std::move(callback)) {}

std::shared_ptr<DAVODownloadManager> DAVODownloadManager::initWithURL(const std::string& URL,
                                                                      const std::string& fileName,
                                                                      const ScriptValue& callback) {
    // make_shared cannot reach the private constructor. The shared pointer has to exist before
    // download() runs, because that calls shared_from_this().
    std::shared_ptr<DAVODownloadManager> manager(new DAVODownloadManager(URL, fileName, callback));
    manager->downloadPath_.reset();
    manager->download();
    return manager;
}

void DAVODownloadManager::download() {
    // `mutable` lets the inner block take `self` by move; a copy would leave this block a
    // reference that could be the last one, released on the download queue.
    downloadQueue()->async([self = shared_from_this()]() mutable {
        self->fetchAndWrite();
        // The manager holds a script value: it goes back to the main queue and is released there.
        DispatchQueue::main().async([self = std::move(self)] {
            // Runs after a failed fetch too, so the script hears of every outcome. The callback
            // has to come before cleanup(), which empties it.
            self->performCallback();
            self->cleanup();
        });
    });
}

void DAVODownloadManager::fetchAndWrite() {
    HTTPClient client(
        HTTPClient::Configuration{"DAVODownloadManager", timeoutInterval(), AppConfiguration::userAgent()});
    HTTPClient::Request request;
    request.url = URL_;
    HTTPClient::Result result;
    {
        // The transfer is network work: played events do not wait for it, only for what the
        // download posts back once it ends.
        QueuedWork::NetworkWait transfer;
        result = client.sendSynchronousRequest(std::move(request));
    }
    if (result.error) {
        if (result.error->code == HTTPClient::Error::Code::TimedOut) {
            DAVOLogManager::logInfo(
                DAVOLogManager::logMessage("[DAVODownloadManager] Download of %@ timed out after %@ seconds",
                                           {loggableURL(URL_), timeoutInterval()}));
        } else {
            DAVOLogManager::logInfo(
                DAVOLogManager::logMessage("[DAVODownloadManager] Download of %@ failed: %@",
                                           {loggableURL(URL_), result.error->description}));
        }
        return;
    }
    std::string path = DAVOFileOperations::DAVOPathForDataFile(fileName_);
    if (!DAVOFileOperations::isWritablePath(path)) return;
    std::string error;
    if (!FileSystem::writeAtomically(path, result.response.body, &error)) {
        DAVOLogManager::logInfo(DAVOLogManager::logMessage(
            "[DAVODownloadManager] Couldn't write the download to %@: %@", {path, error}));
        return;
    }
    // Set only once the atomic write has succeeded, so the script is not handed the path of a
    // failed write.
    downloadPath_ = path;
    excludeFromBackup(path);
}

void DAVODownloadManager::performCallback() {
    if (callback_.isAbsent() || VAVIVE::jsValueIsNull(callback_)) return;
    VAVIVE::callFunction(callback_, {downloadPath_ ? Value(*downloadPath_) : Value()});
}

void DAVODownloadManager::cleanup() {
    callback_ = ScriptValue();
}
