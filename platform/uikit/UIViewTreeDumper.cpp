/*
 * Writes a view tree as indented text, one line per view with two spaces per level, going depth
 * first from a given view or from each window that is not hidden. Every helper appends to the one
 * string the entry points own, so the order of calls is the order of lines. A navigation bar is a
 * special case: its bar button items are written as lines of their own ahead of its subviews.
 */
#include "platform/uikit/UIViewTreeDumper.h"

#include <cmath>
#include <cstdio>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
std::string number(double value) {
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    if (rounded == std::floor(rounded)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
        // Reached only when the rounded value has a fraction, so stripping zeros stops at a
        // nonzero decimal and cannot eat into the integer part.
        std::string text = buffer;
        while (text.back() == '0') text.pop_back();
        return text;
    }
    return buffer;
}

// Escaping line breaks keeps a multi-line text on its view's single line, and escaping quotes and
// backslashes keeps the end of the text unambiguous.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

void item(std::string& out, int depth, const std::shared_ptr<UIBarButtonItem>& button, const char* place) {
    out.append(std::size_t(depth) * 2, ' ');
    out += "UIBarButtonItem";
    if (!button->accessibilityIdentifier().empty()) out += " #" + button->accessibilityIdentifier();
    if (!button->title().empty()) out += " " + quoted(button->title());
    out += std::string(" ") + place;
    if (!button->isEnabled()) out += " disabled";
    out += "\n";
}

void barItems(std::string& out, int depth, const UINavigationBar& bar) {
    auto top = bar.topItem();
    if (!top) return;
    auto back = bar.backItem();
    // The back button shows only when there is an item to go back to, the top item does not hide
    // it and no left items take its place.
    if (back && !top->hidesBackButton() && top->leftBarButtonItems().empty()) {
        auto button = back->backBarButtonItem();
        // The title comes from the previous item, not the top one: its back button's title first,
        // then its own title, then "Back".
        auto title = button && !button->title().empty() ? button->title()
                     : !back->title().empty()           ? back->title()
                                                        : std::string("Back");
        auto shown = std::make_shared<UIBarButtonItem>(title, UIBarButtonItemStyle::Plain);
        item(out, depth, shown, "back");
    }
    for (const auto& button : top->leftBarButtonItems()) item(out, depth, button, "left");
    for (const auto& button : top->rightBarButtonItems()) item(out, depth, button, "right");
}

void dumpView(std::string& out, int depth, const UIView& view) {
    out.append(std::size_t(depth) * 2, ' ');
    out += NSStringFromClassOf(view);
    if (!view.accessibilityIdentifier().empty()) out += " #" + view.accessibilityIdentifier();
    if (auto text = view.viewTreeDumpText()) out += " " + quoted(*text);
    CGRect f = view.frame();
    out += " frame=(" + number(f.minX()) + "," + number(f.minY()) + "," + number(f.width()) + "," +
           number(f.height()) + ")";
    // A hidden view is marked, not skipped, and its subviews are still written below it.
    if (view.isHidden()) out += " hidden";
    if (!view.viewTreeDumpEnabled()) out += " disabled";
    out += "\n";
    if (auto bar = dynamic_cast<const UINavigationBar*>(&view)) barItems(out, depth + 1, *bar);
    for (const auto& subview : view.subviews()) dumpView(out, depth + 1, *subview);
}
}  // namespace

std::string UIViewTreeDumper::dump(const std::shared_ptr<UIView>& view) {
    std::string out;
    if (view) dumpView(out, 0, *view);
    return out;
}

std::string UIViewTreeDumper::dumpApplication() {
    std::string out;
    for (const auto& window : UIApplication::sharedApplication().windows()) {
        if (!window->isHidden()) dumpView(out, 0, *window);
    }
    return out;
}
