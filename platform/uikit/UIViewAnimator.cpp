#include "platform/uikit/UIViewAnimator.h"

#include <algorithm>

#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIView.h"

UIViewAnimator& UIViewAnimator::shared() {
    static UIViewAnimator animator;
    return animator;
}

bool UIViewAnimator::isRecording() const {
    return !stack_.empty() && !stack_.back().suppressed;
}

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
        if (completion) RunLoop::main().async([completion] { completion(true); });
        return;
    }
    if (animation.repeats) return;
    animation.timer = RunLoop::main().after(end, [this, id] { finish(id); });
}

void UIViewAnimator::finish(std::uint64_t id) {
    auto it = animations_.find(id);
    if (it == animations_.end()) return;
    auto completion = std::move(it->second.completion);
    animations_.erase(it);
    if (completion) completion(true);
}

void UIViewAnimator::interrupt(std::uint64_t id) {
    auto it = animations_.find(id);
    if (it == animations_.end()) return;
    if (it->second.timer) RunLoop::main().cancel(it->second.timer);
    auto completion = std::move(it->second.completion);
    animations_.erase(it);
    if (completion) RunLoop::main().async([completion] { completion(false); });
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

void UIViewAnimator::reset() {
    enabled_ = true;
    enabledChanges_.clear();
    stack_.clear();
    animations_.clear();
}
