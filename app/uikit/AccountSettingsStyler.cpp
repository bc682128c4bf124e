#include "app/uikit/AccountSettingsStyler.h"

#include "app/uikit/ListPagesStyler.h"

void AccountSettingsStyler::styleDetailedHeader(const std::shared_ptr<UILabel>& title,
                                                const std::shared_ptr<UILabel>& detail) {
    ListPagesStyler::styleLabelRegular17Body(title);
    ListPagesStyler::styleLabelRegular14Supporting(detail);
}
