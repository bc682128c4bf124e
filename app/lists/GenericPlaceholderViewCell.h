#pragma once

#include <memory>
#include <optional>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UINib.h"

class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;

// The placeholder row (nib "GenericPlaceholderViewCell"): a picture, a title, a subtitle and a
// call-to-action button in a card of its own. The page chooses the picture and may take the
// button away; a tap calls the callback the cell holds at that moment.
class GenericPlaceholderViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> title;
        std::weak_ptr<UILabel> subtitle;
        std::weak_ptr<UIButton> addButton;
        std::weak_ptr<UIImageView> iconImageView;
        std::weak_ptr<NSLayoutConstraint> topPaddingConstraint;
        std::weak_ptr<NSLayoutConstraint> normalHeightConstraint;
    };
    std::shared_ptr<UILabel> title() const { return outlets_.title.lock(); }
    std::shared_ptr<UILabel> subtitle() const { return outlets_.subtitle.lock(); }
    std::shared_ptr<UIButton> addButton() const { return outlets_.addButton.lock(); }
    std::shared_ptr<UIImageView> iconImageView() const { return outlets_.iconImageView.lock(); }
    std::shared_ptr<NSLayoutConstraint> topPaddingConstraint() const {
        return outlets_.topPaddingConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> normalHeightConstraint() const {
        return outlets_.normalHeightConstraint.lock();
    }
    // When set, the picture takes this frame at every layout pass.
    const std::optional<CGRect>& iconFrame() const { return iconFrame_; }
    void setIconFrame(std::optional<CGRect> frame) { iconFrame_ = frame; }
    const ScriptValue& onButtonTapCallback() const { return onButtonTapCallback_; }
    void setOnButtonTapCallback(ScriptValue callback) { onButtonTapCallback_ = std::move(callback); }

    void awakeFromNib() override;
    void layoutSubviews() override;
    virtual void setUpButtonAction();
    virtual void setUpStyles();

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    std::optional<CGRect> iconFrame_;
    ScriptValue onButtonTapCallback_;
};
