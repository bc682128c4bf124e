#include "app/runtime/DAVOFileOperations.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/UIImage.h"

namespace {
const std::string kDocumentsMarker = "/Documents/";

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

// A path is used up to its first NUL by the system but resolved as a whole: "x\0/../.." would
// pass the check and open "x". No real name holds a NUL.
bool holdsNul(const std::string& path) {
    return path.find('\0') != std::string::npos;
}

// The place in the current documents folder of an absolute path recorded under a documents
// folder. A path already in the current folder stays as it is: the home itself may lie below
// a folder named Documents, so the first "/Documents/" is not always the one to cut at.
std::string rebaseIntoDocuments(const std::string& path) {
    // Cutting at "/Documents/" could drop a NUL with what precedes it: such a path stays whole
    // for the path check to refuse.
    if (holdsNul(path)) return path;
    const std::string documents = DAVOFileOperations::documentsDirectory();
    if (path == documents || startsWith(path, documents + "/")) return path;
    std::string relative = path.substr(path.find(kDocumentsMarker) + kDocumentsMarker.size());
    return relative.empty() ? documents : documents + "/" + relative;
}

struct Container {
    std::string folder, resolved;
};

// The containers' folders, resolved once for each set of them: they are the app's own and stay
// where they are while it runs (a folder that moved could only refuse more). A checked path is
// resolved at every check.
std::shared_ptr<const std::vector<Container>> resolvedContainers() {
    struct Resolved {
        std::mutex mutex;
        std::vector<std::string> folders;
        std::shared_ptr<const std::vector<Container>> containers;
    };
    // Never destroyed: background queues check paths until the process ends.
    static auto* cache = new Resolved();
    std::vector<std::string> current{DAVOFileOperations::documentsDirectory(),
                                     AppContainer::cachesDirectory(), AppContainer::temporaryDirectory(),
                                     NSBundle::mainBundle().resourcePath(),
                                     AppContainer::applicationGroupsDirectory()};
    std::lock_guard lock(cache->mutex);
    if (!cache->containers || current != cache->folders) {
        auto containers = std::make_shared<std::vector<Container>>();
        for (const std::string& folder : current) {
            // An unset folder holds nothing.
            if (!folder.empty()) containers->push_back({folder, FileSystem::resolvedPath(folder)});
        }
        cache->folders = std::move(current);
        cache->containers = std::move(containers);
    }
    return cache->containers;
}

// The path resolved, when it lies in one of the containers. A path written below a container's
// folder is resolved from the folder's known resolution; only what lies past it is asked.
std::optional<std::string> resolvedInsideContainers(const std::string& path) {
    if (holdsNul(path)) return std::nullopt;
    auto containers = resolvedContainers();
    for (const Container& container : *containers) {
        if (auto resolved = FileSystem::resolvedPathBelow(path, container.folder, container.resolved))
            return resolved;
    }
    std::string resolved = FileSystem::resolvedPath(path);
    for (const Container& container : *containers) {
        if (FileSystem::isWithin(resolved, container.resolved)) return resolved;
    }
    return std::nullopt;
}

bool insideContainers(const std::string& path) {
    return resolvedInsideContainers(path).has_value();
}

// The bundle's folder as the containers resolved it.
std::string resolvedResources(const std::string& resources) {
    for (const Container& container : *resolvedContainers()) {
        if (container.folder == resources) return container.resolved;
    }
    return FileSystem::resolvedPath(resources);
}

// The first readable candidate of a read, in order: the data path, then the resources. The
// data path decides whether the read is allowed at all; a resource candidate outside the
// containers (the unchanged absolute path of an older install) is simply not there.
std::optional<std::string> readFirstCandidate(const std::string& path) {
    std::string dataPath = DAVOFileOperations::DAVOPathForDataFile(path);
    if (!DAVOFileOperations::isAllowedPath(dataPath)) return std::nullopt;
    if (auto bytes = FileSystem::readFile(dataPath)) return bytes;
    // Made one at a time: a resource path may log its rewrite, which a found file must not.
    for (bool app : {true, false}) {
        std::string candidate = DAVOFileOperations::DAVOPathForResource(path, app);
        if (!insideContainers(candidate)) continue;
        if (auto bytes = FileSystem::readFile(candidate)) return bytes;
    }
    return std::nullopt;
}
}  // namespace

std::string DAVOFileOperations::libraryDirectory() {
    return AppContainer::libraryDirectory();
}
std::string DAVOFileOperations::documentsDirectory() {
    return AppContainer::documentsDirectory();
}

std::string DAVOFileOperations::DAVOPathForDataFile(const std::string& path) {
    if (startsWith(path, "/")) {
        return path.find(kDocumentsMarker) == std::string::npos ? path : rebaseIntoDocuments(path);
    }
    return path.empty() ? documentsDirectory() : documentsDirectory() + "/" + path;
}

std::string DAVOFileOperations::DAVOPathForResource(const std::string& path, bool app) {
    std::string result = path;
    if (startsWith(path, "/var/mobile/") && path.find(kDocumentsMarker) != std::string::npos) {
        result = rebaseIntoDocuments(path);
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Rewrote file directory to use latest APPID, now %@", {result}));
    }
    if (startsWith(result, "/")) return result;
    const std::string& resources = NSBundle::mainBundle().resourcePath();
    return app ? resources + "/" + result : resources + "/JavaScript/" + result;
}

bool DAVOFileOperations::isAllowedPath(const std::string& path) {
    if (insideContainers(path)) return true;
    logRefusedPath(path);
    return false;
}

bool DAVOFileOperations::isWritablePath(const std::string& path) {
    auto resolved = resolvedInsideContainers(path);
    if (!resolved) {
        logRefusedPath(path);
        return false;
    }
    // The bundle is the program itself: read-only, as on a device.
    const std::string& resources = NSBundle::mainBundle().resourcePath();
    if (resources.empty() || !FileSystem::isWithin(*resolved, resolvedResources(resources))) return true;
    logRefusedPath(path);
    return false;
}

void DAVOFileOperations::logRefusedPath(const std::string& path) {
    // A NUL is shown, not passed on: the log line stays one readable text.
    std::string shown;
    for (char c : path) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    DAVOLogManager::logAlert(
        DAVOLogManager::logMessage("Refusing a file path outside the app's containers: %@", {shown}));
}

std::optional<std::string> DAVOFileOperations::readContentsOfFile(const std::string& path) {
    return readFirstCandidate(path);
}

std::optional<std::string> DAVOFileOperations::readDataOfFile(const std::string& path) {
    std::optional<std::string> data;
    DispatchQueue::global(DispatchQueue::Priority::Background).sync([&] { data = readFirstCandidate(path); });
    return data;
}

std::shared_ptr<UIImage> DAVOFileOperations::imageFromFilename(const std::string& path) {
    std::string dataPath = DAVOPathForDataFile(path);
    if (!isAllowedPath(dataPath)) return nullptr;
    if (auto image = UIImage::imageNamed(dataPath)) return image;
    for (bool app : {true, false}) {
        std::string candidate = DAVOPathForResource(path, app);
        if (!insideContainers(candidate)) continue;
        if (auto image = UIImage::imageNamed(candidate)) return image;
    }
    return nullptr;
}

bool DAVOFileOperations::writeContents(const std::string& contents, const std::string& path) {
    std::string target = DAVOPathForDataFile(path);
    if (!isWritablePath(target)) return false;
    std::string error;
    if (!FileSystem::writeAtomically(target, contents, &error)) {
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("davoWriteFile encountered an error: %@", {target + ": " + error}));
        return false;
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("wrote file to %@", {target}));
    return true;
}

bool DAVOFileOperations::appendContentsToFile(const std::string& path, const std::string& stringToAppend) {
    std::string target = DAVOPathForDataFile(path);
    if (!isWritablePath(target)) return false;
    std::string error;
    // A missing file is created: an append must never answer true and write nothing.
    if (!FileSystem::appendToFile(target, stringToAppend, &error)) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("davoAppendStringToFile encountered an error: %@",
                                                            {target + ": " + error}));
        return false;
    }
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("wrote file to %@", {target}));
    return true;
}

bool DAVOFileOperations::doesFileExist(const std::string& path) {
    std::string rebased = path;
    if (startsWith(path, "/var/mobile/Applications/") && path.find(kDocumentsMarker) != std::string::npos) {
        rebased = rebaseIntoDocuments(path);
        DAVOLogManager::logInfo(
            DAVOLogManager::logMessage("Rewrote file directory to use latest APPID, now %@", {rebased}));
    }
    std::string target = DAVOPathForDataFile(rebased);
    return isAllowedPath(target) && FileSystem::exists(target);
}

bool DAVOFileOperations::deleteFile(const std::string& path) {
    std::string target = DAVOPathForDataFile(path);
    if (!isWritablePath(target)) return false;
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
    if (!isWritablePath(from) || !isWritablePath(to)) return false;
    std::string error;
    // The old item at the target goes only when there is something to take its place, and
    // never when both paths name the same file.
    if (FileSystem::exists(from) && FileSystem::exists(to) &&
        FileSystem::resolvedPath(from) != FileSystem::resolvedPath(to)) {
        FileSystem::removeItem(to);
    }
    if (!FileSystem::moveItem(from, to, &error)) {
        SystemLog::write(DAVOLogManager::logMessage("Error renaming file: %@", {error}));
        return false;
    }
    return true;
}

std::string DAVOFileOperations::getCurrentFilePathForFile(const std::string& path) {
    if (path.find(kDocumentsMarker) == std::string::npos) return path;
    return rebaseIntoDocuments(path);
}
