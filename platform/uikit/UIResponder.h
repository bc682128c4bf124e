#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

class UIKeyCommand;
class UITouch;
class UIView;
class UIEvent;
class UIWindow;

// Base of everything that takes part in event handling: views, controllers, the application.
// The responder chain runs view → its controller → superview … → window → application.
class UIResponder : public NSObject, public std::enable_shared_from_this<UIResponder> {
public:
    using Touches = std::vector<std::shared_ptr<UITouch>>;

    virtual std::shared_ptr<UIResponder> nextResponder() const { return nullptr; }

    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool canResignFirstResponder() const { return true; }
    // Refused outside a window or when canBecomeFirstResponder says no. The current first
    // responder of the window resigns first, synchronously.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    virtual bool isFirstResponder() const;
    // The view the platform docks above the keyboard (or at the bottom of the screen) while
    // this object is first responder.
    virtual std::shared_ptr<UIView> inputAccessoryView() const { return nullptr; }

    // Touches not taken by a recogniser; the default passes them along the chain.
    virtual void touchesBegan(const Touches& touches, const UIEvent* event);
    virtual void touchesMoved(const Touches& touches, const UIEvent* event);
    virtual void touchesEnded(const Touches& touches, const UIEvent* event);
    virtual void touchesCancelled(const Touches& touches, const UIEvent* event);

    // Actions named by their selector ("copy:", "paste:", "selectAll:" or a class's own). An
    // object performs the actions it answers true for; the target of an action is the first
    // object along the chain that can perform it.
    virtual bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const {
        return false;
    }
    virtual std::shared_ptr<UIResponder> targetForAction(const std::string& action,
                                                         const std::shared_ptr<NSObject>& sender);
    // Sends the action to this object; false when it has no such action.
    virtual bool performAction(const std::string& action, const std::shared_ptr<NSObject>& sender) {
        return false;
    }

    // Hardware-keyboard shortcuts this object offers while it is in the responder chain.
    virtual std::vector<std::shared_ptr<UIKeyCommand>> keyCommands() const { return {}; }

    // Called on objects built by a nib or storyboard once all of them exist and are connected.
    virtual void awakeFromNib() {}

    template <class T = UIResponder>
    std::shared_ptr<T> sharedFromThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T = UIResponder>
    std::shared_ptr<const T> sharedFromThis() const {
        return std::static_pointer_cast<const T>(shared_from_this());
    }

protected:
    // The window whose first responder this object would be: views answer their window.
    virtual std::shared_ptr<UIWindow> responderWindow() const { return nullptr; }
};
