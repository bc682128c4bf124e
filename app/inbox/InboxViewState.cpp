/*
 * Keeps the flag inside the dictionary, so replacing the dictionary through setViewState replaces
 * the expansion state too.
 */
#include "app/inbox/InboxViewState.h"

InboxViewState::InboxViewState() : isExpandedKey_("is_expanded") {}

bool InboxViewState::isExpanded() const {
    const Value* value = viewState_.find(isExpandedKey_);
    return value && value->isBool() && value->asBool();
}

void InboxViewState::setIsExpanded(bool expanded) {
    viewState_.set(isExpandedKey_, expanded);
}
