#pragma once

#include <optional>
#include <set>
#include <string>

// The app's home folder and the containers inside it, as the platform lays them out for an
// installed app: Documents, Library, Library/Caches, tmp and the shared app-group folders.
// The resources bundle is a separate, read-only folder (NSBundle).
class AppContainer {
public:
    // Makes `home` the app home, creates its folders and removes the temporary files of
    // atomic writes whose writer has died. Called once at start, and by each test with a fresh
    // folder.
    static void configure(const std::string& home);
    static const std::string& home();

    static std::string documentsDirectory();
    static std::string libraryDirectory();
    static std::string cachesDirectory();
    static std::string temporaryDirectory();
    // The app groups this deliverable belongs to, as its signing grants them; none until set.
    // configure() forgets them.
    static void setApplicationGroupIdentifiers(std::set<std::string> groupIdentifiers);
    // The shared container of an app group, created on first use (its entry synced as every new
    // folder's, see FileSystem::createDirectories). None for a group this deliverable does not
    // belong to, so a name from elsewhere never picks a folder, and none where the container or
    // the groups folder is a link.
    static std::optional<std::string> containerForApplicationGroup(const std::string& groupIdentifier);
    static std::string applicationGroupsDirectory();
};
