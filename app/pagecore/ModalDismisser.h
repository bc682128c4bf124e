#pragma once

// Closes the topmost modal page. The shell's navigation manager implements it and sets itself
// as the shared one when it loads; until then nothing is dismissed.
class ModalDismisser {
public:
    virtual ~ModalDismisser() = default;

    virtual void dismissModal() = 0;

    // Nothing until the implementing library has loaded.
    static ModalDismisser* shared();
    static void setShared(ModalDismisser* dismisser);
};
