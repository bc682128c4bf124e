#include "platform/foundation/AppContainer.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"

namespace {
std::string& homePath() {
    static std::string path;
    return path;
}

std::mutex groupsMutex;
std::set<std::string>& applicationGroups() {
    static std::set<std::string> groups;
    return groups;
}
}  // namespace

void AppContainer::configure(const std::string& home) {
    homePath() = FileSystem::resolvedPath(home);
    {
        std::lock_guard lock(groupsMutex);
        applicationGroups().clear();
    }
    // Saves that a kill interrupted left their temporary files behind; nobody else removes them.
    // A home made on this start holds none.
    bool homeIsNew = !FileSystem::isDirectory(homePath());
    // On a first start the whole container is new. Its folders are made durable, each with the
    // folder that holds its entry, on a background queue, as saves into them are.
    std::set<std::string> made;
    for (const auto& folder : {documentsDirectory(), libraryDirectory(), cachesDirectory(),
                               temporaryDirectory(), applicationGroupsDirectory()}) {
        if (FileSystem::isDirectory(folder)) continue;
        for (std::filesystem::path missing(folder); !missing.empty() && !FileSystem::isDirectory(missing);
             missing = missing.parent_path()) {
            made.insert(missing.string());
            made.insert(missing.parent_path().string());
        }
        FileSystem::createDirectories(folder);
    }
    if (!homeIsNew) FileSystem::removeAbandonedTemporaryFiles(homePath());
    if (!made.empty()) {
        DispatchQueue::global(DispatchQueue::Priority::Background).async([made = std::move(made)] {
            for (const auto& folder : made) FileSystem::syncFolder(folder);
        });
    }
}

const std::string& AppContainer::home() {
    return homePath();
}

std::string AppContainer::documentsDirectory() {
    return homePath() + "/Documents";
}
std::string AppContainer::libraryDirectory() {
    return homePath() + "/Library";
}
std::string AppContainer::cachesDirectory() {
    return homePath() + "/Library/Caches";
}
std::string AppContainer::temporaryDirectory() {
    return homePath() + "/tmp";
}
std::string AppContainer::applicationGroupsDirectory() {
    return homePath() + "/AppGroups";
}

void AppContainer::setApplicationGroupIdentifiers(std::set<std::string> groupIdentifiers) {
    std::lock_guard lock(groupsMutex);
    applicationGroups() = std::move(groupIdentifiers);
}

std::optional<std::string> AppContainer::containerForApplicationGroup(const std::string& groupIdentifier) {
    // The identifier names a folder: one that could step out of the groups folder is refused
    // even when granted.
    if (groupIdentifier.empty() || groupIdentifier.find('/') != std::string::npos ||
        groupIdentifier.find("..") != std::string::npos || groupIdentifier.find('\0') != std::string::npos)
        return std::nullopt;
    {
        std::lock_guard lock(groupsMutex);
        if (!applicationGroups().count(groupIdentifier)) return std::nullopt;
    }
    std::string path = applicationGroupsDirectory() + "/" + groupIdentifier;
    if (!FileSystem::createDirectories(path)) return std::nullopt;
    // The system owns the groups folder and each container in it: a link in the place of either
    // leads out of the home, and is no container.
    if (!FileSystem::isRealDirectory(applicationGroupsDirectory()) || !FileSystem::isRealDirectory(path))
        return std::nullopt;
    return path;
}
