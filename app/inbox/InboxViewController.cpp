#include "app/inbox/InboxViewController.h"

#include <optional>

#include "app/capture/CaptureFloatingButtons.h"
#include "app/elements/UIImageTools.h"
#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/InboxViewState.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/AvatarCropViewControllerFactory.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/NSURLRequest.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"
#include "platform/webkit/WKWebView.h"

TALLYVANE_REGISTER_CLASS(InboxViewController);

namespace {
constexpr double kPodcastTimeout = 60;
constexpr double kToggleAnimationDuration = 0.2;
constexpr double kForcedOpeningDelay = 0.2;
constexpr const char* kScanTaskID = "Capturely";
constexpr const char* kShowHiddenTasksTitle = "Show Hidden Tasks";
constexpr const char* kOfflineImageName = "inbox_offline_state_icon";
constexpr const char* kUnvalidatedImageName = "inbox_invite";
constexpr const char* kUnvalidatedTitle = "Check Your Email";
constexpr const char* kUnvalidatedMessage =
    "Please log out and sign in again to validate your account before joining your team.";

const Value* valueOfKind(const Value& dictionary, std::string_view key, bool (Value::*isKind)() const) {
    const Value* value = dictionary.find(key);
    return value && (value->*isKind)() ? value : nullptr;
}

// Any address plays in the media panel except a script or a local file: the address comes from
// server data, and neither may run or open inside the app.
std::shared_ptr<NSURL> podcastURL(const Value& arguments) {
    auto text = ScriptDataReader::optionalString(arguments, "podcast_url");
    if (!text) return nullptr;
    auto url = NSURL::URLWithString(*text);
    if (!url) return nullptr;
    std::string scheme;
    for (char c : url->scheme()) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "javascript" || scheme == "file" ? nullptr : url;
}

std::shared_ptr<UIView> constrained(std::shared_ptr<UIView> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// The task-type registry: the first row that handles a task picks its screen.
std::vector<TaskViewDescriptor> makeTaskViewDescriptors() {
    static const std::pair<const char*, const char*> rows[] = {
        {"Welcome", "WelcomeInboxTaskViewController"},
        {"ManagerWelcome", "ManagerWelcomeInboxTaskViewController"},
        {"EnablePushNotifications", "EnablePushNotificationsInboxTaskViewController"},
        {"Capturely", "CapturelyInboxTaskViewController"},
        {"AddReceiptsAddress", "AddReceiptsAddressTaskViewController"},
        {"ResubscribeToNewsletter", "ResubscribeToNewsletterTaskViewController"},
        {"WhoElseSendsReceipts", "WhoElseSendsReceiptsTaskViewController"},
        {"SetPassword", "SetPasswordInboxTaskViewController"},
        {"WhoToSendReceiptsTo", "WhoToSendReceiptsToInboxTaskViewController"},
        {"WhoToReceiveReceiptsFrom", "WhoToReceiveReceiptsFromInboxTaskViewController"},
        {"StarredReports", "StarredReportsInboxTaskViewController"},
        {"SetActivePolicy", "SetActivePolicyInboxTaskViewController"},
        {"JoinExistingPolicies", "JoinExistingPoliciesInboxTaskViewController"},
        {"AcceptPolicyJoinRequest", "AcceptPolicyJoinRequestInboxTaskViewController"},
        {"AddressPossibleFraud", "AddressPossibleFraudInboxTaskViewController"},
        {"EnableLocationServices", "EnableLocationServicesInboxTaskViewController"},
        {"CollectPersonalDetails", "CollectPersonalDetailsInboxTaskViewController"},
        {"CopySubmitPolicySettings", "CopySubmitPolicySettingsTaskViewController"},
        {"AddDepositAccount", "AddDepositAccountTaskViewController"},
        {"AddWithdrawalAccount", "AddWithdrawalAccountTaskViewController"},
        {"ApplyForTallyvaneCard", "ApplyForTallyvaneCardTaskViewController"},
        {"AddTallyvaneCardDetails", "AddTallyvaneCardDetailsInboxTaskViewController"},
        {"TallyvaneCardReconciliationSetup", "CardReconciliationInboxTaskViewController"},
        {"ValidateWithdrawalAccount", "ValidateWithdrawalAccountInboxTaskViewController"},
        {"EnablePersonalOffsets", "EnablePersonalOffsetsInboxTaskViewController"},
        {"AidwrightTravelIntro", "AidwrightTravelIntroTaskViewController"},
        {"ValidateLogin", "ValidateLoginTaskViewController"},
        {"ForwardToTallyvaneCash", "ForwardToTallyvaneCashTaskViewController"},
        {"EnableCorporateOffsets", "EnableCorporateOffsetsTaskViewController"},
        {"PromoteInvoices", "PromoteInvoicesTaskViewController"},
        {"EnableCashBack", "EnableCashBackTaskViewController"},
        {"AddToWallet", "AddToWalletTaskViewController"},
        {"WelcomeFree", "WelcomeFreeTaskViewController"},
        {"ActivateTallyvaneCard", "ActivateTallyvaneCardViewController"},
        {"ValidateTallyvaneCardTokenRequest", "ValidateTallyvaneCardTokenRequestTaskViewController"},
        {"ValidateTallyvaneCardUSPMTokenRequest", "ValidateTallyvaneCardTokenRequestTaskViewController"},
        {"AcceptUSCardProgramTerms", "AcceptUSCardProgramTermsViewController"},
        {"ConnectAccountingPackage", "ConnectAccountingPackageInboxTaskViewController"},
        {"CompanySize", "CompanySizeInboxTaskViewController"},
        {"PersonalHarvesting", "HarvestingTaskViewController"},
        {"SetScheduledSubmit", "HarvestingTaskViewController"},
        {"OneTextInput", "TextFieldInboxTaskViewController"},
        {"OneTextArea", "TextViewInboxTaskViewController"},
        {"SingleChoice", "SingleButtonInboxTaskViewController"},
        {"MultipleChoice", "VerticalMultipleChoiceInboxTaskViewController"},
    };
    std::vector<TaskViewDescriptor> descriptors;
    descriptors.reserve(std::size(rows));
    for (const auto& [type, klass] : rows) descriptors.emplace_back(type, klass);
    return descriptors;
}
}  // namespace

template <class Action>
auto InboxViewController::whileAlive(Action action) {
    return [this, alive = std::weak_ptr<char>(liveness_), action](auto&&... arguments) {
        if (alive.expired()) return;
        auto keep = sharedFromThis<InboxViewController>();
        action(*keep, arguments...);
    };
}

InboxViewController::InboxViewController()
    : listPadding_(10),
      collapsedTaskVerticalMargin_(5),
      expandedTaskVerticalMargin_(15),
      topMarginFix_(5),
      taskViewDescriptors_(makeTaskViewDescriptors()),
      inboxScrollView_(std::make_shared<UIScrollView>()),
      emptyStateView_(std::make_shared<UIView>()),
      emptyStateShowHiddenTasksButton_(std::make_shared<UIButton>()),
      showHiddenTasksView_(std::make_shared<UIView>()),
      activityIndicator_(std::make_shared<UIActivityIndicatorView>()),
      refreshControl_(std::make_shared<UIRefreshControl>()),
      contentView_(std::make_shared<UIView>()),
      tasks_(Value::Array()),
      stateImageView_(std::make_shared<UIImageView>()),
      stateTitleLabel_(std::make_shared<UILabel>()),
      stateMessageLabel_(std::make_shared<UILabel>()),
      podcastWebView_(
          std::make_shared<WKWebView>(CGRect(0, 0, 0, 0), std::make_shared<WKWebViewConfiguration>())),
      inboxContainerView_(std::make_shared<UIView>()),
      shouldForceExpandFirstTask_(false),
      serverMessagesContainerView_(std::make_shared<UIView>()),
      serverMessagesLabel_(std::make_shared<UILabel>()),
      wasServerMessagesBannerDismissed_(false),
      shouldRefreshEmptyState_(true),
      liveness_(std::make_shared<char>()) {
    inboxScrollView_->setAlwaysBounceVertical(true);
    inboxScrollView_->setBackgroundColor(UIColorTallyvane::background());
    // Shares the liveness token's lifetime: the scroll view holds its delegate weakly.
    inboxScrollView_->setDelegate(std::shared_ptr<UIScrollViewDelegate>(liveness_, this));

    addContentTapRecognizer();

    auto& center = NSNotificationCenter::defaultCenter();
    auto adjust = whileAlive([](InboxViewController& page, const NSNotification& notification) {
        page.adjustForKeyboard(notification);
    });
    center.addObserver(liveness_, UIKeyboardWillHideNotification, adjust);
    center.addObserver(liveness_, UIKeyboardWillChangeFrameNotification, adjust);
    if (UIDevice::currentDevice().userInterfaceIdiom() == UIUserInterfaceIdiom::Pad) {
        center.addObserver(
            liveness_, UIDeviceOrientationDidChangeNotification,
            whileAlive([](InboxViewController& page, const NSNotification&) { page.rotated(); }));
    }

    refreshControl_->addTarget(liveness_,
                               whileAlive([](InboxViewController& page) { page.pulledToRefresh(); }),
                               UIControlEventValueChanged);
    inboxScrollView_->setRefreshControl(refreshControl_);

    setUpActivityIndicator();

    emptyStateView_->setHidden(true);
    showHiddenTasksView_->setHidden(true);
    emptyStateShowHiddenTasksButton_->setHidden(true);
}

InboxViewController::~InboxViewController() {
    // Nothing reaches the page while its bases are torn down.
    liveness_.reset();
}

// Models and operations

bool InboxViewController::setViewModel(const Value& model) {
    if (BaseViewController::setViewModel(model)) return true;

    if (const Value* tasks = valueOfKind(model, "updateTasks", &Value::isDictionary)) {
        updateTasks(*tasks);
        return true;
    }
    if (const Value* data = valueOfKind(model, "updateTaskData", &Value::isDictionary)) {
        updateTaskData(*data);
        return true;
    }
    struct CallbackKey {
        const char* key;
        ScriptValue InboxViewController::*field;
    };
    static const CallbackKey callbackKeys[] = {
        {"setOnTaskSubmit", &InboxViewController::onTaskSubmit_},
        {"setOnTaskDismiss", &InboxViewController::onTaskDismiss_},
        {"setOnTaskAddContactButtonTapped", &InboxViewController::onTaskAddContactButtonTapped_},
        {"setOnPullToRefresh", &InboxViewController::onPullToRefresh_},
        {"setOnShowHiddenTasks", &InboxViewController::onShowHiddenTasksButtonTapped_},
    };
    for (const auto& entry : callbackKeys) {
        if (const Value* function = valueOfKind(model, entry.key, &Value::isScript)) {
            this->*entry.field = ScriptValue::fromWrappedValue(*function);
            return true;
        }
    }
    if (const Value* banner = valueOfKind(model, "serverMessagesBanner", &Value::isDictionary)) {
        updateServerMessagesBanner(*banner);
        return true;
    }
    return false;
}

ScriptValue InboxViewController::invokeViewMethod(const std::string& methodName, const Value& arguments) {
    if (methodName == "getTaskValue") return getTaskValue(arguments);
    if (methodName == "setTaskValue") return setTaskValue(arguments);
    if (methodName == "cancelPTR") {
        refreshControl_->endRefreshing();
    } else if (methodName == "showEmptyState") {
        showEmptyState(arguments);
    } else if (methodName == "showOfflineState") {
        showOfflineState(arguments);
    } else if (methodName == "showUnvalidatedState") {
        showUnvalidatedState();
    } else if (methodName == "startTaskLoadingSpinner") {
        startTaskLoadingSpinner(arguments);
    } else if (methodName == "stopTaskLoadingSpinner") {
        stopTaskLoadingSpinner(arguments);
    } else if (methodName == "toggleTaskInteraction") {
        toggleTaskInteraction(arguments);
    } else if (methodName == "openCropView") {
        // Without a file name there is nothing to crop.
        if (auto filename = ScriptDataReader::optionalString(arguments, "filename")) openCropView(*filename);
    } else if (methodName == "openInboxTaskByID") {
        openInboxTask(ScriptDataReader::optionalString(arguments, "inboxTaskID").value_or(""));
    } else {
        DAVOLogManager::logInfo("Unable to invoke method named: " + methodName);
        return VAVIVE::jsFalse();
    }
    return VAVIVE::jsTrue();
}

void InboxViewController::updateTasks(const Value& model) {
    const Value* tasks = valueOfKind(model, "tasks", &Value::isArray);
    if (!tasks) {
        DAVOLogManager::logInfo("Unable to find `tasks` in the model");
        return;
    }
    tasks_ = *tasks;
    if (auto force = ScriptDataReader::optionalBool(model, "shouldForceExpandFirstTask"))
        shouldForceExpandFirstTask_ = *force;
    pruneTaskViewStates(tasks_);
    buildTaskViews();
    setActivityIndicatorAnimating(false);
    if (auto show = ScriptDataReader::optionalBool(model, "shouldShowHiddenTasksButton"))
        showHiddenTasksView_->setHidden(!*show);
    emptyStateView_->setHidden(true);
}

void InboxViewController::updateTaskData(const Value& model) {
    auto taskID = ScriptDataReader::optionalString(model, "taskID");
    const Value* data = model.find("data");
    if (!taskID || !data) return;
    auto screen = taskViewController(taskID);
    if (!screen) return;
    if (auto task = screen->task(); task && task->isDictionary()) {
        task->asDictionary().set("data", *data);
        screen->setTask(std::move(task));
    }
    screen->setUpTaskView();
}

std::shared_ptr<InboxTaskViewController> InboxViewController::taskViewController(
    const std::optional<std::string>& taskID) {
    for (const auto& screen : inboxTaskViewControllers_) {
        if (screen->taskID() == taskID) return screen;
    }
    return nullptr;
}

void InboxViewController::startTaskLoadingSpinner(const Value& arguments) {
    if (auto screen = taskViewController(ScriptDataReader::optionalString(arguments, "taskID"))) {
        screen->genericInboxTask()->showLoadingSpinner();
    }
}

void InboxViewController::stopTaskLoadingSpinner(const Value& arguments) {
    if (auto screen = taskViewController(ScriptDataReader::optionalString(arguments, "taskID"))) {
        screen->genericInboxTask()->hideLoadingSpinner();
    }
}

void InboxViewController::toggleTaskInteraction(const Value& arguments) {
    auto enable = ScriptDataReader::optionalBool(arguments, "shouldEnableTask");
    auto screen = taskViewController(ScriptDataReader::optionalString(arguments, "taskID"));
    if (screen && enable) screen->genericInboxTask()->setTaskEnabled(*enable);
}

void InboxViewController::openInboxTask(const std::string& taskID) {
    auto screen = taskViewController(std::optional<std::string>(taskID));
    if (!screen) return;
    // Collapsed at once, so the animated toggle below always ends expanded and scrolled to.
    auto card = screen->genericInboxTask();
    if (card->isExpanded()) card->toggleExpanded();
    toggleTaskExpansion(screen);
}

void InboxViewController::openCropView(const std::string& filename) {
    auto image = UIImage::imageNamed(filename);
    if (!image) {
        DAVOLogManager::logInfo("`openCropView` unable to load the image named: " + filename);
        return;
    }
    auto delegate = std::dynamic_pointer_cast<ImageCropViewControllerDelegate>(
        taskViewController(std::optional<std::string>("CollectPersonalDetails")));
    presentViewController(AvatarCropViewControllerFactory::make(image, delegate), true, nullptr);
}

void InboxViewController::invokeOnTaskSubmitWithValue(std::uint64_t taskIndex, const Value& value) {
    Value::Dictionary wrapped;
    wrapped.set("value", value);
    std::string json;
    try {
        json = Value(std::move(wrapped)).toJSON();
    } catch (const JSONWriteError& error) {
        DAVOLogManager::logInfo(
            std::string("`invokeOnTaskSubmitWithValue` unable to convert the value to json: ") +
            error.what());
        return;
    }
    VAVIVE::callFunction(onTaskSubmit_, {VAVIVE::jsValueWithUnsignedInteger(taskIndex).toWrappedValue(),
                                         Value(std::move(json))});
}

void InboxViewController::invokeOnTaskDismiss(std::uint64_t taskIndex) {
    VAVIVE::callFunction(onTaskDismiss_, {VAVIVE::jsValueWithUnsignedInteger(taskIndex).toWrappedValue()});
}

void InboxViewController::invokeOnTaskAddContactButtonTapped(std::uint64_t taskIndex) {
    VAVIVE::callFunction(onTaskAddContactButtonTapped_,
                         {VAVIVE::jsValueWithUnsignedInteger(taskIndex).toWrappedValue()});
}

// Registry and cards

std::shared_ptr<InboxTaskViewController> InboxViewController::makeTaskViewController(const Value& task) {
    for (const auto& descriptor : taskViewDescriptors_) {
        if (descriptor.canHandle(task)) return descriptor.makeTaskViewController();
    }
    return nullptr;
}

void InboxViewController::pruneTaskViewStates(const Value& tasks) {
    std::map<std::int64_t, std::shared_ptr<InboxViewState>> kept;
    for (const Value& task : tasks.asArray()) {
        auto hash = DAVOUtils::hashValueForDictionary(task);
        if (auto it = inboxTaskViewControllersState_.find(hash); it != inboxTaskViewControllersState_.end()) {
            kept.insert(*it);
        }
    }
    inboxTaskViewControllersState_ = std::move(kept);
}

std::shared_ptr<InboxViewState> InboxViewController::viewState(const Value& task) {
    auto& state = inboxTaskViewControllersState_[DAVOUtils::hashValueForDictionary(task)];
    if (!state) state = std::make_shared<InboxViewState>();
    return state;
}

void InboxViewController::resetContentView() {
    inboxTaskViewControllers_.clear();
    taskTopMargins_.clear();
    contentView_->removeFromSuperview();
    contentView_ = std::make_shared<UIView>();
    inboxScrollView_->addSubview(constrained(contentView_));
    NSLayoutConstraint::activateConstraints({
        contentView_->topAnchor().constraintEqualToAnchor(inboxScrollView_->topAnchor()),
        contentView_->leftAnchor().constraintEqualToAnchor(inboxScrollView_->leftAnchor()),
        contentView_->rightAnchor().constraintEqualToAnchor(inboxScrollView_->rightAnchor()),
    });
    // The button below the cards joins the scroll view when the page's view loads.
    if (showHiddenTasksView_->superview() == inboxScrollView_) {
        contentView_->bottomAnchor()
            .constraintEqualToAnchor(showHiddenTasksView_->topAnchor(), -listPadding_)
            ->setActive(true);
    }
    addContentTapRecognizer();
    inboxScrollView_->layoutIfNeeded();
}

void InboxViewController::buildTaskViews() {
    resetContentView();
    auto self = sharedFromThis<InboxViewController>();
    const Value::Array tasks = tasks_.asArray();

    // A task that no row handles gets no card: the others keep their places in the scripts'
    // list, and the stack closes after the last card that is built.
    std::vector<std::pair<std::shared_ptr<InboxTaskViewController>, std::size_t>> screens;
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        auto screen = makeTaskViewController(tasks[index]);
        if (!screen) {
            DAVOLogManager::logAlert("Unable to find InboxTaskViewController to handle task: '" +
                                     tasks[index].description() + "'");
            continue;
        }
        screens.emplace_back(std::move(screen), index);
    }
    screensInBuild_ = screens.size();

    for (const auto& [screen, index] : screens) {
        screen->setInboxViewController(self);
        screen->setTask(tasks[index]);
        screen->setViewState(viewState(tasks[index]));
        screen->setTaskIndex(index);
        screenBeingPlaced_ = screen.get();
        screen->loadViewIfNeeded();  // places its view (placeTaskView)
        placeTaskView(screen);       // unless it was loaded before
        screenBeingPlaced_ = nullptr;
    }
    // The tap areas follow the headers as laid out with every card in place: one layout for them
    // all rather than another one per card.
    for (const auto& [screen, index] : screens) screen->setUpOpenCloseTapArea();
    if (inboxTaskViewControllers_.empty()) return;

    for (const auto& screen : std::vector(inboxTaskViewControllers_)) {
        if (screen->viewState() && screen->viewState()->isExpanded()) {
            updateTopMargin(screen, true);
            updateNextTopMargin(screen, true);
        }
    }
    if (shouldForceExpandFirstTask_) {
        shouldForceExpandFirstTask_ = false;
        expandFirstTask();
    }
}

std::shared_ptr<NSLayoutConstraint> InboxViewController::constrainFirstTaskView(
    const std::shared_ptr<UIView>& view) {
    auto top =
        view->topAnchor().constraintEqualToAnchor(contentView_->topAnchor(), listPadding_ + topMarginFix_);
    NSLayoutConstraint::activateConstraints({
        top,
        view->leadingAnchor().constraintEqualToAnchor(contentView_->leadingAnchor(), listPadding_),
        view->trailingAnchor().constraintEqualToAnchor(contentView_->trailingAnchor(), -listPadding_),
    });
    return top;
}

std::shared_ptr<NSLayoutConstraint> InboxViewController::constrainTaskView(
    const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& previous) {
    auto top =
        view->topAnchor().constraintEqualToAnchor(previous->bottomAnchor(), collapsedTaskVerticalMargin_);
    NSLayoutConstraint::activateConstraints({
        top,
        view->leadingAnchor().constraintEqualToAnchor(previous->leadingAnchor()),
        view->trailingAnchor().constraintEqualToAnchor(previous->trailingAnchor()),
        view->widthAnchor().constraintEqualToAnchor(previous->widthAnchor()),
    });
    return top;
}

void InboxViewController::layOutTaskViewController(
    const std::shared_ptr<InboxTaskViewController>& controller) {
    auto taskView = controller->view();
    auto top = inboxTaskViewControllers_.empty()
                   ? constrainFirstTaskView(taskView)
                   : constrainTaskView(taskView, inboxTaskViewControllers_.back()->view());
    taskTopMargins_.push_back(top);
    inboxTaskViewControllers_.push_back(controller);
    if (inboxTaskViewControllers_.size() == screensInBuild_) {
        taskView->bottomAnchor()
            .constraintEqualToAnchor(contentView_->bottomAnchor(), -listPadding_)
            ->setActive(true);
    }
}

void InboxViewController::placeTaskView(const std::shared_ptr<InboxTaskViewController>& controller) {
    if (controller.get() != screenBeingPlaced_) return;
    screenBeingPlaced_ = nullptr;
    contentView_->addSubview(constrained(controller->view()));
    layOutTaskViewController(controller);
    view()->layoutIfNeeded();
}

std::shared_ptr<InboxTaskViewController> InboxViewController::taskViewController(CGPoint point) {
    for (const auto& screen : inboxTaskViewControllers_) {
        if (screen->view()->frame().contains(point)) return screen;
    }
    return nullptr;
}

void InboxViewController::handleScrollViewTap(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    auto screen = taskViewController(recognizer->locationInView(contentView_));
    if (!screen) return;
    if (screen->shouldToggleExpansion(recognizer->locationInView(screen->view())))
        toggleTaskExpansion(screen);
}

void InboxViewController::expandFirstTask() {
    if (tasks_.asArray().empty()) return;
    std::weak_ptr<InboxViewController> weak = sharedFromThis<InboxViewController>();
    DispatchQueue::main().async([weak] {
        if (auto page = weak.lock()) page->inboxScrollView_->setContentOffset(CGPoint{0, 0}, true);
    });
    DispatchQueue::main().after(kForcedOpeningDelay, [weak] {
        auto page = weak.lock();
        if (!page || page->inboxTaskViewControllers_.empty()) return;
        auto first = page->inboxTaskViewControllers_.front();
        if (!first->genericInboxTask()->isExpanded()) page->toggleTaskExpansion(first);
    });
}

void InboxViewController::toggleTaskExpansion(const std::shared_ptr<InboxTaskViewController>& controller) {
    auto card = controller->genericInboxTask();
    bool wasExpanded = card->isExpanded();
    double offset = (wasExpanded ? card->headerLabelClosedStateTopConstraintValue()
                                 : card->headerLabelOpenStateTopConstraintValue())
                        .value_or(0);
    card->toggleExpanded();
    bool expanded = card->isExpanded();
    updateTopMargin(controller, expanded);
    updateNextTopMargin(controller, expanded);
    card->titleCaretButton()->setIcon(MorphingIconButton::kCaretUp, true);
    card->senderLabelTopConstraint()->setConstant(offset);
    card->titleCaretButtonTopMarginConstraint()->setConstant(offset);

    std::weak_ptr<GenericInboxTask> weakCard = card;
    std::weak_ptr<InboxTaskViewController> weakController = controller;
    UIView::animate(
        kToggleAnimationDuration, 0, 0,
        [&] {
            card->updateShadow();
            inboxScrollView_->layoutIfNeeded();
            double y = controller->view()->frame().origin.y - listPadding_ - view()->safeAreaInsets().bottom;
            card->titleLabel()->setAlpha(expanded ? 0 : 1);
            card->titleCaretButton()->setAlpha(expanded ? 1 : 0);
            CGRect frame = inboxScrollView_->frame();
            inboxScrollView_->scrollRectToVisible(CGRect(0, y, frame.width(), frame.height()), false);
        },
        [weakCard, weakController](bool) {
            UIView::animate(
                kToggleAnimationDuration,
                [weakCard] {
                    if (auto card = weakCard.lock())
                        card->taskContentView()->setAlpha(card->isExpanded() ? 1 : 0);
                },
                [weakController](bool) {
                    if (auto controller = weakController.lock()) controller->didFinishToggleAnimation();
                });
        });
}

std::optional<std::size_t> InboxViewController::builtPosition(
    const InboxTaskViewController& controller) const {
    for (std::size_t position = 0; position < inboxTaskViewControllers_.size(); ++position) {
        if (inboxTaskViewControllers_[position].get() == &controller) return position;
    }
    return std::nullopt;
}

bool InboxViewController::isBuiltCardExpanded(std::size_t position) const {
    return inboxTaskViewControllers_[position]->genericInboxTask()->isExpanded();
}

// Gaps go by the card's place among the built cards, which is its task index unless a task
// before it has no card.
void InboxViewController::updateTopMargin(const std::shared_ptr<InboxTaskViewController>& controller,
                                          bool isExpanded) {
    auto position = builtPosition(*controller);
    if (!position || *position == 0 || *position >= taskTopMargins_.size()) return;
    if (isExpanded) {
        taskTopMargins_[*position]->setConstant(expandedTaskVerticalMargin_);
    } else if (!isBuiltCardExpanded(*position - 1)) {
        taskTopMargins_[*position]->setConstant(collapsedTaskVerticalMargin_);
    }
}

void InboxViewController::updateNextTopMargin(const std::shared_ptr<InboxTaskViewController>& controller,
                                              bool isExpanded) {
    auto position = builtPosition(*controller);
    if (!position || *position + 1 >= taskTopMargins_.size()) return;
    std::size_t next = *position + 1;
    if (isExpanded) {
        taskTopMargins_[next]->setConstant(expandedTaskVerticalMargin_);
    } else if (!isBuiltCardExpanded(next)) {
        taskTopMargins_[next]->setConstant(collapsedTaskVerticalMargin_);
    }
}

void InboxViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    auto scanTask = taskViewController(std::optional<std::string>(kScanTaskID));
    if (!scanTask) return;
    CGRect frame = scrollView.frame();
    CGRect visible(0, scrollView.contentOffset().y, frame.width(), frame.height());
    if (visible.intersects(scanTask->view()->frame())) return;
    if (auto buttons = CaptureFloatingButtons::ofMainTabBar()) buttons->updateCapturelyFABVisibility(true);
}

void InboxViewController::rotated() {
    std::weak_ptr<InboxViewController> weak = sharedFromThis<InboxViewController>();
    DispatchQueue::main().async([weak] {
        if (auto page = weak.lock()) page->buildTaskViews();
    });
}

ScriptValue InboxViewController::getTaskValue(const Value& arguments) {
    auto taskID = ScriptDataReader::optionalString(arguments, "taskID");
    if (!taskID) {
        DAVOLogManager::logInfo("`getTaskValue` invalid `taskID`");
        return VAVIVE::jsValueWithDictionary(Value::Dictionary());
    }
    auto screen = taskViewController(taskID);
    return VAVIVE::jsValueWithDictionary(screen ? screen->currentTaskValue() : Value(Value::Dictionary()));
}

ScriptValue InboxViewController::setTaskValue(const Value& arguments) {
    auto taskID = ScriptDataReader::optionalString(arguments, "taskID");
    if (!taskID) {
        DAVOLogManager::logInfo("`setTaskValue` invalid `taskID`");
        return VAVIVE::jsFalse();
    }
    const Value* taskValue = valueOfKind(arguments, "taskValue", &Value::isDictionary);
    if (!taskValue) {
        DAVOLogManager::logInfo("`setTaskValue` invalid `taskValue`");
        return VAVIVE::jsFalse();
    }
    auto screen = taskViewController(taskID);
    if (!screen) {
        DAVOLogManager::logInfo("`setTaskValue` couldn't find task for `taskID`");
        return VAVIVE::jsFalse();
    }
    return VAVIVE::jsValueWithBool(screen->applyTaskValue(*taskValue));
}

void InboxViewController::adjustForKeyboard(const NSNotification& notification) {
    inboxScrollView_->setContentInset(UIViewKeyboardHelpers::keyboardInsets(view(), notification, 0));
}

void InboxViewController::invokeOnShowHiddenTasksButtonTapped(const std::shared_ptr<UIGestureRecognizer>&) {
    VAVIVE::callFunction(onShowHiddenTasksButtonTapped_);
}

// Activity indicator

bool InboxViewController::isActivityIndicatorAnimating() const {
    return !activityIndicator_->isHidden();
}

void InboxViewController::setActivityIndicatorAnimating(bool animating) {
    activityIndicator_->setHidden(!animating);
    if (animating) {
        activityIndicator_->startAnimating();
    } else {
        activityIndicator_->stopAnimating();
    }
}

void InboxViewController::setUpActivityIndicator() {
    inboxScrollView_->addSubview(constrained(activityIndicator_));
    NSLayoutConstraint::activateConstraints({
        activityIndicator_->centerXAnchor().constraintEqualToAnchor(inboxScrollView_->centerXAnchor()),
        activityIndicator_->centerYAnchor().constraintEqualToAnchor(inboxScrollView_->centerYAnchor()),
    });
    activityIndicator_->setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle::WhiteLarge);
    activityIndicator_->setColor(UIColorTallyvane::activityIndicatorGray());
    setActivityIndicatorAnimating(true);
}

// Frame

void InboxViewController::addContentTapRecognizer() {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(liveness_, whileAlive([](InboxViewController& page, const auto& recognizer) {
                       page.handleScrollViewTap(recognizer);
                   }));
    contentView_->addGestureRecognizer(tap);
}

void InboxViewController::addShowHiddenTasksTapRecognizer(const std::shared_ptr<UIView>& button) {
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(liveness_, whileAlive([](InboxViewController& page, const auto& recognizer) {
                       page.invokeOnShowHiddenTasksButtonTapped(recognizer);
                   }));
    button->addGestureRecognizer(tap);
}

void InboxViewController::postViewDidLoad() {
    setUpView();
    BaseViewController::postViewDidLoad();
    view()->setBackgroundColor(UIColorTallyvane::background());
}

void InboxViewController::setUpView() {
    auto root = view();
    root->addSubview(constrained(inboxContainerView_));
    NSLayoutConstraint::activateConstraints({
        inboxContainerView_->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        inboxContainerView_->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        inboxContainerView_->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
    });
    NSLayoutConstraint::activateConstraints(
        {inboxContainerView_->topAnchor().constraintEqualToAnchor(root->topAnchor(), 0)});

    inboxContainerView_->addSubview(constrained(inboxScrollView_));
    inboxScrollView_->addSubview(constrained(contentView_));
    NSLayoutConstraint::activateConstraints({
        inboxScrollView_->topAnchor().constraintEqualToAnchor(inboxContainerView_->topAnchor()),
        inboxScrollView_->leftAnchor().constraintEqualToAnchor(inboxContainerView_->leftAnchor()),
        inboxScrollView_->rightAnchor().constraintEqualToAnchor(inboxContainerView_->rightAnchor()),
        inboxScrollView_->bottomAnchor().constraintEqualToAnchor(inboxContainerView_->bottomAnchor()),
    });

    setUpServerMessagesBanner();

    NSLayoutConstraint::activateConstraints({
        contentView_->topAnchor().constraintEqualToAnchor(inboxScrollView_->topAnchor()),
        contentView_->leftAnchor().constraintEqualToAnchor(inboxScrollView_->leftAnchor()),
        contentView_->rightAnchor().constraintEqualToAnchor(inboxScrollView_->rightAnchor()),
    });

    auto button = makeShowHiddenTasksButton();
    showHiddenTasksView_ = button;
    inboxScrollView_->addSubview(constrained(button));
    NSLayoutConstraint::activateConstraints({
        button->bottomAnchor().constraintEqualToAnchor(inboxScrollView_->bottomAnchor(), -20),
        button->topAnchor().constraintEqualToAnchor(contentView_->bottomAnchor(), 15),
        button->centerXAnchor().constraintEqualToAnchor(inboxScrollView_->centerXAnchor()),
    });
    addShowHiddenTasksTapRecognizer(button);

    contentView_->layoutIfNeeded();
    setUpEmptyStateView();
}

std::shared_ptr<UIButton> InboxViewController::makeShowHiddenTasksButton() {
    auto button = std::make_shared<UIButton>();
    button->setImage(UIImage::imageNamed("icon_binoculars"), UIControlStateNormal);
    button->setTitle(kShowHiddenTasksTitle, UIControlStateNormal);
    button->setTitleColor(UIColorTallyvane::textSupporting(), UIControlStateNormal);
    button->titleLabel()->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    button->setContentEdgeInsets({10, 20, 10, 10});
    button->setImageEdgeInsets({0, -15, 0, 0});
    auto layer = button->layer();
    layer->setBorderWidth(1);
    layer->setBorderColor(UIColorTallyvane::border());
    layer->setCornerRadius(4);
    button->setClipsToBounds(true);
    button->setBackgroundImage(UIImageTools::imageWithColor(UIColorTallyvane::border()),
                               UIControlStateHighlighted);
    button->setHidden(true);
    return button;
}

void InboxViewController::setUpEmptyStateView() {
    podcastWebView_->setContentMode(UIViewContentMode::ScaleAspectFill);
    emptyStateShowHiddenTasksButton_ = makeShowHiddenTasksButton();

    stateTitleLabel_->setTextAlignment(NSTextAlignment::Center);
    stateTitleLabel_->setTextColor(UIColorTallyvane::textHeading());
    stateTitleLabel_->setFont(UIFontTallyvane::appFontBoldOfSize(18));
    stateMessageLabel_->setTextAlignment(NSTextAlignment::Center);
    stateMessageLabel_->setNumberOfLines(2);
    stateMessageLabel_->setFont(UIFontTallyvane::appFontRegularOfSize(14));
    stateMessageLabel_->setTextColor(UIColorTallyvane::textBody());

    auto card = std::make_shared<UIView>();
    card->setBackgroundColor(UIColor::whiteColor());
    auto cardLayer = card->layer();
    cardLayer->setCornerRadius(8);
    cardLayer->setMasksToBounds(false);
    cardLayer->setShadowColor(UIColor::blackColor());
    cardLayer->setShadowOpacity(0.045f);
    cardLayer->setShadowOffset(CGSize(3, 5));
    cardLayer->setShadowRadius(5);

    auto stack = std::make_shared<UIStackView>();
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setDistribution(UIStackViewDistribution::Fill);
    stack->setAlignment(UIStackViewAlignment::Center);
    stack->setSpacing(20);

    inboxScrollView_->addSubview(constrained(emptyStateView_));
    emptyStateView_->addSubview(constrained(card));
    emptyStateView_->addSubview(constrained(stack));
    emptyStateView_->addSubview(constrained(emptyStateShowHiddenTasksButton_));
    for (const std::shared_ptr<UIView>& arranged : std::initializer_list<std::shared_ptr<UIView>>{
             stateImageView_, stateTitleLabel_, stateMessageLabel_, podcastWebView_}) {
        stack->addArrangedSubview(constrained(arranged));
    }

    const auto& state = emptyStateView_;
    const auto& button = emptyStateShowHiddenTasksButton_;
    NSLayoutConstraint::activateConstraints({
        state->topAnchor().constraintEqualToAnchor(inboxScrollView_->topAnchor(), 10),
        state->leadingAnchor().constraintEqualToAnchor(inboxScrollView_->leadingAnchor()),
        state->trailingAnchor().constraintEqualToAnchor(inboxScrollView_->trailingAnchor()),
        state->centerXAnchor().constraintEqualToAnchor(inboxScrollView_->centerXAnchor()),

        card->topAnchor().constraintEqualToAnchor(state->topAnchor(), 10),
        card->bottomAnchor().constraintEqualToAnchor(stack->bottomAnchor(), 44),
        card->leftAnchor().constraintEqualToAnchor(state->leftAnchor(), 11),
        card->rightAnchor().constraintEqualToAnchor(state->rightAnchor(), -11),

        stack->centerXAnchor().constraintEqualToAnchor(state->centerXAnchor()),
        stack->topAnchor().constraintEqualToAnchor(state->topAnchor(), 40),
        stack->leftAnchor().constraintEqualToAnchor(state->leftAnchor(), 28),
        stack->rightAnchor().constraintEqualToAnchor(state->rightAnchor(), -28),

        stateImageView_->widthAnchor().constraintEqualToConstant(140),
        stateImageView_->heightAnchor().constraintEqualToConstant(140),
        podcastWebView_->widthAnchor().constraintEqualToConstant(300),
        podcastWebView_->heightAnchor().constraintEqualToConstant(102),

        button->widthAnchor().constraintEqualToConstant(176),
        button->heightAnchor().constraintEqualToConstant(38),
        button->topAnchor().constraintEqualToAnchor(card->bottomAnchor(), 28),
        button->centerXAnchor().constraintEqualToAnchor(state->centerXAnchor()),
    });
    addShowHiddenTasksTapRecognizer(button);
}

// Server-messages banner

void InboxViewController::setUpServerMessagesBanner() {
    auto container = serverMessagesContainerView_;
    container->setHidden(true);
    auto root = view();
    root->addSubview(constrained(container));
    NSLayoutConstraint::activateConstraints({
        container->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        container->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        container->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
        container->heightAnchor().constraintEqualToConstant(90),
    });

    auto dismiss = std::make_shared<UILabel>();
    container->addSubview(constrained(serverMessagesLabel_));
    container->addSubview(constrained(dismiss));

    serverMessagesLabel_->setNumberOfLines(0);
    serverMessagesLabel_->setFont(UIFontTallyvane::appFontRegularOfSize(11));
    serverMessagesLabel_->setTextColor(UIColorTallyvane::textHeading());
    dismiss->setText("Dismiss");
    dismiss->setFont(UIFontTallyvane::appFontBoldOfSize(11));
    dismiss->setTextColor(UIColorTallyvane::textHeading());
    dismiss->setUserInteractionEnabled(true);
    NSLayoutConstraint::activateConstraints({
        serverMessagesLabel_->topAnchor().constraintEqualToAnchor(container->topAnchor(), 15),
        serverMessagesLabel_->leftAnchor().constraintEqualToAnchor(container->leftAnchor(), 15),
        serverMessagesLabel_->rightAnchor().constraintEqualToAnchor(container->rightAnchor(), -75),
        dismiss->topAnchor().constraintEqualToAnchor(serverMessagesLabel_->bottomAnchor(), 10),
        dismiss->leftAnchor().constraintEqualToAnchor(container->leftAnchor(), 15),
        dismiss->rightAnchor().constraintEqualToAnchor(container->rightAnchor(), -15),
        dismiss->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor(), -15),
    });

    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(liveness_, whileAlive([](InboxViewController& page, const auto&) {
                       page.hideServerMessagesBanner();
                   }));
    dismiss->addGestureRecognizer(tap);
}

void InboxViewController::updateServerMessagesBanner(const Value& banner) {
    if (wasServerMessagesBannerDismissed_) return;
    serverMessagesContainerView_->setHidden(false);
    struct Level {
        const char* key;
        std::shared_ptr<UIColor> (*color)();
    };
    static const Level levels[] = {
        {"alert", &UIColorTallyvane::serverMessagesBannerAlert},
        {"warn", &UIColorTallyvane::serverMessagesBannerWarn},
        {"info", &UIColorTallyvane::serverMessagesBannerInfo},
    };
    std::string text;
    for (const auto& level : levels) {
        std::string part = ScriptDataReader::optionalString(banner, level.key).value_or("");
        if (part.empty()) continue;
        text += part;
        serverMessagesContainerView_->setBackgroundColor(level.color());
    }
    serverMessagesLabel_->setText(text);
}

void InboxViewController::hideServerMessagesBanner() {
    wasServerMessagesBannerDismissed_ = true;
    serverMessagesContainerView_->setHidden(true);
}

// Appearance and refreshing

void InboxViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    scrollViewBackupValues_.backUp(*inboxScrollView_);
    inboxScrollView_->setContentOffset(CGPoint{0, 0});
    inboxScrollView_->layoutIfNeeded();
    std::weak_ptr<InboxViewController> weak = sharedFromThis<InboxViewController>();
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->scrollViewBackupValues_.restore(self->inboxScrollView_);
    });
}

void InboxViewController::pulledToRefresh() {
    shouldRefreshEmptyState_ = true;
    VAVIVE::callFunction(onPullToRefresh_);
}

// States

void InboxViewController::showEmptyState(const Value& arguments) {
    emptyStateView_->setHidden(false);
    emptyStateShowHiddenTasksButton_->setHidden(false);
    showHiddenTasksView_->setHidden(true);
    setActivityIndicatorAnimating(false);

    if (!shouldRefreshEmptyState_ &&
        ScriptDataReader::optionalBool(arguments, "forceRefresh") != std::optional<bool>(true))
        return;
    auto imageName = ScriptDataReader::optionalString(arguments, "imageName");
    auto title = ScriptDataReader::optionalString(arguments, "title");
    auto message = ScriptDataReader::optionalString(arguments, "message");
    if (!imageName || !title || !message) return;

    stateTitleLabel_->setText(*title);
    stateMessageLabel_->setText(*message);
    stateImageView_->setImage(UIImage::gifImageNamed(*imageName));
    shouldRefreshEmptyState_ = false;

    if (auto url = podcastURL(arguments)) {
        podcastWebView_->loadRequest(
            NSURLRequest(url, NSURLRequestCachePolicy::UseProtocolCachePolicy, kPodcastTimeout));
        podcastWebView_->setHidden(false);
        stateImageView_->setHidden(true);
    } else {
        podcastWebView_->setHidden(true);
        stateImageView_->setHidden(false);
    }
}

void InboxViewController::showOfflineState(const Value& arguments) {
    stateTitleLabel_->setText(ScriptDataReader::optionalString(arguments, "title").value_or(""));
    stateMessageLabel_->setText(ScriptDataReader::optionalString(arguments, "message").value_or(""));
    stateImageView_->setImage(UIImage::imageNamed(kOfflineImageName));
    stateImageView_->setHidden(false);
    podcastWebView_->setHidden(true);

    emptyStateView_->setHidden(false);
    showHiddenTasksView_->setHidden(true);
    emptyStateShowHiddenTasksButton_->setHidden(true);
    setActivityIndicatorAnimating(false);
    refreshControl_->endRefreshing();
}

void InboxViewController::showUnvalidatedState() {
    stateTitleLabel_->setText(kUnvalidatedTitle);
    stateMessageLabel_->setText(kUnvalidatedMessage);
    stateImageView_->setImage(UIImage::imageNamed(kUnvalidatedImageName));

    emptyStateView_->setHidden(false);
    emptyStateShowHiddenTasksButton_->setHidden(true);
    setActivityIndicatorAnimating(false);
    refreshControl_->endRefreshing();
}
