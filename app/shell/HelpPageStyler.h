#pragma once

#include <memory>
#include <string>

class ListBaseViewCell;
class UIFont;
class UIImage;
class UILabel;
class UITableView;
class UIView;

// The looks of the help page: a card holding a header, a subheader and topic cards, in the help
// cards' shadow (kHelpCardShadow). No instances; main thread only.
class HelpPageStyler {
public:
    HelpPageStyler() = delete;

    static constexpr double rowHeight = 140;

    // Bold 16 and regular 13, each made once.
    static std::shared_ptr<UIFont> titleFont();
    static std::shared_ptr<UIFont> descriptionFont();

    // `background` and the card shadow.
    static void stylePageView(const std::shared_ptr<UIView>& view);
    // Corner radius 7 and the card shadow.
    static void styleMainView(const std::shared_ptr<UIView>& view);
    static void styleTableView(const std::shared_ptr<UITableView>& tableView);
    // Margins 3, 5, 5, 7; nothing clips; no selection look; a main view of radius 7 with a soft
    // shadow and a one-point `border` outline on a clear content view.
    static void styleHelpCell(const std::shared_ptr<ListBaseViewCell>& cell);
    // `textHeading` in titleFont.
    static void styleTitleLabel(const std::shared_ptr<UILabel>& label);
    // `textBody` in descriptionFont, sized to its text.
    static void styleDescriptionLabel(const std::shared_ptr<UILabel>& label);
    // The icon of a topic kind ("community", "doc", "message", "employee"; "icon-search" for any
    // other), or nothing when the asset is missing.
    static std::shared_ptr<UIImage> iconImage(const std::string& kind);
};
