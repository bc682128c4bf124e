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

    struct Outlets {
        std::weak_ptr<UITextField> searchBar;
        std::weak_ptr<UIImageView> searchIconImageView;
        std::weak_ptr<UIView> searchBarContainer;
        std::weak_ptr<NSLayoutConstraint> searchIconWidthConstraint;
    };
    std::shared_ptr<UITextField> searchBar() const { return outlets_.searchBar.lock(); }
    std::shared_ptr<UIImageView> searchIconImageView() const { return outlets_.searchIconImageView.lock(); }
    std::shared_ptr<UIView> searchBarContainer() const { return outlets_.searchBarContainer.lock(); }
    std::shared_ptr<NSLayoutConstraint> searchIconWidthConstraint() const {
        return outlets_.searchIconWidthConstraint.lock();
    }

    // Icon width 16 when shown, 0 when hidden; no animation, no layout pass.
    void showSearchIcon(bool show);
    bool textFieldShouldReturn(UITextField& textField) override;

    void awakeFromNib() override;

private:
    Outlets outlets_;
};
