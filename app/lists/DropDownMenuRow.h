#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewCell.h"

class UIImageView;
class UILabel;
class UIView;

// An entry of the drop-down menu (nib "DropDownMenuItemViewCell"): an icon and a text in a
// containing view that shrinks and fades under the finger and springs back when it lifts.
class DropDownMenuRow : public UITableViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> iconImageView;
        std::weak_ptr<UILabel> rowTextLabel;
        std::weak_ptr<UIView> containingView;
    };
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }
    std::shared_ptr<UILabel> rowTextLabel() const { return outlets_.rowTextLabel.lock(); }
    std::shared_ptr<UIView> containingView() const { return outlets_.containingView.lock(); }

    // Press: scaled to 0.9 at origin (17.5, 15.5), alpha 0.7.
    virtual void playHighlightAnimation();
    // Release: unscaled at origin (15, 13), opaque.
    virtual void playUnhighlightAnimation();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Springs the containing view to the origin, scale and alpha. The size comes from bounds,
    // never from the frame, which is the scaled box while the view is pressed.
    void springContainingView(CGPoint origin, double scale, double alpha, double duration, double damping,
                              double velocity);

    Outlets outlets_;
};
