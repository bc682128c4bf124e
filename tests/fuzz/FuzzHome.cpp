/*
 * Does its setup in a static initialiser, so AppContainer is configured before any caller receives
 * the path.
 */
#include "tests/fuzz/FuzzHome.h"

#include "platform/foundation/AppContainer.h"
#include "tests/support/TestTemporaryFolder.h"

const std::string& FuzzHome::path() {
    static const std::string folder = [] {
        std::string made = TestTemporaryFolder::make("fuzz");
        AppContainer::configure(made + "/home");
        return made;
    }();
    return folder;
}
