#pragma once

#include <memory>

class UILabel;

// The looks of the sign-in and account settings pages. No instances; main thread only.
class AccountSettingsStyler {
public:
    AccountSettingsStyler() = delete;

    // A title in regular 17 `textBody` over a detail in regular 14 `textSupporting`.
    static void styleDetailedHeader(const std::shared_ptr<UILabel>& title,
                                    const std::shared_ptr<UILabel>& detail);
};
