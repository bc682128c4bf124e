#pragma once

#include <deque>
#include <memory>

#include "platform/components/banners/MessageBannerConfig.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CGAffineTransform.h"

class MessageView;

// The banner package's shared presenter: one banner at a time, in the order given, the rest
// queued. A banner slides in over the key window (its top or bottom edge, inside the safe
// area), stays for its duration once it is in, slides out, and the next follows after a short
// pause. The slides are view animations; all timing is on the run loop's clock. Main thread only.
class MessageBannerPresenter {
public:
    static constexpr double animationDuration = 0.3;
    static constexpr double automaticSeconds = 2;
    static constexpr double pauseBetweenMessages = 0.5;

    static MessageBannerPresenter& shared();

    void show(const MessageBannerConfig& config, const std::shared_ptr<MessageView>& view);
    // Hides the banner showing; the queue goes on.
    void hide(bool animated = true);
    // Hides the banner showing and drops every waiting one.
    void hideAll();

    // The banner in front (sliding in, shown or sliding out), if any.
    std::shared_ptr<MessageView> current() const { return current_ ? current_->view : nullptr; }
    const MessageBannerConfig* currentConfig() const { return current_ ? &current_->config : nullptr; }
    // Fully in and not yet leaving.
    bool isShowingCurrent() const { return current_ && current_->state == State::Shown; }
    std::size_t queuedCount() const { return queue_.size(); }

    // Forgets every banner without animation (tests, with a fresh run loop).
    void reset();

private:
    enum class State { SlidingIn, Shown, SlidingOut };
    struct Entry {
        MessageBannerConfig config;
        std::shared_ptr<MessageView> view;
        State state = State::SlidingIn;
        RunLoop::TimerID timer = 0;
    };

    MessageBannerPresenter() = default;
    bool isDuplicate(const MessageView& view) const;
    void showNext();
    void didSlideIn(const std::shared_ptr<Entry>& entry);
    void didSlideOut(const std::shared_ptr<Entry>& entry);
    void layout(Entry& entry) const;
    CGAffineTransform offscreen(const Entry& entry) const;
    void slide(const std::shared_ptr<Entry>& entry, bool in);

    std::deque<std::shared_ptr<Entry>> queue_;
    std::shared_ptr<Entry> current_;
    RunLoop::TimerID pauseTimer_ = 0;
};
