#include "platform/uikit/UINavigationBar.h"

#include "platform/uikit/UINavigationItem.h"

std::optional<std::string> UINavigationBar::viewTreeDumpText() const {
    auto item = topItem();
    if (!item || item->title().empty()) return std::nullopt;
    return item->title();
}

UINavigationBar::Appearance& UINavigationBar::appearance() {
    static Appearance proxy;
    return proxy;
}
