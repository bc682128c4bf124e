/*
 * Answers what each wheel holds, which row is selected and what a row shows. Counts are asked of
 * the data source on each call and not cached, so the range checks follow its current data. Row
 * contents come from the delegate through viewForRow, which keeps the last view of each row for
 * reuse until reloadAllComponents.
 */
#include "platform/uikit/UIPickerView.h"

#include "platform/uikit/NSTextAlignment.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"

namespace {
// The text of the view or of the first shown label inside it, depth first.
std::string labelText(const std::shared_ptr<UIView>& view) {
    // A hidden view hides its whole subtree, so labels under it are not read either.
    if (view->isHidden()) return {};
    if (auto label = std::dynamic_pointer_cast<UILabel>(view)) return label->text();
    for (const auto& subview : view->subviews()) {
        if (auto text = labelText(subview); !text.empty()) return text;
    }
    return {};
}
}  // namespace

long UIPickerView::numberOfComponents() {
    auto source = dataSource();
    return source ? source->numberOfComponentsInPickerView(*this) : 0;
}

long UIPickerView::numberOfRowsInComponent(long component) {
    auto source = dataSource();
    if (!source || component < 0 || component >= numberOfComponents()) return 0;
    return source->numberOfRowsInComponent(*this, component);
}

CGSize UIPickerView::rowSizeForComponent(long component) {
    long components = numberOfComponents();
    // Two wheels in a width of 320 get 160 each; without wheels the full width is used, which
    // avoids dividing by zero.
    double width = components > 0 ? bounds().width() / static_cast<double>(components) : bounds().width();
    return {width, UIPickerViewRowHeight};
}

long UIPickerView::selectedRowInComponent(long component) {
    long rows = numberOfRowsInComponent(component);
    if (rows == 0) return -1;
    auto found = selectedRows_.find(component);
    // A stored row that no longer exists reads as 0 but is not erased: with row 4 of 5 selected,
    // shrinking to 3 rows answers 0, and growing back to 5 answers 4 again.
    return found == selectedRows_.end() || found->second >= rows ? 0 : found->second;
}

void UIPickerView::selectRow(long row, long component, bool animated) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return;
    selectedRows_[component] = row;
}

void UIPickerView::selectRowAsUser(long row, long component) {
    if (row < 0 || row >= numberOfRowsInComponent(component)) return;
    // Stored before the delegate is told, so a delegate that asks for the selection finds the new
    // row. Choosing the row already selected is reported as well.
    selectedRows_[component] = row;
    if (auto target = delegate()) target->didSelectRow(*this, row, component);
}

std::shared_ptr<UIView> UIPickerView::viewForRow(long row, long component) {
    auto target = delegate();
    if (!target || row < 0 || row >= numberOfRowsInComponent(component)) return nullptr;
    // Creates an empty entry the first time a row is shown; the branches below fill or clear it
    // through this reference.
    auto& shown = rowViews_[{row, component}];
    // The delegate is handed back only a view it made: the title's label is the picker's own.
    auto given = target->viewForRow(*this, row, component, shown.titleLabel ? nullptr : shown.view);
    if (given) {
        // The null label marks the view as the delegate's, which allows it to be offered for reuse
        // next time.
        shown = {given, nullptr};
        return given;
    }
    auto title = target->titleForRow(*this, row, component);
    if (!title) {
        // Forgets the earlier view too, so it is not offered again.
        shown = {};
        return nullptr;
    }
    auto label = shown.titleLabel;
    // A kept label only gets new text; its frame and alignment date from when it was made.
    if (!label) {
        label = std::make_shared<UILabel>(CGRect(CGPointZero, rowSizeForComponent(component)));
        label->setTextAlignment(NSTextAlignment::Center);
    }
    label->setText(*title);
    shown = {label, label};
    return label;
}

std::string UIPickerView::rowTitle(long row, long component) {
    // Reading a title goes through the same path as showing the row, so it asks the delegate and
    // may create the row's view.
    auto view = viewForRow(row, component);
    if (!view) return {};
    std::string title = view->accessibilityLabel();
    return title.empty() ? labelText(view) : title;
}
