/*
 * Keeps a list of options and the index of the chosen one, from which both the button's title and
 * the value come. Scripts change the choice through setValue() or the first addOption(), the user
 * through the wheel; all of them go through setSelectedIndex(), which keeps title and index in
 * step. While the panel is open pickerView_ points at the wheel, whose rows are read from options_
 * on request.
 */
#include "app/elements/DAVOSelect.h"

#include "app/elements/ElementStyle.h"
#include "app/elements/StyledButton.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerView.h"

TALLYVANE_REGISTER_CLASS(DAVOSelect);

namespace {
constexpr double kRowTextFontSize = 16;
// Room left at the right of each row's text.
constexpr double kRowTextInset = 20;
}  // namespace

DAVOSelect::~DAVOSelect() {
    // A wheel still set here may live on in its panel, so it is cut off from an object that is
    // being destroyed.
    if (pickerView_) {
        pickerView_->setDataSource(nullptr);
        pickerView_->setDelegate(nullptr);
    }
}

bool DAVOSelect::answers(DAVOElementOperation operation) const {
    switch (operation) {
        case DAVOElementOperation::GetValue:
        case DAVOElementOperation::SetValue:
        case DAVOElementOperation::AddOption:
        case DAVOElementOperation::AddDelimiterSeparatedOptions:
            return true;
        default:
            return DAVOPickerBase::answers(operation);
    }
}

void DAVOSelect::addOption(const std::string& option) {
    options_.push_back(option);
    // Later options leave the choice alone. Equal options are all kept, and setValue() then finds
    // the first of them.
    if (options_.size() != 1) return;
    setSelectedIndex(0);
    if (auto target = button()) target->setEnabled(true);
}

// "A||B" gives "A", an empty option and "B"; "A|" gives "A" and an empty option. Text without a
// bar is added whole.
void DAVOSelect::addDelimiterSeparatedOptions(const std::string& options) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = options.find('|', start);
        addOption(options.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

void DAVOSelect::setSelectedIndex(std::uint64_t index) {
    // An index out of range leaves the earlier choice and title in place.
    if (index >= options_.size()) return;
    selectedIndex_ = index;
    if (auto target = button()) target->setTitle(options_[index], UIControlStateNormal);
}

Value DAVOSelect::getValue() {
    // The index is 0 even while the list is empty, hence the range check.
    return selectedIndex_ < options_.size() ? Value(options_[selectedIndex_]) : Value();
}

bool DAVOSelect::setValue(const Value& value) {
    if (!value.isString()) return false;
    const std::string& text = value.asString();
    // The whole list is searched for an equal option before prefixes count. With "Redwood" and
    // "Red" in that order, "Red" picks the second, while "Redw" picks the first. Without a match
    // the choice stays as it was.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i] == text) {
            setSelectedIndex(i);
            return true;
        }
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i].size() > text.size() && options_[i].starts_with(text)) {
            setSelectedIndex(i);
            return true;
        }
    }
    return false;
}

void DAVOSelect::setEnabled(bool enabled) {
    auto target = button();
    if (target) target->setEnabled(enabled && !options_.empty());
}

std::shared_ptr<UIView> DAVOSelect::createPickerIn(const std::shared_ptr<UIView>& panel, int heightOffset) {
    auto picker = std::make_shared<UIPickerView>();
    auto self = std::static_pointer_cast<DAVOSelect>(shared_from_this());
    // Source and delegate are set before selectRow(), so that the wheel can know its rows when the
    // current choice is selected.
    picker->setDataSource(std::shared_ptr<UIPickerViewDataSource>(self, this));
    picker->setDelegate(std::shared_ptr<UIPickerViewDelegate>(self, this));
    picker->setShowsSelectionIndicator(true);
    picker->selectRow(static_cast<long>(selectedIndex_), 0, false);
    CGRect own = picker->frame();
    // Directly under the toolbar in the compact panel, at the top in the popover, where the offset
    // is 0.
    picker->setFrame(CGRect(0, heightOffset, own.width(), own.height()));
    panel->addSubview(picker);
    pickerView_ = picker;
    return picker;
}

void DAVOSelect::updateValueFromPicker() {
    if (!pickerView_) return;
    long row = pickerView_->selectedRowInComponent(0);
    // A negative row means no selection and is dropped before the cast, which would turn it into a
    // huge index.
    if (row >= 0) setSelectedIndex(static_cast<std::uint64_t>(row));
}

void DAVOSelect::clearPicker() {
    // Lets go of this element's reference only; from here on updateValueFromPicker() does nothing.
    pickerView_.reset();
}

long DAVOSelect::numberOfRowsInComponent(UIPickerView& pickerView, long component) {
    return static_cast<long>(options_.size());
}

std::shared_ptr<UIView> DAVOSelect::viewForRow(UIPickerView& pickerView, long row, long component,
                                               const std::shared_ptr<UIView>& reusingView) {
    // A recycled label already has its look, so only the text is set again. A new one is narrower
    // than its row by the inset: 300 in a row of 320.
    auto label = std::dynamic_pointer_cast<UILabel>(reusingView);
    if (!label) {
        CGSize rowSize = pickerView.rowSizeForComponent(component);
        label = std::make_shared<UILabel>(CGRect(0, 0, rowSize.width - kRowTextInset, rowSize.height));
        label->setTextAlignment(NSTextAlignment::Left);
        label->setAdjustsFontSizeToFitWidth(true);
        label->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
        label->setBackgroundColor(UIColor::clearColor());
        label->setFont(ElementStyle::callShared(&ElementStyle::appFontBoldOfSize, kRowTextFontSize));
    }
    // The sign is checked first, because a negative row cast to an unsigned type would be a huge
    // number.
    if (row >= 0 && static_cast<std::size_t>(row) < options_.size())
        label->setText(options_[static_cast<std::size_t>(row)]);
    return label;
}
