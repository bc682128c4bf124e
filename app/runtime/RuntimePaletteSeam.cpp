/*
 * Holds the process's one palette seam, made on first use.
 */
#include "app/runtime/RuntimePaletteSeam.h"

RuntimePaletteSeam& RuntimePaletteSeam::shared() {
    static RuntimePaletteSeam seam;
    return seam;
}
