#include "platform/foundation/AppContainer.h"

#include "platform/foundation/FileSystem.h"

namespace {
std::string& homePath() {
    static std::string path;
    return path;
}
}  // namespace

void AppContainer::configure(const std::string& home) {
    homePath() = FileSystem::resolvedPath(home);
    for (const auto& folder : {documentsDirectory(), libraryDirectory(), cachesDirectory(), temporaryDirectory(),
                               applicationGroupsDirectory()}) {
        FileSystem::createDirectories(folder);
    }
    // Saves that a kill interrupted left their temporary files behind; nobody else removes them.
    FileSystem::removeAbandonedTemporaryFiles(homePath());
}

const std::string& AppContainer::home() { return homePath(); }

std::string AppContainer::documentsDirectory() { return homePath() + "/Documents"; }
std::string AppContainer::libraryDirectory() { return homePath() + "/Library"; }
std::string AppContainer::cachesDirectory() { return homePath() + "/Library/Caches"; }
std::string AppContainer::temporaryDirectory() { return homePath() + "/tmp"; }
std::string AppContainer::applicationGroupsDirectory() { return homePath() + "/AppGroups"; }

std::string AppContainer::containerForApplicationGroup(const std::string& groupIdentifier) {
    std::string path = applicationGroupsDirectory() + "/" + groupIdentifier;
    FileSystem::createDirectories(path);
    return path;
}
