#pragma once

#include <memory>
#include <string>
#include <string_view>

class UIView;

// A stable text picture of a view tree, one line per view, indented two spaces per level:
//   UILabel #identifier "text" label="label" frame=(16,100,200,21) hidden disabled
// with the class, the accessibility identifier, the text the view shows, its accessibility label
// where that differs (in the text's place when it shows none), its frame in its superview and
// its hidden and (for controls) disabled state. A navigation bar's buttons follow
// it as UIBarButtonItem lines placed "left", "right" or "back", a toolbar's as UIBarButtonItem
// lines, a picker view's rows as a line each, its row view's class and what the row reads, the
// selected row marked "selected" (`UILabel "Stolen" selected`). No addresses, so tests can keep
// dumps as golden text.
class ViewTreeDumper {
public:
    static std::string dump(const std::shared_ptr<UIView>& view);
    // What a user reads of the tree, in the same lines: the views that show a text or carry an
    // identifier or a label (a navigation bar with its buttons), the toolbars, the table cells
    // (the rows) and the picker views with rows, each indented under the nearest such view above
    // it. Hidden and transparent
    // views, views of no area and views that clipping ancestors cut away are left out with what
    // they hold.
    static std::string dumpShown(const std::shared_ptr<UIView>& view);
    // Every shown window, lowest level first.
    static std::string dumpApplication();
    // What the general pasteboard holds, a line for each item: `UIPasteboard "text"`,
    // `UIPasteboard image 40x20` (its size in points) or the item's types, and
    // `UIPasteboard empty` when it holds nothing.
    static std::string dumpPasteboard();

    // Whether a line of a program's output is one of these: indented, a class name, then the
    // line's end or a space; the log's lines start with their date and the driver's messages
    // with the event's lower-case name.
    static bool isTreeLine(std::string_view line);
};
