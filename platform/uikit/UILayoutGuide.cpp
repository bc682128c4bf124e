/*
 * Derives the guide's rectangle afresh from its owning view's bounds and insets, falling back to
 * default values without a view.
 */
#include "platform/uikit/UILayoutGuide.h"

#include "platform/uikit/UIView.h"

CGRect UILayoutGuide::layoutFrame() const {
    auto view = owningView();
    if (!view) return CGRect();
    return layoutInsets().inset(view->bounds());
}

UIEdgeInsets UILayoutGuide::layoutInsets() const {
    auto view = owningView();
    if (!view) return {};
    switch (kind_) {
        case Kind::SafeArea:
            return view->safeAreaInsets();
    }
    return {};
}

std::shared_ptr<NSLayoutItem> UILayoutGuide::layoutItemSelf() const {
    // In a const method shared_from_this yields a pointer to const, hence the cast.
    return std::const_pointer_cast<UILayoutGuide>(shared_from_this());
}
