#pragma once

#include <limits>

// A repeat count that never runs out.
inline constexpr float CAAnimationRepeatForever = std::numeric_limits<float>::infinity();

// What every layer animation has: how long one run lasts, how often it repeats and whether the
// layer drops it at the end. Recorded: a layer keeps its animations by key for whoever reads
// them back (CALayer::animationForKey).
class CAAnimation {
public:
    virtual ~CAAnimation() = default;

    // Seconds of one run.
    double duration() const { return duration_; }
    void setDuration(double duration) { duration_ = duration; }
    float repeatCount() const { return repeatCount_; }
    void setRepeatCount(float count) { repeatCount_ = count; }
    bool isRemovedOnCompletion() const { return removedOnCompletion_; }
    void setRemovedOnCompletion(bool removed) { removedOnCompletion_ = removed; }

private:
    double duration_ = 0;
    float repeatCount_ = 0;
    bool removedOnCompletion_ = true;
};
