#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextFieldDelegate.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class UIImageView;
class UITextField;

// The search box of filtered lists (nib "SearchBarPanel"): a search field with an icon in a
// container. Pages listen to the field themselves; return only hides the keyboard.
class SearchBarPanel : public UIView, public UITextFieldDelegate {
public:
    using UIView::UIView;

    // The nib "SearchBarPanel": the panel with its container, icon and field.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);
    // A panel from the nib filling a list page's banner: white, its container styled as a
    // shadow card, its field without auto-capitalisation. Null when the nib holds no panel.
    static std::shared_ptr<SearchBarPanel> loadIntoBanner(const std::shared_ptr<UIView>& banner);

    std::shared_ptr<UITextField> searchBar() const { return searchBar_.lock(); }
    void setSearchBar(const std::shared_ptr<UITextField>& field) { searchBar_ = field; }
    std::shared_ptr<UIImageView> searchIconImageView() const { return searchIconImageView_.lock(); }
    void setSearchIconImageView(const std::shared_ptr<UIImageView>& view) { searchIconImageView_ = view; }
    std::shared_ptr<UIView> searchBarContainer() const { return searchBarContainer_.lock(); }
    void setSearchBarContainer(const std::shared_ptr<UIView>& view) { searchBarContainer_ = view; }
    std::shared_ptr<NSLayoutConstraint> searchIconWidthConstraint() const {
        return searchIconWidthConstraint_.lock();
    }
    void setSearchIconWidthConstraint(const std::shared_ptr<NSLayoutConstraint>& constraint) {
        searchIconWidthConstraint_ = constraint;
    }

    // Icon width 16 when shown, 0 when hidden; no animation, no layout pass.
    void showSearchIcon(bool show);
    bool textFieldShouldReturn(UITextField& textField) override;

    void awakeFromNib() override;

private:
    std::weak_ptr<UITextField> searchBar_;
    std::weak_ptr<UIImageView> searchIconImageView_;
    std::weak_ptr<UIView> searchBarContainer_;
    std::weak_ptr<NSLayoutConstraint> searchIconWidthConstraint_;
};
