#pragma once

#include <memory>

#include "app/lists/MenuRowViewCell.h"

// A menu row with a second image before its icon (nib "MenuSubIconRowViewCell").
class MenuSubIconRowViewCell : public MenuRowViewCell {
public:
    struct Outlets {
        std::weak_ptr<UIImageView> secondaryImageView;
    };
    std::shared_ptr<UIImageView> secondaryImageView() const { return outlets_.secondaryImageView.lock(); }

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
};
