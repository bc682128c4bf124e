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

    struct Outlets {
        std::weak_ptr<TextViewWithTitle> textView;
        std::weak_ptr<TallyvaneSubmitButton> button;
    };
    std::shared_ptr<TextViewWithTitle> textView() const { return outlets_.textView.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }

    // Gives the button the submit look.
    void awakeFromNib() override;

private:
    Outlets outlets_;
};
