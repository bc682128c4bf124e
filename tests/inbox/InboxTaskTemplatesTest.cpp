/*
 * Checks the screens and helpers that task kinds build on: the horizontal strip of option cards,
 * the picture header, the fading table and the table styler. Small doubles supply only the part a
 * subclass owes its template. load() gives a screen its task and width and lays it out, which runs
 * the double's setUpBottomView, so the fields that method reads must be set before load().
 */
#include <gtest/gtest.h>

#include "app/inbox/GenericInboxImageTaskViewController.h"
#include "app/inbox/GenericInboxTableTaskViewController.h"
#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/HorizontalSliderInboxTaskViewController.h"
#include "app/inbox/HorizontalSliderOptionView.h"
#include "app/inbox/InboxHorizontalSliderView.h"
#include "app/inbox/InboxTaskStyler.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CATransaction.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScreen.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIViewAutoLayout.h"
#include "tests/support/ConstraintConflictCheck.h"
#include "tests/support/ScriptFixture.h"

namespace {
std::string png(int width, int height) {
    return *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(width, height)));
}

// Gives the texts "Choice 0", "Choice 1" and the values "v0", "v1" and so on. No choice has a
// description, so a test adds one where it needs it.
Value::Array choices(int count) {
    Value::Array list;
    for (int i = 0; i < count; ++i) {
        Value::Dictionary choice;
        choice.set("text", "Choice " + std::to_string(i));
        choice.set("value", "v" + std::to_string(i));
        list.push_back(Value(std::move(choice)));
    }
    return list;
}

// A picture task in either form, named and padded by the test.
class PictureTaskDouble : public GenericInboxImageTaskViewController {
public:
    PictureTaskDouble(std::string picture, bool fixed) : picture(std::move(picture)), fixed(fixed) {}
    void setUpBottomView() override {
        // The padding is part of the header's height, so it is set before the header is built.
        // Left empty, the template's own default of 24 stays in force.
        if (padding) setBannerVerticalPadding(*padding);
        fixed ? setUpHeaderImageWithFixedHeight() : setUpHeaderImage();
    }
    std::string getImageName() override { return picture; }
    UIViewContentMode headerImageContentMode() override { return mode; }

    std::string picture;
    bool fixed;
    std::optional<double> padding;
    UIViewContentMode mode = UIViewContentMode::ScaleAspectFill;
};

// A table task placed as the real ones place theirs, its table `tableHeight` high.
class TableTaskDouble : public GenericInboxTableTaskViewController {
public:
    // The order matters: pinning needs the table to be inside the holder already, and the mask is
    // set up last, on a table that has its height constraint. That constraint is kept in a field
    // so that a test can change it later.
    void setUpBottomView() override {
        auto holder = InboxTaskStyler::makeTableContainerView();
        addBottomView(holder);
        holder->addSubview(tableView());
        UIViewAutoLayout::pinEdgesToSuperviewEdges(tableView());
        height = tableView()->heightAnchor().constraintEqualToConstant(tableHeight);
        height->setActive(true);
        setUpTableViewMask();
    }
    double tableHeight = 200;
    std::shared_ptr<NSLayoutConstraint> height;
};

template <class T>
void load(const std::shared_ptr<T>& screen) {
    // The task comes before view(), because that call builds the card from it.
    screen->setTask(*Value::parseJSON(R"({"title":"T","message":"M"})"));
    auto view = screen->view();
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->widthAnchor().constraintEqualToConstant(320)->setActive(true);
    view->layoutIfNeeded();
}
}  // namespace

using InboxTaskTemplatesTest = ScriptFixture;

TEST_F(InboxTaskTemplatesTest, TheStripCentresAShortRowAndScrollsALongOne) {
    // A card is 139 wide and the gap is 5, so three cards take 3 * 139 + 2 * 5 = 427. The left
    // inset is half the slack less 10: two cards in 375 give (375 - 283) / 2 - 10 = 36, and in 290
    // they give 3.5 - 10 = -6.5. A row wider than the strip has no slack and gets 0.
    struct Case {
        double width;
        int cards;
        double contentWidth;
        double leftInset;
    } cases[] = {
        {320, 3, 427, 0},  // wider than the strip: no inset, the row scrolls
        {375, 2, 283, 36},
        {320, 1, 139, 80.5},
        {290, 2, 283, -6.5},  // a slack under 20 points gives a negative inset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        auto strip = InboxHorizontalSliderView::make(CGRect(0, 0, c.width, 144));
        strip->setUpOptions(choices(c.cards), std::nullopt, std::nullopt, false);
        strip->layoutIfNeeded();
        EXPECT_EQ(strip->contentSize().width, c.contentWidth);
        EXPECT_EQ(strip->contentInset().left, c.leftInset);
        const auto& cards = strip->arrayOfViews();
        // Ends the test on a wrong count, since front() and back() below need at least one card.
        ASSERT_EQ(cards.size(), std::size_t(c.cards));
        EXPECT_EQ(cards.front()->frame().minX(), 0);
        EXPECT_EQ(cards.back()->frame().maxX(), c.contentWidth);
        for (std::size_t i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(cards[i]->frame().width(), 139);
            if (i > 0) {
                EXPECT_EQ(cards[i]->frame().minX(), cards[i - 1]->frame().maxX() + 5);
            }
        }
    }
    auto strip = InboxHorizontalSliderView::make(CGRect(0, 0, 320, 144));
    EXPECT_TRUE(strip->alwaysBounceHorizontal());
    EXPECT_FALSE(strip->showsHorizontalScrollIndicator());
    EXPECT_FALSE(strip->clipsToBounds());
    strip->setUpOptions(choices(3), std::nullopt, std::nullopt, false);
    strip->layoutIfNeeded();
    // 107 is 427 - 320, the farthest that a row of three cards can scroll.
    strip->setContentOffset(CGPoint{107, 0});
    EXPECT_EQ(strip->contentOffset().x, 107);
}

TEST_F(InboxTaskTemplatesTest, CardsTallerThanTheMinimumGrowTheStripAndCardsWithoutDescriptionCloseTheGap) {
    auto holder = std::make_shared<UIView>(CGRect(0, 0, 320, 400));
    auto strip = InboxHorizontalSliderView::make();
    strip->setTranslatesAutoresizingMaskIntoConstraints(false);
    holder->addSubview(strip);
    // Top and sides are pinned but not the bottom, so the strip's height comes from its own
    // constraint, which is 144 while it has no cards.
    NSLayoutConstraint::activateConstraints({
        strip->topAnchor().constraintEqualToAnchor(holder->topAnchor()),
        strip->leadingAnchor().constraintEqualToAnchor(holder->leadingAnchor()),
        strip->trailingAnchor().constraintEqualToAnchor(holder->trailingAnchor()),
    });
    holder->layoutIfNeeded();
    EXPECT_EQ(strip->frame().height(), 144);

    Value::Array list = choices(2);
    Value::Dictionary described = list[1].asDictionary();
    described.set("description", "A description");
    list[1] = Value(described);
    strip->setUpOptions(list, std::nullopt, std::nullopt, false);
    auto first = std::dynamic_pointer_cast<HorizontalSliderOptionView>(strip->arrayOfViews()[0]);
    // Without a description both the gap and the height of the empty label go to 0, so no blank
    // room follows the title.
    EXPECT_EQ(first->labelToSubLabelConstraint()->constant(), 0);
    EXPECT_EQ(first->subLabelHeightConstraint()->constant(), 0);
    auto second = std::dynamic_pointer_cast<HorizontalSliderOptionView>(strip->arrayOfViews()[1]);
    EXPECT_EQ(second->subLabel()->text(), "A description");
    EXPECT_GT(second->subLabelHeightConstraint()->constant(), 0);

    // Flexible spacing: the description keeps at least the gap below the title.
    auto flexible = InboxHorizontalSliderView::make(CGRect(0, 0, 320, 144));
    flexible->setUpOptions(list, std::nullopt, std::nullopt, true);
    for (std::size_t i = 0; i < 2; ++i) {
        auto card = std::dynamic_pointer_cast<HorizontalSliderOptionView>(flexible->arrayOfViews()[i]);
        auto fixedGap = card->labelToSubLabelConstraint();  // a weak outlet: gone once inactive
        EXPECT_TRUE(!fixedGap || !fixedGap->isActive());
        double gap = 0;
        bool found = false;
        // Searches the card's own constraints for the one that holds the gap open, with the
        // description as first item and the title as second. The casts bring both sides to the
        // same pointer type. Each constraint of this relation overwrites the result of the one
        // before.
        for (const auto& constraint : card->constraints()) {
            if (constraint->relation() != NSLayoutRelation::GreaterThanOrEqual) continue;
            found = constraint->firstItem() == std::static_pointer_cast<NSLayoutItem>(card->subLabel()) &&
                    constraint->secondItem() == std::static_pointer_cast<NSLayoutItem>(card->label());
            gap = constraint->constant();
        }
        EXPECT_TRUE(found);
        // The first card has no description and needs no gap; the second has one and keeps at
        // least 4.
        EXPECT_EQ(gap, i == 0 ? 0 : 4);
        EXPECT_GE(card->subLabel()->frame().minY(), card->label()->frame().maxY() + gap);
    }

    // A card that needs 180 points: the strip follows at the next layout pass.
    first->heightAnchor().constraintGreaterThanOrEqualToConstant(180)->setActive(true);
    holder->layoutIfNeeded();
    // The card already has its 180 after the first pass. Marking the strip makes the second pass
    // run the strip's layout again, and its height constraint then goes from 144 to 180.
    strip->setNeedsLayout();
    holder->layoutIfNeeded();
    EXPECT_EQ(first->frame().height(), 180);
    EXPECT_EQ(strip->heightConstraint()->constant(), 180);
    EXPECT_EQ(strip->frame().height(), 180);
}

TEST_F(InboxTaskTemplatesTest, ThePictureHeaderTakesThePicturesHeightPlusPaddingOrAFixedHeight) {
    writeResource("banner.png", png(80, 120));
    // The cards are loaded on their own, outside the inbox page that places them before their kind
    // lays them out: collapsed at the height of a view of their own, their headers' heights break,
    // once for each of the five cards below.
    ConstraintConflictCheck::allowInThisTest(5);
    // The height is the picture's 120 plus the padding: 120 + 24 = 144 by default, 120 + 96 = 216
    // with a padding of 96. The fixed form is 100 whatever the padding. A missing picture counts
    // as 0 high, which leaves the 24.
    struct Case {
        const char* picture;
        bool fixed;
        std::optional<double> padding;
        double height;
    } cases[] = {
        {"banner", false, std::nullopt, 144},
        {"banner", false, 96, 216},
        {"banner", true, 96, 100},
        // A name the app has no picture for: an empty header, never a crash.
        {"missing", false, std::nullopt, 24},
        {"missing", true, std::nullopt, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + (c.fixed ? " fixed" : ""));
        auto screen = std::make_shared<PictureTaskDouble>(c.picture, c.fixed);
        screen->padding = c.padding;
        screen->mode = UIViewContentMode::ScaleAspectFit;
        load(screen);
        auto& card = *screen->genericInboxTask();
        auto picture = card.topContentHeaderImageView();
        EXPECT_FALSE(picture->isHidden());
        EXPECT_EQ(card.topContentHeaderImageViewTopConstraint()->constant(), 15);
        EXPECT_EQ(card.topContentHeaderImageViewHeightConstraint()->constant(), c.height);
        EXPECT_EQ(picture->frame().height(), c.height);
        EXPECT_EQ(picture->layer()->cornerRadius(), GenericInboxTask::taskCornerRadius);
        EXPECT_TRUE(picture->layer()->masksToBounds());
        EXPECT_EQ(picture->contentMode(), UIViewContentMode::ScaleAspectFit);
        EXPECT_EQ(picture->image() != nullptr, std::string(c.picture) == "banner");
    }
    auto plain = std::make_shared<PictureTaskDouble>("banner", false);
    EXPECT_EQ(plain->bannerVerticalPadding(), 24);
    // The qualified name bypasses the double's override and reads the template's own default.
    EXPECT_EQ(plain->GenericInboxImageTaskViewController::headerImageContentMode(),
              UIViewContentMode::ScaleAspectFill);
}

TEST_F(InboxTaskTemplatesTest, TemplatesWithoutTheirSubclassesPartStopTheProgram) {
    auto picture = std::make_shared<GenericInboxImageTaskViewController>();
    // The call runs in a child process, so stopping there does not keep the second template from
    // being checked.
    EXPECT_DEATH(picture->getImageName(), "Function \"getImageName\" must be overridden by a subclass");
    auto slider = std::make_shared<HorizontalSliderInboxTaskViewController>();
    EXPECT_DEATH(
        slider->getImagePathFromKey("a"),
        "'HorizontalSliderException', reason: 'You must implement getImagePathFromKey in a subclass'");
}

TEST_F(InboxTaskTemplatesTest, TheTableFadesAtBothEndsAndTheMaskFollowsTheScrolling) {
    auto screen = std::make_shared<TableTaskDouble>();
    load(screen);
    auto mask = screen->tableViewMaskLayer();
    EXPECT_EQ(screen->tableView()->layer()->mask(), mask);
    EXPECT_EQ(screen->tableView()->frame().height(), 200);
    // On a table 200 high, 0.05 and 0.95 put the fades in the first and last 10 points. A mask
    // uses only the alpha of its colours, so 0, 1, 1, 0 means clear at the ends and full between.
    EXPECT_EQ(mask->locations(), (std::vector<double>{0, 0.05, 0.95, 1}));
    EXPECT_EQ(mask->bounds().size.height, 200);
    // With the anchor at the corner, the mask's position is its top left point, so setting it to
    // the scroll offset keeps the mask over the visible part.
    EXPECT_EQ(mask->anchorPoint().x, 0);
    EXPECT_EQ(mask->anchorPoint().y, 0);
    ASSERT_EQ(mask->colors().size(), 4u);
    std::vector<double> alphas;
    for (const auto& colour : mask->colors()) alphas.push_back(colour->alpha());
    EXPECT_EQ(alphas, (std::vector<double>{0, 1, 1, 0}));

    // The screen must be the table's delegate to hear of the scrolling. Content of 600 in a height
    // of 200 allows offsets up to 400, so 120 is in range.
    screen->tableView()->setDelegate(screen);
    screen->tableView()->setContentSize(CGSize{320, 600});
    screen->tableView()->setContentOffset(CGPoint{0, 120});
    EXPECT_EQ(mask->position().x, 0);
    EXPECT_EQ(mask->position().y, 120);
    // With actions enabled a layer's move is animated implicitly, and the mask would trail behind
    // the scrolling.
    EXPECT_TRUE(CATransaction::lastCommitDisabledActions());

    // A table without a height keeps the earlier locations.
    screen->height->setConstant(0);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView()->frame().height(), 0);
    EXPECT_EQ(mask->locations(), (std::vector<double>{0, 0.05, 0.95, 1}));
}

TEST_F(InboxTaskTemplatesTest, ACellIsNewOnlyOnItsFirstUse) {
    auto screen = std::make_shared<TableTaskDouble>();
    UIView cell;
    // Tables hand the same cell out again for other rows, so one-time set-up must be tied to the
    // first call. A plain view is enough to show it.
    EXPECT_TRUE(screen->markFirstUse(cell));
    EXPECT_FALSE(screen->markFirstUse(cell));
    EXPECT_FALSE(screen->markFirstUse(cell));
}

TEST_F(InboxTaskTemplatesTest, TheStylerHoldsTablesWithinPartOfTheScreen) {
    CGRect screenBounds = UIScreen::mainScreen().bounds();
    // The main screen is shared by the whole program, so its bounds are put back right after the
    // holder is made, before a check that could end the test.
    UIScreen::mainScreen().setBounds(CGRect(0, 0, 375, 667));
    auto holder = InboxTaskStyler::makeTableContainerView();
    UIScreen::mainScreen().setBounds(screenBounds);
    EXPECT_EQ(holder->backgroundColor(), UIColorTallyvane::background());
    EXPECT_TRUE(holder->clipsToBounds());
    // Made against the screen of the moment.
    ASSERT_EQ(holder->constraints().size(), 1u);
    const auto& limit = *holder->constraints().front();
    EXPECT_EQ(limit.firstAttribute(), NSLayoutAttribute::Height);
    EXPECT_EQ(limit.relation(), NSLayoutRelation::LessThanOrEqual);
    // 386.86 is 0.58 * 667, compared with a tolerance because such a product need not be exact in
    // floating point.
    EXPECT_NEAR(limit.constant(), 386.86, 1e-9);

    UITableView table;
    InboxTaskStyler::styleTaskTableView(table);
    EXPECT_EQ(table.backgroundColor(), UIColor::clearColor());
    EXPECT_EQ(table.separatorStyle(), UITableViewCellSeparatorStyle::None);
    EXPECT_FALSE(table.bounces());
}
