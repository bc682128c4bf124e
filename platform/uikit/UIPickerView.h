#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/uikit/UIView.h"

class UILabel;
class UIPickerViewDataSource;
class UIPickerViewDelegate;

// Size a new picker view takes, and the height of its rows, in points.
inline constexpr CGSize UIPickerViewDefaultSize{320, 216};
inline constexpr double UIPickerViewRowHeight = 32;

// The platform's wheels of rows. The data source and delegate are weak. Rows are shown through
// viewForRow (the delegate's view, handed back for reuse when that row is shown again, else a
// label of the delegate's title); selecting from code tells the delegate nothing, the user's
// choice (selectRowAsUser, the driver's side) does.
class UIPickerView : public UIView {
public:
    UIPickerView() : UIView(CGRect(CGPointZero, UIPickerViewDefaultSize)) {}

    void setDataSource(const std::shared_ptr<UIPickerViewDataSource>& dataSource) {
        dataSource_ = dataSource;
    }
    std::shared_ptr<UIPickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDelegate(const std::shared_ptr<UIPickerViewDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<UIPickerViewDelegate> delegate() const { return delegate_.lock(); }
    bool showsSelectionIndicator() const { return showsSelectionIndicator_; }
    void setShowsSelectionIndicator(bool shows) { showsSelectionIndicator_ = shows; }

    long numberOfComponents();
    long numberOfRowsInComponent(long component);
    // Each wheel shares the width; rows are UIPickerViewRowHeight high.
    CGSize rowSizeForComponent(long component);

    // The first row until another is selected; -1 for a wheel without rows. A row past the
    // wheel's rows is ignored.
    long selectedRowInComponent(long component);
    void selectRow(long row, long component, bool animated);
    void selectRowAsUser(long row, long component);

    // The view the row shows now: the delegate's, else a label of its title; nothing without a
    // delegate, outside the rows, or for a row the delegate neither shows nor titles.
    std::shared_ptr<UIView> viewForRow(long row, long component);
    // What the row reads out, as a person and the driver read it: its view's label, else the
    // text of the first label in it.
    std::string rowTitle(long row, long component);
    void reloadAllComponents() { rowViews_.clear(); }

private:
    std::weak_ptr<UIPickerViewDataSource> dataSource_;
    std::weak_ptr<UIPickerViewDelegate> delegate_;
    bool showsSelectionIndicator_ = false;
    std::map<long, long> selectedRows_;
    // What a row shows: the delegate's view, or the label of its title (then both).
    struct RowView {
        std::shared_ptr<UIView> view;
        std::shared_ptr<UILabel> titleLabel;
    };
    std::map<std::pair<long, long>, RowView> rowViews_;
};
