#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/lists/ListViewControllerDelegate.h"
#include "app/uikit/ListBaseViewCell.h"

class NSLayoutConstraint;
class UIShadowView;

// The list page delegate of the tests (page name "TestPageController"): rows of type "row"
// (and of any type its table does not list) are TestListItems in a 60-point card cell
// ("TestRowCell" nib: main view, four margins, separator with its inset); "sectionHeader" rows
// are SectionHeaderListItems in the same cell. It counts the row models made, writes every fill
// to `configured` and answers the banner height from the model's "height".
class TestPageListViewControllerDelegate : public ListViewControllerDelegate {
public:
    struct Configured {
        std::shared_ptr<UITableViewCell> cell;
        std::string type;
        bool isNewCell;
    };

    const ListRowKinds& rowKinds() const override;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) override;
    int sectionSpacing() override { return 10; }
    void configure(const std::shared_ptr<UITableViewCell>& cell, const std::shared_ptr<BaseListItem>& item,
                   bool isNewCell) override;
    int setupControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;
    int updateControlBanner(const std::shared_ptr<UIView>& banner, const Value& model) override;

    std::vector<Configured> configured;
    int itemsMade = 0;
};

// The card cell of the test rows.
class TestRowCell : public ListBaseViewCell {
public:
    std::shared_ptr<UIShadowView> card;
    std::shared_ptr<UIView> separator;
    std::vector<std::shared_ptr<NSLayoutConstraint>> constraints;

    // A cell as its nib makes it, awake.
    static std::shared_ptr<TestRowCell> make();
};
