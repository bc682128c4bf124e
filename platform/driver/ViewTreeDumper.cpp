#include "platform/driver/ViewTreeDumper.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/TextEscaping.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UIToolbar.h"
#include "platform/uikit/UIView.h"
#include "platform/uikit/UIViewVisibility.h"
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

// A text in quotes, written whole: its quotes and backslashes escaped, then its control
// characters and line terminators as the log writes them, so that one view is one line and no
// character ends the dump early.
std::string quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return "\"" + TextEscaping::escapingControlCharacters(out) + "\"";
}

// The text a view or button shows, and its label where that differs: the name one types for it.
// Without a text the label stands in its place.
std::string textAndLabel(const std::optional<std::string>& text, const std::string& label) {
    if (!text || text->empty()) return label.empty() ? std::string() : " " + quoted(label);
    std::string out = " " + quoted(*text);
    if (!label.empty() && label != *text) out += " label=" + quoted(label);
    return out;
}

void item(std::string& out, int depth, const std::shared_ptr<UIBarButtonItem>& button, const char* place) {
    out.append(std::size_t(depth) * 2, ' ');
    out += "UIBarButtonItem";
    if (!button->accessibilityIdentifier().empty())
        out += " #" + TextEscaping::escapingControlCharacters(button->accessibilityIdentifier());
    out += textAndLabel(button->title(), button->accessibilityLabel());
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

// A wheel's rows, a line for each, whatever part of the wheel is turned into sight: the class of
// the row's view, what it reads, and "selected" on the wheel's row.
void wheelRows(std::string& out, int depth, const UIView& view) {
    auto shown = dynamic_cast<const UIPickerView*>(&view);
    if (!shown) return;
    // Its data source and delegate are asked with the wheel itself, which they may change.
    auto& wheel = const_cast<UIPickerView&>(*shown);
    for (long component = 0; component < wheel.numberOfComponents(); ++component) {
        long selected = wheel.selectedRowInComponent(component);
        for (long row = 0; row < wheel.numberOfRowsInComponent(component); ++row) {
            auto rowView = wheel.viewForRow(row, component);
            if (!rowView) continue;
            out.append(std::size_t(depth) * 2, ' ');
            out += NSStringFromClassOf(*rowView) + " " + quoted(wheel.rowTitle(row, component));
            if (row == selected) out += " selected";
            out += "\n";
        }
    }
}

// What a view shows that is no view of its own, under its line: a bar's buttons, a wheel's rows.
void itemLines(std::string& out, int depth, const UIView& view) {
    if (auto bar = dynamic_cast<const UINavigationBar*>(&view)) barItems(out, depth, *bar);
    if (auto toolbar = dynamic_cast<const UIToolbar*>(&view)) toolbarItems(out, depth, *toolbar);
    wheelRows(out, depth, view);
}

void viewLine(std::string& out, int depth, const UIView& view) {
    out.append(std::size_t(depth) * 2, ' ');
    out += NSStringFromClassOf(view);
    if (!view.accessibilityIdentifier().empty())
        out += " #" + TextEscaping::escapingControlCharacters(view.accessibilityIdentifier());
    out += textAndLabel(view.viewTreeDumpText(), view.accessibilityLabel());
    CGRect f = view.frame();
    out += " frame=(" + number(f.minX()) + "," + number(f.minY()) + "," + number(f.width()) + "," +
           number(f.height()) + ")";
    if (view.isHidden()) out += " hidden";
    if (!view.viewTreeDumpEnabled()) out += " disabled";
    out += "\n";
}

// The view's line and the items under it.
void shownLine(std::string& out, int depth, const UIView& view) {
    viewLine(out, depth, view);
    itemLines(out, depth + 1, view);
}

void dumpView(std::string& out, int depth, const UIView& view) {
    shownLine(out, depth, view);
    for (const auto& subview : view.subviews()) dumpView(out, depth + 1, *subview);
}

// Whether the page dump shows the view's line: it shows a text or has a name (an identifier or a
// label), or it is a row, a toolbar or a wheel with rows.
bool readable(const UIView& view) {
    if (view.viewTreeDumpText() || !view.accessibilityIdentifier().empty() ||
        !view.accessibilityLabel().empty() || dynamic_cast<const UITableViewCell*>(&view) ||
        dynamic_cast<const UIToolbar*>(&view))
        return true;
    std::string rows;
    wheelRows(rows, 0, view);
    return !rows.empty();
}

// A list's rows: its cells, its sections' header and footer views, and its own footer, which the
// list adds before any row that comes into the window after it.
std::set<const UIView*> rowsOf(const UITableView& list) {
    std::set<const UIView*> rows;
    if (auto footer = list.tableFooterView()) rows.insert(footer.get());
    for (const auto& cell : list.visibleCells()) rows.insert(cell.get());
    for (std::size_t section = 0; section < list.numberOfSections(); ++section) {
        if (auto header = list.headerViewForSection(section)) rows.insert(header.get());
        if (auto footer = list.footerViewForSection(section)) rows.insert(footer.get());
    }
    return rows;
}

// The page dump's lines of what shows under a view, each readable view's line with what shows
// under it indented under it. A list adds a row's view when the row comes into the window, so
// after a scroll away and back the order of its subviews is the order their rows came back in:
// the lines under a list are gathered a subview at a time, and its rows written in the order they
// lie on the screen, top to bottom, as a person reads them; its other views keep their places.
class ShownLines {
public:
    ShownLines(std::string& out, int depth) : out_(out), depth_(depth) {}

    void visit(const UIView& view, const std::function<void()>& goInside) {
        bool part = !lists_.empty() && view.liveSuperview() == lists_.back().list;
        std::string before;
        if (part) std::swap(before, out_);
        bool shown = readable(view);
        if (shown) shownLine(out_, depth_++, view);
        inside(view, goInside);
        if (shown) --depth_;
        if (!part) return;
        auto& list = lists_.back();
        std::optional<double> top;
        if (list.rows.count(&view)) top = view.frame().minY();
        list.parts.push_back({top, std::move(out_)});
        out_ = std::move(before);
    }

    // Goes inside the view by `goInside`, writing what shows under it.
    void inside(const UIView& view, const std::function<void()>& goInside) {
        auto list = dynamic_cast<const UITableView*>(&view);
        if (!list) {
            goInside();
            return;
        }
        lists_.push_back({&view, rowsOf(*list), {}});
        goInside();
        Gathered gathered = std::move(lists_.back());
        lists_.pop_back();
        std::vector<std::size_t> slots;
        std::vector<Part> rows;
        for (std::size_t index = 0; index < gathered.parts.size(); ++index) {
            if (!gathered.parts[index].top) continue;
            slots.push_back(index);
            rows.push_back(std::move(gathered.parts[index]));
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Part& a, const Part& b) { return *a.top < *b.top; });
        for (std::size_t index = 0; index < slots.size(); ++index)
            gathered.parts[slots[index]] = std::move(rows[index]);
        for (const auto& each : gathered.parts) out_ += each.lines;
    }

private:
    // The lines of one of a list's subviews, and the top of its frame when it is a row.
    struct Part {
        std::optional<double> top;
        std::string lines;
    };
    struct Gathered {
        const UIView* list;
        std::set<const UIView*> rows;
        std::vector<Part> parts;
    };

    std::string& out_;
    int depth_;
    // The lists whose subviews are being gathered, the innermost last.
    std::vector<Gathered> lists_;
};
}  // namespace

std::string ViewTreeDumper::dumpShown(const std::shared_ptr<UIView>& view) {
    std::string out;
    if (!view || UIViewVisibility::isTransparent(*view) || view->frame().isEmpty()) return out;
    int depth = 0;
    if (readable(*view)) shownLine(out, depth++, *view);
    ShownLines lines(out, depth);
    lines.inside(*view, [&view, &lines] {
        UIViewVisibility::visitShownSubviews(
            *view, [&lines](const UIView& subview, const auto& goInside) { lines.visit(subview, goInside); });
    });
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

std::string ViewTreeDumper::dumpPasteboard() {
    const UIPasteboard& pasteboard = UIPasteboard::generalPasteboard();
    auto items = pasteboard.items();
    if (items.empty()) return "UIPasteboard empty\n";
    std::string out;
    for (const auto& item : items) {
        out += "UIPasteboard";
        if (auto text = item.find(UIPasteboardTypePlainText); text != item.end()) {
            out += " " + quoted(text->second);
        } else if (auto png = item.find(UIPasteboardTypePNG); png != item.end()) {
            auto image = UIImage::imageWithData(png->second);
            CGSize size = image ? image->size() : CGSize();
            out += " image " + number(size.width) + "x" + number(size.height);
        } else {
            for (const auto& [type, data] : item) out += " " + TextEscaping::escapingControlCharacters(type);
        }
        out += "\n";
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
