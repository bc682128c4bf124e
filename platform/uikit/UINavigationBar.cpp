/*
 * Derives the bar's texts from the last two items of its stack and holds the shared appearance
 * record.
 */
#include "platform/uikit/UINavigationBar.h"

#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationItem.h"

std::optional<std::string> UINavigationBar::viewTreeDumpText() const {
    auto item = topItem();
    if (!item || item->title().empty()) return std::nullopt;
    return item->title();
}

std::optional<std::string> UINavigationBar::backButtonTitle() const {
    auto top = topItem();
    auto back = backItem();
    // Left bar button items on the top item take the back button's place, so no title is given
    // even when there is an item below.
    if (!top || !back || top->hidesBackButton() || !top->leftBarButtonItems().empty()) return std::nullopt;
    auto button = back->backBarButtonItem();
    if (button && !button->title().empty()) return button->title();
    return back->title().empty() ? std::string("Back") : back->title();
}

UINavigationBar::Appearance& UINavigationBar::appearance() {
    static Appearance proxy;
    return proxy;
}
