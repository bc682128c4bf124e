/*
 * Hands out one process-wide instance, created on the first call to shared().
 */
#include "app/hybrid/HybridShellSeam.h"

HybridShellSeam& HybridShellSeam::shared() {
    static HybridShellSeam seam;
    return seam;
}
