/*
 * Keeps the process-wide list of shown pickers, which shares ownership of each one until it is
 * hidden or the list is cleared.
 */
#include "platform/uikit/ViewlessPicker.h"

#include <algorithm>

namespace {
std::vector<std::shared_ptr<ViewlessPicker>>& shownList() {
    static std::vector<std::shared_ptr<ViewlessPicker>> shown;
    return shown;
}
}  // namespace

const std::vector<std::shared_ptr<ViewlessPicker>>& ViewlessPicker::shown() {
    return shownList();
}

void ViewlessPicker::didShow(std::shared_ptr<ViewlessPicker> picker) {
    shownList().push_back(std::move(picker));
}

// Matches by address; a picker that is not listed leaves the list as it is.
void ViewlessPicker::didHide(const ViewlessPicker& picker) {
    auto& shown = shownList();
    shown.erase(
        std::remove_if(shown.begin(), shown.end(), [&](const auto& each) { return each.get() == &picker; }),
        shown.end());
}

void ViewlessPicker::clearShown() {
    shownList().clear();
}
