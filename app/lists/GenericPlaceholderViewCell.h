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
    std::shared_ptr<UILabel> title() const { return title_.lock(); }
    void setTitle(const std::shared_ptr<UILabel>& outlet) { title_ = outlet; }
    std::shared_ptr<UILabel> subtitle() const { return subtitle_.lock(); }
    void setSubtitle(const std::shared_ptr<UILabel>& outlet) { subtitle_ = outlet; }
    std::shared_ptr<UIButton> addButton() const { return addButton_.lock(); }
    void setAddButton(const std::shared_ptr<UIButton>& outlet) { addButton_ = outlet; }
    std::shared_ptr<UIImageView> iconImageView() const { return iconImageView_.lock(); }
    void setIconImageView(const std::shared_ptr<UIImageView>& outlet) { iconImageView_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> topPaddingConstraint() const { return topPaddingConstraint_.lock(); }
    void setTopPaddingConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        topPaddingConstraint_ = outlet;
    }
    std::shared_ptr<NSLayoutConstraint> normalHeightConstraint() const {
        return normalHeightConstraint_.lock();
    }
    void setNormalHeightConstraint(const std::shared_ptr<NSLayoutConstraint>& outlet) {
        normalHeightConstraint_ = outlet;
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
    std::weak_ptr<UILabel> title_;
    std::weak_ptr<UILabel> subtitle_;
    std::weak_ptr<UIButton> addButton_;
    std::weak_ptr<UIImageView> iconImageView_;
    std::weak_ptr<NSLayoutConstraint> topPaddingConstraint_;
    std::weak_ptr<NSLayoutConstraint> normalHeightConstraint_;
    std::optional<CGRect> iconFrame_;
    ScriptValue onButtonTapCallback_;
};
