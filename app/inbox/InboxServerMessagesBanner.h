#pragma once

#include <memory>

class UILabel;
class UIView;
class Value;

// The server-messages banner at the bottom of the inbox: the messages over a "Dismiss" label,
// coloured by their level. Once dismissed it stays away for the life of the page. Main thread
// only.
class InboxServerMessagesBanner {
public:
    InboxServerMessagesBanner();

    const std::shared_ptr<UIView>& containerView() const { return containerView_; }
    const std::shared_ptr<UILabel>& label() const { return label_; }
    // The label whose tap dismisses the banner; made by set-up.
    const std::shared_ptr<UILabel>& dismissLabel() const { return dismissLabel_; }
    bool wasDismissed() const { return wasDismissed_; }

    // Pins the hidden banner to the bottom of the page's view.
    void setUp(const std::shared_ptr<UIView>& pageView);
    // "alert", "warn" and "info" joined without separator; the last non-empty one colours it.
    // Nothing once dismissed.
    void update(const Value& banner);
    void dismiss();

private:
    std::shared_ptr<UIView> containerView_;
    std::shared_ptr<UILabel> label_;
    std::shared_ptr<UILabel> dismissLabel_;
    bool wasDismissed_ = false;
};
