#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class AlignedImageView;
class NSLayoutConstraint;

// The receipt row (nib "ExpenseControllerReceiptViewCell"): the receipt as a large image card,
// or a placeholder when there is none or it cannot be shown. The big layout (350 points,
// aspect fill, top-aligned) shows a receipt; the small one (225 points, the placeholder at its
// own size, centred) everything else. A flip between them resizes the row at once, in one
// table update without animation. A tap on the picture calls the script with true.
class ExpenseControllerReceiptViewCell : public ListBaseViewCell {
public:
    static constexpr double kBigHeight = 350;
    static constexpr double kSmallHeight = 225;

    struct Outlets {
        std::weak_ptr<NSLayoutConstraint> receiptImageViewHeightContraint;
        std::weak_ptr<AlignedImageView> receiptImageView;
    };
    std::shared_ptr<NSLayoutConstraint> receiptImageViewHeightContraint() const {
        return outlets_.receiptImageViewHeightContraint.lock();
    }
    std::shared_ptr<AlignedImageView> receiptImageView() const { return outlets_.receiptImageView.lock(); }
    const ScriptValue& onReceiptSelectedCallback() const { return onReceiptSelectedCallback_; }
    void setOnReceiptSelectedCallback(ScriptValue callback) {
        onReceiptSelectedCallback_ = std::move(callback);
    }
    bool shouldUseBigLayout() const { return shouldUseBigLayout_; }
    // Every assignment applies the layout; a change also resizes the row in the table.
    void setShouldUseBigLayout(bool big);

    // A path loads the receipt (the layout waits for the load's report); none shows the
    // placeholder for the expense in the small layout.
    void configure(const std::optional<std::string>& receiptFilePath, const std::string& expenseType,
                   bool hasViolation, bool isReadonly);
    void onReceiptImageViewSelected();

    void awakeFromNib() override;
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void showImageNamed(const char* name);

    Outlets outlets_;
    ScriptValue onReceiptSelectedCallback_;
    bool shouldUseBigLayout_ = true;
};
