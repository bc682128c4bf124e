#pragma once

#include <memory>

#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/DAVODownloadManager.h"

// davoCall("davoDownload", url, callback, fileName): downloads the URL into that data file and
// calls back with the file's absolute path, or null.
class davoDownload : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    const std::shared_ptr<DAVODownloadManager>& downloadManager() const { return downloadManager_; }

private:
    std::shared_ptr<DAVODownloadManager> downloadManager_;
};
