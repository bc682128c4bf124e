#pragma once

#include <memory>

#include "app/lists/MenuRowViewCell.h"

// A menu row with a second image before its icon (nib "MenuSubIconRowViewCell").
class MenuSubIconRowViewCell : public MenuRowViewCell {
public:
    std::shared_ptr<UIImageView> secondaryImageView() const { return secondaryImageView_.lock(); }
    void setSecondaryImageView(const std::shared_ptr<UIImageView>& outlet) { secondaryImageView_ = outlet; }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIImageView> secondaryImageView_;
};
