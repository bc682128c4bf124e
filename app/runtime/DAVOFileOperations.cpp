#include "app/runtime/DAVOFileOperations.h"

#include <cstdio>

#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"

namespace {
const std::string kDocumentsMarker = "/Documents/";

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string afterDocuments(const std::string& path) {
    return path.substr(path.find(kDocumentsMarker) + kDocumentsMarker.size());
}

// The candidates a read tries, in order.
std::vector<std::string> readCandidates(const std::string& path) {
    return {DAVOFileOperations::DAVOPathForDataFile(path), DAVOFileOperations::DAVOPathForResource(path, true),
            DAVOFileOperations::DAVOPathForResource(path, false)};
}
}  // namespace

std::string DAVOFileOperations::libraryDirectory() { return AppContainer::libraryDirectory(); }
std::string DAVOFileOperations::documentsDirectory() { return AppContainer::documentsDirectory(); }

std::string DAVOFileOperations::DAVOPathForDataFile(const std::string& path) {
    std::string relative = path;
    if (startsWith(path, "/")) {
        if (path.find(kDocumentsMarker) == std::string::npos) return path;
        relative = afterDocuments(path);
    }
    if (relative.empty()) return documentsDirectory();
    return documentsDirectory() + "/" + relative;
}

std::string DAVOFileOperations::DAVOPathForResource(const std::string& path, bool app) {
    std::string result = path;
    if (startsWith(path, "/var/mobile/") && path.find(kDocumentsMarker) != std::string::npos) {
        result = DAVOPathForDataFile(afterDocuments(path));
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Rewrote file directory to use latest APPID, now %@", {result}));
    }
    if (startsWith(result, "/")) return result;
    const std::string& resources = NSBundle::mainBundle().resourcePath();
    return app ? resources + "/" + result : resources + "/JavaScript/" + result;
}

bool DAVOFileOperations::isAllowedPath(const std::string& path) {
    for (const std::string& folder :
         {documentsDirectory(), AppContainer::cachesDirectory(), AppContainer::temporaryDirectory(),
          NSBundle::mainBundle().resourcePath(), AppContainer::applicationGroupsDirectory()}) {
        if (!folder.empty() && FileSystem::isInside(path, folder)) return true;
    }
    DAVOLogManager::logAlert(
        DAVOLogManager::logMessage("Refusing a file path outside the app's containers: %@", {path}));
    return false;
}

std::optional<std::string> DAVOFileOperations::readContentsOfFile(const std::string& path) {
    for (const std::string& candidate : readCandidates(path)) {
        if (!FileSystem::exists(candidate)) continue;
        if (!isAllowedPath(candidate)) return std::nullopt;
        if (auto text = FileSystem::readFile(candidate)) return text;
    }
    return std::nullopt;
}

std::optional<std::string> DAVOFileOperations::readDataOfFile(const std::string& path) {
    std::optional<std::string> data;
    DispatchQueue::global(DispatchQueue::Priority::Background).sync([&] {
        for (const std::string& candidate : readCandidates(path)) {
            if (!FileSystem::exists(candidate)) continue;
            if (!isAllowedPath(candidate)) return;
            if ((data = FileSystem::readFile(candidate))) return;
        }
    });
    return data;
}

bool DAVOFileOperations::writeContents(const std::string& contents, const std::string& path) {
    std::string target = DAVOPathForDataFile(path);
    if (!isAllowedPath(target)) return false;
    std::string error;
    bool written = FileSystem::writeAtomically(target, contents, &error);
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("wrote file to %@", {target}));
    if (!written) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("davoWriteFile encountered an error: %@", {error}));
    }
    return written;
}

bool DAVOFileOperations::appendContentsToFile(const std::string& path, const std::string& stringToAppend) {
    std::string target = DAVOPathForDataFile(path);
    if (!isAllowedPath(target)) return false;
    std::string error;
    // A missing file is created: an append must never answer true and write nothing.
    if (!FileSystem::appendToFile(target, stringToAppend, &error)) {
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("davoAppendStringToFile encountered an error: %@", {error}));
        return false;
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("wrote file to %@", {target}));
    return true;
}

bool DAVOFileOperations::doesFileExist(const std::string& path) {
    std::string rebased = path;
    if (startsWith(path, "/var/mobile/Applications/") && path.find(kDocumentsMarker) != std::string::npos) {
        rebased = DAVOPathForDataFile(afterDocuments(path));
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Rewrote file directory to use latest APPID, now %@", {rebased}));
    }
    std::string target = DAVOPathForDataFile(rebased);
    return FileSystem::exists(target) && isAllowedPath(target);
}

bool DAVOFileOperations::deleteFile(const std::string& path) {
    std::string target = DAVOPathForDataFile(path);
    if (!isAllowedPath(target)) return false;
    return FileSystem::removeItem(target);
}

void DAVOFileOperations::deleteAllFilesInDocumentsDirectory() {
    std::string folder = documentsDirectory();
    auto entries = FileSystem::contentsOfDirectory(folder);
    if (!entries) return;
    for (const std::string& name : *entries) {
        std::string entry = DAVOLogManager::logMessage("%@/%@", {folder, name});
        if (entry.find("LumoDB") != std::string::npos) {
            DAVOLogManager::logInfo(DAVOLogManager::logMessage("Skipping %@", {entry}));
            continue;
        }
        DAVOLogManager::logInfo(DAVOLogManager::logMessage("Deleting %@", {entry}));
        FileSystem::removeItem(entry);
    }
}

bool DAVOFileOperations::renameFileAtPath(const std::string& oldPath, const std::string& newPath) {
    std::string from = DAVOPathForDataFile(oldPath);
    std::string to = DAVOPathForDataFile(newPath);
    if (!isAllowedPath(from) || !isAllowedPath(to)) return false;
    std::string error;
    if (FileSystem::exists(to) && FileSystem::exists(from)) FileSystem::removeItem(to);
    if (!FileSystem::moveItem(from, to, &error)) {
        std::fprintf(stderr, "Error renaming file: %s\n", error.c_str());
        return false;
    }
    return true;
}

std::string DAVOFileOperations::getCurrentFilePathForFile(const std::string& path) {
    if (path.find(kDocumentsMarker) == std::string::npos) return path;
    return DAVOPathForDataFile(afterDocuments(path));
}
