/*
 * Records the view changes made inside animation blocks and decides when their completions run. An
 * entry point calls begin, which pushes a context on stack_, runs the block so that setters report
 * through recordChange, then pops the context and calls commit. commit sets a run loop timer that
 * leads to finish, or ends an empty animation on the next turn; interrupt is the way out that
 * reports false. stack_ tells how changes are being recorded now, while animations_ holds what is
 * still running, keyed by rising id.
 */
#include "platform/uikit/UIViewAnimator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/foundation/DispatchQueue.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIView.h"

UIViewAnimator& UIViewAnimator::shared() {
    static UIViewAnimator animator;
    return animator;
}

bool UIViewAnimator::isRecording() const {
    return !stack_.empty() && !stack_.back().suppressed;
}

// Registers the animation before its block runs, so that recordChange finds an entry to append to.
// The caller must pop the pushed context and then call commit.
std::uint64_t UIViewAnimator::begin(double duration, double delay, double damping, double initialVelocity,
                                    unsigned options, Completion completion) {
    std::uint64_t id = nextID_++;
    Animation animation;
    animation.id = id;
    animation.completion = std::move(completion);
    animation.repeats = options & UIViewAnimationOptionRepeat;
    animations_.emplace(id, std::move(animation));
    Context context;
    context.animation = id;
    context.delay = std::max(0.0, delay);
    context.duration = std::max(0.0, duration);
    context.damping = damping;
    context.initialVelocity = initialVelocity;
    context.options = options;
    // Suppression is inherited: an animate call inside performWithoutAnimation records nothing,
    // whatever its duration. Its completion is registered all the same, and commit runs it as that
    // of an empty animation.
    context.suppressed = !enabled_ || duration <= 0 || (!stack_.empty() && stack_.back().suppressed);
    stack_.push_back(context);
    return id;
}

void UIViewAnimator::commit(std::uint64_t id, double end) {
    auto it = animations_.find(id);
    if (it == animations_.end()) return;
    Animation& animation = it->second;
    if (animation.records.empty()) {
        // Nothing to animate: done, on the next turn.
        auto completion = std::move(animation.completion);
        animations_.erase(it);
        if (completion) DispatchQueue::main().async([completion] { completion(true); });
        return;
    }
    // A repeating animation stays in animations_ with no timer, so it leaves through interrupt or
    // reset, not through finish.
    if (animation.repeats) return;
    // Started from the completion of an animation of the same changes: one more in its chain.
    bool continues =
        finishing_ &&
        std::all_of(
            animation.records.begin(), animation.records.end(), [this](const UIViewAnimationRecord& record) {
                // Each recorded view and property has to be among those just finished, but fewer
                // will do: after a run on alpha and center, one on alpha alone still continues the
                // chain.
                auto change =
                    std::make_pair(static_cast<const UIView*>(record.view.lock().get()), record.property);
                return std::find(finishing_->changes.begin(), finishing_->changes.end(), change) !=
                       finishing_->changes.end();
            });
    // Three equal quarter turns, each started from the completion of the last, get 0, 1 and 2; the
    // third is the first to use afterIfRunning.
    animation.chained = continues ? finishing_->chained + 1 : 0;
    auto done = [this, id] { finish(id); };
    // An animation that repeats for good holds no run that ends once idle.
    animation.timer =
        animation.chained >= 2 ? RunLoop::main().afterIfRunning(end, done) : RunLoop::main().after(end, done);
}

void UIViewAnimator::finish(std::uint64_t id) {
    auto it = animations_.find(id);
    if (it == animations_.end()) return;
    auto completion = std::move(it->second.completion);
    Finishing finished;
    finished.chained = it->second.chained;
    for (const auto& record : it->second.records)
        finished.changes.emplace_back(record.view.lock().get(), record.property);
    // Erased before the completion runs, so that an animation started there does not find the
    // finished one among those it replaces.
    animations_.erase(it);
    if (!completion) return;
    // The previous value is put back afterwards, so a finish nested in another completion leaves
    // the outer chain as it was.
    auto outer = std::exchange(finishing_, std::move(finished));
    completion(true);
    finishing_ = std::move(outer);
}

void UIViewAnimator::interrupt(std::uint64_t id) {
    auto it = animations_.find(id);
    if (it == animations_.end()) return;
    // The timer is 0 for a repeating animation and for one whose block is still running. In the
    // second case the later commit finds no entry and returns.
    if (it->second.timer) RunLoop::main().cancel(it->second.timer);
    auto completion = std::move(it->second.completion);
    animations_.erase(it);
    if (completion) DispatchQueue::main().async([completion] { completion(false); });
}

void UIViewAnimator::animate(double duration, double delay, double damping, double initialVelocity,
                             unsigned options, const Block& animations, Completion completion) {
    UIKIT_ASSERT_MAIN_THREAD();
    std::uint64_t id = begin(duration, delay, damping, initialVelocity, options, std::move(completion));
    if (animations) animations();
    stack_.pop_back();
    commit(id, std::max(0.0, delay) + std::max(0.0, duration));
}

void UIViewAnimator::transition(const std::shared_ptr<UIView>& view, double duration, unsigned options,
                                const Block& animations, Completion completion) {
    UIKIT_ASSERT_MAIN_THREAD();
    std::uint64_t id = begin(duration, 0, 1, 0, options, std::move(completion));
    // The platform cross-fades a snapshot; the changes inside are not animated one by one.
    bool recording = isRecording();
    stack_.back().suppressed = true;
    if (animations) animations();
    stack_.back().suppressed = !recording;
    // This single record gives commit something to wait for; with no view or with recording off,
    // the animation is empty and completes on the next turn.
    if (view && recording) recordChange(*view, "transition", 0.0, 1.0);
    stack_.pop_back();
    commit(id, std::max(0.0, duration));
}

void UIViewAnimator::animateKeyframes(double duration, double delay, unsigned options,
                                      const Block& animations, Completion completion) {
    UIKIT_ASSERT_MAIN_THREAD();
    std::uint64_t id = begin(duration, delay, 1, 0, options, std::move(completion));
    if (animations) animations();
    stack_.pop_back();
    commit(id, std::max(0.0, delay) + std::max(0.0, duration));
}

void UIViewAnimator::addKeyframe(double relativeStartTime, double relativeDuration, const Block& animations) {
    if (stack_.empty()) {
        if (animations) animations();
        return;
    }
    Context outer = stack_.back();
    Context frame = outer;
    // Relative times are fractions of the enclosing duration: with a delay of 0.5 and a duration
    // of 2, a keyframe at 0.25 lasting 0.5 gets a delay of 1.0 and a duration of 1.0. The copied
    // id puts its changes in the same animation.
    frame.delay = outer.delay + relativeStartTime * outer.duration;
    frame.duration = relativeDuration * outer.duration;
    stack_.push_back(frame);
    if (animations) animations();
    stack_.pop_back();
}

void UIViewAnimator::performWithoutAnimation(const Block& actions) {
    Context context;
    context.suppressed = true;
    stack_.push_back(context);
    if (actions) actions();
    stack_.pop_back();
}

void UIViewAnimator::recordChange(UIView& view, const char* property, UIViewAnimationValue from,
                                  UIViewAnimationValue to) {
    if (!isRecording()) return;
    auto shared = view.weak_from_this().lock();
    if (!shared) return;
    const Context& context = stack_.back();
    if (context.options & UIViewAnimationOptionBeginFromCurrentState) {
        // Ids are gathered first because interrupt erases from the map being walked. The whole
        // earlier animation ends, including its records for other properties.
        std::vector<std::uint64_t> replaced;
        for (const auto& [id, animation] : animations_) {
            if (id == context.animation) continue;
            for (const auto& record : animation.records) {
                if (record.view.lock().get() == &view && record.property == property) replaced.push_back(id);
            }
        }
        for (std::uint64_t id : replaced) interrupt(id);
    }
    auto it = animations_.find(context.animation);
    if (it == animations_.end()) return;
    UIViewAnimationRecord record;
    record.view = std::static_pointer_cast<UIView>(shared);
    record.property = property;
    record.from = std::move(from);
    record.to = std::move(to);
    record.delay = context.delay;
    record.duration = context.duration;
    record.options = context.options;
    record.damping = context.damping;
    record.initialVelocity = context.initialVelocity;
    record.startTime = RunLoop::main().now();
    it->second.records.push_back(std::move(record));
}

void UIViewAnimator::removeAllAnimations(const UIView& view) {
    std::vector<std::uint64_t> affected;
    for (const auto& [id, animation] : animations_) {
        bool touches =
            std::any_of(animation.records.begin(), animation.records.end(),
                        [&](const UIViewAnimationRecord& r) { return r.view.lock().get() == &view; });
        if (touches) affected.push_back(id);
    }
    for (std::uint64_t id : affected) interrupt(id);
}

std::vector<UIViewAnimationRecord> UIViewAnimator::runningAnimations() const {
    std::vector<UIViewAnimationRecord> records;
    for (const auto& [id, animation] : animations_) {
        records.insert(records.end(), animation.records.begin(), animation.records.end());
    }
    return records;
}

bool UIViewAnimator::isAnimating() const {
    return std::any_of(animations_.begin(), animations_.end(), [](const auto& entry) {
        const Animation& animation = entry.second;
        return !animation.records.empty() && !animation.repeats && animation.chained < 2;
    });
}

// Pending completions are dropped without being called. nextID_ keeps counting, so a timer left
// from before finds no animation under its id.
void UIViewAnimator::reset() {
    finishing_.reset();
    enabled_ = true;
    enabledChanges_.clear();
    stack_.clear();
    animations_.clear();
}

namespace {
// The progress of a cubic timing curve from (0, 0) to (1, 1) with control points (x1, y1) and
// (x2, y2) at time fraction x.
double cubicTiming(double x, double x1, double y1, double x2, double y2) {
    auto bezier = [](double t, double p1, double p2) {
        double u = 1 - t;
        return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
    };
    double lo = 0, hi = 1, t = x;
    // Bisects for the curve parameter whose x matches the given time. This relies on x rising with
    // t, which holds while x1 and x2 lie within 0 to 1.
    for (int i = 0; i < 60; ++i) {
        t = (lo + hi) / 2;
        if (bezier(t, x1, x2) < x)
            lo = t;
        else
            hi = t;
    }
    return bezier(t, y1, y2);
}

double curveProgress(unsigned options, double x) {
    // The curve is a two-bit number in bits 16 and 17, not separate flags, hence the mask.
    // Ease-in-out is 0, so options that name no curve get it through the default.
    switch (options & (3u << 16)) {
        case UIViewAnimationOptionCurveLinear:
            return x;
        case UIViewAnimationOptionCurveEaseIn:
            return cubicTiming(x, 0.42, 0, 1, 1);
        case UIViewAnimationOptionCurveEaseOut:
            return cubicTiming(x, 0, 0, 0.58, 1);
        default:
            return cubicTiming(x, 0.42, 0, 0.58, 1);
    }
}

double mix(double a, double b, double f) {
    return a + (b - a) * f;
}

UIViewAnimationValue interpolate(const UIViewAnimationValue& from, const UIViewAnimationValue& to, double f) {
    // Values of different types cannot be mixed, and std::get below would throw, so the result
    // jumps to the end value once f reaches 1.
    if (from.index() != to.index()) return f < 1 ? from : to;
    if (auto* a = std::get_if<double>(&from)) return mix(*a, std::get<double>(to), f);
    if (auto* a = std::get_if<CGPoint>(&from)) {
        const auto& b = std::get<CGPoint>(to);
        return CGPoint{mix(a->x, b.x, f), mix(a->y, b.y, f)};
    }
    if (auto* a = std::get_if<CGRect>(&from)) {
        const auto& b = std::get<CGRect>(to);
        return CGRect(mix(a->origin.x, b.origin.x, f), mix(a->origin.y, b.origin.y, f),
                      mix(a->size.width, b.size.width, f), mix(a->size.height, b.size.height, f));
    }
    return f < 0.5 ? from : to;
}
}  // namespace

std::optional<UIViewAnimationValue> UIViewAnimator::presentationValue(const UIView& view,
                                                                      const std::string& property) const {
    const UIViewAnimationRecord* latest = nullptr;
    for (const auto& [id, animation] : animations_) {
        for (const auto& record : animation.records) {
            // The map is walked in rising id order, so the last match belongs to the animation
            // begun last, and within it to the change recorded last.
            if (record.property == property && record.view.lock().get() == &view) latest = &record;
        }
    }
    if (!latest) return std::nullopt;
    double elapsed = RunLoop::main().now() - latest->startTime - latest->delay;
    if (elapsed <= 0) return latest->from;
    // Also keeps a zero duration, possible for a keyframe, out of the modulo and the division
    // below.
    if (latest->duration <= 0) return latest->to;
    // With a duration of 2, a delay of 0.5 and a start at 10, time 15 gives 4.5 elapsed. A
    // repeating record is then 0.5 into its cycle, a fraction of 0.25, while any other shows its
    // end value.
    if (latest->options & UIViewAnimationOptionRepeat)
        elapsed = std::fmod(elapsed, latest->duration);
    else if (elapsed >= latest->duration)
        return latest->to;
    return interpolate(latest->from, latest->to, curveProgress(latest->options, elapsed / latest->duration));
}
