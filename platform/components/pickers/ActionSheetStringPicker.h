#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"
#include "platform/uikit/ViewlessPicker.h"

class UIView;

// The action-sheet picker of one column of strings: a title, the rows and a wheel that starts
// at the initial row, with Done and Cancel. It shows at once from its origin view (or from the
// screen when it has none) and stays shown, holding itself, until the user taps Done or Cancel.
// Done hands the done handler the wheel's row and its string, never a position outside the
// rows; Done on a sheet without rows ends it as cancelled. The sheet leaves before its handler
// runs. The drivers below work it as the user does. Main thread only.
class ActionSheetStringPicker : public NSObject,
                                public ViewlessPicker,
                                public std::enable_shared_from_this<ActionSheetStringPicker> {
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

    const std::string& title() const { return title_; }
    const std::vector<std::string>& rows() const { return rows_; }
    long initialSelection() const { return initialSelection_; }
    // Held weakly: the sheet does not keep its origin on screen.
    std::shared_ptr<UIView> origin() const { return origin_.lock(); }
    bool hasOrigin() const { return hadOrigin_; }
    // The wheel's row; none when there are no rows.
    std::optional<std::size_t> selectedIndex() const;
    bool isShown() const { return shown_; }

    void showActionSheetPicker();

    // Sheets on screen, oldest first, and the newest one (or nothing).
    static std::vector<std::shared_ptr<ActionSheetStringPicker>> shownPickers();
    static std::shared_ptr<ActionSheetStringPicker> shownPicker();

    // Drivers. Each answers false when the sheet is not shown (or the row does not exist).
    bool selectRow(std::size_t row);
    bool tapDone();
    bool tapCancel();
    // Turns the wheel to the row and taps Done.
    bool pickRow(std::size_t row) override { return selectRow(row) && tapDone(); }
    const std::string& pickerTitle() const override { return title_; }
    const std::vector<std::string>& pickerRows() const override { return rows_; }

    // Takes every sheet off the screen without running a handler (between test runs).
    static void reset();

private:
    // Off the screen; the shown list lets go of it.
    void dismiss();

    std::string title_;
    std::vector<std::string> rows_;
    long initialSelection_;
    std::size_t wheelRow_ = 0;
    DoneBlock doneBlock_;
    CancelBlock cancelBlock_;
    std::weak_ptr<UIView> origin_;
    bool hadOrigin_ = false;
    bool shown_ = false;
};
