#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/elements/BlockableViewController.h"
#include "app/pagecore/AlertableViewController.h"
#include "app/pagecore/ModalPresenter.h"
#include "app/pagecore/PushableViewController.h"
#include "app/runtime/ScriptValue.h"
#include "platform/foundation/Value.h"
#include "platform/uikit/UIViewController.h"

class UIBarButtonItem;
class UINavigationBar;

// Base of every native page: ties the page to the scripts. It keeps the page description
// (`properties`) and the script functions of its events (`callbacks`), reports "onCreate",
// "onEnter", "onExit" and "onDestroy", draws the navigation-bar title and right buttons from
// a title model, and takes models and named operations from the scripts through
// setViewModel / invokeViewMethod. The scripts address a live page by its uniqueID.
//
// Main thread only. Make pages with std::make_shared; the page manager or the navigation
// manager sets properties and callbacks right after.
class BaseViewController : public UIViewController,
                           public PushableViewController,
                           public ModalPresenter,
                           public BlockableViewController,
                           public AlertableViewController {
public:
    BaseViewController();
    explicit BaseViewController(std::string nibName);
    ~BaseViewController() override;

    // A dictionary, or null before the page manager sets it.
    const Value& properties() const { return properties_; }
    void setProperties(Value properties);
    // Callback name to (wrapped) script function; null before it is set.
    const Value& callbacks() const { return callbacks_; }
    void setCallbacks(Value callbacks) { callbacks_ = std::move(callbacks); }

    bool shouldUseCancelButtonOnPush() const { return shouldUseCancelButtonOnPush_; }
    void setShouldUseCancelButtonOnPush(bool value) { shouldUseCancelButtonOnPush_ = value; }
    const std::string& modalPresentationOrigin() const { return modalPresentationOrigin_; }
    void setModalPresentationOrigin(std::string origin) { modalPresentationOrigin_ = std::move(origin); }
    const std::vector<ScriptValue>& titleButtonsCallback() const { return titleButtonsCallback_; }

    // Every page class answers its own name.
    virtual std::string name() const = 0;
    std::optional<std::string> tabName() const;
    // A number handed out once per page, below 2^53 so that it survives the scripts' numbers;
    // never reused, so a stale identity from the scripts finds no page.
    std::uint64_t uniqueID() const { return uniqueID_; }
    Value uniqueIDNumberObject() const { return Value(static_cast<long long>(uniqueID_)); }
    bool hasTransparentBackground() const;
    // Whether the page was presented modally: it, or a controller holding it, was presented.
    bool isModal() const { return presentingViewController() != nullptr; }
    virtual bool shouldShowCancelButton() const { return true; }
    // Whether the page, presented over the root, takes the pushes made while it shows (the
    // sign-in page); a push over another page the root presents replaces that page.
    virtual bool takesPushesWhenPresentedFromRoot() const { return false; }
    bool isMasterPage() const;
    std::shared_ptr<UINavigationBar> navigationBar() const;
    bool prefersStatusBarHidden() const override;

    // True when the model was handled; the base handles "setTitle" only.
    virtual bool setViewModel(const Value& model);
    // Every page class implements its operations; unknown names are logged and answer false.
    virtual ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) = 0;

    bool invokeCallback(const std::string& name);
    // True when `callbacks` holds a function under the name; it is then called.
    bool invokeCallback(const std::string& name, const std::vector<Value>& arguments);
    bool canBeDismissedWhenPresentedModally();
    void close();

    void updateTitleFromModel(const Value& titleModel);
    // Nothing when the model has no "buttons".
    std::optional<std::vector<std::shared_ptr<UIBarButtonItem>>> navigationItemsFromTitleModel(
        const Value& titleModel);
    std::shared_ptr<UIBarButtonItem> navigationItemFromModel(const Value& buttonModel);
    void onBarButtonItemSelected(const std::shared_ptr<UIBarButtonItem>& item);

    virtual void setupNavigationBar();
    virtual void refreshNavigationBarStyle();
    // Pages that build their content after the view has loaded run this when it is ready.
    virtual void postViewDidLoad();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Containers: a page takes modal presentations, alerts and overlays, but neither pushes
    // nor pops unless a subclass does.
    void pushViewControllerIsRootPageOfDetail(const std::shared_ptr<UIViewController>& page,
                                              bool isRootPageOfDetail) override;
    void popViewController(bool animated) override;
    void presentModalViewController(const std::shared_ptr<UIViewController>& controller) override;
    void presentAlertController(const std::shared_ptr<UIViewController>& alertController) override;
    void blockWithView(const std::shared_ptr<UIView>& view) override;
    std::shared_ptr<UIView> blockedView() override;

private:
    void commonInitializer();
    void onCancelSelected(const std::shared_ptr<UIBarButtonItem>& item);

    Value properties_;
    Value callbacks_;
    bool shouldUseCancelButtonOnPush_ = false;
    std::string modalPresentationOrigin_;
    std::vector<ScriptValue> titleButtonsCallback_;
    std::uint64_t uniqueID_;
};
