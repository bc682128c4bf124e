#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/elements/DAVOElementOperation.h"
#include "app/runtime/ScriptValue.h"
#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIViewContentMode.h"

class DAVOContainer;
class UIColor;
class UIView;

// A native view the scripts build pages from and address by its identifier (DAVOElementManager).
// The base holds what every kind shares: the view, the three script functions it calls back,
// the state colours and the links to the container it sits in. The required operations (layout,
// visibility, test name and value, destroy) have their base behaviour here; the optional ones
// do nothing until a kind implements them and says so in answers(). Kinds are made by class
// name through the class registry, then initialised with init() (or a typed initialiser).
//
// Main thread only. The registry owns the element; the element owns its view and functions; the
// parent and root-container links are weak.
class DAVOElement : public NSObject, public std::enable_shared_from_this<DAVOElement> {
public:
    DAVOElement() = default;
    ~DAVOElement() override = default;

    // The root initialiser: the element has no view until its kind makes one. False means the
    // kind could not be made.
    virtual bool init() { return true; }
    // Kinds made with a kind number (image, text input) override this one instead.
    virtual bool initWithType(int type) { return init(); }

    // Fields.
    const ScriptValue& jsOnClickFunction() const { return jsOnClickFunction_; }
    void setJsOnClickFunction(const ScriptValue& function) { jsOnClickFunction_ = function; }
    const ScriptValue& jsOnBlurFunction() const { return jsOnBlurFunction_; }
    void setJsOnBlurFunction(const ScriptValue& function) { jsOnBlurFunction_ = function; }
    const ScriptValue& fieldChangedCallback() const { return fieldChangedCallback_; }
    void setFieldChangedCallback(const ScriptValue& function) { fieldChangedCallback_ = function; }
    const std::shared_ptr<UIView>& view() const { return view_; }
    void setView(std::shared_ptr<UIView> view) { view_ = std::move(view); }
    std::uint64_t elementID() const { return elementID_; }
    void setElementID(std::uint64_t elementID) { elementID_ = elementID; }
    const std::shared_ptr<UIColor>& enabledBackgroundColor() const { return enabledBackgroundColor_; }
    void setEnabledBackgroundColor(std::shared_ptr<UIColor> color) {
        enabledBackgroundColor_ = std::move(color);
    }
    const std::shared_ptr<UIColor>& disabledBackgroundColor() const { return disabledBackgroundColor_; }
    const std::string& type() const { return type_; }
    void setType(std::string type) { type_ = std::move(type); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    std::shared_ptr<DAVOElement> parentElement() const { return parentElement_.lock(); }
    void setParentElement(const std::shared_ptr<DAVOElement>& parent) { parentElement_ = parent; }
    std::shared_ptr<DAVOContainer> rootContainer() const { return rootContainer_.lock(); }
    void setRootContainer(const std::shared_ptr<DAVOContainer>& container) { rootContainer_ = container; }

    // The area the element draws in: the view's frame, or the zero rectangle without a view.
    virtual CGRect drawableFrame() const;

    // Required operations.
    // Each value is taken in single precision and rounded down; then the root container
    // recomputes its content. Nothing without a view.
    virtual void setLayoutWithX(double x, double y, double width, double height);
    virtual void setVisibility(bool visible);
    // The view's accessibility label and value.
    virtual void setTestName(const std::string& name);
    virtual void setTestValue(const std::string& value);
    // Takes the view out of the tree; kinds with more to release add to it.
    virtual void destroy();

    // Whether the element implements an optional operation, its protocols' ones included.
    virtual bool answers(DAVOElementOperation operation) const {
        return operation == DAVOElementOperation::SetDisabledBackgroundColor;
    }

    // Optional operations: nothing happens unless the kind answers them.
    virtual void setText(const std::string& text) {}
    virtual void setFontColor(std::shared_ptr<UIColor> color) {}
    virtual void setFontSize(double size) {}
    // Normally text; null for none.
    virtual Value getValue() { return Value(); }
    // Null for none; answers whether the value was taken.
    virtual bool setValue(const Value& value) { return false; }
    virtual bool getBooleanValue() { return false; }
    virtual bool setBooleanValue(bool value) { return false; }
    virtual void setEnabled(bool enabled) {}
    virtual void setBackgroundColor(std::shared_ptr<UIColor> color) {}
    virtual void addOptionWithFakeElement(const std::string& option,
                                          const std::shared_ptr<DAVOElement>& fakeElement) {}
    virtual void addOption(const std::string& option) {}
    virtual void addDelimiterSeparatedOptions(const std::string& options) {}
    // Another element (or none: a click) now has the page's focus.
    virtual void pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) {}
    virtual bool canSetAsFirstResponder() { return false; }
    virtual void setAsFirstResponder() {}
    // The platform's autocorrection trait: 1 no, 2 yes.
    virtual void setAutocorrectionType(int type) {}
    virtual void setImageMode(UIViewContentMode mode) {}
    // The base field's setter; kinds that colour themselves by state refine it.
    virtual void setDisabledBackgroundColor(std::shared_ptr<UIColor> color) {
        disabledBackgroundColor_ = std::move(color);
    }

    // Script functions. A click first tells the registry that no element has the focus, so that
    // focused inputs and open pickers react before the script runs.
    void callOnClickHandler();
    void callOnClickHandler(const Value& value);
    void callOnBlurHandler();
    void callOnFieldChangedCallback();

    // The view's background by state: the element's own state colour, else the palette's.
    void setControlEnabledColor(const std::shared_ptr<UIView>& view, bool isEnabled);
    void resignFirstResponder();

private:
    ScriptValue jsOnClickFunction_;
    ScriptValue jsOnBlurFunction_;
    ScriptValue fieldChangedCallback_;
    std::shared_ptr<UIView> view_;
    std::uint64_t elementID_ = 0;
    std::shared_ptr<UIColor> enabledBackgroundColor_;
    std::shared_ptr<UIColor> disabledBackgroundColor_;
    std::string type_;
    std::string tag_;
    std::weak_ptr<DAVOElement> parentElement_;
    std::weak_ptr<DAVOContainer> rootContainer_;
};
