#pragma once

#include <functional>

// What the new app's owner needs of the shell, which sits above it: taking the classic pages
// down once the new app covers them. The shell fills it when it loads; an empty hook does nothing.
struct HybridShellSeam {
    static HybridShellSeam& shared();

    // shell: the navigation manager's popAllPages.
    std::function<void()> popAllPages;
};
