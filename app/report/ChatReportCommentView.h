#pragma once

#include <cstddef>
#include <memory>

#include "app/runtime/ScriptValue.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UIView.h"

class ChatReportCommentViewDelegate;
class NSLayoutConstraint;
class UIButton;
class UIImageView;
class UILabel;
class UITextViewEnhanced;

// The box in which the user writes a comment on a report: a round avatar, a text view that grows
// with its text from 36 to 100 points beside a round send button, an attachment button and a
// message for the character limit. It reports every text change to the scripts through
// `onCommentChangedCallback` and every change of its text height to its `delegate`; the send and
// upload actions belong to its host. Its content comes from its own nib "ChatReportCommentView":
// enclosing nibs make it with loadFromCoder only. Main thread only.
class ChatReportCommentView : public UIView, public UITextViewDelegate {
public:
    static constexpr std::size_t charLimit = 12000;
    static constexpr double minTextHeight = 36;
    static constexpr double maxTextHeight = 100;
    static constexpr double buttonHeight = 30;
    static constexpr double buttonHeightPressed = 28;

    // A composer as an enclosing nib makes it: its content loaded from its own nib at once. A
    // build without that nib stops the program ("Error loading <description> from nib").
    static std::shared_ptr<ChatReportCommentView> loadFromCoder(const CGRect& frame);
    // The nib "ChatReportCommentView": the content view, connected to the owning composer.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    explicit ChatReportCommentView(const CGRect& frame) : UIView(frame) {}

    struct Outlets {
        std::weak_ptr<UIImageView> userIcon;
        std::weak_ptr<UITextViewEnhanced> editText;
        std::weak_ptr<UIButton> submitButton;
        std::weak_ptr<UIButton> uploadButton;
        std::weak_ptr<UILabel> errorMessage;
        std::weak_ptr<NSLayoutConstraint> submitButtonWidthConstraint;
        std::weak_ptr<NSLayoutConstraint> submitButtonHeightConstraint;
        std::weak_ptr<NSLayoutConstraint> editTextHeightConstraint;
    };
    std::shared_ptr<UIImageView> userIcon() const { return outlets_.userIcon.lock(); }
    std::shared_ptr<UITextViewEnhanced> editText() const { return outlets_.editText.lock(); }
    std::shared_ptr<UIButton> submitButton() const { return outlets_.submitButton.lock(); }
    std::shared_ptr<UIButton> uploadButton() const { return outlets_.uploadButton.lock(); }
    std::shared_ptr<UILabel> errorMessage() const { return outlets_.errorMessage.lock(); }
    std::shared_ptr<NSLayoutConstraint> submitButtonWidthConstraint() const {
        return outlets_.submitButtonWidthConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> submitButtonHeightConstraint() const {
        return outlets_.submitButtonHeightConstraint.lock();
    }
    std::shared_ptr<NSLayoutConstraint> editTextHeightConstraint() const {
        return outlets_.editTextHeightConstraint.lock();
    }
    // Held weakly: the host owns the composer.
    std::shared_ptr<ChatReportCommentViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ChatReportCommentViewDelegate>& delegate) { delegate_ = delegate; }
    const ScriptValue& onCommentChangedCallback() const { return onCommentChangedCallback_; }
    void setOnCommentChangedCallback(ScriptValue callback) {
        onCommentChangedCallback_ = std::move(callback);
    }

    void awakeFromNib() override;
    // The text view's delegate, then refresh.
    virtual void setUp();
    // The look, then the height fitted to the text.
    virtual void refresh();
    virtual void loadContentFromNib();
    // The buttons' press and release: the send button shrinks to 28 and grows back to 30, the
    // upload button dims to 0.75 and back.
    virtual void onPressed(const std::shared_ptr<UIButton>& sender);
    virtual void onReleased(const std::shared_ptr<UIButton>& sender);
    // Fits the text view's height (36 to 100) to its text, lays the composer out and answers it.
    virtual double updateTextHeight();
    virtual void animateSubmitButton(double size);
    // Over the limit: the message, a red border and a grey send button that takes no touches;
    // back within it, the message goes and the button takes touches again.
    virtual void checkCharacterLimit(const std::shared_ptr<UITextViewEnhanced>& textView);
    // Tells the delegate when the fitted height differs from the text view's current one.
    virtual void updateHeightIfNeeded(const std::shared_ptr<UITextViewEnhanced>& textView);
    virtual void applyStyle();

    std::optional<bool> textViewShouldBeginEditing(UITextView& textView) override { return true; }
    void textViewDidChange(UITextView& textView) override;

    // The composer's width by its text height.
    CGSize intrinsicContentSize() const override;

private:
    // The text view's fitting height at its width, kept within 36...100.
    double fittedTextHeight() const;

    Outlets outlets_;
    std::weak_ptr<ChatReportCommentViewDelegate> delegate_;
    ScriptValue onCommentChangedCallback_;
};
