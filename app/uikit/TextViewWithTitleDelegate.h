#pragma once

class UITextView;

// Hears the return key of a TextViewWithTitle, which inserts no line break.
class TextViewWithTitleDelegate {
public:
    virtual ~TextViewWithTitleDelegate() = default;

    virtual void textViewWithTitleDidPressReturn(UITextView& textView) = 0;
};
