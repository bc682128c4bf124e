#pragma once

#include "platform/uikit/UIScrollView.h"

// A scrolling list of rows. Rows and sections are not modelled yet: views only find it above
// them.
class UITableView : public UIScrollView {
public:
    using UIScrollView::UIScrollView;
};
