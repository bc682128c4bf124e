#include "platform/photos/PhotoImageReader.h"

#include <atomic>

namespace {
// Set while the platform's statics are made, so it is constant-initialised to null before then.
std::atomic<const PhotoImageReader*> sharedReader{nullptr};
}  // namespace

const PhotoImageReader* PhotoImageReader::shared() {
    return sharedReader.load();
}

void PhotoImageReader::setShared(const PhotoImageReader* reader) {
    sharedReader.store(reader);
}
