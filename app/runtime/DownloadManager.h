#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"

// Lets native views borrow the scripts' download machinery: a view registers a handler for a
// URL, the scripts are asked to fetch it through their download callback, and their report of
// the finished download runs every handler waiting for that URL, once. Main thread only.
class DownloadManager {
public:
    // File name (the data-file path where the scripts stored the file), success, URL.
    using Handler = std::function<void(const std::string& fileName, bool success, const std::string& url)>;

    static DownloadManager& shared();

    void requestDownload(const std::string& url, Handler handler);
    // The scripts' message: "url", "success", "filename".
    void onDownloadComplete(const Value& message);

    const ScriptValue& downloadCallback() const { return downloadCallback_; }
    void setDownloadCallback(const ScriptValue& callback) { downloadCallback_ = callback; }

    std::size_t waitingHandlerCount(const std::string& url) const;

private:
    DownloadManager() = default;

    ScriptValue downloadCallback_;
    std::map<std::string, std::vector<Handler>> filenameToHandlerFunctionMap_;
};
