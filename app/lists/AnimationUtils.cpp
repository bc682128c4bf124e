/*
 * Fades in a list row by hiding its content at once and then animating it back into view. The zero
 * alpha is set outside the animation block, so the fade has a starting point.
 */
#include "app/lists/AnimationUtils.h"

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/UIViewAnimator.h"

namespace {
constexpr double kFadeInDuration = 0.75;
}  // namespace

void AnimationUtils::fadeInCellContent(const std::shared_ptr<UITableViewCell>& cell) {
    auto row = std::dynamic_pointer_cast<ListBaseViewCell>(cell);
    // The cast gives null for a null cell as well as for one of another class.
    if (!row) return;
    auto mainView = row->mainView();
    if (!mainView) return;
    for (const auto& subview : mainView->subviews()) subview->setAlpha(0);
    // The subviews present when the animation block runs are the ones faded in.
    std::weak_ptr<UIShadowView> weak = mainView;
    UIView::animate(
        kFadeInDuration, 0, UIViewAnimationOptionCurveEaseOut,
        [weak] {
            if (auto view = weak.lock())
                for (const auto& subview : view->subviews()) subview->setAlpha(1);
        },
        nullptr);
}
