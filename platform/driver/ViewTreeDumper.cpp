#include "platform/driver/ViewTreeDumper.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIWindow.h"

namespace {
std::string number(double value) {
    double hundredths = std::round(value * 100);
    // Below a trillion, the value printf's "%.2f" writes for hundredths / 100 is those hundredths
    // exactly: their digits are written here, trailing zeros dropped, without a formatted print
    // for each of a tree's thousands of numbers.
    if (std::fabs(hundredths) < 1e14) {
        auto count = static_cast<long long>(hundredths);
        if (count == 0) return "0";  // no "-0"
        unsigned long long magnitude = static_cast<unsigned long long>(count < 0 ? -count : count);
        std::string text = (count < 0 ? "-" : "") + std::to_string(magnitude / 100);
        unsigned fraction = static_cast<unsigned>(magnitude % 100);
        if (fraction != 0) {
            text += '.';
            text += static_cast<char>('0' + fraction / 10);
            if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
        }
        return text;
    }
    double rounded = hundredths / 100;
    bool whole = rounded == std::floor(rounded);
    char buffer[400];
    auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, whole ? 0 : 2);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (!whole) {
        while (text.ends_with('0')) text.pop_back();
    }
    return text;
}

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
    if (place) out += std::string(" ") + place;
    if (!button->isEnabled()) out += " disabled";
    out += "\n";
}

void barItems(std::string& out, int depth, const UINavigationBar& bar) {
    auto top = bar.topItem();
    if (!top) return;
    if (auto back = bar.backButtonTitle())
        item(out, depth, std::make_shared<UIBarButtonItem>(*back, UIBarButtonItemStyle::Plain), "back");
    for (const auto& button : top->leftBarButtonItems()) item(out, depth, button, "left");
    for (const auto& button : top->rightBarButtonItems()) item(out, depth, button, "right");
}

void toolbarItems(std::string& out, int depth, const UIToolbar& toolbar) {
    for (const auto& button : toolbar.items()) {
        auto system = button->systemItem();
        if (system == UIBarButtonSystemItem::FlexibleSpace || system == UIBarButtonSystemItem::FixedSpace)
            continue;
        item(out, depth, button, nullptr);
    }
}

// A bar's buttons, which are not views, under the bar's line.
void barButtons(std::string& out, int depth, const UIView& view) {
    if (auto bar = dynamic_cast<const UINavigationBar*>(&view)) barItems(out, depth, *bar);
    if (auto toolbar = dynamic_cast<const UIToolbar*>(&view)) toolbarItems(out, depth, *toolbar);
}

void viewLine(std::string& out, int depth, const UIView& view) {
    out.append(std::size_t(depth) * 2, ' ');
    out += NSStringFromClassOf(view);
    if (!view.accessibilityIdentifier().empty()) out += " #" + view.accessibilityIdentifier();
    if (auto text = view.viewTreeDumpText()) out += " " + quoted(*text);
    CGRect f = view.frame();
    out += " frame=(" + number(f.minX()) + "," + number(f.minY()) + "," + number(f.width()) + "," +
           number(f.height()) + ")";
    if (view.isHidden()) out += " hidden";
    if (!view.viewTreeDumpEnabled()) out += " disabled";
    out += "\n";
}

void dumpView(std::string& out, int depth, const UIView& view) {
    viewLine(out, depth, view);
    barButtons(out, depth + 1, view);
    for (const auto& subview : view.subviews()) dumpView(out, depth + 1, *subview);
}
// `visible` is the part of the superview's bounds that no clipping ancestor cuts away, in the
// superview's coordinates; none while nothing clips.
void dumpShownView(std::string& out, int depth, const UIView& view, const std::optional<CGRect>& visible) {
    CGRect frame = view.frame();
    if (view.isHidden() || view.alpha() <= 0 || frame.isEmpty()) return;
    if (visible && !visible->intersects(frame)) return;
    // The same region in this view's coordinates, cut to its bounds when it clips.
    std::optional<CGRect> inside;
    CGRect bounds = view.bounds();
    if (visible) {
        inside = CGRect(visible->minX() - frame.minX() + bounds.minX(),
                        visible->minY() - frame.minY() + bounds.minY(), visible->width(), visible->height());
    }
    if (view.clipsToBounds()) inside = inside ? inside->intersection(bounds) : bounds;
    bool shown = view.viewTreeDumpText() || !view.accessibilityIdentifier().empty() ||
                 dynamic_cast<const UITableViewCell*>(&view) || dynamic_cast<const UIToolbar*>(&view);
    if (shown) viewLine(out, depth, view);
    if (shown) barButtons(out, depth + 1, view);
    for (const auto& subview : view.subviews())
        dumpShownView(out, shown ? depth + 1 : depth, *subview, inside);
}
}  // namespace

std::string ViewTreeDumper::dumpShown(const std::shared_ptr<UIView>& view) {
    std::string out;
    if (view) dumpShownView(out, 0, *view, std::nullopt);
    return out;
}

std::string ViewTreeDumper::dump(const std::shared_ptr<UIView>& view) {
    std::string out;
    if (view) dumpView(out, 0, *view);
    return out;
}

std::string ViewTreeDumper::dumpApplication() {
    std::string out;
    for (const auto& window : UIApplication::sharedApplication().windows()) {
        if (!window->isHidden()) dumpView(out, 0, *window);
    }
    return out;
}

bool ViewTreeDumper::isTreeLine(std::string_view line) {
    std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos || !std::isupper(static_cast<unsigned char>(line[start])))
        return false;
    std::size_t end = start;
    while (end < line.size() && (std::isalnum(static_cast<unsigned char>(line[end])) || line[end] == '_'))
        ++end;
    return end == line.size() || line[end] == ' ';
}
