/*
 * Stores the shared dismisser as a plain pointer that owns nothing and is null until set.
 */
#include "app/pagecore/ModalDismisser.h"

namespace {
ModalDismisser*& current() {
    static ModalDismisser* dismisser = nullptr;
    return dismisser;
}
}  // namespace

ModalDismisser* ModalDismisser::shared() {
    return current();
}

void ModalDismisser::setShared(ModalDismisser* dismisser) {
    current() = dismisser;
}
