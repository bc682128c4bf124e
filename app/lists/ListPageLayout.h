#pragma once

#include <memory>

#include "platform/foundation/Value.h"

class ListViewControllerDelegate;
class NSLayoutConstraint;
class UITableView;
class UIView;

// What the two table pages (the list page and the expense page) share: a control banner at the
// top of the page below the safe area, height 0 until it is set up once, the table under it down
// to the page's bottom edge, and the cells' first-use mark.
class ListPageLayout {
public:
    ListPageLayout() = delete;

    // Adds the banner on `background` to the page view and answers its height constraint.
    static std::shared_ptr<NSLayoutConstraint> layoutControlBanner(const std::shared_ptr<UIView>& pageView,
                                                                   const std::shared_ptr<UIView>& banner);
    // Adds the table below the banner, in the list table style, with self-sizing rows.
    static void layoutTable(const std::shared_ptr<UIView>& pageView, const std::shared_ptr<UIView>& banner,
                            const std::shared_ptr<UITableView>& table);
    // The row table builds the banner's content once per page (a second call is logged and
    // changes nothing); its height applies when the page's view has loaded (a constraint exists).
    static void setupControlBanner(ListViewControllerDelegate& delegate,
                                   const std::shared_ptr<UIView>& banner,
                                   const std::shared_ptr<NSLayoutConstraint>& heightConstraint,
                                   const Value& model);
    // True the first time the view is handed out (its tag goes from 0 to 1).
    static bool markFirstUse(const std::shared_ptr<UIView>& view);
};
