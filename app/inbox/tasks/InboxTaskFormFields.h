#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/coregraphics/CGGeometry.h"

class InboxTaskViewController;
class TextFieldWithTitle;
class TextFieldWithTitleDelegate;
class UIView;

// What the form cards of the Inbox (personal details, set password, withdrawal amounts) share:
// their titled fields, the move of the focus from one field to the next, the routing of a tap
// on an open card to the field it lands in, and the column their nibs are laid out in.
// Main thread only.
class InboxTaskFormFields {
public:
    // A titled field from its nib inside the container, edge to edge, its title in the
    // placeholder style, with the listener registered.
    static std::shared_ptr<TextFieldWithTitle> makeTextField(
        const std::shared_ptr<UIView>& container,
        const std::shared_ptr<TextFieldWithTitleDelegate>& listener);

    // Takes the focus from `from` and gives it to `to`; a field left holding text makes the
    // view end editing. Answers `to`.
    static std::shared_ptr<TextFieldWithTitle> focusNextTextField(
        const std::shared_ptr<TextFieldWithTitle>& from, const std::shared_ptr<TextFieldWithTitle>& to,
        const std::shared_ptr<UIView>& view);

    // A tap on the task's card, the point in the task's view. A closed card toggles. On an
    // open card a tap inside a container (frames in `containerSpace`) edits its field and
    // keeps the card open; elsewhere editing ends and the card's open/close area decides.
    // Every other field being edited gives up the focus.
    static bool routeTap(InboxTaskViewController& task, const std::shared_ptr<UIView>& containerSpace,
                         const std::vector<std::shared_ptr<UIView>>& containers,
                         const std::vector<std::shared_ptr<TextFieldWithTitle>>& fields, CGPoint point);

    // One row of a form nib: the view and its height; a width above 0 centres it at that width,
    // else it spans the form less the margins.
    struct Row {
        std::shared_ptr<UIView> view;
        double height;
        double width = 0;
    };
    static constexpr double formWidth = 335;
    static constexpr double fieldHeight = 56;
    // Adds the rows to the form one below the other, `spacing` apart and inside the margins,
    // with design frames and constraints; the form's frame takes their height.
    static void layOutColumn(const std::shared_ptr<UIView>& form, const std::vector<Row>& rows,
                             double spacing);
};
