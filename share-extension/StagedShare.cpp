#include "share-extension/StagedShare.h"

namespace {
// Names tried for a file whose name an earlier file of the same share took: "report-2.pdf" …
constexpr int kMaxNameNumber = 1000;

// "name-N.ext" (or "name-N" without an extension): the readers go by the extension and by
// "text_to_read" in the name, and both stay.
std::string numberedName(const std::string& fileName, int number) {
    auto dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0) return fileName + "-" + std::to_string(number);
    return fileName.substr(0, dot) + "-" + std::to_string(number) + fileName.substr(dot);
}
}  // namespace

StagedShare::StagedShare(FolderHandle container, std::string folderName, std::string stagingName,
                         FolderHandle staging)
    : container_(std::move(container)),
      folderName_(std::move(folderName)),
      stagingName_(std::move(stagingName)),
      staging_(std::move(staging)) {}

std::unique_ptr<StagedShare> StagedShare::begin(const std::string& containerPath,
                                                const std::string& folderName, std::string* error) {
    auto container = FolderHandle::open(containerPath, error);
    if (!container || !container->lockExclusively("." + folderName + ".lock", error)) return nullptr;
    // With the lock held no other share runs: a private folder still there is one whose share
    // ended before it could take it away.
    const std::string stagingPrefix = "." + folderName + "-";
    for (const std::string& name : container->entries().value_or(std::vector<std::string>{})) {
        if (name.starts_with(stagingPrefix)) container->removeEntry(name);
    }
    switch (container->kindOf(folderName)) {
        case FolderHandle::EntryKind::Folder:
            break;
        case FolderHandle::EntryKind::None:
            if (!container->makeFolder(folderName, error)) return nullptr;
            break;
        case FolderHandle::EntryKind::Link:
        case FolderHandle::EntryKind::Other:
            if (error) *error = "The file " + container->path() + "/" + folderName + " is not a folder.";
            return nullptr;
    }
    auto stagingName = container->makeUniqueFolder(stagingPrefix, error);
    if (!stagingName) return nullptr;
    auto staging = container->openFolder(*stagingName, error);
    if (!staging) {
        container->removeEntry(*stagingName);
        return nullptr;
    }
    return std::unique_ptr<StagedShare>(
        new StagedShare(std::move(*container), folderName, std::move(*stagingName), std::move(*staging)));
}

StagedShare::~StagedShare() {
    if (container_.kindOf(stagingName_) != FolderHandle::EntryKind::None)
        container_.removeEntry(stagingName_);
}

std::optional<std::string> StagedShare::freeName(const std::string& fileName) const {
    for (int number = 1; number <= kMaxNameNumber; ++number) {
        std::string name = number == 1 ? fileName : numberedName(fileName, number);
        if (staging_.kindOf(name) == FolderHandle::EntryKind::None) return name;
    }
    return std::nullopt;
}

bool StagedShare::store(const std::string& name, const Writer& write, std::string* error) const {
    return write(staging_.descriptor(), name, error);
}

bool StagedShare::swapIntoPlace(std::string* error) {
    // The files are on the disk once stored; their names must be too before the folder takes the
    // shared folder's place, or a power cut could leave the place holding a folder without them.
    bool putting = !swapped_;
    if (putting && !staging_.sync(error)) return false;
    if (!container_.exchangeEntries(stagingName_, folderName_, error)) return false;
    swapped_ = putting;
    // The swap itself on the disk before anyone is told of it (the key is recorded next).
    if (container_.sync(error)) return true;
    // Not known to last: a share put in place is taken back, so that it fails as a whole.
    if (putting && container_.exchangeEntries(stagingName_, folderName_)) swapped_ = false;
    return false;
}

bool StagedShare::removeReplaced(std::string* error) {
    if (container_.kindOf(stagingName_) == FolderHandle::EntryKind::None) return true;
    return container_.removeEntry(stagingName_, error);
}
