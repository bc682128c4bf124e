#include <gtest/gtest.h>

#include <memory>

#include "app/lists/ListRowKinds.h"
#include "app/lists/ListViewController.h"
#include "app/uikit/UIUtils.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "tests/platform/ViewLayerFixture.h"

// The list page is known to the view helpers below it by the interface it implements.
class UIUtilsListPageTest : public ViewLayerTest {};

namespace {
// A list page delegate with no rows: its table lists no type and leaves out any row.
class EmptyListDelegate : public ListViewControllerDelegate {
public:
    const ListRowKinds& rowKinds() const override {
        static const ListRowKinds kinds =
            ListRowKinds().setOtherTypes(ListRowKinds::OtherTypes::LeftOut).setOtherTypesHeight(44);
        return kinds;
    }
    int sectionSpacing() override { return 0; }
};
}  // namespace

TEST_F(UIUtilsListPageTest, AChildOfAListPageStartsBelowTheBarWhenAsked) {
    auto list = std::make_shared<ListViewController>(std::make_shared<EmptyListDelegate>());
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(list);
    auto window = showWindow(navigation);
    ASSERT_EQ(navigation->navigationBar()->frame(), CGRect(0, 47, 390, 44));
    CGRect parent = list->view()->bounds();

    auto child = std::make_shared<UIViewController>();
    list->addChildViewController(child);
    UIUtils::updateBoundsToMatchParent(child, true);
    EXPECT_EQ(child->view()->frame(), CGRect(0, 91, parent.width(), parent.height() + 44));
    UIUtils::updateBoundsToMatchParent(child);
    EXPECT_EQ(child->view()->frame(), CGRect(0, 0, parent.width(), parent.height()));

    // Any other parent: its bounds, bar or not.
    auto plainParent = std::make_shared<UIViewController>();
    navigation->pushViewController(plainParent, false);
    auto other = std::make_shared<UIViewController>();
    plainParent->addChildViewController(other);
    UIUtils::updateBoundsToMatchParent(other, true);
    EXPECT_EQ(other->view()->frame(), CGRect(CGPointZero, plainParent->view()->bounds().size));

    // No parent: nothing changes.
    auto orphan = std::make_shared<UIViewController>();
    orphan->view()->setFrame(CGRect(1, 2, 3, 4));
    UIUtils::updateBoundsToMatchParent(orphan, true);
    EXPECT_EQ(orphan->view()->frame(), CGRect(1, 2, 3, 4));
}
