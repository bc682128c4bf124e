/*
 * Keeps a list of waiting handlers per URL between a request and the scripts' report, matching the
 * two by the exact URL text. The callback should be set before the first request, since setting it
 * later does not announce URLs already queued.
 */
#include "app/runtime/DownloadManager.h"

#include "app/runtime/VAVIVE.h"

DownloadManager& DownloadManager::shared() {
    static auto* manager = new DownloadManager();  // lives for the process
    return *manager;
}

void DownloadManager::requestDownload(const std::string& url, Handler handler) {
    // Every view that asks keeps its place: a later request for the same URL must not strand an
    // earlier one.
    filenameToHandlerFunctionMap_[url].push_back(std::move(handler));
    // Without a usable callback the handler stays queued.
    if (downloadCallback_.isAbsent() || VAVIVE::jsValueIsNull(downloadCallback_) ||
        VAVIVE::jsValueIsUndefined(downloadCallback_)) {
        return;
    }
    // Runs after the handler is stored, so a report made during this call already finds it.
    VAVIVE::callFunction(downloadCallback_, {Value(url)});
}

void DownloadManager::onDownloadComplete(const Value& message) {
    const Value* url = message.find("url");
    if (!url || !url->isString()) return;
    auto waiting = filenameToHandlerFunctionMap_.find(url->asString());
    if (waiting == filenameToHandlerFunctionMap_.end()) return;
    // The list leaves the map before any handler runs, so a handler that requests the same URL
    // again starts a new list.
    std::vector<Handler> handlers = std::move(waiting->second);
    filenameToHandlerFunctionMap_.erase(waiting);

    const Value* success = message.find("success");
    // A missing or non-numeric success counts as failure; the handlers still run.
    bool succeeded =
        success && (success->isBool() ? success->asBool() : success->isNumber() && success->asDouble() != 0);
    const Value* filename = message.find("filename");
    std::string file = filename && filename->isString() ? filename->asString() : std::string();
    std::string requested = url->asString();
    for (const Handler& handler : handlers) {
        if (handler) handler(file, succeeded, requested);
    }
}

std::size_t DownloadManager::waitingHandlerCount(const std::string& url) const {
    auto it = filenameToHandlerFunctionMap_.find(url);
    return it == filenameToHandlerFunctionMap_.end() ? 0 : it->second.size();
}
