#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/uikit/UITextViewDelegate.h"
#include "platform/uikit/UIView.h"

class NSLayoutConstraint;
class TextViewWithTitleDelegate;
class UILabel;
class UITextView;
class UIViewController;

// The multi-line answer area of text-view tasks: a title above (the placeholder's words, shown
// while there is text or editing), a text view that grows from 55 to 100 points while editing
// and shows the placeholder while idle and empty, and an underline that turns green. Return is
// reported to the delegate instead of inserted. Main thread only.
class TextViewWithTitle : public UIView, public UITextViewDelegate {
public:
    static constexpr double collapsedTextViewHeight = 55;
    static constexpr double expandedTextViewHeight = 100;

    // A widget with its three subviews and their constraints. Make widgets only through make:
    // the subviews need the widget to be owned already.
    static std::shared_ptr<TextViewWithTitle> make(const CGRect& frame = CGRect());
    using UIView::UIView;

    std::shared_ptr<UIViewController> viewController() const { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<UIViewController>& controller) {
        viewController_ = controller;
    }
    const std::shared_ptr<UILabel>& labelTitle() const { return labelTitle_; }
    const std::shared_ptr<UITextView>& textView() const { return textView_; }
    const std::shared_ptr<UIView>& bottomLine() const { return bottomLine_; }
    const std::shared_ptr<NSLayoutConstraint>& textViewHeightContraint() const {
        return textViewHeightContraint_;
    }
    const std::shared_ptr<NSLayoutConstraint>& bottomLineHeightContraint() const {
        return bottomLineHeightContraint_;
    }
    const std::shared_ptr<NSLayoutConstraint>& textViewTrailingConstraint() const {
        return textViewTrailingConstraint_;
    }
    // Held weakly: the delegate is the page or view that owns this widget.
    std::shared_ptr<TextViewWithTitleDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<TextViewWithTitleDelegate>& delegate) { delegate_ = delegate; }
    // "" while the placeholder is shown in place of text.
    std::string text() const;
    void setText(std::string text);
    const std::optional<std::string>& placeholder() const { return placeholder_; }
    void setPlaceholder(std::optional<std::string> placeholder);
    bool isShowingPlaceholder() const { return isShowingPlaceholder_; }

    void toggleFocus();
    void animateTextViewHeight(bool expanded);
    void applyFocusedStyle();
    void applyUnfocusedStyle();

    // The inner text view's answer stands for the widget's.
    bool isFirstResponder() const override;

    void textViewDidBeginEditing(UITextView& textView) override;
    void textViewDidEndEditing(UITextView& textView) override;
    // A user edit makes the shown words the user's text.
    void textViewDidChange(UITextView& textView) override;
    std::optional<bool> textViewShouldChangeTextInRange(UITextView& textView, NSRange range,
                                                        const std::string& replacementText) override;

private:
    void commonInit();
    void layoutTitleLabel();
    void setUpTextView();
    void setUpBottomLine();
    bool textEqualsPlaceholder() const;

    std::weak_ptr<UIViewController> viewController_;
    std::shared_ptr<UILabel> labelTitle_;
    std::shared_ptr<UITextView> textView_;
    std::shared_ptr<UIView> bottomLine_;
    std::shared_ptr<NSLayoutConstraint> textViewHeightContraint_;
    std::shared_ptr<NSLayoutConstraint> bottomLineHeightContraint_;
    std::shared_ptr<NSLayoutConstraint> textViewTrailingConstraint_;
    std::weak_ptr<TextViewWithTitleDelegate> delegate_;
    std::optional<std::string> placeholder_;
    bool isShowingPlaceholder_ = false;
};
