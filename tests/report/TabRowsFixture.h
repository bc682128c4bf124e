#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UINib.h"
#include "tests/support/AppHomeFixture.h"
#include "tests/support/RowModel.h"

// Rows of the trips and reports tabs as the scripts write them, and their cells loaded from
// their nibs, without a list page around them.
class TabRowsFixture : public AppHomeFixture {
protected:
    // A row of a tab, selectable; `data` is a JSON object.
    static Value row(const std::string& type, const std::string& data) {
        return ::row(type, Value::parseJSON(data)->asDictionary(),
                     RowKeys{.controllerID = "tab", .isSelectable = true});
    }

    template <class Cell>
    static std::shared_ptr<Cell> loadCell(const std::string& nib) {
        auto objects = UINib::loadNibNamed(nib, nullptr);
        return objects.empty() ? nullptr : std::dynamic_pointer_cast<Cell>(objects.front());
    }

    // Test pictures differ in width.
    static double width(const std::shared_ptr<UIImageView>& view) {
        return view && view->image() ? view->image()->size().width : 0;
    }

    static bool same(const std::shared_ptr<UIColor>& a, const std::shared_ptr<UIColor>& b) {
        return a && b && a->isEqual(*b);
    }
};
