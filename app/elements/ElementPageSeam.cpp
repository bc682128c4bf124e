/*
 * Keeps one seam for the whole program, made on first use.
 */
#include "app/elements/ElementPageSeam.h"

ElementPageSeam& ElementPageSeam::shared() {
    static ElementPageSeam seam;
    return seam;
}
