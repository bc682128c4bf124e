#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UITextView.h"
#include "platform/uikit/UITextViewDelegate.h"

class UIColor;

// A text view that shows its placeholder as text in the placeholder colour while it has no
// content, and hides it from its users: text answers "" and textColor the real-text colour.
// It is always its own delegate; the delegate a user assigns hears begin, should-change,
// did-change (after the placeholder work) and end editing. Main thread only.
class UITextViewEnhanced : public UITextView, public UITextViewDelegate {
public:
    UITextViewEnhanced();
    explicit UITextViewEnhanced(const CGRect& frame);

    // Held weakly: the listener usually owns this view.
    std::shared_ptr<UITextViewDelegate> externalDelegate() const { return externalDelegate_.lock(); }
    const std::shared_ptr<UIColor>& backupTextColor() const { return backupTextColor_; }
    const std::shared_ptr<UIColor>& placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(std::shared_ptr<UIColor> color);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    bool isDisplayingPlaceholder() const { return isDisplayingPlaceholder_; }

    void showPlaceholder(bool show);

    std::optional<bool> textViewShouldBeginEditing(UITextView& textView) override;
    std::optional<bool> textViewShouldChangeTextInRange(UITextView& textView, NSRange range,
                                                        const std::string& replacementText) override;
    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidChange(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;

    std::shared_ptr<UITextViewDelegate> delegate() const override;
    void setDelegate(const std::shared_ptr<UITextViewDelegate>& delegate) override;
    std::string text() const override;
    void setText(std::string text) override;
    std::shared_ptr<UIColor> textColor() const override { return backupTextColor_; }
    void setTextColor(std::shared_ptr<UIColor> color) override;
    void setMarkedText(const std::string& markedText, NSRange selectedRange) override;
    UITextPosition closestPositionToPoint(CGPoint point) const override;
    UITextPosition closestPositionToPointWithinRange(CGPoint point, NSRange range) const override;
    bool canPerformAction(const std::string& action, const std::shared_ptr<NSObject>& sender) const override;
    std::shared_ptr<UIResponder> targetForAction(const std::string& action,
                                                 const std::shared_ptr<NSObject>& sender) override;

    // Where what is left of the shown placeholder's words lies in the stored text, in order.
    const std::vector<NSRange>& placeholderRanges() const { return placeholderRanges_; }

protected:
    // The text, else the placeholder shown in its place.
    std::string defaultAccessibilityLabel() const override;
    std::shared_ptr<UITextViewDelegate> messageDelegate() const override;

private:
    struct PendingEdit {
        NSRange range;
        std::size_t inserted = 0;
    };
    // Moves the placeholder's words through an edit of the range that inserted that many units.
    void movePlaceholderRanges(NSRange range, std::size_t inserted);

    std::weak_ptr<UITextViewDelegate> externalDelegate_;
    std::shared_ptr<UIColor> backupTextColor_;
    std::shared_ptr<UIColor> placeholderColor_;
    std::optional<std::string> placeholder_;
    bool isDisplayingPlaceholder_ = false;
    std::vector<NSRange> placeholderRanges_;
    std::optional<PendingEdit> pendingEdit_;
};
