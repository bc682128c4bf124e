#pragma once

#include <string>

#include "app/runtime/DownloadManager.h"
#include "platform/foundation/Value.h"

// A finished download as the scripts report it to the download manager.
inline void reportDownload(const std::string& url, bool success, const std::string& filename) {
    Value::Dictionary message;
    message.set("url", url);
    message.set("success", success);
    message.set("filename", filename);
    DownloadManager::shared().onDownloadComplete(Value(message));
}
