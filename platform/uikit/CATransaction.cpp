/*
 * Keeps a stack of open transactions: begin pushes, commit pops, and the setters touch only the
 * innermost one. Animation lengths reported in between decide how long after the commit the
 * completion block runs. Calls made with no transaction open have no effect.
 */
#include "platform/uikit/CATransaction.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/foundation/RunLoop.h"

namespace {
struct Transaction {
    std::function<void()> completion;
    double longestAnimation = 0;
    bool disableActions = false;
};

bool& lastCommitDisabled() {
    static bool disabled = false;
    return disabled;
}

std::vector<Transaction>& openTransactions() {
    static std::vector<Transaction> transactions;
    return transactions;
}
}  // namespace

void CATransaction::begin() {
    openTransactions().emplace_back();
}

void CATransaction::setCompletionBlock(std::function<void()> completion) {
    if (openTransactions().empty()) return;
    openTransactions().back().completion = std::move(completion);
}

void CATransaction::commit() {
    auto& open = openTransactions();
    if (open.empty()) return;
    Transaction transaction = std::move(open.back());
    open.pop_back();
    // An outer commit overwrites what a nested one left here, as it comes later.
    lastCommitDisabled() = transaction.disableActions;
    if (transaction.completion)
        RunLoop::main().after(transaction.longestAnimation, std::move(transaction.completion));
}

void CATransaction::noteAnimation(double duration) {
    // Each open level keeps its own maximum. With two open, 0.3 reaches both; once the inner one
    // is committed, a further 0.2 leaves the outer at 0.3.
    for (auto& transaction : openTransactions())
        transaction.longestAnimation = std::max(transaction.longestAnimation, duration);
}

void CATransaction::setDisableActions(bool disable) {
    if (openTransactions().empty()) return;
    openTransactions().back().disableActions = disable;
}

bool CATransaction::disableActions() {
    return !openTransactions().empty() && openTransactions().back().disableActions;
}

bool CATransaction::lastCommitDisabledActions() {
    return lastCommitDisabled();
}
