/*
 * Lays out a footer card with an action button above a Use / Discard panel, and shows, hides or
 * relabels them for each row. The choice panel's content comes from a second nib and may load
 * before or after the cell wakes, so both awakeFromNib and xibViewDidLoad lead to setUpButtons,
 * which does its work once. That step ties each button to a callback member of the cell, and
 * configure later only replaces the members' values. The card's height constraint is shared state:
 * configure sets it and sizeThatFits reads it.
 */
#include "app/capture/distance/GPSControllerFooterViewCell.h"

#include "app/capture/distance/GPSControllerFooterListItem.h"
#include "app/expense/ExpensePagesStyler.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIShadowView.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"

TALLYVANE_REGISTER_CLASS(GPSControllerFooterViewCell);
TALLYVANE_REGISTER_NIB(GPSControllerFooterViewCell);

namespace {
constexpr const char* kChoicePanelNib = "GPSControllerFooterChoicePanel";
// The tags are the only link between the buttons made in buildChoicePanelNib and their lookup in
// setUpButtons, so both must use the same pair.
constexpr long kDiscardTag = 1;
constexpr long kUseTag = 2;
// Without the action button the card is just the choice section, so the two heights are one value.
constexpr double kChoiceHeight = GPSControllerFooterViewCell::kHeightWithoutActionButton;

TALLYVANE_REGISTER_NIB_NAMED(kChoicePanelNib, GPSControllerFooterViewCell::buildChoicePanelNib);

// Tells the cell, if it still exists, that its panel has loaded.
class PanelForwarder : public XibViewDelegate {
public:
    // The cell is held weakly because the panel sits inside it: a strong pointer here would let
    // the panel's delegate keep its own cell alive.
    explicit PanelForwarder(std::weak_ptr<GPSControllerFooterViewCell> cell) : cell_(std::move(cell)) {}

    void xibViewDidLoad(XibView& view, const std::string& nibName) override {
        if (auto cell = cell_.lock()) cell->xibViewDidLoad(view, nibName);
    }

private:
    std::weak_ptr<GPSControllerFooterViewCell> cell_;
};

// Null when the tagged view is not a button, so callers test the result.
std::shared_ptr<UIButton> buttonTagged(XibView& panel, long tag) {
    return std::dynamic_pointer_cast<UIButton>(panel.viewWithTag(tag));
}
}  // namespace

UINib::Objects GPSControllerFooterViewCell::buildNib(const std::shared_ptr<NSObject>&) {
    auto [cell, card] =
        makeCardCell<GPSControllerFooterViewCell>(kHeightWithActionButton + 15, {0, 10, 15, 10});
    double width = card->bounds().width();
    auto actionPanel = std::make_shared<UIView>(CGRect(0, 0, width, kHeightWithActionButton - kChoiceHeight));
    auto button = std::make_shared<TallyvaneSubmitButton>(CGRect(15, 14, width - 30, 36));
    auto line = std::make_shared<UIView>(CGRect(0, kHeightWithActionButton - kChoiceHeight, width, 1));
    auto choices =
        std::make_shared<XibView>(CGRect(0, kHeightWithActionButton - kChoiceHeight, width, kChoiceHeight));
    choices->setNibName(std::string(kChoicePanelNib));
    UIViewTallyvane::addSubviewsForAutoLayout(card, {actionPanel, line, choices});
    UIViewTallyvane::addSubviewsForAutoLayout(actionPanel, {button});
    // Kept in the outlets, as configure changes its constant to open or close the action area.
    auto height = card->heightAnchor().constraintEqualToConstant(kHeightWithActionButton);
    auto lineHeight = line->heightAnchor().constraintEqualToConstant(1);
    // The vertical chain fixes everything but the action panel: the line takes 1 and the choices
    // kChoiceHeight - 1, together kChoiceHeight, and the action panel gets what is left of the
    // card. At kHeightWithActionButton that is the difference of the two heights; at
    // kHeightWithoutActionButton it is 0, so changing the card's height alone collapses the panel.
    NSLayoutConstraint::activateConstraints({
        height,
        actionPanel->topAnchor().constraintEqualToAnchor(card->topAnchor()),
        actionPanel->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        card->trailingAnchor().constraintEqualToAnchor(actionPanel->trailingAnchor()),
        button->leadingAnchor().constraintEqualToAnchor(actionPanel->leadingAnchor(), 15),
        actionPanel->trailingAnchor().constraintEqualToAnchor(button->trailingAnchor(), 15),
        button->centerYAnchor().constraintEqualToAnchor(actionPanel->centerYAnchor()),
        button->heightAnchor().constraintEqualToConstant(36),
        line->topAnchor().constraintEqualToAnchor(actionPanel->bottomAnchor()),
        line->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        card->trailingAnchor().constraintEqualToAnchor(line->trailingAnchor()),
        lineHeight,
        choices->topAnchor().constraintEqualToAnchor(line->bottomAnchor()),
        choices->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
        card->trailingAnchor().constraintEqualToAnchor(choices->trailingAnchor()),
        card->bottomAnchor().constraintEqualToAnchor(choices->bottomAnchor()),
        choices->heightAnchor().constraintEqualToConstant(kChoiceHeight - 1),
    });
    cell->outlets_ = {.twoChoicePanel = choices,
                      .actionButtonPanel = actionPanel,
                      .actionButton = button,
                      .mainViewHeightConstraint = height,
                      .buttonSeparatorLineView = line,
                      .buttonSeparatorLineViewConstraint = lineHeight};
    return {cell};
}

UINib::Objects GPSControllerFooterViewCell::buildChoicePanelNib(const std::shared_ptr<NSObject>&) {
    // The width of 370 is only a starting size, split as 185 + 185; the equal-width constraint
    // keeps the halves even at the panel's real width.
    auto content = std::make_shared<UIView>(CGRect(0, 0, 370, kChoiceHeight));
    auto discard = std::make_shared<UIButton>(CGRect(0, 0, 185, kChoiceHeight));
    auto use = std::make_shared<UIButton>(CGRect(185, 0, 185, kChoiceHeight));
    discard->setTag(kDiscardTag);
    use->setTag(kUseTag);
    UIViewTallyvane::addSubviewsForAutoLayout(content, {discard, use});
    NSLayoutConstraint::activateConstraints({
        discard->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor()),
        discard->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(discard->bottomAnchor()),
        use->leadingAnchor().constraintEqualToAnchor(discard->trailingAnchor()),
        use->widthAnchor().constraintEqualToAnchor(discard->widthAnchor()),
        use->topAnchor().constraintEqualToAnchor(content->topAnchor()),
        content->bottomAnchor().constraintEqualToAnchor(use->bottomAnchor()),
        content->trailingAnchor().constraintEqualToAnchor(use->trailingAnchor()),
    });
    return {content};
}

// The delegate is set before the content is tested, so a panel that loads later still reports.
// Without a panel no button is set up, the action button included.
void GPSControllerFooterViewCell::awakeFromNib() {
    ListBaseViewCell::awakeFromNib();
    auto panel = twoChoicePanel();
    if (!panel) return;
    panel->setDelegate(std::make_shared<PanelForwarder>(sharedFromThis<GPSControllerFooterViewCell>()));
    // A panel that woke first has its content already and will not report again.
    if (panel->contentView()) setUpButtons();
}

void GPSControllerFooterViewCell::xibViewDidLoad(XibView& view, const std::string&) {
    // Compared by address, so a report about another view is ignored.
    if (&view == twoChoicePanel().get()) setUpButtons();
}

// Needs the panel's content, since Use and Discard are found inside it. The flag keeps a second
// call from adding each button's action again.
void GPSControllerFooterViewCell::setUpButtons() {
    auto panel = twoChoicePanel();
    if (areButtonsSetUp_ || !panel) return;
    areButtonsSetUp_ = true;
    discardButton_ = buttonTagged(*panel, kDiscardTag);
    useButton_ = buttonTagged(*panel, kUseTag);
    auto use = useButton();
    auto discard = discardButton();
    auto action = actionButton();

    std::weak_ptr<GPSControllerFooterViewCell> weak = sharedFromThis<GPSControllerFooterViewCell>();
    // Takes a pointer to the member, not its present value, so the function is read at the moment
    // of the tap. When a row changes from Start to Stop, configure swaps the member and the same
    // action calls the new function. The weak pointer keeps the buttons' actions from owning the
    // cell that contains them.
    auto calling = [weak](ScriptValue GPSControllerFooterViewCell::*callback) {
        return [weak, callback] {
            if (auto cell = weak.lock()) VAVIVE::callFunction((*cell).*callback);
        };
    };
    UIViewTallyvane::addTouchUpInsideAction(use,
                                            calling(&GPSControllerFooterViewCell::onUseButtonTapCallback_));
    UIViewTallyvane::addTouchUpInsideAction(
        discard, calling(&GPSControllerFooterViewCell::onDiscardButtonTapCallback_));
    UIViewTallyvane::addTouchUpInsideAction(
        action, calling(&GPSControllerFooterViewCell::onActionButtonTapCallback_));

    if (use) use->setTitle("Use", UIControlStateNormal);
    if (discard) discard->setTitle("Discard", UIControlStateNormal);
    ExpensePagesStyler::styleLastCard(sharedFromThis<GPSControllerFooterViewCell>());
    auto line = buttonSeparatorLineView();
    ExpensePagesStyler::styleSeparator(line);
    if (line) line->setHidden(true);
    ExpensePagesStyler::styleFooterTextButton(use);
    ExpensePagesStyler::styleFooterTextButton(discard);
    if (action) action->applySubmitStyle();
    panel->setBackgroundColor(UIColor::clearColor());
    if (auto actionPanel = actionButtonPanel()) actionPanel->setBackgroundColor(UIColor::clearColor());
}

// Sets each part again for the given row, because a reused cell still has the last row's titles,
// visibility and height.
void GPSControllerFooterViewCell::configure(const GPSControllerFooterListItem& item) {
    onUseButtonTapCallback_ = ScriptValue::fromWrappedValue(item.onUseTapCallback());
    onDiscardButtonTapCallback_ = ScriptValue::fromWrappedValue(item.onDiscardTapCallback());
    // Hiding the choices leaves their space in the card; only the absence of an action button
    // changes the height.
    if (auto panel = twoChoicePanel()) panel->setHidden(!item.shouldShowSubmittingButtons());

    auto actionPanel = actionButtonPanel();
    auto height = mainViewHeightConstraint();
    auto line = buttonSeparatorLineView();
    // Starts from the layout with an action button, undoing a collapse left by an earlier row; the
    // last branch below collapses it again if needed.
    if (actionPanel) actionPanel->setHidden(false);
    if (height) height->setConstant(kHeightWithActionButton);
    if (line) line->setHidden(true);

    // Changes the callback, the title and the enabled state together, so a tap cannot run the
    // function of another title. Start and Cancel pass true to undo a Stop that was shown
    // disabled.
    auto showAction = [this](const char* title, const Value& callback, bool enabled) {
        onActionButtonTapCallback_ = ScriptValue::fromWrappedValue(callback);
        if (auto button = actionButton()) {
            button->setTitle(title, UIControlStateNormal);
            button->setEnabled(enabled);
        }
    };
    // The first true flag wins: with both Start and Stop true, the button reads Start and calls
    // its function.
    if (item.shouldShowStartButton()) {
        showAction("Start", item.onStartTapCallback(), true);
    } else if (item.shouldShowStopButton()) {
        showAction("Stop", item.onStopTapCallback(), item.isStopButtonEnabled());
    } else if (item.shouldShowCancelButton()) {
        showAction("Cancel", item.onCancelTapCallback(), true);
    } else {
        // The former action callback stays stored, but a hidden panel receives no touches. The
        // line is shown only in this state, where it lies at the card's top edge.
        if (actionPanel) actionPanel->setHidden(true);
        if (height) height->setConstant(kHeightWithoutActionButton);
        if (line) line->setHidden(false);
    }
    // Applied again after the height has been settled for this row.
    ExpensePagesStyler::styleLastCard(sharedFromThis<GPSControllerFooterViewCell>());
}

// Follows the height last set by configure, so the cell must be configured before it is measured:
// a row with none of the three buttons is measured at kHeightWithoutActionButton. An unconfigured
// cell, or one without the constraint, gives the taller size.
CGSize GPSControllerFooterViewCell::sizeThatFits(CGSize size) const {
    auto height = mainViewHeightConstraint();
    return cardRowSize(size, height ? height->constant() : kHeightWithActionButton);
}
