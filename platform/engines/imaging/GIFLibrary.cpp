#include "platform/engines/imaging/GIFLibrary.h"

#include "platform/foundation/SharedLibrary.h"

const GIFLibrary* GIFLibrary::shared() {
    static const GIFLibrary* const gif = []() -> const GIFLibrary* {
        SharedLibrary library(TALLYVANE_GIF_LIBRARY);
        static GIFLibrary bound;
        library.bind("DGifOpen", bound.open);
        library.bind("DGifSlurp", bound.slurp);
        library.bind("DGifSavedExtensionToGCB", bound.savedExtensionToGCB);
        library.bind("DGifCloseFile", bound.closeFile);
        return library.complete() ? &bound : nullptr;
    }();
    return gif;
}
