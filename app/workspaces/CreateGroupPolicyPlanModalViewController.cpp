/*
 * Builds a modal dialog in code and fills it from a script model. buildNib creates the header and
 * two cards and connects them to the owner's weak outlets. setViewModel checks the model's data
 * and hands it to the base class, whose configure hook leads to configurePlanCards.
 * postViewDidLoad styles the views before it applies a model that was kept, so filling comes after
 * styling. The same usability check guards both setViewModel and configurePlanCards, because
 * fillCard dereferences what the check has found.
 */
#include "app/workspaces/CreateGroupPolicyPlanModalViewController.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/ModalNibLayout.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(CreateGroupPolicyPlanModalViewController);

namespace {
// This text is both the registration key and the default constructor's nib name, so the two cannot
// drift apart. name() in the header spells the same text again and has to change with it.
const std::string kViewName = "CreateGroupPolicyPlanModalView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, CreateGroupPolicyPlanModalViewController::buildNib);

// The height is used for the card's own frame and for its row in buildNib, which keeps the two
// equal.
constexpr double kCardHeight = 150;
constexpr double kIconSide = 40;
constexpr double kInset = 15;

// The strong pointers keep one card's views alive while the nib is being built; the controller
// itself takes only weak ones.
struct PlanCard {
    std::shared_ptr<UIShadowView> card;
    std::shared_ptr<UIImageView> icon;
    std::shared_ptr<UILabel> title;
    std::shared_ptr<UILabel> description;
};

PlanCard makeCard(const std::string& name) {
    // The frames agree with the constraints below: the title's y of 65 is 15 of inset, 40 of icon
    // and 10 of gap, and the width of 280 is 310 less an inset of 15 on both sides.
    PlanCard parts{std::make_shared<UIShadowView>(CGRect(0, 0, 310, kCardHeight)),
                   std::make_shared<UIImageView>(CGRect(kInset, kInset, kIconSide, kIconSide)),
                   std::make_shared<UILabel>(CGRect(kInset, 65, 280, 22)),
                   std::make_shared<UILabel>(CGRect(kInset, 90, 280, 50))};
    parts.card->setAccessibilityIdentifier("plan:" + name);
    parts.card->setBackgroundColor(UIColor::whiteColor());
    // Zero lifts the line limit, so the description wraps over as many lines as fit.
    parts.description->setNumberOfLines(0);
    UIViewTallyvane::addSubviewsForAutoLayout(parts.card, {parts.icon, parts.title, parts.description});
    // The trailing constraints start from the card so that their constant stays positive: in a
    // card 310 wide the labels end at 295. No constraint ties the description's bottom to the
    // card, so a long description does not stretch the card; the height comes from the row.
    NSLayoutConstraint::activateConstraints({
        parts.icon->topAnchor().constraintEqualToAnchor(parts.card->topAnchor(), kInset),
        parts.icon->leadingAnchor().constraintEqualToAnchor(parts.card->leadingAnchor(), kInset),
        parts.icon->widthAnchor().constraintEqualToConstant(kIconSide),
        parts.icon->heightAnchor().constraintEqualToConstant(kIconSide),
        parts.title->topAnchor().constraintEqualToAnchor(parts.icon->bottomAnchor(), 10),
        parts.title->leadingAnchor().constraintEqualToAnchor(parts.card->leadingAnchor(), kInset),
        parts.card->trailingAnchor().constraintEqualToAnchor(parts.title->trailingAnchor(), kInset),
        parts.description->topAnchor().constraintEqualToAnchor(parts.title->bottomAnchor(), 4),
        parts.description->leadingAnchor().constraintEqualToAnchor(parts.card->leadingAnchor(), kInset),
        parts.card->trailingAnchor().constraintEqualToAnchor(parts.description->trailingAnchor(), kInset),
    });
    return parts;
}

// A card the dialog can show: its icon named by a text and its function present.
bool isUsableCard(const Value& card) {
    // A missing key gives a null pointer, so each pointer is tested before its type. The card's
    // title and description are not part of this check, and their absence does not reject the
    // card.
    const Value* icon = card.find("iconName");
    const Value* callback = card.find("onButtonPressedCallback");
    return icon && icon->isString() && callback && callback->isScript();
}

// "control" must be a full card, while "collect" must be present as a dictionary but may be empty.
// For example, a "collect" of {} passes, a missing one fails, and an empty "control" fails because
// it has no "iconName".
bool isUsableData(const Value& data) {
    const Value* control = data.find("control");
    const Value* collect = data.find("collect");
    if (!control || !control->isDictionary() || !collect || !collect->isDictionary()) return false;
    return isUsableCard(*control) && (collect->asDictionary().empty() || isUsableCard(*collect));
}

// The card's texts and icon, and a tap on it that runs its function with no arguments.
void fillCard(const Value& card, const std::shared_ptr<UIShadowView>& target,
              const std::shared_ptr<UILabel>& title, const std::shared_ptr<UILabel>& description,
              const std::shared_ptr<UIImageView>& icon) {
    // The card must have passed isUsableCard: the results of find are dereferenced here and for
    // the icon without a null test.
    auto callback = ScriptValue::fromWrappedValue(*card.find("onButtonPressedCallback"));
    // The views come from weak outlets and may be null, so each is filled only if it is there.
    if (title) title->setText(ScriptDataReader::requiredString(card, "title"));
    if (description) description->setText(ScriptDataReader::requiredString(card, "description"));
    if (icon) icon->setImage(UIImage::imageNamed(card.find("iconName")->asString()));
    if (target) {
        // The action captures its own copy of the function's handle, so it does not depend on the
        // model dictionary still existing when the tap comes.
        UIViewTallyvane::addTouchUpInsideAction(target, [callback] { VAVIVE::callFunction(callback); });
    }
}
}  // namespace

CreateGroupPolicyPlanModalViewController::CreateGroupPolicyPlanModalViewController()
    : BaseModalViewController(kViewName) {}

CreateGroupPolicyPlanModalViewController::CreateGroupPolicyPlanModalViewController(std::string nibName)
    : BaseModalViewController(std::move(nibName)) {}

// Builds the whole view tree first and connects it afterwards, so the tree is complete whatever
// the owner is.
UINib::Objects CreateGroupPolicyPlanModalViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto layout = ModalNibLayout::make();
    auto header = std::make_shared<UIView>();
    auto title = std::make_shared<UILabel>(CGRect(0, 0, 220, 24));
    title->setAccessibilityIdentifier("plan:title");
    auto cancel = std::make_shared<UIButton>(CGRect(240, 0, 70, 24));
    cancel->setAccessibilityIdentifier("plan:cancel");
    UIViewTallyvane::addSubviewsForAutoLayout(header, {title, cancel});
    // The title holds the leading edge and Cancel the trailing one; the minimum of 8 between them
    // lets the gap take up the spare width and keeps a long title from running under the button.
    NSLayoutConstraint::activateConstraints({
        title->leadingAnchor().constraintEqualToAnchor(header->leadingAnchor()),
        title->centerYAnchor().constraintEqualToAnchor(header->centerYAnchor()),
        cancel->leadingAnchor().constraintGreaterThanOrEqualToAnchor(title->trailingAnchor(), 8),
        header->trailingAnchor().constraintEqualToAnchor(cancel->trailingAnchor()),
        cancel->centerYAnchor().constraintEqualToAnchor(header->centerYAnchor()),
    });
    PlanCard collect = makeCard("collect");
    PlanCard control = makeCard("control");
    layout.addRow(header, 24);
    layout.addRow(collect.card, kCardHeight);
    layout.addRow(control.card, kCardHeight);

    // The cast gives null for a null owner or one of another class; the views are then returned
    // with no outlets connected.
    if (auto page = std::dynamic_pointer_cast<CreateGroupPolicyPlanModalViewController>(owner)) {
        page->setMainContainer(layout.card);
        page->setMainContainerLeadingConstraint(layout.leading);
        page->setMainContainerTrailingConstraint(layout.trailing);
        // The outlets are weak and do not keep these views alive. After the return that depends on
        // the view tree under layout.root.
        page->titleLabel_ = title;
        page->cancelButton_ = cancel;
        page->collectRoundedShadowOutlineView_ = collect.card;
        page->collectPolicyIconImageView_ = collect.icon;
        page->collectPolicyDescriptionLabel_ = collect.description;
        page->collectPolicyTitleLabel_ = collect.title;
        page->controlPolicyTitleLabel_ = control.title;
        page->controlPolicyIconImageView_ = control.icon;
        page->controlPolicyDescriptionLabel_ = control.description;
        page->controlRoundedShadowOutlineView_ = control.card;
    }
    return {layout.root};
}

bool CreateGroupPolicyPlanModalViewController::setViewModel(const Value& model) {
    // The base class gets the model first, and whatever it handles ends here without "data" being
    // looked at.
    if (BaseModalViewController::setViewModel(model)) return true;
    const Value* data = model.find("data");
    // A model without a "data" dictionary is refused without a log line; only a dictionary with
    // unusable cards is logged.
    if (!data || !data->isDictionary()) return false;
    // Checked before a model is kept for a view not yet loaded, so a kept one always fills.
    if (!isUsableData(*data)) {
        DAVOLogManager::logHmmm(
            "CreateGroupPolicyPlanModalView: 'control' and 'collect' must be cards with an 'iconName' and an "
            "'onButtonPressedCallback' ('collect' may be empty); the model is ignored");
        return false;
    }
    return applyOrKeepData(*data);
}

void CreateGroupPolicyPlanModalViewController::postViewDidLoad() {
    BaseModalViewController::postViewDidLoad();
    if (auto card = mainContainer()) {
        // A corner radius alone does not clip sublayers, so masking is switched on to keep the
        // header and cards inside the rounded corners.
        card->layer()->setCornerRadius(7.5);
        card->layer()->setMasksToBounds(true);
    }
    AccountSettingsStyler::styleModalTitleAndCancelButton(titleLabel(), cancelButton());
    AccountSettingsStyler::styleCardView(collectRoundedShadowOutlineView());
    AccountSettingsStyler::styleCardView(controlRoundedShadowOutlineView());
    AccountSettingsStyler::styleModalHeader(collectPolicyTitleLabel(), collectPolicyDescriptionLabel());
    AccountSettingsStyler::styleModalHeader(controlPolicyTitleLabel(), controlPolicyDescriptionLabel());
    // Comes last so that a model which arrived before the view was loaded fills outlets that are
    // already styled.
    applyKeptData();
}

void CreateGroupPolicyPlanModalViewController::configure(const Value& data) {
    configurePlanCards(data);
}

void CreateGroupPolicyPlanModalViewController::configurePlanCards(const Value& data) {
    // This method is public and can be reached without setViewModel, so the data is checked again.
    // Past this line both lookups below are sure to find their key.
    if (!isUsableData(data)) return;
    const Value& control = *data.find("control");
    const Value& collect = *data.find("collect");
    // The collect card's four views follow every model, so a later non-empty one shows again.
    bool hidesCollect = collect.asDictionary().empty();
    // The list names UIView pointers explicitly because the four outlets have different view
    // classes and need one common element type.
    for (const std::shared_ptr<UIView>& view : std::initializer_list<std::shared_ptr<UIView>>{
             collectRoundedShadowOutlineView(), collectPolicyIconImageView(), collectPolicyDescriptionLabel(),
             collectPolicyTitleLabel()}) {
        if (view) view->setHidden(hidesCollect);
    }
    // An empty "collect" has no function or icon to read, so fillCard must not run for it; the
    // hidden views simply keep their earlier content.
    if (!hidesCollect) {
        fillCard(collect, collectRoundedShadowOutlineView(), collectPolicyTitleLabel(),
                 collectPolicyDescriptionLabel(), collectPolicyIconImageView());
    }
    // A missing title becomes empty text, which clears the title left by an earlier model.
    if (auto label = titleLabel())
        label->setText(ScriptDataReader::optionalString(data, "title").value_or(""));
    fillCard(control, controlRoundedShadowOutlineView(), controlPolicyTitleLabel(),
             controlPolicyDescriptionLabel(), controlPolicyIconImageView());
    // The Cancel action holds the controller weakly. A strong pointer would keep the controller
    // alive for as long as the button keeps the action; with a weak one, a tap after the
    // controller is gone does nothing.
    std::weak_ptr<CreateGroupPolicyPlanModalViewController> weak =
        sharedFromThis<CreateGroupPolicyPlanModalViewController>();
    if (auto button = cancelButton()) {
        UIViewTallyvane::addTouchUpInsideAction(button, [weak] {
            if (auto self = weak.lock()) self->onOutsideTouch();
        });
    }
}

// Lists only Cancel, not the two cards. If the outlet is not connected, the list still has one
// element, and that element is null.
std::vector<std::shared_ptr<UIView>> CreateGroupPolicyPlanModalViewController::choiceControls() const {
    return {cancelButton()};
}
