#pragma once

#include <memory>

class ListBaseViewCell;
class UILabel;
class UITableView;
class UIView;

// The shared looks of list pages and cards. No instances; main thread only. Card rows work on
// the cell's main view and its four margin constraints (top, left, right, bottom).
class ListPagesStyler {
public:
    ListPagesStyler() = delete;

    // Bold 17, textHeading.
    static void styleLabelBold17Heading(const std::shared_ptr<UILabel>& label);
    // Regular 13, textBody.
    static void styleLabelRegular13Body(const std::shared_ptr<UILabel>& label);

    // Corner radius 6 and the card shadow (black at 0.1, offset (0, 1), blur 5); an extended
    // shadow reaches one blur radius further up.
    static void applyCardShadow(const std::shared_ptr<ListBaseViewCell>& cell, bool isExtended = true);
    // Margins 3, 10, 10, 0; all corners; flat shadow; nothing clips.
    static void styleCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // A card row with top margin 15.
    static void stylePolicyCardRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 15, 10, 10, 0; top corners; flat shadow; the cell clips.
    static void styleCardTopRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0, 10, 10, 0; corners kept; extended shadow; the cell clips.
    static void styleCardBodyCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0, 10, 10, 15; bottom corners; extended shadow.
    static void styleCardBottomRowCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // Margins 0; corners and shadow kept; main view `background`.
    static void styleSectionHeaderCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // A flat, shadowless main view on `background`.
    static void styleReportListBackground(const std::shared_ptr<ListBaseViewCell>& cell);

    // Background `background`, no separators.
    static void styleTableView(const std::shared_ptr<UITableView>& tableView);
    // Background `background`.
    static void styleBackgroundView(const std::shared_ptr<UIView>& view);
    // Background `border`.
    static void styleSeparatorView(const std::shared_ptr<UIView>& view);
};
