/*
 * Builds, focuses, hit-tests and stacks the fields of a form card, with no state of its own. The
 * caller keeps the lists of containers and fields, and routeTap pairs them by index, so both must
 * be in the same order. Focus moves through a field's toggle(), while endEditing on the
 * surrounding view closes whatever editing is left. layOutColumn stands apart from the focus code
 * and describes one column twice, as frames and as constraints.
 */
#include "app/inbox/tasks/InboxTaskFormFields.h"

#include <cstddef>
#include <optional>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/InboxTaskViewController.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewAutoLayout.h"

std::shared_ptr<TextFieldWithTitle> InboxTaskFormFields::makeTextField(
    const std::shared_ptr<UIView>& container, const std::shared_ptr<TextFieldWithTitleDelegate>& listener) {
    auto field = TextFieldWithTitle::loadFromNib();
    container->addSubview(field);
    UIViewAutoLayout::pinEdgesToSuperviewEdges(field);
    field->styleTitleAsPlaceholder();
    field->addDelegate(listener);
    return field;
}

std::shared_ptr<TextFieldWithTitle> InboxTaskFormFields::focusNextTextField(
    const std::shared_ptr<TextFieldWithTitle>& from, const std::shared_ptr<TextFieldWithTitle>& to,
    const std::shared_ptr<UIView>& view) {
    from->toggle();
    auto text = from->text();
    // Editing ends before `to` is toggled: endEditing resigns whichever field in the view has the
    // focus, so afterwards it would take it from `to` again.
    if (text && !text->empty()) view->endEditing(true);
    if (to) to->toggle();
    return to;
}

bool InboxTaskFormFields::routeTap(InboxTaskViewController& task,
                                   const std::shared_ptr<UIView>& containerSpace,
                                   const std::vector<std::shared_ptr<UIView>>& containers,
                                   const std::vector<std::shared_ptr<TextFieldWithTitle>>& fields,
                                   CGPoint point) {
    if (!task.genericInboxTask()->isExpanded()) return true;
    auto screenView = task.view();
    std::optional<std::size_t> hit;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        // The frames are converted because the point is in the coordinates of the task's view;
        // where containers overlap, the first one wins.
        if (containerSpace->convertRectToView(containers[i]->frame(), screenView).contains(point)) {
            hit = i;
            break;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // An empty `hit` equals no index, so a tap outside the containers toggles every field that
        // has the focus. The tapped field is skipped here because it is toggled once below.
        if (i != hit && fields[i]->isTextFieldFirstResponder()) fields[i]->toggle();
    }
    if (!hit) {
        screenView->endEditing(true);
        return task.isInOpenCloseTapArea(point);
    }
    // A container past the end of `fields` has no field to edit, but a tap in it still keeps the
    // card open.
    if (*hit < fields.size()) fields[*hit]->toggle();
    return false;
}

void InboxTaskFormFields::layOutColumn(const std::shared_ptr<UIView>& form, const std::vector<Row>& rows,
                                       double spacing) {
    constexpr double margin = TallyvaneSubmitButtonConstants::sideMargin;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;
    double top = 0;
    std::shared_ptr<UIView> above;
    for (const Row& row : rows) {
        auto& view = row.view;
        UIViewTallyvane::addSubviewsForAutoLayout(form, {view});
        // A row of width 200 starts at (335 - 200) / 2 = 67.5; a row without a width starts
        // exactly at the margin.
        double width = row.width > 0 ? row.width : formWidth - 2 * margin;
        view->setFrame(CGRect((formWidth - width) / 2, top, width, row.height));
        constraints.push_back(view->heightAnchor().constraintEqualToConstant(row.height));
        constraints.push_back(above
                                  ? view->topAnchor().constraintEqualToAnchor(above->bottomAnchor(), spacing)
                                  : view->topAnchor().constraintEqualToAnchor(form->topAnchor(), 0));
        if (row.width > 0) {
            constraints.push_back(view->widthAnchor().constraintEqualToConstant(row.width));
            constraints.push_back(view->centerXAnchor().constraintEqualToAnchor(form->centerXAnchor()));
        } else {
            constraints.push_back(
                view->leadingAnchor().constraintEqualToAnchor(form->leadingAnchor(), margin));
            constraints.push_back(
                view->trailingAnchor().constraintEqualToAnchor(form->trailingAnchor(), -margin));
        }
        top += row.height + spacing;
        above = view;
    }
    if (above)
        constraints.push_back(form->bottomAnchor().constraintEqualToAnchor(above->bottomAnchor(), margin));
    // Each row adds its spacing, so the last one is taken off: two rows of 56 at spacing 10 bring
    // top to 132, and the height is 122 plus the margin. The bottom constraint gives the same.
    double height = rows.empty() ? 0 : top - spacing + margin;
    form->setFrame(CGRect(0, 0, formWidth, height));
    NSLayoutConstraint::activateConstraints(constraints);
}
