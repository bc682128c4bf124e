/*
 * Builds the one process-wide set of hooks on first use.
 */
#include "app/pagecore/PageTreeSeam.h"

PageTreeSeam& PageTreeSeam::shared() {
    static PageTreeSeam seam;
    return seam;
}
