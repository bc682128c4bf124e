#pragma once

#include "app/uikit/ListBaseViewCell.h"

// The attendee picker's contact row. So far its card base, which its style touches.
class ContactViewCell : public ListBaseViewCell {
public:
    using ListBaseViewCell::ListBaseViewCell;
};
