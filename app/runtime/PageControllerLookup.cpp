/*
 * Answers the static calls by handing the matching virtual getter to callShared, which reaches the
 * shared implementation.
 */
#include "app/runtime/PageControllerLookup.h"

std::shared_ptr<UIViewController> PageControllerLookup::root() {
    return callShared(&PageControllerLookup::rootViewController);
}

std::shared_ptr<UIViewController> PageControllerLookup::active() {
    return callShared(&PageControllerLookup::activeViewController);
}
