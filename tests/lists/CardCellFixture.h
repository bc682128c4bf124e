#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/uikit/ListBaseViewCell.h"
#include "app/uikit/UIShadowView.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIView.h"

// A card cell wired like a nib wires it: main view, four margins, separator with its inset.
struct CardCell {
    std::shared_ptr<ListBaseViewCell> cell;
    std::shared_ptr<UIShadowView> card = std::make_shared<UIShadowView>();
    std::shared_ptr<UIView> separator = std::make_shared<UIView>();
    std::vector<std::shared_ptr<NSLayoutConstraint>> margins;
    std::shared_ptr<NSLayoutConstraint> inset;

    // On a plain list cell, or on the cell given (one of a kind with outlets of its own).
    explicit CardCell(std::shared_ptr<ListBaseViewCell> made = std::make_shared<ListBaseViewCell>())
        : cell(std::move(made)) {
        cell->contentView()->addSubview(card);
        card->addSubview(separator);
        auto content = cell->contentView();
        margins = {card->topAnchor().constraintEqualToAnchor(content->topAnchor(), 1),
                   card->leftAnchor().constraintEqualToAnchor(content->leftAnchor(), 1),
                   content->rightAnchor().constraintEqualToAnchor(card->rightAnchor(), 1),
                   content->bottomAnchor().constraintEqualToAnchor(card->bottomAnchor(), 1)};
        inset = separator->leftAnchor().constraintEqualToAnchor(card->leftAnchor(), 20);
        cell->setMainView(card);
        cell->setTopMarginConstraint(margins[0]);
        cell->setLeftMarginConstraint(margins[1]);
        cell->setRightMarginConstraint(margins[2]);
        cell->setBottomMarginConstraint(margins[3]);
        cell->setSeparatorLineView(separator);
        cell->setSeparatorLineViewLeftInset(inset);
    }

    std::vector<double> marginConstants() const {
        return {margins[0]->constant(), margins[1]->constant(), margins[2]->constant(),
                margins[3]->constant()};
    }
};
