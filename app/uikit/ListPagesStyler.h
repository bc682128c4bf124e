#pragma once

#include <memory>

class UILabel;

// The shared looks of list pages and cards. No instances; main thread only. So far: two of
// the label styles.
class ListPagesStyler {
public:
    ListPagesStyler() = delete;

    // Bold 17, textHeading.
    static void styleLabelBold17Heading(const std::shared_ptr<UILabel>& label);
    // Regular 13, textBody.
    static void styleLabelRegular13Body(const std::shared_ptr<UILabel>& label);
};
