#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/runtime/DAVOCommandHandler.h"
#include "app/runtime/ScriptArguments.h"
#include "app/runtime/ScriptContext.h"
#include "app/runtime/ScriptValue.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSNotification.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/safari/SFSafariViewController.h"

class UIView;

// The native runtime of the classic scripts: owns their one context, loads the program and
// answers every davoCall(name, ...) with the command object of that class name. Holds the
// script callbacks that native code runs on application events. Main thread only; one
// instance for the process.
class DAVO : public NSObject, public SFSafariViewControllerDelegate {
public:
    static DAVO& instance();

    // The status the process ends with 0.1 s after a script exception.
    static constexpr int kExitStatusAfterScriptException = 3;

    void load();
    void initJSEngine();
    ScriptValue davoCall(const ScriptArguments& arguments);
    ScriptValue loadScriptAtPath(const std::string& path);
    void logException(const ScriptValue& exception);

    void performEnteringBackgroundStateCallback();
    void performBecomeActiveStateCallback();

    // Keeps the focused view of the active page clear of the keyboard and of native bottom
    // panels by shrinking the scrollable area that holds it.
    void registerForKeyboardEvents();
    void endListening();
    void keyboardDidShow(const NSNotification& notification);
    void keyboardWillHide(const NSNotification& notification);
    // A panel of that size now covers the bottom of the screen; `view` owns it (or has focus).
    void bottomPanelDidShow(CGSize size, const std::shared_ptr<UIView>& view);
    void bottomPanelWillHide(const std::shared_ptr<UIView>& view);

    static std::string platformName();
    static bool landscapeMode();
    static void logJavascriptStackTrace();

    // The user closed the in-app browser.
    void safariViewControllerDidFinish(const std::shared_ptr<SFSafariViewController>& controller) override;

    void setExtensionCallback(const ScriptValue& callback) { extensionCallback_ = callback; }
    // Calls the extension callback with the object's compact JSON text.
    void callExtensionCallback(const Value& object);

    ScriptContext* ctx() const { return ctx_; }

    const ScriptValue& backgroundCallback() const { return backgroundCallback_; }
    void setBackgroundCallback(const ScriptValue& v) { backgroundCallback_ = v; }
    const ScriptValue& becomeActiveCallback() const { return becomeActiveCallback_; }
    void setBecomeActiveCallback(const ScriptValue& v) { becomeActiveCallback_ = v; }
    const ScriptValue& quickActionCallback() const { return quickActionCallback_; }
    void setQuickActionCallback(const ScriptValue& v) { quickActionCallback_ = v; }
    const ScriptValue& dismissModal() const { return dismissModal_; }
    void setDismissModal(const ScriptValue& v) { dismissModal_ = v; }
    const ScriptValue& logJavascriptStackTraceCallback() const { return logJavascriptStackTraceCallback_; }
    void setLogJavascriptStackTraceCallback(const ScriptValue& v) { logJavascriptStackTraceCallback_ = v; }
    const ScriptValue& capturelyCallback() const { return capturelyCallback_; }
    void setCapturelyCallback(const ScriptValue& v) { capturelyCallback_ = v; }
    const ScriptValue& gpsCallback() const { return gpsCallback_; }
    void setGpsCallback(const ScriptValue& v) { gpsCallback_ = v; }
    const ScriptValue& safariViewControllerCompletionCallback() const { return safariCompletionCallback_; }
    void setSafariViewControllerCompletionCallback(const ScriptValue& v) { safariCompletionCallback_ = v; }
    const ScriptValue& safariViewControllerFailureCallback() const { return safariFailureCallback_; }
    void setSafariViewControllerFailureCallback(const ScriptValue& v) { safariFailureCallback_ = v; }
    std::shared_ptr<SFSafariViewController> safariViewController() const {
        return safariViewController_.lock();
    }
    void setSafariViewController(const std::shared_ptr<SFSafariViewController>& v) {
        safariViewController_ = v;
    }
    const ScriptValue& extensionCallback() const { return extensionCallback_; }
    bool isReadyToDisplayWhispers() const { return isReadyToDisplayWhispers_; }
    // The exception that is ending the process: its message (masked) at its line and script.
    // Nothing before the first.
    const std::optional<std::string>& endingException() const { return endingException_; }
    void setIsReadyToDisplayWhispers(bool v) { isReadyToDisplayWhispers_ = v; }

    // The command object kept under a name, if one was made (tests).
    std::shared_ptr<DAVOCommandHandler> commandHandlerForName(const std::string& name) const;

private:
    DAVO();
    DAVOCommandHandler* handlerForName(const ScriptValue& name);
    // The name's handler past the first slot of its value: further slots, else by its text.
    [[gnu::noinline]] DAVOCommandHandler* findHandlerForName(const ScriptValue& name);

    ScriptContext* ctx_ = nullptr;
    std::unordered_map<std::string, std::shared_ptr<DAVOCommandHandler>> commandHandlers_;
    // Name values seen before, by identity: a literal name is one engine string, so repeated
    // calls find their command without converting the name. The keys stay protected, so an
    // address is never reused for another string while it is cached.
    // Open addressing on the value's address with room for twice the entries it may hold:
    // a hit is a multiply and a compare, where a node map divides and follows a pointer.
    struct NameSlot {
        const void* name = nullptr;
        DAVOCommandHandler* handler = nullptr;
    };
    std::vector<NameSlot> handlersByNameValue_;
    std::vector<ScriptValue> cachedNameValues_;

    ScriptValue backgroundCallback_;
    ScriptValue becomeActiveCallback_;
    ScriptValue quickActionCallback_;
    ScriptValue dismissModal_;
    ScriptValue logJavascriptStackTraceCallback_;
    ScriptValue capturelyCallback_;
    ScriptValue gpsCallback_;
    ScriptValue safariCompletionCallback_;
    ScriptValue safariFailureCallback_;
    std::weak_ptr<SFSafariViewController> safariViewController_;
    ScriptValue extensionCallback_;
    bool isReadyToDisplayWhispers_ = false;
    std::vector<NSNotificationCenter::Token> keyboardObservers_;
    bool exitScheduled_ = false;
    std::optional<std::string> endingException_;
};
