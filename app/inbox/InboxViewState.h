#pragma once

#include <string>

#include "platform/foundation/Value.h"

// Whether a task's card is expanded. One object is shared by the task screen, its card and the
// Inbox page's state table, which keeps it across rebuilds while the task stays the same.
class InboxViewState {
public:
    InboxViewState();
    virtual ~InboxViewState() = default;

    const Value::Dictionary& viewState() const { return viewState_; }
    void setViewState(Value::Dictionary state) { viewState_ = std::move(state); }
    const std::string& isExpandedKey() const { return isExpandedKey_; }

    // The Boolean under "is_expanded"; false when there is none.
    virtual bool isExpanded() const;
    virtual void setIsExpanded(bool expanded);

private:
    Value::Dictionary viewState_;
    std::string isExpandedKey_;
};
