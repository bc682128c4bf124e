#pragma once

#include <memory>

class TextFieldWithTitle;

// A listener of TextFieldWithTitle, held weakly by the field. Only the return key must be
// handled; the rest default to nothing.
class TextFieldWithTitleDelegate {
public:
    virtual ~TextFieldWithTitleDelegate() = default;

    virtual void textFieldWithTitleShouldReturn(const std::shared_ptr<TextFieldWithTitle>& field) = 0;
    virtual void textFieldWithTitleDidChange(const std::shared_ptr<TextFieldWithTitle>& field) {}
    // A toolbar arrow: the field to go to, then the field the arrow was tapped in.
    virtual void textFieldWithTitleMoveFocus(const std::shared_ptr<TextFieldWithTitle>& to,
                                             const std::shared_ptr<TextFieldWithTitle>& from) {}
    virtual void textFieldWithTitleDidTapDone(const std::shared_ptr<TextFieldWithTitle>& field) {}
};
