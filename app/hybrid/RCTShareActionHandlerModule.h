#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/jshost/RCTBridgeModule.h"

// The new app's module "ShareActionHandler": reads what the share extension left in the folder
// "sharedFiles" of the app group's container and answers one record per file (id, content,
// mimeType, processedAt, aspectRatio). It only reads: the extension owns the folder. No state,
// no views: it runs on whatever queue the host gives it.
class RCTShareActionHandlerModule : public RCTBridgeModule {
public:
    static std::vector<RCTMethod> methodsToExport();

    // Script method processFiles(callback): calls the callback once with the array of records.
    Value processFiles(const RCTMethodCall& call);

    std::vector<std::string> fileListFromSharedContainer() const;
    Value::Array processFileList(const std::vector<std::string>& paths) const;
    std::optional<Value::Dictionary> processSingleFile(const std::string& path) const;
    double videoAspectRatio(const std::string& path) const;
    double imageAspectRatio(const std::string& path) const;
    std::string uniqueIdentifierForFilePath(const std::string& path) const;
};
