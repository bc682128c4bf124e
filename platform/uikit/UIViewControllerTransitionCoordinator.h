#pragma once

#include <functional>
#include <vector>

// Handed to viewWillTransitionToSize: controllers add work that runs with the size change's
// animation and work that runs once it has ended. Whoever drives the change runs both lists.
class UIViewControllerTransitionCoordinator {
public:
    using Block = std::function<void()>;

    explicit UIViewControllerTransitionCoordinator(double transitionDuration = 0)
        : transitionDuration_(transitionDuration) {}

    double transitionDuration() const { return transitionDuration_; }
    void animateAlongsideTransition(Block animation, Block completion) {
        if (animation) animations_.push_back(std::move(animation));
        if (completion) completions_.push_back(std::move(completion));
    }

    // The driver's side.
    void runAnimations() {
        for (const auto& block : animations_) block();
    }
    void runCompletions() {
        for (const auto& block : completions_) block();
    }

private:
    double transitionDuration_;
    std::vector<Block> animations_;
    std::vector<Block> completions_;
};
