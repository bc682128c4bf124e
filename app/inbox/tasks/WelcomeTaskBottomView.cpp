/*
 * Builds the card's column in code: a header with two cards under it, then a second header with
 * two more. The cards start empty and carry their position as tag, which the controller relies on
 * to tell them apart. Auto layout stretches each item across the view and stacks them, so the
 * frames given here are only starting sizes.
 */
#include "app/inbox/tasks/WelcomeTaskBottomView.h"

#include <string>
#include <vector>

#include "app/uikit/UIShadowView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(WelcomeTaskBottomView);
TALLYVANE_REGISTER_NIB(WelcomeTaskBottomView);

namespace {
constexpr double kSpacing = 10;
constexpr double kHeaderHeight = 30;
// Leaves 70 points for the option above its 8-point foot.
constexpr double kMinimumCardHeight = 78;

std::shared_ptr<UITextField> makeHeader(const std::string& text) {
    auto header = std::make_shared<UITextField>();
    header->setText(text);
    // A caption, not an input.
    header->setEnabled(false);
    header->setUserInteractionEnabled(false);
    UIViewAutoLayout::setDimension(header, NSLayoutAttribute::Height, kHeaderHeight);
    return header;
}
}  // namespace

UINib::Objects WelcomeTaskBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto view = std::make_shared<WelcomeTaskBottomView>(CGRect(0, 0, 335, 400));
    auto individuals = makeHeader("For individuals");
    auto groups = makeHeader("For groups");
    std::vector<std::shared_ptr<UIShadowView>> cards;
    // The tag doubles as the position that is submitted on a tap, so renumbering the cards changes
    // what is sent.
    for (long tag = 0; tag < 4; ++tag) {
        auto card = std::make_shared<UIShadowView>(CGRect(0, 0, 335, 78));
        card->setTag(tag);
        // Otherwise the constraints UIKit derives from the fixed 78-point frame would conflict
        // with the ones added here.
        card->setTranslatesAutoresizingMaskIntoConstraints(false);
        // An option with its 8-point foot; longer texts make the card taller.
        card->heightAnchor().constraintGreaterThanOrEqualToConstant(kMinimumCardHeight)->setActive(true);
        cards.push_back(card);
    }
    // This order is the visual one. At their smallest, two 30-point headers, four 78-point cards
    // and five 10-point gaps take 422 points.
    UIViewAutoLayout::Views column = {individuals, cards[0], cards[1], groups, cards[2], cards[3]};
    for (const auto& item : column) {
        view->addSubview(item);
        UIViewAutoLayout::pinEdgeToSuperviewEdge(item, NSLayoutAttribute::Leading);
        UIViewAutoLayout::pinEdgeToSuperviewEdge(item, NSLayoutAttribute::Trailing);
    }
    UIViewAutoLayout::distributeViewsAlongAxis(column, UILayoutConstraintAxis::Vertical,
                                               NSLayoutAttribute::Leading, kSpacing, false, false);
    // The outlets name the cards by index, so this mapping must follow the tags: card 2 is the
    // collect card and is the first under the groups header.
    view->outlets_ = {.trackView = cards[0],
                      .submitView = cards[1],
                      .collectView = cards[2],
                      .controlView = cards[3],
                      .individualsHeader = individuals,
                      .groupsHeader = groups};
    return {view};
}
