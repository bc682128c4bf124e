/*
 * Creates the one shared seam on first use, so elements can fill its hook while loading, in
 * whatever order they load.
 */
#include "app/runtime/BottomPanelSeam.h"

BottomPanelSeam& BottomPanelSeam::shared() {
    static BottomPanelSeam seam;
    return seam;
}
