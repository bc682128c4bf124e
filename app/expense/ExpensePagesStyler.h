#pragma once

#include <memory>

class UIView;

// The shared looks of the expense pages. No instances; main thread only. So far: the
// separator line.
class ExpensePagesStyler {
public:
    ExpensePagesStyler() = delete;

    // Background `border`.
    static void styleSeparator(const std::shared_ptr<UIView>& view);
};
