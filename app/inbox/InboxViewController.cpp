/*
 * Runs the Inbox page between the scripts and the task cards. Models and method calls arrive
 * through setViewModel and invokeViewMethod; a task list is turned into screens by the registry,
 * and the card list places them. Taps go the other way: a tap on the content is matched to a
 * screen and toggles its card, and task events leave through stored script callbacks. Deferred
 * work holds the page weakly, while observers, targets and the scroll delegate hang on the
 * liveness token. The page must be owned by a shared pointer before tasks are built.
 */
#include "app/inbox/InboxViewController.h"

#include <optional>

#include "app/capture/CaptureFloatingButtons.h"
#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxHiddenTasksButton.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/inbox/InboxViewState.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/AvatarCropViewControllerFactory.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIViewKeyboardHelpers.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/components/morphingicons/MorphingIconButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDevice.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIRefreshControl.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UIView.h"

TALLYVANE_REGISTER_CLASS(InboxViewController);

namespace {
// In seconds, and spent twice per toggle: first on the layout change, then on the fade of the
// card's content, so a full toggle takes 0.4.
constexpr double kToggleAnimationDuration = 0.2;
// Counted from the call of expandFirstTask, which gives the scroll to the top, queued in the same
// call, time to start before the card opens.
constexpr double kForcedOpeningDelay = 0.2;
// Compared with task IDs in scrollViewDidScroll. The registry row with the same text is a separate
// literal, so changing one leaves the other as it is.
constexpr const char* kScanTaskID = "Capturely";

// Gives null both for a missing key and for a value of another type: a "tasks" key holding text,
// asked for with isArray, looks just like no key. The pointer leads into the dictionary, so it
// must not outlive it.
const Value* valueOfKind(const Value& dictionary, std::string_view key, bool (Value::*isKind)() const) {
    const Value* value = dictionary.find(key);
    return value && (value->*isKind)() ? value : nullptr;
}

// With autoresizing translation left on, UIKit would add constraints of its own that conflict with
// the ones activated here. The same view is returned so that the call fits inside addSubview.
std::shared_ptr<UIView> constrained(std::shared_ptr<UIView> view) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    return view;
}

// The task-type registry: the first row that handles a task picks its screen.
std::vector<TaskViewDescriptor> makeTaskViewDescriptors() {
    // Screen classes are given as text, so the compiler can't catch a misspelled or renamed one.
    // Several types may share a screen, as PersonalHarvesting and SetScheduledSubmit do.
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

// Wraps an action so that it does nothing once the page is gone. The captured `this` may dangle by
// the time of the call, so the weak token is tested before the pointer is used. The strong
// reference taken next keeps the page alive until the action returns, even if the action releases
// its last other owner.
template <class Action>
auto InboxViewController::whileAlive(Action action) {
    // The open argument list lets one wrapper serve notification observers, control targets and
    // gesture targets, which pass different arguments or none.
    return [this, alive = std::weak_ptr<char>(liveness_), action](auto&&... arguments) {
        if (alive.expired()) return;
        auto keep = sharedFromThis<InboxViewController>();
        action(*keep, arguments...);
    };
}

// The card list is built from the scroll view, so the header must declare inboxScrollView_ before
// cardList_: members are initialised in declaration order. No shared pointer owns the page yet, so
// sharedFromThis can't be used in this body; the wrapped actions call it only when they fire.
InboxViewController::InboxViewController()
    : taskViewDescriptors_(makeTaskViewDescriptors()),
      inboxScrollView_(std::make_shared<UIScrollView>()),
      showHiddenTasksView_(std::make_shared<UIView>()),
      activityIndicator_(std::make_shared<UIActivityIndicatorView>()),
      refreshControl_(std::make_shared<UIRefreshControl>()),
      cardList_(inboxScrollView_),
      tasks_(Value::Array()),
      inboxContainerView_(std::make_shared<UIView>()),
      shouldForceExpandFirstTask_(false),
      liveness_(std::make_shared<char>()) {
    // Lets the user pull to refresh even when the cards are shorter than the screen.
    inboxScrollView_->setAlwaysBounceVertical(true);
    inboxScrollView_->setBackgroundColor(UIColorTallyvane::background());
    // Shares the liveness token's lifetime: the scroll view holds its delegate weakly.
    inboxScrollView_->setDelegate(std::shared_ptr<UIScrollViewDelegate>(liveness_, this));

    // Covers the first content view; resetContentView does the same again for every rebuild.
    addContentTapRecognizer();

    auto& center = NSNotificationCenter::defaultCenter();
    // One handler serves both keyboard notifications, because hiding and resizing both come down
    // to computing the bottom space again from the notification.
    auto adjust = whileAlive([](InboxViewController& page, const NSNotification& notification) {
        page.adjustForKeyboard(notification);
    });
    center.addObserver(liveness_, UIKeyboardWillHideNotification, adjust);
    center.addObserver(liveness_, UIKeyboardWillChangeFrameNotification, adjust);
    // Only a tablet rebuilds its cards on rotation; on other devices no orientation observer is
    // added.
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

    showHiddenTasksView_->setHidden(true);
}

InboxViewController::~InboxViewController() {
    // Nothing reaches the page while its bases are torn down.
    liveness_.reset();
}

// Models and operations

bool InboxViewController::setViewModel(const Value& model) {
    // The base class gets the first look, and the first key found ends the search, so one model
    // carries one operation: with both "updateTasks" and "serverMessagesBanner" present, only the
    // tasks are updated. False tells the caller that no key was recognised with a value of the
    // right type.
    if (BaseViewController::setViewModel(model)) return true;

    if (const Value* tasks = valueOfKind(model, "updateTasks", &Value::isDictionary)) {
        updateTasks(*tasks);
        return true;
    }
    if (const Value* data = valueOfKind(model, "updateTaskData", &Value::isDictionary)) {
        updateTaskData(*data);
        return true;
    }
    // Pairs a model key with the member that stores its function, so that a further callback needs
    // only one more row.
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
        // A key whose value isn't a script function is passed over, leaving the stored callback as
        // it was. Sending a key again replaces the earlier function.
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
    // These two return a result of their own. The other methods fall through to true, which means
    // that the name was known and not that something happened: starting the spinner of an unknown
    // task still returns true.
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
    // Without an array the call ends here, so the current cards stay and the activity indicator
    // goes on as before.
    const Value* tasks = valueOfKind(model, "tasks", &Value::isArray);
    if (!tasks) {
        DAVOLogManager::logInfo("Unable to find `tasks` in the model");
        return;
    }
    // Stored before the rebuild, because buildTaskViews reads the list from this member, as it
    // also does later after a rotation.
    tasks_ = *tasks;
    // Kept in a member rather than passed on, since buildTaskViews clears it once it has been
    // used. A model without the flag leaves an earlier request standing.
    if (auto force = ScriptDataReader::optionalBool(model, "shouldForceExpandFirstTask"))
        shouldForceExpandFirstTask_ = *force;
    // Comes before the build, which then fetches the state of each task it shows.
    pruneTaskViewStates(tasks_);
    buildTaskViews();
    setActivityIndicatorAnimating(false);
    if (auto show = ScriptDataReader::optionalBool(model, "shouldShowHiddenTasksButton"))
        showHiddenTasksView_->setHidden(!*show);
    // Runs for an empty list as well, so any array of tasks replaces an empty, offline or
    // unvalidated state that was on show.
    stateCard_.view()->setHidden(true);
}

// Refreshes one card in place, so the other cards keep their screens and whatever the user has
// entered in them. The data may be of any type, since only its presence is tested.
void InboxViewController::updateTaskData(const Value& model) {
    auto taskID = ScriptDataReader::optionalString(model, "taskID");
    const Value* data = model.find("data");
    if (!taskID || !data) return;
    auto screen = taskViewController(taskID);
    if (!screen) return;
    // This is a copy of the screen's task; only its "data" entry is replaced, and the copy is then
    // handed back through setTask. A task that isn't a dictionary is left unchanged, though its
    // card is still filled again below.
    if (auto task = screen->task(); task && task->isDictionary()) {
        task->asDictionary().set("data", *data);
        screen->setTask(std::move(task));
    }
    screen->setUpTaskView();
}

std::shared_ptr<InboxTaskViewController> InboxViewController::taskViewController(
    const std::optional<std::string>& taskID) {
    return cardList_.screen(taskID);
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
    // A missing flag is not taken as either value: the card then keeps its current interaction.
    auto enable = ScriptDataReader::optionalBool(arguments, "shouldEnableTask");
    auto screen = taskViewController(ScriptDataReader::optionalString(arguments, "taskID"));
    if (screen && enable) screen->genericInboxTask()->setTaskEnabled(*enable);
}

void InboxViewController::openInboxTask(const std::string& taskID) {
    auto screen = taskViewController(std::optional<std::string>(taskID));
    if (!screen) return;
    // Collapsed at once, so the animated toggle below always ends expanded and scrolled to.
    auto card = screen->genericInboxTask();
    // The margins aren't adjusted for this silent step, because the toggle that follows sets them
    // for the expanded card.
    if (card->isExpanded()) card->toggleExpanded();
    toggleTaskExpansion(screen);
}

void InboxViewController::openCropView(const std::string& filename) {
    auto image = UIImage::imageNamed(filename);
    if (!image) {
        DAVOLogManager::logInfo("`openCropView` unable to load the image named: " + filename);
        return;
    }
    // The screen is looked up by its task ID and receives the crop result if it implements the
    // delegate. With no such screen, or one without that interface, the cast yields null and the
    // crop view is made with a null delegate.
    auto delegate = std::dynamic_pointer_cast<ImageCropViewControllerDelegate>(
        taskViewController(std::optional<std::string>("CollectPersonalDetails")));
    presentViewController(AvatarCropViewControllerFactory::make(image, delegate), true, nullptr);
}

void InboxViewController::invokeOnTaskSubmitWithValue(std::uint64_t taskIndex, const Value& value) {
    // Wrapping the value makes the JSON an object even when the value is a bare text, number or
    // flag. For task 2 and the value true, the scripts receive the number 2 and the text
    // {"value":true}.
    Value::Dictionary wrapped;
    wrapped.set("value", value);
    std::string json;
    try {
        json = Value(std::move(wrapped)).toJSON();
    } catch (const JSONWriteError& error) {
        // The submit callback isn't called in this case, so the scripts learn nothing of the
        // attempt and the log holds the only trace.
        DAVOLogManager::logInfo(
            std::string("`invokeOnTaskSubmitWithValue` unable to convert the value to json: ") +
            error.what());
        return;
    }
    VAVIVE::callFunction(onTaskSubmit_, {VAVIVE::jsValueWithUnsignedInteger(taskIndex).toWrappedValue(),
                                         Value(std::move(json))});
}

void InboxViewController::invokeOnTaskDismiss(std::uint64_t taskIndex) {
    // Only reports the dismissal: neither tasks_ nor the cards change here. The index is the
    // task's place in the scripts' own list, which buildTaskViews preserves even when tasks are
    // skipped.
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
    // Not fatal: buildTaskViews logs the task and goes on with the next.
    return nullptr;
}

void InboxViewController::pruneTaskViewStates(const Value& tasks) {
    cardList_.pruneStates(tasks);
}

std::shared_ptr<InboxViewState> InboxViewController::viewState(const Value& task) {
    return cardList_.state(task);
}

void InboxViewController::resetContentView() {
    // The reset comes first, because the recognizer must go on the content view that the card list
    // uses afterwards. Without it the rebuilt cards would not react to header taps.
    cardList_.reset(showHiddenTasksView_);
    addContentTapRecognizer();
    inboxScrollView_->layoutIfNeeded();
}

// Works in passes: make the screens, load and place them, set the tap areas, restore the margins
// of expanded cards, and finally start a forced opening. Each pass relies on the one before being
// complete for all cards.
void InboxViewController::buildTaskViews() {
    resetContentView();
    auto self = sharedFromThis<InboxViewController>();
    // A copy, so the list stays the same during the build even if loading a screen leads to a
    // change of tasks_.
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
        // The original index travels with the screen. If the second of three tasks has no row, the
        // pairs hold 0 and 2, the card list is told to expect two cards, and the last card still
        // reports index 2 to the scripts.
        screens.emplace_back(std::move(screen), index);
    }
    cardList_.beginBuild(screens.size());

    for (const auto& [screen, index] : screens) {
        screen->setInboxViewController(self);
        screen->setTask(tasks[index]);
        screen->setViewState(viewState(tasks[index]));
        screen->setTaskIndex(index);
        // Set just for the time this screen is loaded and placed. It is a raw pointer, so it is
        // cleared before the next screen's turn.
        cardList_.setScreenBeingPlaced(screen.get());
        screen->loadViewIfNeeded();  // places its view (placeTaskView)
        placeTaskView(screen);       // unless it was loaded before
        cardList_.setScreenBeingPlaced(nullptr);
    }
    // The tap areas follow the headers as laid out with every card in place: one layout for them
    // all rather than another one per card.
    for (const auto& [screen, index] : screens) screen->setUpOpenCloseTapArea();
    // Returning here keeps a pending forced opening, which then applies to the next build that
    // yields a card.
    if (cardList_.screens().empty()) return;

    // Brings back the spacing around cards whose view state says expanded, at once and without
    // animation. Walking a copy keeps the loop valid if the card list's own vector changes.
    for (const auto& screen : std::vector(cardList_.screens())) {
        if (screen->viewState() && screen->viewState()->isExpanded()) {
            updateTopMargin(screen, true);
            updateNextTopMargin(screen, true);
        }
    }
    if (shouldForceExpandFirstTask_) {
        // Cleared before the opening starts, so a later rebuild, such as one after a rotation,
        // doesn't open the first card again.
        shouldForceExpandFirstTask_ = false;
        expandFirstTask();
    }
}

std::shared_ptr<NSLayoutConstraint> InboxViewController::constrainFirstTaskView(
    const std::shared_ptr<UIView>& view) {
    return cardList_.constrainFirst(view);
}

std::shared_ptr<NSLayoutConstraint> InboxViewController::constrainTaskView(
    const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& previous) {
    return cardList_.constrainBelow(view, previous);
}

void InboxViewController::layOutTaskViewController(
    const std::shared_ptr<InboxTaskViewController>& controller) {
    cardList_.layOut(controller);
}

void InboxViewController::placeTaskView(const std::shared_ptr<InboxTaskViewController>& controller) {
    // The list reports whether it placed the view now, so a second call for the same screen
    // doesn't cost another layout.
    if (cardList_.place(controller)) view()->layoutIfNeeded();
}

std::shared_ptr<InboxTaskViewController> InboxViewController::taskViewController(CGPoint point) {
    return cardList_.screenAt(point);
}

void InboxViewController::handleScrollViewTap(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    // The tap is measured twice: in the content view to find the card, then in that card's own
    // view to decide on the toggle. With a card starting at y 300, a tap at y 320 is tested as y
    // 20 inside it.
    auto screen = taskViewController(recognizer->locationInView(cardList_.contentView()));
    if (!screen) return;
    if (screen->shouldToggleExpansion(recognizer->locationInView(screen->view())))
        toggleTaskExpansion(screen);
}

void InboxViewController::expandFirstTask() {
    if (tasks_.asArray().empty()) return;
    // Both blocks run later, and a strong reference would keep a closed page alive until then.
    std::weak_ptr<InboxViewController> weak = sharedFromThis<InboxViewController>();
    DispatchQueue::main().async([weak] {
        if (auto page = weak.lock()) page->inboxScrollView_->setContentOffset(CGPoint{0, 0}, true);
    });
    RunLoop::main().after(kForcedOpeningDelay, [weak] {
        auto page = weak.lock();
        if (!page || page->inboxTaskViewControllers().empty()) return;
        // Looked up when the delay ends, since a rebuild in the meantime may have replaced the
        // screens. A card that the user has already opened is left alone, because a toggle would
        // close it.
        auto first = page->inboxTaskViewControllers().front();
        if (!first->genericInboxTask()->isExpanded()) page->toggleTaskExpansion(first);
    });
}

void InboxViewController::toggleTaskExpansion(const std::shared_ptr<InboxTaskViewController>& controller) {
    auto card = controller->genericInboxTask();
    bool wasExpanded = card->isExpanded();
    // Read before the toggle, so the test looks reversed: a card that was expanded is about to
    // close and takes the closed value. With 12 for closed and 24 for open, a collapsed card gets
    // 24. A missing value counts as 0.
    double offset = (wasExpanded ? card->headerLabelClosedStateTopConstraintValue()
                                 : card->headerLabelOpenStateTopConstraintValue())
                        .value_or(0);
    card->toggleExpanded();
    bool expanded = card->isExpanded();
    // The gap below a card is the top margin of the next one, so both margins have to follow the
    // new state.
    updateTopMargin(controller, expanded);
    updateNextTopMargin(controller, expanded);
    // The icon is the same in both directions, because the alpha set below hides the button on a
    // collapsed card.
    card->titleCaretButton()->setIcon(MorphingIconButton::kCaretUp, true);
    // Changing a constant only marks the layout as outdated; the movement is animated because
    // layoutIfNeeded runs inside the animation block.
    card->senderLabelTopConstraint()->setConstant(offset);
    card->titleCaretButtonTopMarginConstraint()->setConstant(offset);

    // The first animation block runs during the call and may capture by reference. The completion
    // blocks run after this method has returned, so they own weak pointers, and a card removed by
    // a rebuild in between is simply skipped.
    std::weak_ptr<GenericInboxTask> weakCard = card;
    std::weak_ptr<InboxTaskViewController> weakController = controller;
    UIView::animate(
        kToggleAnimationDuration, 0, 0,
        [&] {
            card->updateShadow();
            // Must come before the frame is read, or y would be computed from the card's position
            // before the toggle.
            inboxScrollView_->layoutIfNeeded();
            // For a card at 300 with a list padding of 10 and a bottom safe area of 34, y is 256.
            double y = controller->view()->frame().origin.y - cardList_.listPadding() -
                       view()->safeAreaInsets().bottom;
            card->titleLabel()->setAlpha(expanded ? 0 : 1);
            card->titleCaretButton()->setAlpha(expanded ? 1 : 0);
            CGRect frame = inboxScrollView_->frame();
            // The rectangle is as large as the scroll view, so making it visible brings y to the
            // top as far as the content allows. The scroll isn't animated itself, since the
            // surrounding block already animates it.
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

void InboxViewController::updateTopMargin(const std::shared_ptr<InboxTaskViewController>& controller,
                                          bool isExpanded) {
    cardList_.updateTopMargin(*controller, isExpanded);
}

void InboxViewController::updateNextTopMargin(const std::shared_ptr<InboxTaskViewController>& controller,
                                              bool isExpanded) {
    cardList_.updateNextTopMargin(*controller, isExpanded);
}

void InboxViewController::scrollViewDidScroll(UIScrollView& scrollView) {
    auto scanTask = taskViewController(std::optional<std::string>(kScanTaskID));
    if (!scanTask) return;
    CGRect frame = scrollView.frame();
    // The part of the content now on screen: an offset of 500 and a height of 800 cover 500 to
    // 1300. A scan card from 100 to 400 lies outside, so the floating button is shown; while the
    // card is at least partly in view, nothing is changed here.
    CGRect visible(0, scrollView.contentOffset().y, frame.width(), frame.height());
    if (visible.intersects(scanTask->view()->frame())) return;
    if (auto buttons = CaptureFloatingButtons::ofMainTabBar()) buttons->updateCapturelyFABVisibility(true);
}

void InboxViewController::rotated() {
    // The rebuild waits for the next turn of the main queue instead of running inside the
    // notification. It starts from the stored tasks, so the scripts needn't send them again.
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
    // An ID without a card gives an empty dictionary, like a missing ID, but without a log entry.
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
    // False has one more meaning here: the screen was found but didn't take the value. That case
    // isn't logged, unlike the three above.
    return VAVIVE::jsValueWithBool(screen->applyTaskValue(*taskValue));
}

void InboxViewController::adjustForKeyboard(const NSNotification& notification) {
    // Replaces the inset instead of adding to it, so repeated notifications don't build up space.
    inboxScrollView_->setContentInset(UIViewKeyboardHelpers::keyboardInsets(view(), notification, 0));
}

void InboxViewController::invokeOnShowHiddenTasksButtonTapped(const std::shared_ptr<UIGestureRecognizer>&) {
    VAVIVE::callFunction(onShowHiddenTasksButtonTapped_);
}

// Activity indicator

bool InboxViewController::isActivityIndicatorAnimating() const {
    // Visibility stands for the animation, which holds as long as both are changed together
    // through setActivityIndicatorAnimating.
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
    // The page begins in the loading state; the indicator runs until a task list or one of the
    // three state cards arrives.
    setActivityIndicatorAnimating(true);
}

// Frame

void InboxViewController::addContentTapRecognizer() {
    // A recognizer belongs to one view at a time, so each content view is given a new one.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(liveness_, whileAlive([](InboxViewController& page, const auto& recognizer) {
                       page.handleScrollViewTap(recognizer);
                   }));
    cardList_.contentView()->addGestureRecognizer(tap);
}

// Shared by the button below the cards and the one on the state card; both lead to the same script
// callback.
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
    // Set after the base class has finished, so that its own setup can't replace the colour.
    view()->setBackgroundColor(UIColorTallyvane::background());
}

void InboxViewController::setUpView() {
    auto root = view();
    // Nests the scroll view in the container and the cards' content view in the scroll view. Each
    // view is added before its constraints are activated, because UIKit raises an exception for
    // anchors of views without a common ancestor.
    root->addSubview(constrained(inboxContainerView_));
    NSLayoutConstraint::activateConstraints({
        inboxContainerView_->leftAnchor().constraintEqualToAnchor(root->leftAnchor()),
        inboxContainerView_->rightAnchor().constraintEqualToAnchor(root->rightAnchor()),
        inboxContainerView_->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()),
    });
    NSLayoutConstraint::activateConstraints(
        {inboxContainerView_->topAnchor().constraintEqualToAnchor(root->topAnchor(), 0)});

    inboxContainerView_->addSubview(constrained(inboxScrollView_));
    auto contentView = cardList_.contentView();
    inboxScrollView_->addSubview(constrained(contentView));
    NSLayoutConstraint::activateConstraints({
        inboxScrollView_->topAnchor().constraintEqualToAnchor(inboxContainerView_->topAnchor()),
        inboxScrollView_->leftAnchor().constraintEqualToAnchor(inboxContainerView_->leftAnchor()),
        inboxScrollView_->rightAnchor().constraintEqualToAnchor(inboxContainerView_->rightAnchor()),
        inboxScrollView_->bottomAnchor().constraintEqualToAnchor(inboxContainerView_->bottomAnchor()),
    });

    setUpServerMessagesBanner();

    // The bottom edge is left free here, since the hidden-tasks button is placed under the content
    // view next.
    NSLayoutConstraint::activateConstraints({
        contentView->topAnchor().constraintEqualToAnchor(inboxScrollView_->topAnchor()),
        contentView->leftAnchor().constraintEqualToAnchor(inboxScrollView_->leftAnchor()),
        contentView->rightAnchor().constraintEqualToAnchor(inboxScrollView_->rightAnchor()),
    });

    auto button = makeShowHiddenTasksButton();
    // Takes the place of the plain view made in the constructor; from here on the hiding and
    // showing in updateTasks and the state methods acts on the real button.
    showHiddenTasksView_ = button;
    InboxHiddenTasksButton::placeBelowCards(button, inboxScrollView_, contentView);
    addShowHiddenTasksTapRecognizer(button);

    contentView->layoutIfNeeded();
    setUpEmptyStateView();
}

std::shared_ptr<UIButton> InboxViewController::makeShowHiddenTasksButton() {
    return InboxHiddenTasksButton::make();
}

void InboxViewController::setUpEmptyStateView() {
    // The state card needs a button of its own, because a view can have only one superview.
    stateCard_.setUp(inboxScrollView_, makeShowHiddenTasksButton());
    addShowHiddenTasksTapRecognizer(stateCard_.showHiddenTasksButton());
}

// Server-messages banner

void InboxViewController::setUpServerMessagesBanner() {
    serverMessagesBanner_.setUp(view());
    // A label sends no control events, so dismissing the banner needs a gesture recognizer.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(liveness_, whileAlive([](InboxViewController& page, const auto&) {
                       page.hideServerMessagesBanner();
                   }));
    serverMessagesBanner_.dismissLabel()->addGestureRecognizer(tap);
}

void InboxViewController::updateServerMessagesBanner(const Value& banner) {
    serverMessagesBanner_.update(banner);
}

void InboxViewController::hideServerMessagesBanner() {
    serverMessagesBanner_.dismiss();
}

// Appearance and refreshing

void InboxViewController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // The backup must come before the offset is zeroed, or the restore would bring back the top
    // instead of the user's position. The layout runs at the top, and the saved values return on
    // the next turn of the main queue.
    scrollViewBackupValues_.backUp(*inboxScrollView_);
    inboxScrollView_->setContentOffset(CGPoint{0, 0});
    inboxScrollView_->layoutIfNeeded();
    std::weak_ptr<InboxViewController> weak = sharedFromThis<InboxViewController>();
    DispatchQueue::main().async([weak] {
        if (auto self = weak.lock()) self->scrollViewBackupValues_.restore(self->inboxScrollView_);
    });
}

void InboxViewController::pulledToRefresh() {
    // Set before the scripts are told, so that a state card they show in answer already has the
    // flag. The refresh control keeps spinning until they call cancelPTR or show the offline or
    // unvalidated state.
    stateCard_.setShouldRefresh(true);
    VAVIVE::callFunction(onPullToRefresh_);
}

// States

void InboxViewController::showEmptyState(const Value& arguments) {
    // Unlike the other two states, this one doesn't end a running pull to refresh; the scripts do
    // that with cancelPTR.
    stateCard_.show(true);
    // Stays hidden until an updateTasks model asks for it with "shouldShowHiddenTasksButton".
    showHiddenTasksView_->setHidden(true);
    setActivityIndicatorAnimating(false);
    stateCard_.fillEmptyState(arguments);
}

void InboxViewController::showOfflineState(const Value& arguments) {
    // The card gets its offline content before it is shown, so the content of an earlier state
    // doesn't appear first.
    stateCard_.fillOfflineState(arguments);
    stateCard_.show(false);
    showHiddenTasksView_->setHidden(true);
    setActivityIndicatorAnimating(false);
    refreshControl_->endRefreshing();
}

void InboxViewController::showUnvalidatedState() {
    // Takes nothing from the scripts, so the state card supplies the whole content itself.
    stateCard_.fillUnvalidatedState();
    stateCard_.show(false);
    setActivityIndicatorAnimating(false);
    refreshControl_->endRefreshing();
}
