/*
 * Lays out the invitation page and connects it to the scripts. buildNib makes the view tree and
 * hands its outlets to the owning page; viewDidLoad then styles them and attaches the press and
 * the tap. setViewModel fills in the texts and keeps the link's address and the share function,
 * which the two touch handlers use later. Touches before the first model therefore meet a null
 * address and an unset callback.
 */
#include "app/account/settings/InvitePageViewController.h"

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/AccountSettingsStyler.h"
#include "app/uikit/ListPagesStyler.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UITapGestureRecognizer.h"

TALLYVANE_REGISTER_CLASS(InvitePageViewController);

namespace {
// Defined above the registration that uses it, since objects at namespace scope in one source file
// are initialised in the order of their definitions.
const std::string kViewName = "InvitePageView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, InvitePageViewController::buildNib);

constexpr double kWidth = 390;
constexpr double kHeight = 844;
constexpr double kMargin = 15;
constexpr double kPadding = 20;
constexpr double kButtonHeight = 50;

// The string under the key, or nothing when it is absent or of another type.
const Value* stringAt(const Value& model, std::string_view key) {
    const Value* value = model.find(key);
    return value && value->isString() ? value : nullptr;
}
}  // namespace

UINib::Objects InvitePageViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, kWidth, kHeight));
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    // The width left for the card's content: 390 - 2 * 15 - 2 * 20 = 320.
    double inner = kWidth - 2 * kMargin - 2 * kPadding;
    auto card = std::make_shared<UIView>(CGRect(kMargin, kMargin, kWidth - 2 * kMargin, 250));
    card->setBackgroundColor(UIColor::whiteColor());
    auto header = std::make_shared<UILabel>(CGRect(kPadding, kPadding, inner, 22));
    auto subheader = std::make_shared<UILabel>(CGRect(kPadding, 52, inner, 60));
    // Zero means no limit on lines, so a long subheader wraps.
    subheader->setNumberOfLines(0);
    auto link = std::make_shared<UILabel>(CGRect(kPadding, 122, inner, 20));
    link->setTextColor(UIColorTallyvane::brandGreen());
    // A label ignores touches unless told otherwise; the link's tap needs them.
    link->setUserInteractionEnabled(true);
    auto share = std::make_shared<TallyvaneSubmitButton>(CGRect(kPadding, 162, inner, kButtonHeight));
    share->setTitle("Share invite link", UIControlStateNormal);
    UIViewTallyvane::addSubviewsForAutoLayout(card, {header, subheader, link, share});
    UIViewTallyvane::addSubviewsForAutoLayout(root, {card});
    // The vertical chain runs from the card's top to its bottom with no fixed card height, so the
    // card grows with the subheader. At the subheader's minimum of 40 the card is 20 + 22 + 10 +
    // 40 + 10 + 20 + 20 + 50 + 20 = 212 high; each further point of text adds one.
    NSLayoutConstraint::activateConstraints({
        card->topAnchor().constraintEqualToAnchor(root->safeAreaLayoutGuide()->topAnchor(), kMargin),
        card->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), kMargin),
        root->trailingAnchor().constraintEqualToAnchor(card->trailingAnchor(), kMargin),
        header->topAnchor().constraintEqualToAnchor(card->topAnchor(), kPadding),
        subheader->topAnchor().constraintEqualToAnchor(header->bottomAnchor(), 10),
        link->topAnchor().constraintEqualToAnchor(subheader->bottomAnchor(), 10),
        share->topAnchor().constraintEqualToAnchor(link->bottomAnchor(), kPadding),
        header->heightAnchor().constraintEqualToConstant(22),
        subheader->heightAnchor().constraintGreaterThanOrEqualToConstant(40),
        link->heightAnchor().constraintEqualToConstant(20),
        share->heightAnchor().constraintEqualToConstant(kButtonHeight),
        card->bottomAnchor().constraintEqualToAnchor(share->bottomAnchor(), kPadding),
    });
    // The four content views share the same side insets; the explicit element type lets labels and
    // the button stand in one list.
    for (const std::shared_ptr<UIView>& view :
         std::initializer_list<std::shared_ptr<UIView>>{header, subheader, link, share}) {
        NSLayoutConstraint::activateConstraints({
            view->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), kPadding),
            card->trailingAnchor().constraintEqualToAnchor(view->trailingAnchor(), kPadding),
        });
    }
    // With another kind of owner, or none, the layout is still built and returned, but no outlets
    // are connected.
    if (auto page = std::dynamic_pointer_cast<InvitePageViewController>(owner)) {
        page->cardView_ = card;
        page->headerLabel_ = header;
        page->subheaderLabel_ = subheader;
        page->referralProgramLinkLabel_ = link;
        page->shareButton_ = share;
    }
    return {root};
}

// Runs once the nib has connected the outlets; the button and the link are each skipped when their
// outlet is gone.
void InvitePageViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    view()->setBackgroundColor(UIColorTallyvane::background());
    AccountSettingsStyler::styleInviteCard(cardView());
    ListPagesStyler::styleRowTitleLabel(headerLabel());
    AccountSettingsStyler::styleInviteSubheader(subheaderLabel());
    auto self = sharedFromThis<InvitePageViewController>();
    if (auto button = shareButton()) UIViewCustomOnPress::addCustomOnPress(button, self);
    if (auto link = referralProgramLinkLabel()) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(self, &InvitePageViewController::handleTap);
        link->addGestureRecognizer(tap);
    }
}

bool InvitePageViewController::setViewModel(const Value& model) {
    // The base goes first: a model it accepts is finished here, and the page's own keys are not
    // looked at.
    if (BaseViewController::setViewModel(model)) return true;
    const Value* header = stringAt(model, "headerText");
    const Value* subheader = stringAt(model, "subheaderText");
    const Value* href = stringAt(model, "referralProgramLinkHref");
    const Value* linkText = stringAt(model, "referralProgramLinkText");
    const Value* share = model.find("setOnTapShareInviteCallback");
    // Everything is checked before anything is assigned, so a refused model leaves the page as it
    // was. Four good texts without the share function, for example, change nothing. Empty texts
    // pass, as only the type is tested.
    if (!header || !subheader || !href || !linkText || !share || !share->isScript()) return false;
    if (auto label = headerLabel()) label->setText(header->asString());
    if (auto label = subheaderLabel()) label->setText(subheader->asString());
    if (auto label = referralProgramLinkLabel()) label->setText(linkText->asString());
    // The address and the function are replaced together with the texts, so a tap after an update
    // uses the values that belong to what is shown. If no URL comes of the text, a tap on the link
    // does nothing.
    referralProgramLinkUrl_ = NSURL::URLWithString(href->asString());
    onShareInviteCallback_ = ScriptValue::fromWrappedValue(*share);
    return true;
}

// Any name is logged and answered with false, whatever the arguments.
ScriptValue InvitePageViewController::invokeViewMethod(const std::string& methodName, const Value&) {
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

// The view is not looked at, because the share button is the only one this page registers for
// presses.
void InvitePageViewController::customViewPressed(const std::shared_ptr<UIView>&) {
    callShareInviteCallback();
}

void InvitePageViewController::handleTap(const std::shared_ptr<UIGestureRecognizer>&) {
    openReferralProgramLink();
}

void InvitePageViewController::openReferralProgramLink() {
    if (!referralProgramLinkUrl_) return;
    UIApplication::sharedApplication().openURL(referralProgramLinkUrl_, Value::Dictionary());
}

void InvitePageViewController::callShareInviteCallback() {
    VAVIVE::callFunction(onShareInviteCallback_);
}
