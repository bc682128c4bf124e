#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UILabel.h"
#include "tests/support/AppHomeFixture.h"

// A page's tree laid out on its own before it is put into the window's: the frames it solved,
// the constraints that come once it is in, and its leaving again.
class JoinedTreeLayoutTest : public AppHomeFixture {
protected:
    static std::shared_ptr<UIView> constrained() {
        auto view = std::make_shared<UIView>();
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        return view;
    }

    // A header 30 high across the top of the root, and its height.
    static std::pair<std::shared_ptr<UIView>, std::shared_ptr<NSLayoutConstraint>> addHeader(UIView& root) {
        auto view = constrained();
        root.addSubview(view);
        auto height = view->heightAnchor().constraintEqualToConstant(30);
        NSLayoutConstraint::activateConstraints({
            view->topAnchor().constraintEqualToAnchor(root.topAnchor()),
            view->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()),
            view->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor()),
            height,
        });
        return {view, height};
    }

    // A column of cards under a header, as a page whose content is rebuilt from scratch: the cards
    // are most of the tree.
    struct CardColumn {
        std::shared_ptr<UIView> content;
        std::vector<std::shared_ptr<UIView>> cards;
    };

    static CardColumn addCardColumn(UIView& root, const std::shared_ptr<UIView>& above, int count,
                                    double cardHeight) {
        CardColumn column{constrained(), {}};
        root.addSubview(column.content);
        NSLayoutConstraint::activateConstraints({
            column.content->topAnchor().constraintEqualToAnchor(above->bottomAnchor()),
            column.content->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()),
            column.content->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor()),
        });
        std::shared_ptr<UIView> previous;
        for (int i = 0; i < count; ++i) {
            auto card = constrained();
            auto title = constrained();
            column.content->addSubview(card);
            card->addSubview(title);
            NSLayoutConstraint::activateConstraints({
                previous ? card->topAnchor().constraintEqualToAnchor(previous->bottomAnchor(), 5)
                         : card->topAnchor().constraintEqualToAnchor(column.content->topAnchor(), 15),
                card->leadingAnchor().constraintEqualToAnchor(column.content->leadingAnchor(), 10),
                card->trailingAnchor().constraintEqualToAnchor(column.content->trailingAnchor(), -10),
                card->heightAnchor().constraintEqualToConstant(cardHeight + i),
                title->topAnchor().constraintEqualToAnchor(card->topAnchor(), 8),
                title->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor(), 8),
                title->widthAnchor().constraintEqualToAnchorMultiplier(card->widthAnchor(), 0.5),
                title->heightAnchor().constraintEqualToConstant(20),
            });
            column.cards.push_back(card);
            previous = card;
        }
        previous->bottomAnchor()
            .constraintEqualToAnchor(column.content->bottomAnchor(), -10)
            ->setActive(true);
        return column;
    }

    // A page 200 × 400 whose card is inset by 10 and 50 high, laid out alone; `centred` also
    // puts the card's centre at half the page's centre, which names the page's own position.
    void buildPage(bool centred) {
        page = std::make_shared<UIView>(CGRect(0, 0, 200, 400));
        card = constrained();
        page->addSubview(card);
        cardHeight = card->heightAnchor().constraintEqualToConstant(50);
        NSLayoutConstraint::activateConstraints({
            card->leadingAnchor().constraintEqualToAnchor(page->leadingAnchor(), 10),
            card->trailingAnchor().constraintEqualToAnchor(page->trailingAnchor(), -10),
            cardHeight,
        });
        if (centred) {
            NSLayoutConstraint::constraintWithItem(card, NSLayoutAttribute::CenterY, NSLayoutRelation::Equal,
                                                   page, NSLayoutAttribute::CenterY, 0.5, 0)
                ->setActive(true);
        } else {
            card->topAnchor().constraintEqualToAnchor(page->topAnchor(), 10)->setActive(true);
        }
        page->layoutIfNeeded();
    }

    // The window-like root the page joins at (50, 60), with a badge that follows the card;
    // `laidOut` lays the window out first, with a header of its own, so that the page's
    // engine joins one that has solved a tree already.
    void joinWindow(bool laidOut = false) {
        window = std::make_shared<UIView>(CGRect(0, 0, 400, 800));
        if (laidOut) {
            std::tie(header, headerHeight) = addHeader(*window);
            window->layoutIfNeeded();
        }
        page->setFrame(CGRect(50, 60, 200, 400));
        window->addSubview(page);
        badge = constrained();
        window->addSubview(badge);
        NSLayoutConstraint::activateConstraints({
            badge->topAnchor().constraintEqualToAnchor(card->bottomAnchor(), 5),
            badge->leadingAnchor().constraintEqualToAnchor(card->leadingAnchor()),
            badge->widthAnchor().constraintEqualToConstant(20),
            badge->heightAnchor().constraintEqualToConstant(20),
        });
        window->layoutIfNeeded();
    }

    std::shared_ptr<UIView> window, page, card, badge, header;
    std::shared_ptr<NSLayoutConstraint> cardHeight, headerHeight;
};

TEST_F(JoinedTreeLayoutTest, APageLaidOutAloneKeepsItsFramesAndFollowsTheTreeItJoins) {
    for (bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centre at half the page's" : "pinned to the page's top");
        // The card's top in the page when the page's top is at y in its root: a multiplied
        // position is taken in the root's coordinates.
        auto top = [&](double y) { return centred ? (y + 200) / 2 - 25 - y : 10; };
        buildPage(centred);
        EXPECT_EQ(card->frame(), CGRect(10, top(0), 180, 50));

        joinWindow();
        EXPECT_EQ(card->frame(), CGRect(10, top(60), 180, 50));
        // The card's place in the window: the page's origin plus its own.
        EXPECT_EQ(badge->frame(), CGRect(60, 60 + top(60) + 50 + 5, 20, 20));

        // The page's frame set by hand again moves what depends on it.
        page->setFrame(CGRect(20, 30, 300, 400));
        window->layoutIfNeeded();
        EXPECT_EQ(card->frame(), CGRect(10, top(30), 280, 50));
        EXPECT_EQ(badge->frame(), CGRect(30, 30 + top(30) + 50 + 5, 20, 20));

        // Leaving takes the constraints naming the page's views with it; the badge keeps its frame.
        page->removeFromSuperview();
        window->layoutIfNeeded();
        EXPECT_EQ(badge->frame(), CGRect(30, 30 + top(30) + 50 + 5, 20, 20));
    }
}

TEST_F(JoinedTreeLayoutTest, APageLaidOutAloneJoiningALaidOutTreeKeepsBothTreesConstraints) {
    for (bool centred : {false, true}) {
        SCOPED_TRACE(centred ? "centre at half the page's" : "pinned to the page's top");
        auto top = [&](double y) { return centred ? (y + 200) / 2 - 25 - y : 10; };
        buildPage(centred);
        joinWindow(true);
        EXPECT_EQ(header->frame(), CGRect(0, 0, 400, 30));
        EXPECT_EQ(card->frame(), CGRect(10, top(60), 180, 50));
        EXPECT_EQ(badge->frame(), CGRect(60, 60 + top(60) + 50 + 5, 20, 20));

        // Constraints of either tree still change the rows they were given.
        headerHeight->setConstant(44);
        cardHeight->setConstant(70);
        page->setFrame(CGRect(20, 30, 300, 400));
        window->layoutIfNeeded();
        EXPECT_EQ(header->frame(), CGRect(0, 0, 400, 44));
        EXPECT_EQ(card->frame(), CGRect(10, centred ? (30 + 200) / 2 - 35 - 30 : 10, 280, 70));
        EXPECT_EQ(badge->frame().minY(), card->frame().maxY() + 30 + 5);

        page->removeFromSuperview();
        headerHeight->setConstant(20);
        window->layoutIfNeeded();
        EXPECT_EQ(header->frame(), CGRect(0, 0, 400, 20));
    }
}

TEST_F(JoinedTreeLayoutTest, AViewMeasuredAloneAndMovedBetweenLaidOutTreesFollowsTheTreeItIsIn) {
    buildPage(false);
    joinWindow(true);
    // Measuring the card solves it on an engine of its own, between two passes of the window's.
    EXPECT_EQ(card->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize).height, 50);
    cardHeight->setConstant(70);
    window->layoutIfNeeded();
    EXPECT_EQ(card->frame(), CGRect(10, 10, 180, 70));
    EXPECT_EQ(badge->frame().minY(), 60 + 10 + 70 + 5);

    // Into another tree that has been laid out already: its own constraints place the card.
    auto other = std::make_shared<UIView>(CGRect(0, 0, 300, 300));
    auto spacer = constrained();
    other->addSubview(spacer);
    NSLayoutConstraint::activateConstraints({
        spacer->topAnchor().constraintEqualToAnchor(other->topAnchor()),
        spacer->leadingAnchor().constraintEqualToAnchor(other->leadingAnchor()),
        spacer->widthAnchor().constraintEqualToConstant(300),
        spacer->heightAnchor().constraintEqualToConstant(40),
    });
    other->layoutIfNeeded();
    card->removeFromSuperview();
    other->addSubview(card);
    NSLayoutConstraint::activateConstraints({
        card->topAnchor().constraintEqualToAnchor(spacer->bottomAnchor(), 5),
        card->leadingAnchor().constraintEqualToAnchor(other->leadingAnchor(), 5),
        card->widthAnchor().constraintEqualToConstant(100),
    });
    other->layoutIfNeeded();
    EXPECT_EQ(card->frame(), CGRect(5, 45, 100, 70));
    cardHeight->setConstant(30);
    other->layoutIfNeeded();
    EXPECT_EQ(card->frame(), CGRect(5, 45, 100, 30));

    // The window's engine has let the card go: its badge keeps its frame.
    headerHeight->setConstant(20);
    window->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRect(0, 0, 400, 20));
    EXPECT_EQ(badge->frame().minY(), 60 + 10 + 70 + 5);
}

namespace {
// A view that runs code of its own when its size is written, as a table reloading its rows does.
class ResizeWatchingView : public UIView {
public:
    std::function<void()> resized;
    void setBounds(const CGRect& bounds) override {
        bool changed = bounds.size != this->bounds().size;
        UIView::setBounds(bounds);
        if (changed && resized) resized();
    }
};
}  // namespace

TEST_F(JoinedTreeLayoutTest, ContentHoldingMostOfTheTreeReplacedLeavesWhatStaysAndLaysTheNewOutAsAFreshTree) {
    window = std::make_shared<UIView>(CGRect(0, 0, 400, 800));
    // First in, so the engine writes its frame before the others'.
    auto watcher = std::make_shared<ResizeWatchingView>();
    watcher->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(watcher);
    NSLayoutConstraint::activateConstraints({
        watcher->topAnchor().constraintEqualToAnchor(window->topAnchor()),
        watcher->leadingAnchor().constraintEqualToAnchor(window->leadingAnchor()),
        watcher->widthAnchor().constraintEqualToAnchorMultiplier(window->widthAnchor(), 0.5),
        watcher->heightAnchor().constraintEqualToConstant(10),
    });
    std::tie(header, headerHeight) = addHeader(*window);
    // Sized by constraints, placed by nobody: it stays where it was put.
    badge = constrained();
    window->addSubview(badge);
    badge->setFrame(CGRect(7, 9, 1, 1));
    NSLayoutConstraint::activateConstraints({
        badge->widthAnchor().constraintEqualToConstant(20),
        badge->heightAnchor().constraintEqualToConstant(20),
    });
    CardColumn old = addCardColumn(*window, header, 12, 40);
    window->layoutIfNeeded();
    EXPECT_EQ(badge->frame(), CGRect(7, 9, 20, 20));

    old.content->removeFromSuperview();
    CardColumn fresh = addCardColumn(*window, header, 12, 60);
    window->layoutIfNeeded();
    // The same column laid out in a tree of its own from the start.
    auto reference = std::make_shared<UIView>(CGRect(0, 0, 400, 800));
    auto referenceHeader = addHeader(*reference).first;
    CardColumn expected = addCardColumn(*reference, referenceHeader, 12, 60);
    reference->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRect(0, 0, 400, 30));
    EXPECT_EQ(badge->frame(), CGRect(7, 9, 20, 20));
    EXPECT_EQ(fresh.content->frame(), expected.content->frame());
    for (std::size_t i = 0; i < fresh.cards.size(); ++i) {
        EXPECT_EQ(fresh.cards[i]->frame(), expected.cards[i]->frame()) << "card " << i;
        EXPECT_EQ(fresh.cards[i]->subviews()[0]->frame(), expected.cards[i]->subviews()[0]->frame())
            << "card " << i;
    }
    // What stays keeps its constraints: they still move what depends on them.
    headerHeight->setConstant(50);
    window->layoutIfNeeded();
    EXPECT_EQ(fresh.content->frame().minY(), 50);
    EXPECT_EQ(fresh.cards[0]->frame(), CGRect(10, 15, 380, 60));
    EXPECT_EQ(badge->frame(), CGRect(7, 9, 20, 20));

    // Taken out while the engine writes frames (a view's own code reacting to its new size),
    // the column leaves and the pass still lays out every view that stays.
    watcher->resized = [&] { fresh.content->removeFromSuperview(); };
    window->setFrame(CGRect(0, 0, 300, 800));
    window->layoutIfNeeded();
    EXPECT_EQ(fresh.content->superview(), nullptr);
    EXPECT_EQ(watcher->frame(), CGRect(0, 0, 150, 10));
    EXPECT_EQ(header->frame(), CGRect(0, 0, 300, 50));
    headerHeight->setConstant(40);
    window->layoutIfNeeded();
    EXPECT_EQ(header->frame(), CGRect(0, 0, 300, 40));
}

TEST_F(JoinedTreeLayoutTest, ALabelMeasuresItsTextAgainOnceTextFontOrLineLimitChange) {
    auto label = std::make_shared<UILabel>();
    label->setText("Two words");
    label->setFont(UIFont::systemFontOfSize(10));
    CGSize small = label->intrinsicContentSize();
    label->setFont(UIFont::systemFontOfSize(20));
    CGSize large = label->intrinsicContentSize();
    EXPECT_GT(large.width, small.width);
    EXPECT_GT(large.height, small.height);
    label->setText("Two words and more");
    EXPECT_GT(label->intrinsicContentSize().width, large.width);

    label->setNumberOfLines(0);
    double wrapped = *label->intrinsicHeightForWidth(60);
    label->setNumberOfLines(1);
    label->setNumberOfLines(2);
    EXPECT_LE(*label->intrinsicHeightForWidth(60), wrapped);
    EXPECT_EQ(*label->intrinsicHeightForWidth(60), 2 * large.height);
}

TEST_F(JoinedTreeLayoutTest, AButtonMeasuresItsTitleAgainOnceTheTitleOrItsFontChange) {
    auto button = std::make_shared<UIButton>();
    button->setTitle("Two words", UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    CGSize small = button->intrinsicContentSize();
    EXPECT_EQ(button->intrinsicContentSize(), small);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(20));
    CGSize large = button->intrinsicContentSize();
    EXPECT_GT(large.width, small.width);
    EXPECT_GT(large.height, small.height);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    EXPECT_EQ(button->intrinsicContentSize(), small);
    button->setTitle("Two words and more", UIControlStateNormal);
    EXPECT_GT(button->intrinsicContentSize().width, small.width);
}
