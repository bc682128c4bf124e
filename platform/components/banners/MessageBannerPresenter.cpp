/*
 * Shows banners one at a time by moving each entry through sliding in, shown and sliding out. show
 * queues an entry and starts it only when no banner is in front and no pause is running; otherwise
 * the end of the current banner leads to the next through a timer. Animation completions and
 * timers can arrive late, so they compare their entry with current_ and do nothing if it has been
 * replaced or removed. current_ and pauseTimer_ are never both set, which is what keeps two
 * banners from overlapping.
 */
#include "platform/components/banners/MessageBannerPresenter.h"

#include "platform/components/banners/MessageView.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIKitThread.h"
#include "platform/uikit/UIViewAnimator.h"
#include "platform/uikit/UIWindow.h"

namespace {
constexpr double kCardMargin = 10;
}  // namespace

MessageBannerPresenter& MessageBannerPresenter::shared() {
    static MessageBannerPresenter* presenter = new MessageBannerPresenter();  // lives for the process
    return *presenter;
}

bool MessageBannerPresenter::isDuplicate(const MessageView& view) const {
    std::string identity = view.identity();
    // A banner already leaving does not count, so the same message can be queued again while it
    // slides out.
    if (current_ && current_->state != State::SlidingOut && current_->view->identity() == identity)
        return true;
    for (const auto& entry : queue_) {
        if (entry->view->identity() == identity) return true;
    }
    return false;
}

void MessageBannerPresenter::show(const MessageBannerConfig& config,
                                  const std::shared_ptr<MessageView>& view) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!view || (config.ignoreDuplicates && isDuplicate(*view))) return;
    auto entry = std::make_shared<Entry>();
    entry->config = config;
    entry->view = view;
    queue_.push_back(std::move(entry));
    // During the pause the entry just waits, as the pause timer will call showNext.
    if (!current_ && !pauseTimer_) showNext();
}

void MessageBannerPresenter::layout(Entry& entry) const {
    auto window = UIApplication::sharedApplication().keyWindow();
    if (!window) return;
    CGRect bounds = window->bounds();
    UIEdgeInsets safe = window->safeAreaInsets();
    double height = entry.view->frame().height();
    double width = bounds.width() - 2 * kCardMargin;
    // The view keeps its own height. At the bottom, a window 800 high with a safe inset of 34 and
    // a banner of 60 gives y = 800 - 34 - 10 - 60 = 696.
    double y = entry.config.presentationStyle == MessageBannerConfig::PresentationStyle::Bottom
                   ? bounds.height() - safe.bottom - kCardMargin - height
                   : safe.top + kCardMargin;
    entry.view->setFrame(CGRect(kCardMargin, y, width, height));
    window->addSubview(entry.view);
}

// Past the window's edge the banner comes in from, so that it slides the whole way in and out.
CGAffineTransform MessageBannerPresenter::offscreen(const Entry& entry) const {
    auto window = entry.view->window();
    if (!window) return CGAffineTransform::identity();
    CGRect frame = entry.view->frame();
    // With that banner at y 696 in a window 800 high, the shift is 104, which puts its top on the
    // window's bottom edge.
    return entry.config.presentationStyle == MessageBannerConfig::PresentationStyle::Bottom
               ? CGAffineTransform::makeTranslation(0, window->bounds().height() - frame.minY())
               : CGAffineTransform::makeTranslation(0, -frame.maxY());
}

// The slides are animations, so that whoever waits for the screen to come to rest (a played event)
// waits for them too.
void MessageBannerPresenter::slide(const std::shared_ptr<Entry>& entry, bool in) {
    auto view = entry->view;
    CGAffineTransform to = in ? CGAffineTransform::identity() : offscreen(*entry);
    // Placed outside the window before the animation starts, so that the slide has somewhere to
    // come from.
    if (in) view->setTransform(offscreen(*entry));
    UIView::animate(
        animationDuration, 0, UIViewAnimationOptionBeginFromCurrentState,
        [view, to] { view->setTransform(to); },
        [this, entry, in](bool) { in ? didSlideIn(entry) : didSlideOut(entry); });
}

void MessageBannerPresenter::showNext() {
    // The pause is over, or there was none. Left set, it would make show believe a pause is still
    // running and never start a banner.
    pauseTimer_ = 0;
    if (queue_.empty()) return;
    current_ = queue_.front();
    queue_.pop_front();
    layout(*current_);
    slide(current_, true);
}

void MessageBannerPresenter::didSlideIn(const std::shared_ptr<Entry>& entry) {
    // If hide came during the slide in, the state is already SlidingOut, and no display timer may
    // start.
    if (current_ != entry || entry->state != State::SlidingIn) return;
    entry->state = State::Shown;
    const MessageBannerConfig& config = entry->config;
    if (config.duration == MessageBannerConfig::Duration::Forever) return;
    double seconds =
        config.duration == MessageBannerConfig::Duration::Seconds ? config.seconds : automaticSeconds;
    entry->timer = RunLoop::main().after(seconds, [this, entry] {
        // Cleared first, so that hide does not cancel a timer that has already fired.
        entry->timer = 0;
        if (current_ == entry) hide(true);
    });
}

void MessageBannerPresenter::hide(bool animated) {
    UIKIT_ASSERT_MAIN_THREAD();
    if (!current_ || current_->state == State::SlidingOut) return;
    auto entry = current_;
    if (entry->timer) RunLoop::main().cancel(entry->timer);
    entry->timer = 0;
    // Set before sliding, so a second hide during the slide returns early.
    entry->state = State::SlidingOut;
    if (!animated) return didSlideOut(entry);
    slide(entry, false);
}

void MessageBannerPresenter::didSlideOut(const std::shared_ptr<Entry>& entry) {
    if (current_ != entry) return;
    entry->view->removeFromSuperview();
    // Undoes the slide's shift, so a view shown again is laid out from its plain frame.
    entry->view->setTransform(CGAffineTransform::identity());
    current_.reset();
    if (queue_.empty()) return;
    pauseTimer_ = RunLoop::main().after(pauseBetweenMessages, [this] { showNext(); });
}

void MessageBannerPresenter::hideAll() {
    UIKIT_ASSERT_MAIN_THREAD();
    // Emptied before hiding, so that didSlideOut finds nothing waiting and starts no pause.
    queue_.clear();
    if (pauseTimer_) RunLoop::main().cancel(pauseTimer_);
    pauseTimer_ = 0;
    hide(true);
}

void MessageBannerPresenter::reset() {
    if (current_) {
        if (current_->timer) RunLoop::main().cancel(current_->timer);
        current_->view->removeFromSuperview();
    }
    if (pauseTimer_) RunLoop::main().cancel(pauseTimer_);
    // With no current entry, completions still to come from a running slide match nothing and are
    // ignored.
    current_.reset();
    queue_.clear();
    pauseTimer_ = 0;
}
