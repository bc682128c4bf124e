#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/Value.h"

class BaseViewController;
class FadeTransition;
class UIBarButtonItem;
class UIViewController;

// Carries out every screen change the scripts ask for: makes the page, finds the controller
// that must show it, checks that it is a container for that kind of request, and pushes,
// presents, lays over or closes pages. Keeps what navigation needs across calls: whether a
// modal dismissal it started is running, the one request waiting for that dismissal (or for
// the in-app browser to close), the page laid over a container without presentation, and the
// fade transition of the last faded-in modal.
//
// Main thread only; the one instance is made on first use and lives for the process.
class NavigationManager : public NSObject {
public:
    // Properties: a dictionary (page description). Callbacks: a dictionary of callback name
    // to wrapped script function. Tab data: dictionaries with "properties" and "callbacks".
    using RetryBlock = std::function<void()>;

    static NavigationManager& instance();

    // The new page, not yet shown; nothing (logged) when none could be made.
    std::shared_ptr<BaseViewController> obtainAndSetupViewController(const Value& properties,
                                                                     const Value& callbacks);
    void pushViewController(const Value& properties, const Value& callbacks);
    void showModally(const Value& properties, const Value& callbacks);
    void presentDropDownMenu(const Value& properties, const Value& callbacks);
    void pushSlidingMenuPage(const Value& properties, const Value& callbacks);
    void pushPageForSlidingMenu(const Value& properties, const Value& callbacks);
    void setActivePageFromSlidingMenu(const Value& properties);
    // "name" in lower case, without a trailing "controller".
    static std::string getTabNameFromPageProperties(const Value& properties);
    void pushTabBarController(const Value& properties, const Value& callbacks,
                              const std::vector<Value>& tabControllersData);
    void popLastPage();
    void popToPage(const std::string& name);
    void popAllPages();
    void dismissModal();
    // The Cancel button of wrapped modals.
    void preDismissModal(const std::shared_ptr<UIBarButtonItem>& sender);
    // True when an open drop-down was closed over a full page of native elements.
    bool closeDropDownMenuIfOpen();
    void replaceDetailWithEmptyPage();

    // Whether the container adopts the protocol of the request (ModalPresenter for modal ones,
    // PushableViewController for pushes). An alert or image picker in the way is dismissed
    // and the retry block runs once it has gone; the answer is still no.
    bool ensureViewControllerCanPresentPageModally(const std::shared_ptr<UIViewController>& container,
                                                   bool modal, RetryBlock retry);
    bool ensureViewControllerCanPresentPageOrRetry(const std::shared_ptr<UIViewController>& container,
                                                   RetryBlock retry);
    void logIssueWhenPresentingPageWithProperties(const Value& properties,
                                                  const std::shared_ptr<UIViewController>& container);

    void safariViewControllerClosed();

    std::shared_ptr<UIViewController> modalWithoutAnimation() const { return modalWithoutAnimation_; }
    void setModalWithoutAnimation(std::shared_ptr<UIViewController> page) {
        modalWithoutAnimation_ = std::move(page);
    }
    bool activelyDismissingViewController() const { return activelyDismissingViewController_; }
    void setActivelyDismissingViewController(bool value) { activelyDismissingViewController_ = value; }
    const std::function<void()>& dismissedViewControllerCallback() const {
        return dismissedViewControllerCallback_;
    }
    void setDismissedViewControllerCallback(std::function<void()> callback) {
        dismissedViewControllerCallback_ = std::move(callback);
    }
    std::shared_ptr<FadeTransition> fadeTransition() const { return fadeTransition_; }
    void setFadeTransition(std::shared_ptr<FadeTransition> transition) {
        fadeTransition_ = std::move(transition);
    }

    // Back to the state of a new manager (tests: each test has its own page tree).
    void reset();

    ~NavigationManager() override;

private:
    NavigationManager();
    static std::shared_ptr<NavigationManager> shared();
    std::shared_ptr<UIViewController> containerForRequest(const Value& properties) const;
    // The container a push goes to: the request's, except that before the side menu a push over a
    // page the root presents goes to the root, which replaces the page, unless that page takes
    // pushes itself.
    std::shared_ptr<UIViewController> pushContainerForRequest(const Value& properties) const;
    void endEditing() const;

    bool activelyDismissingViewController_ = false;
    std::shared_ptr<UIViewController> modalWithoutAnimation_;
    std::function<void()> dismissedViewControllerCallback_;
    std::shared_ptr<FadeTransition> fadeTransition_;
};
