/*
 * Checks how the natural size of content reaches layout: from single controls, through views that
 * constraints pin without a size, to table rows that take their height from their cells. Expected
 * text sizes are measured with the text engine at run time, so the tests hold no font metrics of
 * their own. The table tests share one fixture, which registers two cell nibs and a table, and
 * LabelRows feeds it. A test sets the rows' data, lays out the table and then reads the heights of
 * the shown cells.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/text/TextLayout.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIActivityIndicatorView.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// Unlimited width and one line give the size of the text when nothing makes it wrap.
CGSize textSize(const std::string& text, const UIFont& font) {
    return TextLayout().boundingRect(text, font.textFont(), std::numeric_limits<double>::infinity(), 1).size;
}

// A bitmap without drawn content is enough, because these tests read its size alone.
std::shared_ptr<UIImage> image(int width, int height) {
    return UIImage::imageWithBitmap(ImageBitmap(width, height));
}

// Fixes the top left corner at (10, 10) and says nothing about width or height, so those must come
// from the view itself. The view joins its parent before activation, because constraints between
// two views need a common ancestor.
void pin(const std::shared_ptr<UIView>& view, const std::shared_ptr<UIView>& in) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    in->addSubview(view);
    NSLayoutConstraint::activateConstraints({
        view->leadingAnchor().constraintEqualToAnchor(in->leadingAnchor(), 10),
        view->topAnchor().constraintEqualToAnchor(in->topAnchor(), 10),
    });
}

// Rows whose cells hold one label of `texts[row]`, top 30 and bottom 10 in the content view
// (or, for the rows listed in `framed`, a label placed by its frame in a 45-point cell).
class LabelRows : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 1; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return texts.size(); }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table,
                                                                    const NSIndexPath& indexPath) override {
        // The framed list may be shorter than the texts; rows past its end count as sized.
        bool isFramed = indexPath.row < framed.size() && framed[indexPath.row];
        auto cell = table.dequeueReusableCellWithIdentifier(isFramed ? "Framed" : "Sized", indexPath);
        // Both nibs put their label first in the content view, and this lookup depends on it.
        auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->subviews().front());
        label->setText(texts[indexPath.row]);
        // A reused cell keeps the constant from its last row, so the margin is set again on each
        // request. Rows past the end of the list keep whatever the cell has.
        if (indexPath.row < tops.size()) {
            for (const auto& constraint : cell->contentView()->constraints()) {
                // Of the four constraints in the sized nib, just the label's top margin has Top as
                // its first attribute; the others begin with Bottom, Leading or Trailing.
                if (constraint->firstAttribute() == NSLayoutAttribute::Top)
                    constraint->setConstant(tops[indexPath.row]);
            }
        }
        return cell;
    }

    std::vector<std::string> texts;
    std::vector<bool> framed;
    std::vector<double> tops;  // the label's top margin per row, when set
};
}  // namespace

class ContentSizeLayoutTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        // The nib is a function that builds a new cell on each load, so cells do not share labels
        // or constraints.
        UINib::registerNib("ContentSizeSizedCell", [](const std::shared_ptr<NSObject>&) -> UINib::Objects {
            auto cell = std::make_shared<UITableViewCell>();
            cell->setFrame(CGRect(0, 0, 320, 45));
            auto content = cell->contentView();
            auto label = std::make_shared<UILabel>(CGRect(10, 15, 300, 20));
            label->setFont(UIFont::systemFontOfSize(14));
            // Zero lifts the line limit, so the label grows taller as its text wraps.
            label->setNumberOfLines(0);
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            content->addSubview(label);
            // These form an unbroken chain from top to bottom, which gives the cell its height: 30
            // + label + 10. Across, the two margins of 10 leave the label 300 of the 320 points.
            NSLayoutConstraint::activateConstraints({
                label->topAnchor().constraintEqualToAnchor(content->topAnchor(), 30),
                content->bottomAnchor().constraintEqualToAnchor(label->bottomAnchor(), 10),
                label->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 10),
                content->trailingAnchor().constraintEqualToAnchor(label->trailingAnchor(), 10),
            });
            return {cell};
        });
        UINib::registerNib("ContentSizeFramedCell", [](const std::shared_ptr<NSObject>&) -> UINib::Objects {
            auto cell = std::make_shared<UITableViewCell>();
            cell->setFrame(CGRect(0, 0, 320, 45));
            // With no constraints there is nothing to derive a height from, so the cell's own 45
            // points must stand.
            cell->contentView()->addSubview(std::make_shared<UILabel>(CGRect(10, 15, 300, 20)));
            return {cell};
        });
        table = std::make_shared<UITableView>(CGRect(0, 0, 320, 400));
        table->setRowHeight(UITableViewAutomaticDimension);
        table->setEstimatedRowHeight(45);
        // Extra space above the section would push the rows down, and one test compares a row's
        // top with the height of the row before it.
        table->setSectionHeaderTopPadding(0);
        rows = std::make_shared<LabelRows>();
        table->setDataSource(rows);
        table->setDelegate(rows);
        table->registerNib(UINib::nibWithNibName("ContentSizeSizedCell"), "Sized");
        table->registerNib(UINib::nibWithNibName("ContentSizeFramedCell"), "Framed");
    }
    void TearDown() override {
        // Nibs are registered by name outside the fixture, so they would outlive it if not removed
        // here.
        UINib::unregisterNib("ContentSizeSizedCell");
        UINib::unregisterNib("ContentSizeFramedCell");
        ViewLayerTest::TearDown();
    }

    double rowHeight(std::size_t row) const {
        auto cell = table->cellForRowAtIndexPath({0, row});
        // A row that is not shown has no cell. The -1 matches no expected height, so the check
        // fails instead of reading through null.
        return cell ? cell->frame().height() : -1;
    }

    std::shared_ptr<UITableView> table;
    std::shared_ptr<LabelRows> rows;
};

TEST_F(ContentSizeLayoutTest, ControlsAnswerTheNaturalSizeOfWhatTheyShow) {
    auto font = UIFont::systemFontOfSize(14);
    CGSize copy = textSize("Copy", *font);

    auto titled = std::make_shared<UIButton>();
    titled->setTitle("Copy", UIControlStateNormal);
    titled->titleLabel()->setFont(font);
    // No content insets: the platform keeps 6 points above and below the title.
    EXPECT_EQ(titled->intrinsicContentSize(), (CGSize{copy.width, copy.height + 12}));
    auto imaged = std::make_shared<UIButton>();
    imaged->setTitle("Copy", UIControlStateNormal);
    imaged->titleLabel()->setFont(font);
    imaged->setImage(image(3, 30), UIControlStateNormal);
    imaged->setContentEdgeInsets(UIEdgeInsets{1, 2, 3, 7});
    imaged->setTitleEdgeInsets(UIEdgeInsets{0, 7, 0, -7});  // moves the title, not the size
    // Image and title sit side by side: 3 + title + the side insets 2 + 7 across. The height is
    // that of the taller one, the 30-point image, plus 1 + 3.
    EXPECT_EQ(imaged->intrinsicContentSize(), (CGSize{3 + copy.width + 9, 30 + 4}));
    auto plain = std::make_shared<UIButton>();
    plain->setTitle("Go", UIControlStateNormal);
    // No font was set here, so the width also shows that a button's title starts at 15 points.
    EXPECT_EQ(plain->intrinsicContentSize().width, textSize("Go", *UIFont::systemFontOfSize(15)).width);

    auto field = std::make_shared<UITextField>(CGRect());
    field->setFont(font);
    field->setPlaceholder("Code");
    // The placeholder sets the width while the field is empty; once there is text, the text does.
    EXPECT_EQ(field->intrinsicContentSize().width, textSize("Code", *font).width);
    field->setText("ABCD EFGH");
    EXPECT_EQ(field->intrinsicContentSize().width, textSize("ABCD EFGH", *font).width);
    field->setBorderStyle(UITextBorderStyle::RoundedRect);
    field->setLeftView(std::make_shared<UIView>(CGRect(0, 0, 20, 40)));
    field->setLeftViewMode(UITextFieldViewMode::Always);
    field->setRightView(std::make_shared<UIView>(CGRect(0, 0, 30, 10)));  // never shown
    // The rounded border adds 14 to the width and the left view 20. The left view is also the
    // tallest part, so its 40 points become the height.
    EXPECT_EQ(field->intrinsicContentSize(), (CGSize{textSize("ABCD EFGH", *font).width + 14 + 20, 40}));

    auto imageView = std::make_shared<UIImageView>();
    // Without an image there is no natural size, which is different from a size of zero.
    EXPECT_EQ(imageView->intrinsicContentSize(), (CGSize{UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric}));
    imageView->setImage(image(12, 8));
    EXPECT_EQ(imageView->intrinsicContentSize(), (CGSize{12, 8}));
    EXPECT_EQ(std::make_shared<UISwitch>()->intrinsicContentSize(), (CGSize{51, 31}));
    auto spinner = std::make_shared<UIActivityIndicatorView>();
    EXPECT_EQ(spinner->intrinsicContentSize(), (CGSize{20, 20}));
    spinner->setActivityIndicatorViewStyle(UIActivityIndicatorViewStyle::Large);
    EXPECT_EQ(spinner->intrinsicContentSize(), (CGSize{37, 37}));

    auto textView = std::make_shared<UITextView>(CGRect(0, 0, 100, 10));
    textView->setText("one two three four five six seven eight");
    // While it scrolls, a text view can show any length of text at any height, so it asks for
    // none.
    EXPECT_EQ(textView->intrinsicContentSize().height, UIViewNoIntrinsicMetric);
    textView->setScrollEnabled(false);
    // With scrolling off, the height is what the text needs at the present width of 100; the
    // frame's height of 10 plays no part.
    EXPECT_EQ(textView->intrinsicContentSize(),
              (CGSize{UIViewNoIntrinsicMetric, textView->sizeThatFits({100, 0}).height}));
    // Narrower means more lines and so more height. The fallback of 0 makes the check fail if the
    // first call gives no height.
    EXPECT_GT(textView->intrinsicHeightForWidth(50).value_or(0),
              textView->intrinsicHeightForWidth(200).value_or(0));
}

TEST_F(ContentSizeLayoutTest, ViewsPinnedByOneCornerTakeTheirNaturalSizeAndFollowWhatTheyShow) {
    auto root = std::make_shared<UIView>(CGRect(0, 0, 320, 400));
    auto button = std::make_shared<UIButton>();
    button->setTitle("Copy", UIControlStateNormal);
    auto field = std::make_shared<UITextField>(CGRect());
    field->setText("ABCD");
    pin(button, root);
    auto box = std::make_shared<UIView>();
    // The box has no content size of its own. The four constraints below wrap it around the field,
    // so the field's size has to pass outwards through them.
    pin(box, root);
    box->addSubview(field);
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    NSLayoutConstraint::activateConstraints({
        field->leadingAnchor().constraintEqualToAnchor(box->leadingAnchor()),
        field->topAnchor().constraintEqualToAnchor(box->topAnchor()),
        box->trailingAnchor().constraintEqualToAnchor(field->trailingAnchor()),
        box->bottomAnchor().constraintEqualToAnchor(field->bottomAnchor()),
    });
    root->layoutIfNeeded();
    EXPECT_EQ(button->frame().size, button->intrinsicContentSize());
    EXPECT_EQ(box->frame().size, field->intrinsicContentSize());

    // Nothing here asks for a new layout: changing the title or text must by itself make the old
    // natural size invalid.
    button->setTitle("Copy the codes", UIControlStateNormal);
    field->setText("ABCD EFGH IJKL");
    root->layoutIfNeeded();
    EXPECT_EQ(button->frame().size, button->intrinsicContentSize());
    EXPECT_EQ(box->frame().size, field->intrinsicContentSize());
    // A stale size left beside the new one would be a conflict, and the solver would log it.
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));
}

TEST_F(ContentSizeLayoutTest, FittingSolvesTheSubtreeAtTheTargetAndLeavesFramesAlone) {
    auto content = std::make_shared<UIView>(CGRect(0, 0, 320, 45));
    auto label = std::make_shared<UILabel>(CGRect(10, 15, 300, 20));
    label->setText("Several words that wrap once the width is narrow enough to need it");
    label->setFont(UIFont::systemFontOfSize(14));
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    content->addSubview(label);
    NSLayoutConstraint::activateConstraints({
        label->topAnchor().constraintEqualToAnchor(content->topAnchor(), 30),
        content->bottomAnchor().constraintEqualToAnchor(label->bottomAnchor(), 10),
        label->leadingAnchor().constraintEqualToAnchor(content->leadingAnchor(), 10),
        content->trailingAnchor().constraintEqualToAnchor(label->trailingAnchor(), 10),
    });
    // Zero lines means no limit, so this is the full height of the text when wrapped at the given
    // width.
    auto wrapped = [&](double width) {
        return TextLayout().boundingRect(label->text(), label->font()->textFont(), width, 0).height();
    };
    for (double width : {320.0, 120.0}) {
        SCOPED_TRACE(width);
        // The width is required and stays fixed, while the height has the weak fitting priority.
        // Its target of 0 therefore gives way to what the constraints demand.
        CGSize fitted = content->systemLayoutSizeFittingSize(CGSize{width, 0}, UILayoutPriorityRequired,
                                                             UILayoutPriorityFittingSizeLevel);
        // At 120 the label has 120 - 20 = 100 points to wrap in, and the height is 30 + the
        // wrapped text + 10.
        EXPECT_EQ(fitted, (CGSize{width, 30 + wrapped(width - 20) + 10}));
    }
    // Compressed and expanded agree when the constraints decide; frames are not touched.
    EXPECT_EQ(content->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize).height,
              content->systemLayoutSizeFittingSize(UILayoutFittingExpandedSize).height);
    // The fitting calls solved for other sizes, yet both views must still have the frames they
    // were created with.
    EXPECT_EQ(content->frame(), CGRect(0, 0, 320, 45));
    EXPECT_EQ(label->frame(), CGRect(10, 15, 300, 20));

    // A label alone fits at its own size.
    auto alone = std::make_shared<UILabel>();
    alone->setText("Title");
    // With no constraints around it, the fitted size can come just from the label's text.
    EXPECT_EQ(alone->systemLayoutSizeFittingSize(UILayoutFittingCompressedSize),
              alone->intrinsicContentSize());
}

TEST_F(ContentSizeLayoutTest, AutomaticRowsTakeTheHeightTheirConstraintsGiveAndFramedRowsKeepTheirs) {
    rows->texts = {"Short",
                   "Several words that wrap once the width is narrow enough to need two lines or more",
                   "Framed"};
    // The third row uses the framed nib, so both ways of finding a height are checked in one
    // table.
    rows->framed = {false, false, true};
    auto host = std::make_shared<UIViewController>();
    auto window = showWindow(host);
    host->view()->addSubview(table);
    table->layoutIfNeeded();
    auto font = UIFont::systemFontOfSize(14);
    // The texts are measured at 300, the width the label has inside a 320-point row.
    double one = TextLayout().boundingRect("Short", font->textFont(), 300, 0).height();
    double several = TextLayout().boundingRect(rows->texts[1], font->textFont(), 300, 0).height();
    // Guards the test itself: if the long text fitted on one line, equal heights would prove
    // nothing about wrapping.
    EXPECT_GT(several, one);
    EXPECT_EQ(rowHeight(0), 30 + one + 10);
    EXPECT_EQ(rowHeight(1), 30 + several + 10);
    EXPECT_EQ(rowHeight(2), 45);  // no constraints: the nib's height
    auto label = std::dynamic_pointer_cast<UILabel>(
        table->cellForRowAtIndexPath({0, 0})->contentView()->subviews()[0]);
    EXPECT_EQ(label->frame().height(), one);

    // A shown cell's content changes: an empty batch measures it again.
    label->setText(rows->texts[1]);
    table->beginUpdates();
    table->endUpdates();
    EXPECT_EQ(rowHeight(0), 30 + several + 10);
    // The rows below must move too: the second row starts where the grown first one ends.
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 1})->frame().minY(), 30 + several + 10);
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));
}

TEST_F(ContentSizeLayoutTest, AReusedCellIsFittedAgainWithTheMarginsItIsGiven) {
    rows->texts = {"Short"};
    // Starts with the margin the nib already has, so the first layout gives the height that the
    // later ones are compared against.
    rows->tops = {30};
    auto host = std::make_shared<UIViewController>();
    auto window = showWindow(host);
    host->view()->addSubview(table);
    table->layoutIfNeeded();
    double one =
        TextLayout().boundingRect("Short", UIFont::systemFontOfSize(14)->textFont(), 300, 0).height();
    auto cell = table->cellForRowAtIndexPath({0, 0});
    ASSERT_EQ(rowHeight(0), 30 + one + 10);

    // The reused cell's label already has its natural height; the row follows the new margin
    // both ways, and the label keeps its height.
    for (double top : {15.0, 40.0, 30.0}) {
        SCOPED_TRACE(top);
        rows->tops = {top};
        table->reloadData();
        table->layoutIfNeeded();
        // The rest has meaning just for the same cell: a new one would carry no old height or
        // margin to get wrong.
        ASSERT_EQ(table->cellForRowAtIndexPath({0, 0}), cell);
        EXPECT_EQ(rowHeight(0), top + one + 10);
        // The whole change goes into the margin. With a top of 15 the row is 15 + one + 10 high,
        // and the label moves without stretching.
        EXPECT_EQ(cell->contentView()->subviews().front()->frame(), CGRect(10, top, 300, one));
    }
    // An old row height still in force beside the new margin would make the vertical chain
    // impossible to satisfy, and that would be logged.
    EXPECT_FALSE(systemLogged("Unable to simultaneously satisfy constraints"));
}
