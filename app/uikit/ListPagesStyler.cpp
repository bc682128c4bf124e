#include "app/uikit/ListPagesStyler.h"

#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "platform/uikit/UILabel.h"

void ListPagesStyler::styleLabelBold17Heading(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontBoldOfSize(17));
    label->setTextColor(UIColorTallyvane::textHeading());
}

void ListPagesStyler::styleLabelRegular13Body(const std::shared_ptr<UILabel>& label) {
    if (!label) return;
    label->setFont(UIFontTallyvane::appFontRegularOfSize(13));
    label->setTextColor(UIColorTallyvane::textBody());
}
