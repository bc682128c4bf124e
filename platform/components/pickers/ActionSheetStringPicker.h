#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uikit/OutsideTapTarget.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"
#include "platform/uikit/UIViewController.h"

class UIPickerView;
class UIView;

// The action-sheet picker of one column of strings: a sheet across the bottom of the screen with
// "Cancel", its title (when it has one) and "Done" over a wheel of the rows that starts at the
// initial row, the page under it dimmed and out of reach. It is presented at once over the
// front-most page of its origin view's window (of the key window when it has none) and stays
// until the user taps Done or Cancel, or the dimmed page, which cancels. Done hands the done
// handler the wheel's row and its string, never a position outside the rows; Done on a sheet
// without rows ends it as cancelled. A handler runs once the sheet has left. Main thread only.
class ActionSheetStringPicker : public UIViewController,
                                public OutsideTapTarget,
                                public UIPickerViewDataSource,
                                public UIPickerViewDelegate {
public:
    using DoneBlock = std::function<void(const std::shared_ptr<ActionSheetStringPicker>& picker,
                                         std::size_t selectedIndex, const std::string& selectedValue)>;
    using CancelBlock = std::function<void(const std::shared_ptr<ActionSheetStringPicker>& picker)>;

    // An initial selection outside the rows (-1: none) starts the wheel at the first row.
    ActionSheetStringPicker(std::string title, std::vector<std::string> rows, long initialSelection,
                            DoneBlock doneBlock, CancelBlock cancelBlock,
                            const std::shared_ptr<UIView>& origin);

    // Made and shown at once.
    static std::shared_ptr<ActionSheetStringPicker> showPickerWithTitle(
        std::string title, std::vector<std::string> rows, long initialSelection, DoneBlock doneBlock,
        CancelBlock cancelBlock, const std::shared_ptr<UIView>& origin);

    const std::vector<std::string>& rows() const { return rows_; }
    long initialSelection() const { return initialSelection_; }
    // Held weakly: the sheet does not keep its origin on screen.
    std::shared_ptr<UIView> origin() const { return origin_.lock(); }
    bool hasOrigin() const { return hadOrigin_; }
    // The wheel's row; none when there are no rows.
    std::optional<std::size_t> selectedIndex() const;
    // From its presentation until Done or Cancel is tapped.
    bool isShown() const;
    // The wheel, once the sheet's view has loaded.
    std::shared_ptr<UIPickerView> pickerView() const { return pickerView_.lock(); }

    // Presents the sheet; when no page is shown to present it over, or that page is in a
    // transition, it is not shown and the system log says why.
    void showActionSheetPicker();

    // Sheets on screen, oldest first, and the newest one (or nothing).
    static std::vector<std::shared_ptr<ActionSheetStringPicker>> shownPickers();
    static std::shared_ptr<ActionSheetStringPicker> shownPicker();

    // The user's gestures. Each answers false when the sheet is not shown, while it comes in (the
    // app takes no touches then), or when the row does not exist.
    bool selectRow(std::size_t row);
    bool tapDone();
    bool tapCancel();
    // Turns the wheel to the row and taps Done.
    bool pickRow(std::size_t row) { return selectRow(row) && tapDone(); }

    // Forgets every sheet without running a handler (between test runs, with the windows).
    static void reset();

    void loadView() override;
    // A tap beside the sheet, on the dimmed page, cancels.
    std::shared_ptr<UIView> outsideTapContent() const override { return panel_.lock(); }

    long numberOfComponentsInPickerView(UIPickerView& pickerView) override { return 1; }
    long numberOfRowsInComponent(UIPickerView& pickerView, long component) override;
    std::optional<std::string> titleForRow(UIPickerView& pickerView, long row, long component) override;
    void didSelectRow(UIPickerView& pickerView, long row, long component) override;

private:
    // Starts the dismissal and runs `then` once the sheet has left; false when the user cannot
    // tap the sheet now.
    bool leave(std::function<void(const std::shared_ptr<ActionSheetStringPicker>&)> then);

    std::vector<std::string> rows_;
    long initialSelection_;
    std::size_t wheelRow_ = 0;
    DoneBlock doneBlock_;
    CancelBlock cancelBlock_;
    std::weak_ptr<UIView> origin_;
    bool hadOrigin_ = false;
    bool shown_ = false;
    std::weak_ptr<UIView> panel_;
    std::weak_ptr<UIPickerView> pickerView_;
};
