#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"

class BaseListItem;
class ListRowKinds;
class GenericPlaceholderListItem;
class GenericPlaceholderViewCell;
class LoadingListItem;
class LoadingListItemViewCell;
class SectionHeaderListItem;
class SectionHeaderViewCell;
class UITableView;
class UITableViewCell;
class UIView;

// The per-page behaviour of a list page: its rows, cells and accessories. Delegate classes are
// made by name through the class registry with their parameterless constructor. The rows are the
// delegate's row table (`rowKinds`): registerCells, makeListItem, estimatedRowHeight and
// configure are the table's unless a delegate overrides them. sectionSpacing is every delegate's
// own; the rest do nothing (no banner, no composer) unless a page needs them.
class ListViewControllerDelegate : public NSObject {
public:
    ~ListViewControllerDelegate() override = default;

    // The page's row table; an empty one by default.
    virtual const ListRowKinds& rowKinds() const;

    virtual void didCreateTableView(const std::shared_ptr<UITableView>& tableView) {}
    // A cell for every row type the delegate produces, under the type.
    virtual void registerCells(const std::shared_ptr<UITableView>& tableView);
    virtual std::shared_ptr<BaseListItem> makeListItem(const Value& model);
    virtual int sectionSpacing() = 0;
    virtual int estimatedRowHeight(const std::string& type);
    // The first-use flag plays no part in the table's fills: each writes the whole row.
    virtual void configure(const std::shared_ptr<UITableViewCell>& cell,
                           const std::shared_ptr<BaseListItem>& item, bool isNewCell);
    // Both build or update the banner's content and answer its height in points; no banner (0)
    // by default.
    virtual int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) { return 0; }
    virtual int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) { return 0; }
    virtual void viewDidLayoutSubviews() {}
    virtual void refreshNavigationBarStyle() {}
    virtual void setScrollButton(const std::shared_ptr<UITableView>& tableView, std::int64_t index,
                                 const std::string& buttonText, const Value& markAllCommentsAsReadCallback) {}
    virtual void showScrollButton() {}
    virtual void hideScrollButton() {}
    virtual std::shared_ptr<UIView> makeChatCommentInput(const Value& model) { return nullptr; }
    virtual void updateChatCommentInput(const Value& model) {}
    virtual void setLinkClickedCallback(const Value& callback) {}
    virtual void setAttachmentTappedCallback(const Value& callback) {}

    // Every delegate's filling of a loading row: its text as the title, then the section-header
    // look (main view on `background`, no margins). The cell's spinner turns by itself.
    void configureLoadingCell(const std::shared_ptr<LoadingListItemViewCell>& cell,
                              const std::shared_ptr<LoadingListItem>& item);
    // The tabs' filling of a section header: the header look (no margins, `background`), the
    // field-title font on the title, then the row's "title".
    void configureTabSectionHeader(const std::shared_ptr<SectionHeaderViewCell>& cell,
                                   const std::shared_ptr<SectionHeaderListItem>& item);
    // The tabs' filling of a placeholder row: title, subtitle, the button's title (none without
    // "buttonLabelText") and the row's button function (or none), then the named picture.
    void configurePlaceholderWithButton(const std::shared_ptr<GenericPlaceholderViewCell>& cell,
                                        const std::shared_ptr<GenericPlaceholderListItem>& item,
                                        const std::string& imageName);
};
