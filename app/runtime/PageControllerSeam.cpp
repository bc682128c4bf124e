/*
 * Holds the process's one seam, made on the first call to shared().
 */
#include "app/runtime/PageControllerSeam.h"

PageControllerSeam& PageControllerSeam::shared() {
    static PageControllerSeam seam;
    return seam;
}
