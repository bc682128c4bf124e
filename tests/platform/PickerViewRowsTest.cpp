#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"

namespace {
// Shows row 0 with a view of its own while `ownView` is set, else by its title; records the view
// it is handed back each time.
class RowsShownBothWays : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long numberOfRowsInComponent(UIPickerView&, long) override { return 1; }
    std::optional<std::string> titleForRow(UIPickerView&, long, long) override { return "Meals"; }
    std::shared_ptr<UIView> viewForRow(UIPickerView&, long, long,
                                       const std::shared_ptr<UIView>& reusingView) override {
        handedBack.push_back(reusingView);
        return ownView;
    }
    std::shared_ptr<UIView> ownView;
    std::vector<std::shared_ptr<UIView>> handedBack;
};
}  // namespace

// The delegate is handed back only views it made itself, never the label the picker shows its
// title in.
TEST(PickerViewRowsTest, TheDelegateIsHandedBackOnlyTheRowViewsItMade) {
    auto rows = std::make_shared<RowsShownBothWays>();
    UIPickerView picker;
    picker.setDataSource(rows);
    picker.setDelegate(rows);

    auto titled = std::dynamic_pointer_cast<UILabel>(picker.viewForRow(0, 0));
    ASSERT_NE(titled, nullptr);
    EXPECT_EQ(titled->text(), "Meals");
    EXPECT_EQ(picker.viewForRow(0, 0), titled);  // the picker reuses its own label

    rows->ownView = std::make_shared<UIView>();
    EXPECT_EQ(picker.viewForRow(0, 0), rows->ownView);
    EXPECT_EQ(picker.viewForRow(0, 0), rows->ownView);
    EXPECT_EQ(rows->handedBack,
              (std::vector<std::shared_ptr<UIView>>{nullptr, nullptr, nullptr, rows->ownView}));
}
