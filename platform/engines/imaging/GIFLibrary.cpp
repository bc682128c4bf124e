/*
 * Fills the table of giflib functions through the shared-library loader on the first call; the
 * local static keeps the answer, so later calls return the same pointer, null included.
 */
#include "platform/engines/imaging/GIFLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const GIFLibrary* GIFLibrary::shared() {
    static const GIFLibrary* const gif = SharedLibrary::loadTable<GIFLibrary>(
        TALLYVANE_GIF_LIBRARY, nullptr, SharedLibrary::function("DGifOpen", &GIFLibrary::open),
        SharedLibrary::function("DGifSlurp", &GIFLibrary::slurp),
        SharedLibrary::function("DGifSavedExtensionToGCB", &GIFLibrary::savedExtensionToGCB),
        SharedLibrary::function("DGifCloseFile", &GIFLibrary::closeFile));
    return gif;
}
