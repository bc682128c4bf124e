#include "app/runtime/DAVO.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "app/runtime/BottomPanelTargetLookup.h"
#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/JSCrashManager.h"
#include "app/runtime/JSException.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/PageControllerLookup.h"
#include "app/runtime/VAVIVE.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
#include "platform/network/NetworkActivityIndicatorManager.h"
#include "platform/storage/ObjectStore.h"
#include "platform/uikit/NSValueGeometry.h"
#include "platform/uikit/UIApplicationNotifications.h"
#include "platform/uikit/UIKeyboardNotifications.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UIViewController.h"

namespace {
constexpr std::size_t kMaximumCachedNameValues = 1024;
constexpr int kNameSlotBits = 11;
constexpr std::size_t kNameSlots = std::size_t{1} << kNameSlotBits;
static_assert(kNameSlots >= 2 * kMaximumCachedNameValues);

std::size_t nameSlotIndex(const void* name) {
    // Engine cells are 16-byte aligned; Fibonacci hashing spreads the remaining bits.
    auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(name) >> 4);
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> (64 - kNameSlotBits));
}
constexpr double kExitDelayAfterException = 0.1;

// The one name answered without a command object of its own: null, whatever the arguments.
// Held by the name cache and called like any handler.
class GetPhotoMarker final : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments&) override { return VAVIVE::jsNull(); }
};

DAVOCommandHandler* getPhotoMarker() {
    static GetPhotoMarker marker;
    return &marker;
}
}  // namespace

DAVO& DAVO::instance() {
    static DAVO* runtime = new DAVO();  // lives for the process
    return *runtime;
}

DAVO::DAVO() : handlersByNameValue_(kNameSlots) {
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserverForName(UIApplicationDidEnterBackgroundNotification,
                              [this](const NSNotification&) { performEnteringBackgroundStateCallback(); });
    center.addObserverForName(UIApplicationDidBecomeActiveNotification,
                              [this](const NSNotification&) { performBecomeActiveStateCallback(); });
}

void DAVO::load() {
    DAVOLogManager::logInfo("DAVO is initting!");
    // A second load (tests) starts over: the old context and what belongs to it go.
    handlersByNameValue_.assign(kNameSlots, {});
    cachedNameValues_.clear();
    commandHandlers_.clear();
    for (ScriptValue* callback :
         {&backgroundCallback_, &becomeActiveCallback_, &quickActionCallback_, &dismissModal_,
          &logJavascriptStackTraceCallback_, &capturelyCallback_, &gpsCallback_, &safariCompletionCallback_,
          &safariFailureCallback_, &extensionCallback_}) {
        *callback = ScriptValue();
    }
    exitScheduled_ = false;
    endingException_.reset();
    if (ctx_) ctx_->release();
    ctx_ = nullptr;

    // The crash records live in the default store; version 1 needs no migration step.
    ObjectStoreConfiguration configuration = ObjectStoreConfiguration::defaultConfiguration();
    configuration.schemaVersion = 1;
    configuration.migrationBlock = [](ObjectStore&, std::uint64_t) {};
    ObjectStoreConfiguration::setDefaultConfiguration(configuration);
    JSCrashManager::instance().sendLastJSCrash();
    NetworkActivityIndicatorManager::sharedManager().setEnabled(true);

    initJSEngine();
    registerForKeyboardEvents();
}

void DAVO::initJSEngine() {
    ctx_ = ScriptContext::create();
    ctx_->setExceptionHandler([this](const ScriptValue& exception) { logException(exception); });
    ctx_->defineGlobalFunction("davoCall",
                               [this](const ScriptArguments& arguments) { return davoCall(arguments); });
    loadScriptAtPath("app/vendor/underscore-min.js");
    loadScriptAtPath("app/davo/Davo.js");
    loadScriptAtPath("app/main.js");
    VAVIVE::evaluateScript("davo.init( main )", "DAVO-Platform");
}

inline DAVOCommandHandler* DAVO::handlerForName(const ScriptValue& nameValue) {
    // A name seen before is nearly always in its first slot.
    const void* key = nameValue.ref();
    const NameSlot& slot = handlersByNameValue_[nameSlotIndex(key)];
    if (slot.name == key && key) [[likely]]
        return slot.handler;
    return findHandlerForName(nameValue);
}

DAVOCommandHandler* DAVO::findHandlerForName(const ScriptValue& nameValue) {
    const void* key = nameValue.ref();
    std::size_t index = nameSlotIndex(key);
    const bool cacheable = key != nullptr;  // absent only from native callers
    if (cacheable) {
        for (;; index = (index + 1) & (kNameSlots - 1)) {
            const NameSlot& slot = handlersByNameValue_[index];
            if (slot.name == key) return slot.handler;
            if (!slot.name) break;  // `index` is now the free slot for this name
        }
    }

    std::string name = nameValue.toString();
    DAVOCommandHandler* handler = nullptr;
    if (name == "davoGetPhoto") {
        handler = getPhotoMarker();
    } else if (auto cached = commandHandlers_.find(name); cached != commandHandlers_.end()) {
        handler = cached->second.get();
    } else {
        auto command = std::dynamic_pointer_cast<DAVOCommandHandler>(ClassRegistry::shared().create(name));
        if (!command) return nullptr;
        handler = command.get();
        commandHandlers_.emplace(name, std::move(command));
    }
    // Objects are left out: their text form may change between calls.
    if (cacheable && cachedNameValues_.size() < kMaximumCachedNameValues && !nameValue.isObject()) {
        cachedNameValues_.push_back(nameValue);
        handlersByNameValue_[index] = {key, handler};
    }
    return handler;
}

namespace {
// The alerts of a call that runs no command, kept out of the way of the calls that do.
[[gnu::cold, gnu::noinline]] void alertNoArguments() {
    DAVOLogManager::logAlert("davoCall was called with no arguments!");
}

[[gnu::cold, gnu::noinline]] void alertUnrecognized(const ScriptValue& name) {
    DAVOLogManager::logAlert(
        DAVOLogManager::logMessage("WARNING: Command '%@' is not recognized.", {name.toString()}));
}

[[gnu::cold, gnu::noinline]] void alertFailed(const ScriptValue& name, const char* what) {
    DAVOLogManager::logAlert(
        DAVOLogManager::logMessage("[DAVO] Command '%@' failed: %@", {name.toString(), what}));
}
}  // namespace

ScriptValue DAVO::davoCall(const ScriptArguments& arguments) {
    if (arguments.empty()) [[unlikely]] {
        alertNoArguments();
        return {};
    }
    DAVOCommandHandler* handler = handlerForName(arguments[0]);
    if (!handler) [[unlikely]] {
        alertUnrecognized(arguments[0]);
        return {};
    }
    try {
        return handler->handleWithArguments(arguments);
    } catch (const std::exception& e) {
        alertFailed(arguments[0], e.what());
    }
    return {};
}

std::shared_ptr<DAVOCommandHandler> DAVO::commandHandlerForName(const std::string& name) const {
    auto it = commandHandlers_.find(name);
    return it == commandHandlers_.end() ? nullptr : it->second;
}

ScriptValue DAVO::loadScriptAtPath(const std::string& path) {
    if (auto text = DAVOFileCache::sharedCache().dataForKey(path)) return VAVIVE::evaluateScript(*text, path);
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("Can't load Script: %@", {path}));
    return VAVIVE::jsNull();
}

void DAVO::logException(const ScriptValue& exception) {
    if (exception.isAbsent()) return;
    JSException wrapped(exception);
    // The message may carry what the scripts were handling: it is logged, stored and sent masked.
    std::string message = DAVOLogManager::maskSensitiveText(wrapped.message());
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("%@", {message}));
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("%@", {wrapped.stackTrace().value_or("(null)")}));
    // The frames first: parsing them finds the function name the record is filed under ("unknown"
    // when no stack line names one, as for a syntax error).
    CrashReporter::shared().recordExceptionModel(
        ExceptionModel{"JavascriptException", message, wrapped.crashReportStackTrace()});
    JSCrashManager::instance().crashOccurredOnFile(wrapped.lastMeaningfulFunctionNameFromStackTrace(),
                                                   wrapped.lineNumber(), message);
    if (exitScheduled_) return;
    exitScheduled_ = true;
    // The line that says why the run ended names where it was thrown, by script file and line.
    endingException_ = message + " at " + wrapped.place();
    RunLoop::main().after(kExitDelayAfterException, [] {
        // What the scripts saved in memory reaches the disk before the process goes.
        DAVOFileCache::sharedCache().flushCache();
        ProcessExit::exit(kExitStatusAfterScriptException);
    });
}

void DAVO::performEnteringBackgroundStateCallback() {
    if (backgroundCallback_.isAbsent() || backgroundCallback_.isNull()) {
        DAVOLogManager::logInfo("No background callback has been registered.. weird...");
        return;
    }
    VAVIVE::callFunction(backgroundCallback_);
}

void DAVO::performBecomeActiveStateCallback() {
    VAVIVE::callFunction(becomeActiveCallback_);
}

std::string DAVO::platformName() {
    return DAVOUtils::isIpad() ? "iPad" : "iPhone";
}

bool DAVO::landscapeMode() {
    const Value* orientation = NSBundle::mainBundle().objectForInfoDictionaryKey("UIInterfaceOrientation");
    return orientation && orientation->asString().rfind("UIInterfaceOrientationLandscape", 0) == 0;
}

void DAVO::logJavascriptStackTrace() {
    VAVIVE::callFunction(instance().logJavascriptStackTraceCallback_);
}

void DAVO::safariViewControllerDidFinish(const std::shared_ptr<SFSafariViewController>&) {
    VAVIVE::callFunction(safariFailureCallback_);
    safariViewController_.reset();
    NSNotificationCenter::defaultCenter().postNotificationName("SafariViewControllerClosed");
}

void DAVO::callExtensionCallback(const Value& object) {
    auto text = JSONText::kg_JSONString(object);
    VAVIVE::callFunction(extensionCallback_, {Value(text.value_or(""))});
}

// Keyboard and bottom panels

namespace {
// The tallest part of a focused view that is scrolled into sight above a panel.
constexpr double kMaximumVisibleHeightAboveKeyboard = 100;

std::shared_ptr<UIView> firstResponderInActivePage() {
    auto page = PageControllerLookup::active();
    return page ? page->view()->findFirstResponder() : nullptr;
}

// The scroll view whose area shrinks above a panel: the one that holds the view.
std::shared_ptr<UIScrollView> scrollViewHolding(const std::shared_ptr<UIView>& view) {
    for (auto ancestor = view ? view->superview() : nullptr; ancestor; ancestor = ancestor->superview()) {
        if (auto scrollView = std::dynamic_pointer_cast<UIScrollView>(ancestor)) return scrollView;
    }
    return nullptr;
}
}  // namespace

void DAVO::registerForKeyboardEvents() {
    endListening();
    auto& center = NSNotificationCenter::defaultCenter();
    keyboardObservers_.push_back(center.addObserverForName(
        UIKeyboardDidShowNotification,
        [this](const NSNotification& notification) { keyboardDidShow(notification); }));
    keyboardObservers_.push_back(center.addObserverForName(
        UIKeyboardWillHideNotification,
        [this](const NSNotification& notification) { keyboardWillHide(notification); }));
}

void DAVO::endListening() {
    for (auto token : keyboardObservers_) NSNotificationCenter::defaultCenter().removeObserver(token);
    keyboardObservers_.clear();
}

void DAVO::keyboardDidShow(const NSNotification& notification) {
    auto frame = NSValueGeometry::CGRectValue(notification.userInfo.find(UIKeyboardFrameEndUserInfoKey));
    auto responder = firstResponderInActivePage();
    if (frame && responder) bottomPanelDidShow(frame->size, responder);
}

void DAVO::keyboardWillHide(const NSNotification& notification) {
    bottomPanelWillHide(firstResponderInActivePage());
}

namespace {
// Where room is made for a panel: the target an element names for the view, else the scroll
// view holding it, which is scrolled into sight and gets empty insets back.
std::optional<BottomPanelTargetLookup::Target> panelTargetFor(const std::shared_ptr<UIView>& view) {
    if (!view) return std::nullopt;
    if (auto target = BottomPanelTargetLookup::callShared(&BottomPanelTargetLookup::targetForView, view))
        return target;
    auto scrollView = scrollViewHolding(view);
    if (!scrollView) return std::nullopt;
    return BottomPanelTargetLookup::Target{scrollView, true, 0, UIEdgeInsets{}};
}
}  // namespace

void DAVO::bottomPanelDidShow(CGSize size, const std::shared_ptr<UIView>& view) {
    auto found = panelTargetFor(view);
    if (!found || !found->scrollView) return;
    const auto& target = found->scrollView;
    CGPoint origin = target->convertPointToView(target->bounds().origin, nullptr);
    double overlap =
        origin.y + target->frame().height() - (UIScreen::mainScreen().bounds().height() - size.height);
    UIEdgeInsets current = target->contentInset();
    UIEdgeInsets insets{current.top, current.left, overlap, current.right};
    target->setContentInset(insets);
    target->setScrollIndicatorInsets(insets);
    if (!found->scrollsIntoSight) return;
    CGPoint viewOrigin = view->convertPointToView(view->bounds().origin, target);
    CGRect frame = view->frame();
    double height = std::min(frame.height(), kMaximumVisibleHeightAboveKeyboard) + found->marginFromKeyboard;
    target->scrollRectToVisible(CGRect(viewOrigin.x, viewOrigin.y, frame.width(), height), true);
}

void DAVO::bottomPanelWillHide(const std::shared_ptr<UIView>& view) {
    auto found = panelTargetFor(view);
    if (!found || !found->scrollView) return;
    found->scrollView->setContentInset(found->insetsWhenHidden);
    found->scrollView->setScrollIndicatorInsets(found->insetsWhenHidden);
}
