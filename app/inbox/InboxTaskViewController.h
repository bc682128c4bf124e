#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Value.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UIViewController.h"

class GenericInboxTask;
class InboxViewController;
class InboxViewState;
class UIView;

// The screen behind one task card of the Inbox. The base holds the task dictionary as the
// scripts sent it, owns the card, fills the card's texts and flags, defines the header area
// whose taps expand and collapse the card and dismisses the task; task kinds add their own
// controls and values through the hooks below. The page sets `inboxViewController`, `task`,
// `viewState` and `taskIndex` before it first touches the view.
//
// Derived values are read from `task` on every access; a key of another type counts as absent.
// Main thread only.
class InboxTaskViewController : public UIViewController {
public:
    // Both load the card from the nib "GenericInboxTask"; the screen has no nib of its own.
    InboxTaskViewController();
    explicit InboxTaskViewController(std::string nibName);
    ~InboxTaskViewController() override;

    // The page that shows the task, held weakly.
    std::shared_ptr<InboxViewController> inboxViewController() const { return inboxViewController_.lock(); }
    void setInboxViewController(const std::shared_ptr<InboxViewController>& page) {
        inboxViewController_ = page;
    }
    // The task's place in the page's task list, from 0.
    std::optional<std::uint64_t> taskIndex() const { return taskIndex_; }
    void setTaskIndex(std::optional<std::uint64_t> index) { taskIndex_ = index; }
    const std::optional<Value>& task() const { return task_; }
    void setTask(std::optional<Value> task) { task_ = std::move(task); }
    const std::shared_ptr<InboxViewState>& viewState() const { return viewState_; }
    void setViewState(std::shared_ptr<InboxViewState> state) { viewState_ = std::move(state); }

    std::optional<Value> taskData() const;
    // A text of the task's data; a value of another type counts as absent.
    std::optional<std::string> taskDataString(std::string_view key) const;
    std::optional<std::string> taskTitle() const;
    std::optional<std::string> taskMessage() const;
    std::optional<Value::Array> taskBulletPoints() const;
    std::optional<std::string> taskID() const;
    // A "violations" key inside "data", whatever it holds.
    bool hasViolations() const;

    const std::shared_ptr<UIView>& openCloseTapAreaView() const { return openCloseTapAreaView_; }
    const std::shared_ptr<GenericInboxTask>& genericInboxTask() const { return genericInboxTask_; }

    // Puts a view into the card's bottom area, its edges pinned with the insets.
    virtual void addBottomView(const std::shared_ptr<UIView>& view);
    virtual void addBottomView(const std::shared_ptr<UIView>& view, const UIEdgeInsets& insets);
    // A point in the screen's view; the base toggles on taps inside the header's tap area.
    virtual bool shouldToggleExpansion(CGPoint point);
    bool isInOpenCloseTapArea(CGPoint point) const;
    // Every task kind fills the card's bottom area; the base stops the program.
    virtual void setUpBottomView();
    virtual void setUpTaskView();
    virtual void dismissTask();
    // The text in the regular app font of 14 and the body colour.
    virtual std::optional<NSMutableAttributedString> attributedMessage(
        const std::optional<std::string>& text);
    virtual void setUpOpenCloseTapArea();
    virtual Value currentTaskValue();
    // Whether the task took the value.
    virtual bool applyTaskValue(const Value& value);
    virtual bool combinesTitleAndMessage();
    virtual bool usesTitleAsMessage();
    // The card's expand or collapse animation ended.
    virtual void didFinishToggleAnimation();
    // "\n\n" and one "• point\n" line per bullet point; empty without any.
    virtual std::string bulletPointsText();

    void viewDidLoad() override;
    // The dismiss control's touch-up-inside.
    void dismissButtonTapped();

private:
    std::weak_ptr<InboxViewController> inboxViewController_;
    std::optional<std::uint64_t> taskIndex_;
    std::optional<Value> task_;
    std::shared_ptr<InboxViewState> viewState_;
    std::shared_ptr<UIView> openCloseTapAreaView_;
    std::shared_ptr<GenericInboxTask> genericInboxTask_;
};
