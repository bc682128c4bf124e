#pragma once

#include <memory>

#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class TallyvaneSubmitButton;
class TextViewWithTitle;

// The controls of text-area tasks (nib "TextViewBottomView"): the titled text area above the
// submit button. Outlets do not own their views. Main thread only.
class TextViewBottomView : public UIView {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    std::shared_ptr<TextViewWithTitle> textView() const { return textView_.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return button_.lock(); }

    // Gives the button the submit look.
    void awakeFromNib() override;

private:
    std::weak_ptr<TextViewWithTitle> textView_;
    std::weak_ptr<TallyvaneSubmitButton> button_;
};
