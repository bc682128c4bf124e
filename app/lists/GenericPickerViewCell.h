#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIGestureRecognizer;
class UILabel;

// The picker row (nib "GenericPickerViewCell"): a field title and the chosen option. A tap
// anywhere on the row opens a string picker sheet over the options; choosing another option
// shows it at once and then reports its index to the scripts.
class GenericPickerViewCell : public ListBaseViewCell {
public:
    struct Outlets {
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UILabel> contentLabel;
    };
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UILabel> contentLabel() const { return outlets_.contentLabel.lock(); }

    // Set before currentIndex, which reads them; shows nothing by itself.
    const std::vector<std::string>& options() const { return options_; }
    void setOptions(std::vector<std::string> options) { options_ = std::move(options); }
    std::int64_t currentIndex() const { return currentIndex_; }
    // Shows the option at the index; an index outside the options shows an empty label.
    void setCurrentIndex(std::int64_t index);
    // Called with [index] when the user chooses another option.
    const ScriptValue& onOptionIndexChanged() const { return onOptionIndexChanged_; }
    void setOnOptionIndexChanged(ScriptValue callback) { onOptionIndexChanged_ = std::move(callback); }

    // Middle card, field-title style on the title, the value in 16-point `brandGreen`, and the
    // row's tap.
    void awakeFromNib() override;

    // The tap's action: the sheet titled "" at the current index, from the active page's view.
    void showOptionPicker(const std::shared_ptr<UIGestureRecognizer>& sender);
    // The sheet's done handler.
    void optionPicked(std::size_t index);

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    Outlets outlets_;
    std::vector<std::string> options_;
    std::int64_t currentIndex_ = 0;
    ScriptValue onOptionIndexChanged_;
};
