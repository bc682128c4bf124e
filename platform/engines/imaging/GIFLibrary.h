#pragma once

#include <gif_lib.h>

// giflib, loaded when the first GIF is read: a launch that shows no animated image maps none of
// it. Only the functions the image source uses.
struct GIFLibrary {
    decltype(&DGifOpen) open = nullptr;
    decltype(&DGifSlurp) slurp = nullptr;
    decltype(&DGifSavedExtensionToGCB) savedExtensionToGCB = nullptr;
    decltype(&DGifCloseFile) closeFile = nullptr;

    // Loaded on first use; null when the library or a function is missing.
    static const GIFLibrary* shared();
};
