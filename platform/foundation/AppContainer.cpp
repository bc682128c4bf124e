#include "platform/foundation/AppContainer.h"

#include <mutex>
#include <set>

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
    // On a first start the whole container is new: the folders that hold its new folders are
    // synced on a background queue, as saves into them are, and before a save that answers it
    // is on the disk.
    for (const auto& folder : {documentsDirectory(), libraryDirectory(), cachesDirectory(),
                               temporaryDirectory(), applicationGroupsDirectory()})
        FileSystem::createDirectories(folder);
    if (!homeIsNew) FileSystem::removeAbandonedTemporaryFiles(homePath());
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
    // A container made here has its entry synced into the groups folder, as every new folder.
    if (!FileSystem::createDirectories(path)) return std::nullopt;
    // The system owns the groups folder and each container in it: a link in the place of either
    // leads out of the home, and is no container.
    if (!FileSystem::isRealDirectory(applicationGroupsDirectory()) || !FileSystem::isRealDirectory(path))
        return std::nullopt;
    return path;
}
