#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"

// One download of a URL into a data file of the scripts. Downloads run one at a time on one
// serial queue; the callback runs on the main queue with the absolute path of the written file,
// or null. A transfer that makes no progress for timeoutInterval() seconds fails, so one
// hanging server never holds up the downloads queued behind it. Only files inside the app's
// containers are written. Made only by initWithURL, which starts the download; the download
// keeps its manager alive until the callback has run.
class DAVODownloadManager : public std::enable_shared_from_this<DAVODownloadManager> {
public:
    static std::shared_ptr<DAVODownloadManager> initWithURL(const std::string& URL,
                                                            const std::string& fileName,
                                                            const ScriptValue& callback);

    const std::string& URL() const { return URL_; }
    const std::string& fileName() const { return fileName_; }
    const std::optional<std::string>& downloadPath() const { return downloadPath_; }

    void download();
    void performCallback();
    void cleanup();

    static double timeoutInterval();
    static void setTimeoutInterval(double seconds);  // tests shorten it

private:
    DAVODownloadManager(std::string URL, std::string fileName, ScriptValue callback);
    // On the download queue.
    void fetchAndWrite();

    std::string URL_;
    std::string fileName_;
    ScriptValue callback_;
    std::optional<std::string> downloadPath_;
};
