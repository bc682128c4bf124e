#include "app/runtime/DAVO.h"

#include <exception>

#include "app/runtime/DAVOFileCache.h"
#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/DAVOUtils.h"
#include "app/runtime/JSException.h"
#include "app/runtime/JSONText.h"
#include "app/runtime/VAVIVE.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/ProcessExit.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIApplicationNotifications.h"

namespace {
constexpr std::size_t kMaximumCachedNameValues = 1024;
constexpr double kExitDelayAfterException = 0.1;

// Marks the one name that is answered without a command object.
DAVOCommandHandler* const kGetPhotoMarker = reinterpret_cast<DAVOCommandHandler*>(alignof(DAVOCommandHandler));
}  // namespace

DAVO& DAVO::instance() {
    static DAVO* runtime = new DAVO();  // lives for the process
    return *runtime;
}

DAVO::DAVO() {
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserverForName(UIApplicationDidEnterBackgroundNotification,
                              [this](const NSNotification&) { performEnteringBackgroundStateCallback(); });
    center.addObserverForName(UIApplicationDidBecomeActiveNotification,
                              [this](const NSNotification&) { performBecomeActiveStateCallback(); });
}

void DAVO::load() {
    DAVOLogManager::logInfo("DAVO is initting!");
    // A second load (tests) starts over: the old context and what belongs to it go.
    handlersByNameValue_.clear();
    cachedNameValues_.clear();
    commandHandlers_.clear();
    for (ScriptValue* callback : {&backgroundCallback_, &becomeActiveCallback_, &quickActionCallback_, &dismissModal_,
                                  &logJavascriptStackTraceCallback_, &capturelyCallback_, &gpsCallback_,
                                  &safariCompletionCallback_, &safariFailureCallback_, &extensionCallback_}) {
        *callback = ScriptValue();
    }
    exitScheduled_ = false;
    if (ctx_) ctx_->release();
    ctx_ = nullptr;

    initJSEngine();
}

void DAVO::initJSEngine() {
    ctx_ = ScriptContext::create();
    ctx_->setExceptionHandler([this](const ScriptValue& exception) { logException(exception); });
    ctx_->defineGlobalFunction("davoCall", [this](const ScriptArguments& arguments) { return davoCall(arguments); });
    loadScriptAtPath("app/vendor/underscore-min.js");
    loadScriptAtPath("app/davo/Davo.js");
    loadScriptAtPath("app/main.js");
    VAVIVE::evaluateScript("davo.init( main )", "DAVO-Platform");
}

DAVOCommandHandler* DAVO::handlerForName(const ScriptValue& nameValue) {
    auto hit = handlersByNameValue_.find(nameValue.ref());
    if (hit != handlersByNameValue_.end()) return hit->second;

    std::string name = nameValue.toString();
    DAVOCommandHandler* handler = nullptr;
    if (name == "davoGetPhoto") {
        handler = kGetPhotoMarker;
    } else if (auto cached = commandHandlers_.find(name); cached != commandHandlers_.end()) {
        handler = cached->second.get();
    } else {
        auto command = std::dynamic_pointer_cast<DAVOCommandHandler>(ClassRegistry::shared().create(name));
        if (!command) return nullptr;
        handler = command.get();
        commandHandlers_.emplace(name, std::move(command));
    }
    // Objects are left out: their text form may change between calls.
    if (cachedNameValues_.size() < kMaximumCachedNameValues && !nameValue.isObject()) {
        cachedNameValues_.push_back(nameValue);
        handlersByNameValue_.emplace(cachedNameValues_.back().ref(), handler);
    }
    return handler;
}

ScriptValue DAVO::davoCall(const ScriptArguments& arguments) {
    if (arguments.empty()) {
        DAVOLogManager::logAlert("davoCall was called with no arguments!");
        return {};
    }
    DAVOCommandHandler* handler = handlerForName(arguments[0]);
    if (handler == kGetPhotoMarker) return VAVIVE::jsNull();
    if (!handler) {
        DAVOLogManager::logAlert(
            DAVOLogManager::logMessage("WARNING: Command '%@' is not recognized.", {arguments[0].toString()}));
        return {};
    }
    try {
        return handler->handleWithArguments(arguments);
    } catch (const std::exception& e) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("[DAVO] Command '%@' failed: %@",
                                                            {arguments[0].toString(), e.what()}));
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
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("%@", {wrapped.message()}));
    DAVOLogManager::logInfo(DAVOLogManager::logMessage("%@", {wrapped.stackTrace().value_or("(null)")}));
    if (exitScheduled_) return;
    exitScheduled_ = true;
    RunLoop::main().after(kExitDelayAfterException, [] {
        // What the scripts saved in memory reaches the disk before the process goes.
        DAVOFileCache::sharedCache().flushCache();
        ProcessExit::exit(0);
    });
}

void DAVO::performEnteringBackgroundStateCallback() {
    if (backgroundCallback_.isAbsent() || backgroundCallback_.isNull()) {
        DAVOLogManager::logInfo("No background callback has been registered.. weird...");
        return;
    }
    VAVIVE::callFunction(backgroundCallback_);
}

void DAVO::performBecomeActiveStateCallback() { VAVIVE::callFunction(becomeActiveCallback_); }

std::string DAVO::platformName() { return DAVOUtils::isIpad() ? "iPad" : "iPhone"; }

bool DAVO::landscapeMode() {
    const Value* orientation = NSBundle::mainBundle().objectForInfoDictionaryKey("UIInterfaceOrientation");
    return orientation && orientation->asString().rfind("UIInterfaceOrientationLandscape", 0) == 0;
}

void DAVO::logJavascriptStackTrace() { VAVIVE::callFunction(instance().logJavascriptStackTraceCallback_); }

void DAVO::safariViewControllerDidFinish(const std::shared_ptr<NSObject>&) {
    VAVIVE::callFunction(safariFailureCallback_);
    safariViewController_.reset();
    NSNotificationCenter::defaultCenter().postNotificationName("SafariViewControllerClosed");
}

void DAVO::callExtensionCallback(const Value& object) {
    auto text = JSONText::kg_JSONString(object);
    VAVIVE::callFunction(extensionCallback_, {Value(text.value_or(""))});
}
