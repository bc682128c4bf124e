#include "app/account/signin/AuthenticationViewController.h"

#include "app/account/GoogleIdentityManager.h"
#include "app/account/signin/AuthenticationDetailsFormViewHolder.h"
#include "app/account/signin/AuthenticationGradientImageView.h"
#include "app/account/signin/AuthenticationInputFormViewHolder.h"
#include "app/account/signin/AuthenticationPickerFormViewHolder.h"
#include "app/account/signin/AuthenticationStyler.h"
#include "app/runtime/AppConfiguration.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSURL.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UILayoutGuide.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIViewAutoLayout.h"

TALLYVANE_REGISTER_CLASS(AuthenticationViewController);

namespace {
const std::string kViewName = "AuthenticationView";
TALLYVANE_REGISTER_NIB_NAMED(kViewName, AuthenticationViewController::buildNib);

using FormType = AuthenticationFormModel::FormType;

constexpr double kSmallScreenWidth = 350;
constexpr double kSmallScreenFormMargin = 33;
constexpr double kFadeDuration = 0.25;
constexpr double kFooterCrossDissolveDuration = 1.0;
constexpr double kOutgoingShare = 0.8;
const char* const kDefaultSlogan = "You weren't born to do expenses.";

// The nib's own layout.
constexpr double kWidth = 375;
constexpr double kHeight = 812;
constexpr double kFormMargin = 16;
constexpr double kAvatarSize = 40;
constexpr double kFooterLabelBottom = 16;
constexpr double kCustomerNameTop = 16;
constexpr double kPrivacyLabelTop = 24;
constexpr double kPrivacyLabelBottom = 30;

const Value* valueOfKind(const Value& dictionary, std::string_view key, bool (Value::*isKind)() const) {
    const Value* value = dictionary.isDictionary() ? dictionary.find(key) : nullptr;
    return value && (value->*isKind)() ? value : nullptr;
}

bool boolAt(const Value& dictionary, std::string_view key) {
    const Value* value = valueOfKind(dictionary, key, &Value::isBool);
    return value && value->asBool();
}

std::optional<std::string> stringAt(const Value& dictionary, std::string_view key) {
    const Value* value = valueOfKind(dictionary, key, &Value::isString);
    return value ? std::optional<std::string>(value->asString()) : std::nullopt;
}

void setCaption(const std::shared_ptr<UILabel>& label, std::optional<std::string> text) {
    if (!label) return;
    UIView::transition(
        label, kFadeDuration, UIViewAnimationOptionTransitionCrossDissolve,
        [label, text = std::move(text)] { label->setText(text.value_or("")); }, nullptr);
}

void fadeBackArrow(const std::shared_ptr<UIView>& arrow, bool visible) {
    if (!arrow) return;
    UIView::animate(
        kFadeDuration, 0, UIViewAnimationOptionCurveEaseIn,
        [arrow, visible] { arrow->setAlpha(visible ? 1 : 0); }, nullptr);
}

std::shared_ptr<UIView> constrained(std::shared_ptr<UIView> view, const std::shared_ptr<UIView>& parent) {
    UIViewTallyvane::addSubviewsForAutoLayout(parent, {view});
    return view;
}
}  // namespace

std::optional<AuthenticationViewController::Direction> AuthenticationViewController::directionFromRawValue(
    const std::string& raw) {
    if (raw == "FORWARD") return Direction::forward;
    if (raw == "BACKWARD") return Direction::backward;
    return std::nullopt;
}

UINib::Objects AuthenticationViewController::buildNib(const std::shared_ptr<NSObject>& owner) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, kWidth, kHeight));
    root->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
    auto background = std::static_pointer_cast<UIImageView>(
        constrained(std::make_shared<AuthenticationGradientImageView>(), root));
    background->setContentMode(UIViewContentMode::ScaleAspectFill);
    UIViewAutoLayout::pinEdgesToSuperviewEdges(background);

    // Navigation element: avatar, caption and back arrow in one tappable row.
    auto navigation = constrained(std::make_shared<UIView>(), root);
    auto arrow = constrained(std::make_shared<UIImageView>(), navigation);
    std::static_pointer_cast<UIImageView>(arrow)->setImage(UIImage::imageNamed("icon-back-arrow"));
    arrow->setAlpha(0);
    auto avatar =
        std::static_pointer_cast<UIImageView>(constrained(std::make_shared<UIImageView>(), navigation));
    auto caption = std::static_pointer_cast<UILabel>(constrained(std::make_shared<UILabel>(), navigation));

    auto form = constrained(std::make_shared<UIView>(), root);

    // Footer, from the bottom up: privacy sentence, meta line, name, separator, slogan.
    auto slogan = std::static_pointer_cast<UILabel>(constrained(std::make_shared<UILabel>(), root));
    slogan->setNumberOfLines(0);
    slogan->setText(kDefaultSlogan);
    auto separator = constrained(std::make_shared<UIView>(), root);
    auto name = std::static_pointer_cast<UILabel>(constrained(std::make_shared<UILabel>(), root));
    auto metaLine = std::static_pointer_cast<UILabel>(constrained(std::make_shared<UILabel>(), root));
    auto privacy = std::static_pointer_cast<UILabel>(constrained(std::make_shared<UILabel>(), root));
    privacy->setNumberOfLines(0);
    for (const auto& label : {slogan, name, metaLine, privacy})
        label->setTextAlignment(NSTextAlignment::Center);

    auto safe = root->safeAreaLayoutGuide();
    auto leading = form->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), kFormMargin);
    auto trailing = root->trailingAnchor().constraintEqualToAnchor(form->trailingAnchor(), kFormMargin);
    // The margins give way to a width bound set on the page (tablets).
    leading->setPriority(UILayoutPriorityDefaultHigh);
    trailing->setPriority(UILayoutPriorityDefaultHigh);
    auto footerBottom =
        separator->topAnchor().constraintEqualToAnchor(slogan->bottomAnchor(), kFooterLabelBottom);
    auto nameTop = name->topAnchor().constraintEqualToAnchor(separator->bottomAnchor(), kCustomerNameTop);
    auto privacyTop =
        privacy->topAnchor().constraintEqualToAnchor(metaLine->bottomAnchor(), kPrivacyLabelTop);
    auto privacyBottom =
        safe->bottomAnchor().constraintEqualToAnchor(privacy->bottomAnchor(), kPrivacyLabelBottom);
    NSLayoutConstraint::activateConstraints({
        navigation->topAnchor().constraintEqualToAnchor(safe->topAnchor(), 20),
        navigation->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        navigation->heightAnchor().constraintEqualToConstant(kAvatarSize),
        arrow->leadingAnchor().constraintEqualToAnchor(navigation->leadingAnchor()),
        arrow->centerYAnchor().constraintEqualToAnchor(navigation->centerYAnchor()),
        arrow->widthAnchor().constraintEqualToConstant(24),
        arrow->heightAnchor().constraintEqualToConstant(24),
        avatar->leadingAnchor().constraintEqualToAnchor(arrow->trailingAnchor(), 8),
        avatar->centerYAnchor().constraintEqualToAnchor(navigation->centerYAnchor()),
        avatar->widthAnchor().constraintEqualToConstant(kAvatarSize),
        avatar->heightAnchor().constraintEqualToConstant(kAvatarSize),
        caption->leadingAnchor().constraintEqualToAnchor(avatar->trailingAnchor(), 12),
        caption->centerYAnchor().constraintEqualToAnchor(navigation->centerYAnchor()),
        navigation->trailingAnchor().constraintEqualToAnchor(caption->trailingAnchor()),
        form->topAnchor().constraintEqualToAnchor(navigation->bottomAnchor(), 24),
        form->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()),
        leading,
        trailing,
        slogan->topAnchor().constraintEqualToAnchor(form->bottomAnchor(), 16),
        footerBottom,
        separator->heightAnchor().constraintEqualToConstant(1),
        nameTop,
        metaLine->topAnchor().constraintEqualToAnchor(name->bottomAnchor(), 4),
        privacyTop,
        privacyBottom,
    });
    for (const auto& view :
         std::initializer_list<std::shared_ptr<UIView>>{slogan, separator, name, metaLine, privacy}) {
        NSLayoutConstraint::activateConstraints({
            view->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 24),
            root->trailingAnchor().constraintEqualToAnchor(view->trailingAnchor(), 24),
        });
    }

    if (auto page = std::dynamic_pointer_cast<AuthenticationViewController>(owner)) {
        page->navigationElementContainerView_ = navigation;
        page->navigationElementImageView_ = avatar;
        page->navigationElementLabel_ = caption;
        page->navigationElementBackArrow_ = arrow;
        page->formContainerView_ = form;
        page->formViewLeading_ = leading;
        page->formViewTrailing_ = trailing;
        page->footerLabelBottom_ = footerBottom;
        page->customerNameTop_ = nameTop;
        page->privacyLabelTop_ = privacyTop;
        page->privacyLabelBottom_ = privacyBottom;
        page->tallyvaneSloganLabel_ = slogan;
        page->footerSeparator_ = separator;
        page->tallyvaneNameLabel_ = name;
        page->tallyvaneMetalineLabel_ = metaLine;
        page->privacyPolicyLabel_ = privacy;
        page->backgroundImageView_ = background;
    }
    return {root};
}

bool AuthenticationViewController::setViewModel(const Value& model) {
    if (BaseViewController::setViewModel(model)) return true;
    const Value* callback = model.isDictionary() ? model.find("setOnNavigationElementClicked") : nullptr;
    if (!callback || !callback->isScript()) return false;
    onNavigationElementClickedCallback_ = ScriptValue::fromWrappedValue(*callback);
    return true;
}

ScriptValue AuthenticationViewController::invokeViewMethod(const std::string& methodName,
                                                           const Value& arguments) {
    bool served = true;
    if (methodName == "transitionToForm") {
        served = transitionToForm(arguments);
    } else if (methodName == "setActiveFormIsLoading") {
        const Value* loading = valueOfKind(arguments, "activeFormIsLoading", &Value::isBool);
        served = loading != nullptr;
        if (loading) setActiveFormIsLoading(loading->asBool());
    } else if (methodName == "displayErrorMessage") {
        auto message = stringAt(arguments, "message");
        served = message.has_value();
        if (message) displayErrorMessage(*message);
    } else if (methodName == "clearErrorMessage") {
        clearErrorMessage();
    } else if (methodName == "setBackgroundImage") {
        setBackgroundImage(arguments);
    } else if (methodName != "clearPassword") {
        served = false;
    }
    if (served) return VAVIVE::jsTrue();
    DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
    return VAVIVE::jsFalse();
}

void AuthenticationViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    bool isSmallScreen = UIScreen::mainScreen().bounds().size.width < kSmallScreenWidth;
    setUpFormContainer(isSmallScreen);
    setUpNavigationElement();
    setUpFooter(isSmallScreen);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<AuthenticationViewController>(),
                   &AuthenticationViewController::handleBackgroundTap);
    view()->addGestureRecognizer(tap);
    GoogleIdentityManager::setPresentingViewController(sharedFromThis<AuthenticationViewController>());
}

void AuthenticationViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    setNeedsStatusBarAppearanceUpdate();
}

void AuthenticationViewController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    if (activeFormViewHolder_) activeFormViewHolder_->parentDidLayoutSubviews();
}

void AuthenticationViewController::setUpFooter(bool isSmallScreen) {
    auto slogan = tallyvaneSloganLabel();
    auto name = tallyvaneNameLabel();
    auto metaLine = tallyvaneMetalineLabel();
    auto privacy = privacyPolicyLabel();
    AuthenticationStyler::styleFooterSeparator(*footerSeparator());
    AuthenticationStyler::styleSloganLabel(*slogan, isSmallScreen);
    AuthenticationStyler::stylePrivacyPolicyLabel(*privacy, "By logging in, you agree to the",
                                                  "privacy policy.");
    AuthenticationStyler::styleNameLabels(*name, *metaLine, isSmallScreen);
    if (isSmallScreen) {
        footerLabelBottom()->setConstant(8);
        customerNameTop()->setConstant(8);
        privacyLabelTop()->setConstant(12);
        privacyLabelBottom()->setConstant(15);
        slogan->layoutIfNeeded();
        name->layoutIfNeeded();
        privacy->layoutIfNeeded();
    }
    UIViewTallyvane::addTouchUpInsideAction(privacy, [] {
        UIApplication::sharedApplication().openURL(
            NSURL::URLWithString(AppConfiguration::serviceBaseURL() + "/privacy"), Value::Dictionary());
    });
}

void AuthenticationViewController::dismissKeyboard() {
    UIApplication::sharedApplication().sendAction(
        [](UIResponder& responder) { return responder.resignFirstResponder(); });
}

void AuthenticationViewController::setUpFormContainer(bool isSmallScreen) {
    auto container = formContainerView();
    container->setBackgroundColor(UIColor::clearColor());
    if (DAVOUtils::isIpad()) {
        UIViewAutoLayout::setDimension(container, NSLayoutAttribute::Width,
                                       UIScreen::mainScreen().bounds().size.width / 2,
                                       NSLayoutRelation::LessThanOrEqual);
    }
    if (isSmallScreen) {
        formViewLeading()->setConstant(kSmallScreenFormMargin);
        formViewTrailing()->setConstant(kSmallScreenFormMargin);
    }
    container->layoutIfNeeded();
}

void AuthenticationViewController::setUpNavigationElement() {
    auto container = navigationElementContainerView();
    // A form the scripts sent from onCreate, before this step, has set the element's touches.
    if (!navigationElementTouchesSet_) container->setUserInteractionEnabled(false);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(sharedFromThis<AuthenticationViewController>(),
                   &AuthenticationViewController::handleNavigationElementTap);
    container->addGestureRecognizer(tap);
    auto image = navigationElementImageView();
    image->layer()->setCornerRadius(image->frame().size.width / 2);
    image->layer()->setMasksToBounds(true);
    AuthenticationStyler::applyBoldWhiteLabelStyle(*navigationElementLabel());
}

void AuthenticationViewController::setNavigationElementTouches(bool enabled) {
    navigationElementContainerView()->setUserInteractionEnabled(enabled);
    navigationElementTouchesSet_ = true;
}

void AuthenticationViewController::updateNavigationElement(const Value& element) {
    bool showBackButton = boolAt(element, "showBackButton");
    if (shouldShowAidwrightIcon(element)) {
        showAidwrightNavigationElement(showBackButton);
        return;
    }
    UIImageViewLoading::loadImage(navigationElementImageView(), stringAt(element, "avatarURL"),
                                  "avatar_default", true, false);
    setNavigationElementTouches(showBackButton);
    fadeBackArrow(navigationElementBackArrow(), showBackButton);
    setCaption(navigationElementLabel(), stringAt(element, "displayText"));
}

bool AuthenticationViewController::shouldShowAidwrightIcon(const Value& element) const {
    return boolAt(element, "showAidwrightIcon");
}

void AuthenticationViewController::showAidwrightNavigationElement(bool showBackButton) {
    UIImageViewLoading::setImage(navigationElementImageView(), UIImage::imageNamed("aidwright"), true);
    setNavigationElementTouches(showBackButton);
    fadeBackArrow(navigationElementBackArrow(), showBackButton);
    setCaption(navigationElementLabel(), "Aidwright");
}

bool AuthenticationViewController::transitionToForm(const Value& arguments) {
    bool showBackButton = false;
    if (const Value* element = valueOfKind(arguments, "navigationElement", &Value::isDictionary)) {
        updateNavigationElement(*element);
        showBackButton = boolAt(*element, "showBackButton");
    }
    const Value* form = valueOfKind(arguments, "form", &Value::isDictionary);
    auto model = form ? AuthenticationFormModel::make(*form) : nullptr;
    auto raw = stringAt(arguments, "direction");
    auto direction = raw ? directionFromRawValue(*raw) : std::nullopt;
    if (!model || !direction) return false;
    transition(model, *direction, showBackButton);
    return true;
}

void AuthenticationViewController::clearErrorMessage() {
    if (auto input = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(activeFormViewHolder_)) {
        input->setErrorMessage(std::nullopt);
    }
}

void AuthenticationViewController::displayErrorMessage(const std::string& message) {
    if (auto input = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(activeFormViewHolder_)) {
        input->setErrorMessage(message);
    }
}

void AuthenticationViewController::setActiveFormIsLoading(bool isLoading) {
    if (activeFormViewHolder_) activeFormViewHolder_->setIsLoading(isLoading);
}

void AuthenticationViewController::disableKeyboardAutoOpenOnActiveForm() {
    if (auto input = std::dynamic_pointer_cast<AuthenticationInputFormViewHolder>(activeFormViewHolder_)) {
        input->setShouldAutoOpenKeyboard(false);
    }
}

void AuthenticationViewController::transition(const std::shared_ptr<AuthenticationFormModel>& model,
                                              Direction direction, bool showBackButton) {
    settleRunningSlide();
    auto holder = formViewHolder(model->formType());
    holder->bind(model);
    if (!activeFormViewHolder_) {
        addToFormContainer(holder);
        holder->attach();
        activeFormViewHolder_ = holder;
        disableKeyboardAutoOpenOnActiveForm();
        return;
    }

    double width = view()->bounds().size.width;
    double outward = direction == Direction::forward ? -width : width;
    auto slide = std::make_shared<Slide>(Slide{activeFormViewHolder_, holder, showBackButton});
    runningSlide_ = slide;
    setNavigationElementTouches(false);
    slide->outgoing->setIsTransitioning(true);
    auto outgoingView = slide->outgoing->view();
    std::weak_ptr<AuthenticationViewController> weak = sharedFromThis<AuthenticationViewController>();
    UIView::animate(
        kOutgoingShare * formTransitionDuration_, 0, 0,
        [outgoingView, outward] {
            outgoingView->setTransform(CGAffineTransform::makeTranslation(outward, 0));
            outgoingView->setAlpha(0);
        },
        [weak, slide](bool) {
            if (auto page = weak.lock()) page->finishOutgoing(*slide);
        });

    auto incomingView = holder->view();
    addToFormContainer(holder);
    holder->setIsTransitioning(true);
    holder->attach();
    UIView::performWithoutAnimation([incomingView, outward] {
        incomingView->setTransform(CGAffineTransform::makeTranslation(-outward, 0));
        incomingView->setAlpha(0);
    });
    UIView::animate(
        formTransitionDuration_, 0, 0,
        [incomingView] {
            incomingView->setTransform(CGAffineTransform::identity());
            incomingView->setAlpha(1);
        },
        [weak, slide](bool) {
            if (auto page = weak.lock()) page->finishIncoming(*slide);
        });
}

void AuthenticationViewController::finishOutgoing(Slide& slide) {
    if (slide.outgoingDone) return;
    slide.outgoingDone = true;
    slide.outgoing->detach();
    if (auto view = slide.outgoing->view()) view->removeFromSuperview();
}

void AuthenticationViewController::finishIncoming(Slide& slide) {
    if (slide.incomingDone) return;
    slide.incomingDone = true;
    activeFormViewHolder_ = slide.incoming;
    setNavigationElementTouches(slide.showBackButton);
    slide.outgoing->setIsTransitioning(false);
    slide.incoming->setIsTransitioning(false);
    if (runningSlide_.get() == &slide) runningSlide_.reset();
}

void AuthenticationViewController::settleRunningSlide() {
    auto slide = std::move(runningSlide_);
    runningSlide_.reset();
    if (!slide || slide->incomingDone) return;
    // Interrupted animations still complete later, with false; by then their work is done.
    for (const auto& holder : {slide->outgoing, slide->incoming}) {
        if (auto view = holder->view()) view->layer()->removeAllAnimations();
    }
    finishOutgoing(*slide);
    slide->incomingDone = true;
    activeFormViewHolder_ = slide->incoming;
    slide->outgoing->setIsTransitioning(false);
    slide->incoming->setIsTransitioning(false);
}

std::shared_ptr<AuthenticationFormViewHolder> AuthenticationViewController::formViewHolder(FormType type) {
    auto& holders = formNameToFormViewHolders_[type];
    std::shared_ptr<AuthenticationFormViewHolder> found;
    for (const auto& holder : holders) {
        if (holder->isAttached() && holder != activeFormViewHolder_) found = holder;
    }
    if (found) return found;
    auto made = makeFormViewHolder(type);
    holders.push_back(made);
    return made;
}

std::shared_ptr<AuthenticationFormViewHolder> AuthenticationViewController::makeFormViewHolder(
    FormType type) {
    std::shared_ptr<AuthenticationFormViewHolder> holder;
    std::string nib;
    switch (type) {
        case FormType::input:
            holder = std::make_shared<AuthenticationInputFormViewHolder>();
            nib = "AuthenticationInputFormViewHolder";
            break;
        case FormType::details:
            holder = std::make_shared<AuthenticationDetailsFormViewHolder>();
            nib = "AuthenticationDetailsFormViewHolder";
            break;
        case FormType::picker:
            holder = std::make_shared<AuthenticationPickerFormViewHolder>();
            nib = "AuthenticationPickerFormViewHolder";
            break;
    }
    unplacedNibObjects_[holder.get()] = UINib::loadNibNamed(nib, holder);
    CGSize size = formContainerView()->frame().size;
    holder->view()->setFrame(CGRect(0, 0, size.width, size.height));
    holder->awakeFromNib();
    return holder;
}

void AuthenticationViewController::addToFormContainer(
    const std::shared_ptr<AuthenticationFormViewHolder>& holder) {
    // Pinned rather than given the container's frame: a form sent before the page's first
    // layout (from the scripts' onCreate) would otherwise keep the container's unlaid-out size.
    auto view = holder->view();
    UIViewTallyvane::addSubviewsForAutoLayout(formContainerView(), {view});
    UIViewAutoLayout::pinEdgesToSuperviewEdges(view);
    unplacedNibObjects_.erase(holder.get());
}

void AuthenticationViewController::onNavigationElementTap() {
    if (onNavigationElementClickedCallback_) VAVIVE::callFunction(*onNavigationElementClickedCallback_);
}

void AuthenticationViewController::setBackgroundImage(const Value& arguments) {
    view()->setBackgroundColor(UIColorTallyvane::brandDarkGreen());
    auto slogan = stringAt(arguments, "slogan");
    auto name = stringAt(arguments, "name");
    auto metaLine = stringAt(arguments, "metaLine");
    auto sloganLabel = tallyvaneSloganLabel();
    auto nameLabel = tallyvaneNameLabel();
    auto metaLineLabel = tallyvaneMetalineLabel();
    if (!slogan || !name || !metaLine) {
        nameLabel->setHidden(true);
        metaLineLabel->setHidden(true);
        sloganLabel->setText(kDefaultSlogan);
        return;
    }
    nameLabel->setHidden(false);
    metaLineLabel->setHidden(false);
    backgroundImageView()->setImage(nullptr);
    UIView::transition(
        view(), kFooterCrossDissolveDuration, UIViewAnimationOptionTransitionCrossDissolve,
        [=] {
            sloganLabel->setText(*slogan);
            nameLabel->setText(*name);
            metaLineLabel->setText(*metaLine);
        },
        nullptr);
}

void AuthenticationViewController::handleNavigationElementTap(const std::shared_ptr<UIGestureRecognizer>&) {
    onNavigationElementTap();
}

void AuthenticationViewController::handleBackgroundTap(const std::shared_ptr<UIGestureRecognizer>&) {
    dismissKeyboard();
}
