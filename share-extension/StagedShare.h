#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/FolderHandle.h"

// One share's files, gathered in a private folder of the group's container and put in the place
// of the shared folder in one rename, only once the whole share succeeded. Until then the shared
// folder keeps what the last good share left, which the app may not have read yet. A lock on the
// container, held from begin() until this goes, keeps every other share out meanwhile, in this
// process or another. The container is opened with no link followed on the way to it and
// everything is done relative to it, so nothing of a share lands outside the container, whatever
// its paths come to name while the share runs.
class StagedShare {
public:
    // Writes one file into the private folder (its descriptor) under the name given, its data on
    // the disk when it answers (FileSystem's writes into a new file).
    using Writer = std::function<bool(int folder, const std::string& name, std::string* error)>;

    // Waits for the container's lock, takes away what earlier shares that ended halfway left,
    // makes the shared folder when missing and the private one. Nothing when any of it fails: a
    // shared folder that is a link or a file is refused, never followed or replaced.
    static std::unique_ptr<StagedShare> begin(const std::string& containerPath, const std::string& folderName,
                                              std::string* error);
    // The private folder goes unless it was put in place, and the lock with it.
    ~StagedShare();

    // The name a file of this share is stored under: its own, or numbered when an earlier file of
    // the share took it ("report-2.pdf"). Nothing once numbers run out.
    std::optional<std::string> freeName(const std::string& fileName) const;
    bool store(const std::string& name, const Writer& write, std::string* error) const;

    // Puts the private folder in the place of the shared folder, its entries and then the swap
    // synced to the disk, so that a power cut leaves one share or the other whole. Called a
    // second time, puts the earlier folder back. A swap that cannot be synced fails, the first
    // one taken back.
    bool swapIntoPlace(std::string* error);
    // Removes the folder that the swap replaced.
    bool removeReplaced(std::string* error);

private:
    StagedShare(FolderHandle container, std::string folderName, std::string stagingName,
                FolderHandle staging);

    FolderHandle container_;
    std::string folderName_;
    std::string stagingName_;
    FolderHandle staging_;
    bool swapped_ = false;
};
