#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CGAffineTransform.h"

class UIColor;
class UIView;

enum UIViewAnimationOptions : unsigned {
    UIViewAnimationOptionLayoutSubviews = 1 << 0,
    UIViewAnimationOptionAllowUserInteraction = 1 << 1,
    UIViewAnimationOptionBeginFromCurrentState = 1 << 2,
    UIViewAnimationOptionRepeat = 1 << 3,
    UIViewAnimationOptionAutoreverse = 1 << 4,
    UIViewAnimationOptionCurveEaseInOut = 0 << 16,
    UIViewAnimationOptionCurveEaseIn = 1 << 16,
    UIViewAnimationOptionCurveEaseOut = 2 << 16,
    UIViewAnimationOptionCurveLinear = 3 << 16,
    UIViewAnimationOptionTransitionNone = 0 << 20,
    UIViewAnimationOptionTransitionCrossDissolve = 5 << 20,
};

// Keyframe animations take the view options above plus how values between keyframes are
// computed; the records of a keyframe animation carry it in their options.
enum UIViewKeyframeAnimationOptions : unsigned {
    UIViewKeyframeAnimationOptionCalculationModeLinear = 0 << 10,
    UIViewKeyframeAnimationOptionCalculationModeDiscrete = 1 << 10,
    UIViewKeyframeAnimationOptionCalculationModePaced = 2 << 10,
    UIViewKeyframeAnimationOptionCalculationModeCubic = 3 << 10,
    UIViewKeyframeAnimationOptionCalculationModeCubicPaced = 4 << 10,
    UIViewKeyframeAnimationCalculationModeMask = 7 << 10,
};

using UIViewAnimationValue =
    std::variant<double, CGPoint, CGRect, CGAffineTransform, std::shared_ptr<UIColor>>;

// One animated property change, as a test or driver can read it back.
struct UIViewAnimationRecord {
    std::weak_ptr<UIView> view;
    std::string property;  // "center", "bounds", "alpha", "transform", "backgroundColor", "transition"
    UIViewAnimationValue from;
    UIViewAnimationValue to;
    double delay = 0;
    double duration = 0;
    unsigned options = 0;
    double damping = 1;  // spring animations
    double initialVelocity = 0;
    double startTime = 0;  // the run loop's clock when the animation was made
};

// Animations on the run loop's clock. The animation block runs at once, so the model always
// holds the final values; each animatable change is recorded, and the completion runs with
// true after delay + duration. A later animation of the same property that begins from the
// current state, removeAllAnimations, or the view leaving its window interrupts the record:
// the completion then runs with false on the next turn. Nothing animated (disabled, duration
// 0, no change) completes with true on the next turn. Completions never run synchronously.
//
// An animation repeats for good when it has the repeat option (it never completes), or when it
// is the third or later in a chain where each starts, from the completion of the one before,
// the same properties of the same views again (a spinner's quarter turns). Such animations keep
// nothing waiting: the screen counts as still (isAnimating) and a run that exits when idle ends
// while they go on.
//
// Main thread only. Views report their changes here; the public calls are UIView's.
class UIViewAnimator {
public:
    using Block = std::function<void()>;
    using Completion = std::function<void(bool finished)>;

    static UIViewAnimator& shared();

    void animate(double duration, double delay, double damping, double initialVelocity, unsigned options,
                 const Block& animations, Completion completion);
    void transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                    const Block& animations, Completion completion);
    void animateKeyframes(double duration, double delay, unsigned options, const Block& animations,
                          Completion completion);
    void addKeyframe(double relativeStartTime, double relativeDuration, const Block& animations);
    void performWithoutAnimation(const Block& actions);
    void setAnimationsEnabled(bool enabled) {
        enabled_ = enabled;
        enabledChanges_.push_back(enabled);
    }
    bool areAnimationsEnabled() const { return enabled_; }
    // Every setAnimationsEnabled value since the last reset, oldest first.
    const std::vector<bool>& animationsEnabledChanges() const { return enabledChanges_; }

    // Views' setters.
    bool isRecording() const;
    void recordChange(UIView& view, const char* property, UIViewAnimationValue from, UIViewAnimationValue to);

    // Interrupts every running animation of the view.
    void removeAllAnimations(const UIView& view);

    // Running (not yet completed) animation records, oldest first.
    std::vector<UIViewAnimationRecord> runningAnimations() const;
    // Whether an animation that will come to an end is running.
    bool isAnimating() const;
    // What the property shows now, as drawn: the from-value until the record's delay ends, the
    // to-value after delay + duration, the record's curve in between (repeating records cycle).
    // Of overlapping running records the latest decides. Nothing when none runs (the model
    // value shows). Colours and transforms switch at the midpoint.
    std::optional<UIViewAnimationValue> presentationValue(const UIView& view,
                                                          const std::string& property) const;
    // Forgets everything (tests; the run loop has been reset).
    void reset();

private:
    struct Animation {
        std::uint64_t id = 0;
        Completion completion;
        RunLoop::TimerID timer = 0;
        bool repeats = false;
        // Its place in a chain of animations of the same properties, each started from the
        // completion of the one before: 0 for one started otherwise.
        int chained = 0;
        bool interrupted = false;
        std::vector<UIViewAnimationRecord> records;
    };
    struct Context {
        std::uint64_t animation = 0;
        double delay = 0;
        double duration = 0;
        double damping = 1;
        double initialVelocity = 0;
        unsigned options = 0;
        bool suppressed = false;
    };

    std::uint64_t begin(double duration, double delay, double damping, double initialVelocity,
                        unsigned options, Completion completion);
    void commit(std::uint64_t id, double end);
    void interrupt(std::uint64_t id);
    void finish(std::uint64_t id);

    bool enabled_ = true;
    std::vector<bool> enabledChanges_;
    std::vector<Context> stack_;
    std::map<std::uint64_t, Animation> animations_;
    std::uint64_t nextID_ = 1;
    // While an animation's completion runs: the views and properties it animated, and its place
    // in its chain.
    struct Finishing {
        std::vector<std::pair<const UIView*, std::string>> changes;
        int chained = 0;
    };
    std::optional<Finishing> finishing_;
};
