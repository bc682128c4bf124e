#pragma once

#include <memory>

#include "platform/jshost/RCTViewComponentView.h"

class ComponentDescriptor;
class MarkdownBackedTextInputDelegate;
class MarkdownTextFieldObserver;
class MarkdownTextLayoutManagerDelegate;
class MarkdownTextStorageDelegate;
class MarkdownTextViewObserver;
class RCTMarkdownStyle;
class RCTMarkdownUtils;
class UITextField;
class UITextView;

// The view of "MarkdownTextInputDecoratorView": it draws nothing itself, reaches into its one
// child (the host's text input) for the inner native input, watches it and formats its text in
// place whenever the text, its default attributes or the style change. It also installs the
// drawing of quote ribbons and mention pills on the input's text system. Main thread.
class MarkdownTextInputDecoratorComponentView : public RCTViewComponentView {
public:
    MarkdownTextInputDecoratorComponentView();
    ~MarkdownTextInputDecoratorComponentView() override;

    static std::shared_ptr<const ComponentDescriptor> componentDescriptorProvider();

    void didAddSubview(const std::shared_ptr<UIView>& subview) override;
    void willRemoveSubview(const std::shared_ptr<UIView>& subview) override;
    void updateProps(const SharedProps& props, const SharedProps& oldProps) override;
    void prepareForRecycle() override;
    SharedProps defaultProps() const override;

    void applyNewStyles();
    void addTextInputObservers();
    void removeTextInputObservers();

    const std::shared_ptr<RCTMarkdownUtils>& markdownUtils() const { return markdownUtils_; }
    const std::shared_ptr<const int>& parserId() const { return parserId_; }

private:
    std::shared_ptr<RCTMarkdownUtils> markdownUtils_;
    std::shared_ptr<RCTMarkdownStyle> markdownStyle_;
    std::shared_ptr<const int> parserId_;
    std::shared_ptr<MarkdownTextLayoutManagerDelegate> markdownTextLayoutManagerDelegate_;
    std::shared_ptr<MarkdownBackedTextInputDelegate> markdownBackedTextInputDelegate_;
    std::shared_ptr<MarkdownTextStorageDelegate> markdownTextStorageDelegate_;
    std::shared_ptr<MarkdownTextViewObserver> markdownTextViewObserver_;
    std::shared_ptr<MarkdownTextFieldObserver> markdownTextFieldObserver_;
    std::weak_ptr<UITextView> textView_;
    std::weak_ptr<UITextField> textField_;
};
