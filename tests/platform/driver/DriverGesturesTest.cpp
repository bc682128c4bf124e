// Views labelled by what they show, and the driver's finger on them: taps refused when another
// view covers the target, and the gestures a page cannot be played without (swipe-delete,
// toggle, pick, scroll).
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSBundle.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/RunLoopThread.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITapGestureRecognizer.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UITextView.h"
#include "platform/uikit/UIToolbar.h"
#include "tests/platform/ViewLayerFixture.h"
#include "tests/support/TestTemporaryFolder.h"

namespace {
using Kind = GestureOutcome::Kind;

// The default frame has an area on purpose: a label without one is left out of a row's joined
// name, so text put in with a zero size would not be seen by the driver.
std::shared_ptr<UILabel> label(const std::string& text, CGRect frame = CGRect(0, 0, 100, 20)) {
    auto view = std::make_shared<UILabel>(frame);
    view->setText(text);
    return view;
}

// The fixed POSIX locale keeps the machine's regional settings from changing how the pattern is
// read. The text must match yyyy-MM-dd, because the result is dereferenced without a check.
NSDate day(const std::string& text) {
    NSDateFormatter formatter;
    formatter.setLocale(NSLocale("en_US_POSIX"));
    formatter.setDateFormat("yyyy-MM-dd");
    return *formatter.dateFromString(text);
}

// Ten rows "Row n" / "$n.00", 44 high; deletable; records what the table tells it.
class Rows : public UITableViewDataSource, public UITableViewDelegate {
public:
    // The count comes from the live list, so it drops from ten to nine as soon as a row is erased
    // below.
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return names.size(); }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& indexPath) override {
        // A new cell is built for each request, with the name added before the price. That order
        // gives the joined text the driver matches, such as "Row 3, $3.00".
        auto cell = std::make_shared<UITableViewCell>();
        cell->contentView()->addSubview(label(names[indexPath.row], CGRect(15, 12, 200, 20)));
        // The price follows the position and not the name: once "Row 1" is deleted, a cell built
        // for "Row 2" at index 1 shows $1.00.
        cell->contentView()->addSubview(
            label("$" + std::to_string(indexPath.row) + ".00", CGRect(250, 12, 100, 20)));
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyle(UITableView& table, UITableViewCellEditingStyle,
                                     const NSIndexPath& indexPath) override {
        // The name is recorded before the erase, since afterwards the same index belongs to the
        // next row.
        calls.push_back("delete " + names[indexPath.row]);
        // The list must shrink before the table is told, because a table checks its data source's
        // new row count against the rows it was asked to delete.
        names.erase(names.begin() + static_cast<long>(indexPath.row));
        table.deleteRowsAtIndexPaths({indexPath}, UITableViewRowAnimation::None);
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
        calls.push_back("select " + names[p.row]);
    }
    void scrollViewWillBeginDragging(UIScrollView&) override { calls.push_back("begin"); }
    void scrollViewDidScroll(UIScrollView& view) override {
        // The offset is cut to a whole number so that the log can be compared as plain text, for
        // example "scroll 96".
        calls.push_back("scroll " + std::to_string(static_cast<int>(view.contentOffset().y)));
    }
    void scrollViewDidEndDragging(UIScrollView&, bool) override { calls.push_back("end"); }

    // Ten rows of 44 make 440 points of content, more than the table's 300, so there is something
    // to scroll both before and after one deletion.
    std::vector<std::string> names{"Row 0", "Row 1", "Row 2", "Row 3", "Row 4",
                                   "Row 5", "Row 6", "Row 7", "Row 8", "Row 9"};
    // One log in order of arrival. The fixture's switch, button and date picker write to it as
    // well, so a test can check the order across views and also that nothing happened.
    std::vector<std::string> calls;
};

// One column of three rows given as views and not as titles, so the driver has to read a row's
// name from the label inside it. Choices are kept as row indexes: picking "Travel" adds 1.
class Categories : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long numberOfRowsInComponent(UIPickerView&, long) override { return 3; }
    std::shared_ptr<UIView> viewForRow(UIPickerView&, long row, long,
                                       const std::shared_ptr<UIView>&) override {
        // The list here and the count of 3 above must agree, as the row is used as an index
        // without a check.
        return label(std::vector<std::string>{"Meals", "Travel", "Hotel"}[row]);
    }
    void didSelectRow(UIPickerView&, long row, long) override { chosen.push_back(row); }
    std::vector<long> chosen;
};
// A wheel of the numbers from 1, counting the rows the user chose.
class Numbers : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    explicit Numbers(long rows) : rows_(rows) {}
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long numberOfRowsInComponent(UIPickerView&, long) override { return rows_; }
    // Rows are given as titles, the other way a wheel can be filled. The title is one more than
    // the index, so with 31 rows the titles run from 1 to 31 and the indexes from 0 to 30.
    std::optional<std::string> titleForRow(UIPickerView&, long row, long) override {
        return std::to_string(row + 1);
    }
    void didSelectRow(UIPickerView&, long, long) override { ++chosen; }
    int chosen = 0;

private:
    long rows_;
};
}  // namespace

// Puts a table, a switch, a button, a category wheel and a date picker on one page, stacked so
// that none overlaps another: the table ends at y 400, the switch and the button start at 410, the
// wheel fills 460 to 676 and the date picker starts at 680. Tests add covers or rivals on top and
// then read the shared log in rows, or categories->chosen for the wheel. A new view placed here
// must keep clear of the others, or it becomes a cover itself.
class DriverGesturesTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        page = std::make_shared<UIViewController>();
        window = showWindow(page);
        table = std::make_shared<UITableView>(CGRect(0, 100, 390, 300));
        table->setAccessibilityIdentifier("rows");
        table->setDataSource(rows);
        table->setDelegate(rows);
        page->view()->addSubview(table);
        billable->setAccessibilityLabel("Billable");
        // The state is read when the event fires, so the log holds the state after the change: the
        // first toggle writes "billable on".
        billable->addTarget(
            {},
            [this] { rows->calls.push_back(std::string("billable ") + (billable->isOn() ? "on" : "off")); },
            UIControlEventValueChanged);
        page->view()->addSubview(billable);
        save->setTitle("Save", UIControlStateNormal);
        save->addTarget(
            {}, [this] { rows->calls.push_back("save"); }, UIControlEventTouchUpInside);
        page->view()->addSubview(save);
        picker->setFrame(CGRect(0, 460, 320, 216));
        picker->setAccessibilityIdentifier("category");
        picker->setDataSource(categories);
        picker->setDelegate(categories);
        page->view()->addSubview(picker);
        date->setFrame(CGRect(0, 680, 320, 160));
        date->setAccessibilityIdentifier("date");
        date->addTarget(
            {}, [this] { rows->calls.push_back("date"); }, UIControlEventValueChanged);
        page->view()->addSubview(date);
        // Laying out now gives the table its cells, so a test can ask for a cell or name a row
        // straight away.
        page->view()->layoutIfNeeded();
    }

    std::shared_ptr<UIViewController> page;
    // No test reads this; holding it keeps the window alive as long as the fixture.
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UITableView> table;
    std::shared_ptr<Rows> rows = std::make_shared<Rows>();
    // The switch ends at x 71 and the button starts at 250, which leaves room on the same line for
    // the extra button some tests put at 140.
    std::shared_ptr<UISwitch> billable = std::make_shared<UISwitch>(CGRect(20, 410, 51, 31));
    std::shared_ptr<UIButton> save = std::make_shared<UIButton>(CGRect(250, 410, 100, 44));
    std::shared_ptr<UIPickerView> picker = std::make_shared<UIPickerView>();
    std::shared_ptr<Categories> categories = std::make_shared<Categories>();
    std::shared_ptr<UIDatePicker> date = std::make_shared<UIDatePicker>();
};

// Each view is asked for its label directly, without a gesture. The cases set the sources against
// each other: a text field's text wins over its placeholder, a selected title over the normal one,
// and a label set by code over the shown text.
TEST_F(DriverGesturesTest, ViewsAreLabelledByWhatTheyShowUnlessCodeSetsALabel) {
    auto field = std::make_shared<UITextField>();
    field->setPlaceholder("E-mail");
    auto filled = std::make_shared<UITextField>();
    filled->setPlaceholder("E-mail");
    filled->setText("ann@example.com");
    auto secret = std::make_shared<UITextField>();
    secret->setPlaceholder("Password");
    secret->setText("hunter2");
    // With secure entry on, the label falls back to the placeholder although the field holds text,
    // so what was typed does not come out as a name.
    secret->setSecureTextEntry(true);
    auto selected = std::make_shared<UIButton>();
    selected->setTitle("Follow", UIControlStateNormal);
    selected->setTitle("Following", UIControlStateSelected);
    selected->setSelected(true);
    // A row is named by the texts it shows: not those hidden, of no area or clipped away (the
    // body of a collapsed card).
    auto cell = std::make_shared<UITableViewCell>();
    cell->setFrame(CGRect(0, 0, 390, 60));
    cell->contentView()->addSubview(label("Blue Bottle"));
    auto hidden = label("Pending");
    hidden->setHidden(true);
    cell->contentView()->addSubview(hidden);
    // An empty text adds no part to the name; otherwise the joined result would carry a stray
    // comma.
    cell->contentView()->addSubview(label(""));
    // This label has a text but a width of 0, so it shows nothing and is left out.
    cell->contentView()->addSubview(label("Note", CGRect(0, 20, 0, 20)));
    // The body is 0 high and clips, so the label inside is left out even though its own frame is
    // 100 by 20.
    auto body = std::make_shared<UIView>(CGRect(0, 40, 390, 0));
    body->setClipsToBounds(true);
    body->addSubview(label("Details"));
    cell->contentView()->addSubview(body);
    // The price sits one level deeper than the name, which shows that texts are gathered from
    // nested views and not only from direct children.
    auto inner = std::make_shared<UIView>(CGRect(100, 0, 100, 20));
    inner->addSubview(label("$4.50"));
    cell->contentView()->addSubview(inner);
    auto total = label("$70.18");
    total->setAccessibilityLabel("total");
    const struct {
        std::shared_ptr<UIView> view;
        const char* expected;
    } cases[] = {
        {save, "Save"},
        {selected, "Following"},
        {label("Blue Bottle"), "Blue Bottle"},
        {field, "E-mail"},
        {filled, "ann@example.com"},
        {secret, "Password"},
        {cell, "Blue Bottle, $4.50"},
        {total, "total"},
        {std::make_shared<UIView>(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.view->accessibilityLabel(), c.expected) << c.expected;
    // A bar button item is not in the table above, which holds views, so its title and its
    // override are checked separately.
    UIBarButtonItem done("Done", UIBarButtonItemStyle::Plain);
    EXPECT_EQ(done.accessibilityLabel(), "Done");
    done.setAccessibilityLabel("Finish");
    EXPECT_EQ(done.accessibilityLabel(), "Finish");
}

// A short text finds the label inside the row, a joined text finds the row itself, and both end as
// a selection of that row. The rest adds views to row 1 to tell what counts as a cover from what
// the finger passes.
TEST_F(DriverGesturesTest, ARowIsTappedByItsJoinedTextOrOneOfItsLabels) {
    EXPECT_TRUE(AppDriver::tap("Row 2"));
    EXPECT_TRUE(AppDriver::tap("Row 3, $3.00"));
    EXPECT_TRUE(AppDriver::tap("Save"));
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"select Row 2", "select Row 3", "save"}));
    // The title label is part of the button: a finger on it reaches the button.
    EXPECT_EQ(AppDriver::coverOf(save->titleLabel()), nullptr);

    // A label that takes no touches, on a card whose painted background is a sibling behind it:
    // the finger lands on the background, which is no cover, and the touch reaches the row.
    auto row = table->cellForRowAtIndexPath(NSIndexPath{0, 1});
    ASSERT_NE(row, nullptr);
    // The card fills the content view and is added last, so it lies above the row's own two
    // labels.
    auto card = std::make_shared<UIView>(row->contentView()->bounds());
    auto background = std::make_shared<UIView>(card->bounds());
    card->addSubview(background);
    auto text = label("Card text", CGRect(15, 12, 200, 20));
    text->setUserInteractionEnabled(false);
    card->addSubview(text);
    row->contentView()->addSubview(card);
    EXPECT_TRUE(AppDriver::tap("Card text"));
    EXPECT_EQ(rows->calls.back(), "select Row 1");

    // A clear area laid over the text to catch the card's taps hides nothing a person sees: the
    // finger goes down on it, and the touch goes on to the row. Painted, it covers the text; over
    // a control, clear or not, it takes the control's touch.
    auto area = std::make_shared<UIView>(card->bounds());
    card->addSubview(area);
    // Clearing the log lets the next check prove that the tap selected the row exactly once.
    rows->calls.clear();
    EXPECT_TRUE(AppDriver::tap("Card text"));
    EXPECT_EQ(rows->calls, std::vector<std::string>{"select Row 1"});
    // Only the colour changes; the same view in the same place now counts as a cover.
    area->setBackgroundColor(UIColor::whiteColor());
    EXPECT_EQ(AppDriver::tapNamed("Card text").obstacle, area);
    // Added after the button with the same frame, so it lies exactly on top of it. It is left
    // unpainted to show that a control is covered even by a clear view.
    auto overSave = std::make_shared<UIView>(save->frame());
    save->superview()->addSubview(overSave);
    EXPECT_EQ(AppDriver::tapNamed("Save").obstacle, overSave);
    // The log still holds only the selection made through the clear area, so neither refused tap
    // reached anything.
    EXPECT_EQ(rows->calls, std::vector<std::string>{"select Row 1"});
}

// Two layers make the expected cover depend on position. The dimming fills the page and the sheet
// lies over it from y 400 down. Row 2 spans y 188 to 232, so the dimming is named; the button, the
// switch and the wheel start at 410 or lower, so the sheet is named.
TEST_F(DriverGesturesTest, AGestureOnACoveredViewDoesNothingAndNamesTheCover) {
    auto dimming = std::make_shared<UIView>(page->view()->bounds());
    dimming->setAccessibilityIdentifier("dimming");
    // The colour lets the rows show through, yet it is paint, so it counts as a cover.
    dimming->setBackgroundColor(UIColor::blackColor()->colorWithAlphaComponent(0.4));
    page->view()->addSubview(dimming);
    auto sheet = std::make_shared<UIView>(CGRect(0, 400, 390, 444));
    sheet->setBackgroundColor(UIColor::whiteColor());
    page->view()->addSubview(sheet);
    // Each gesture is wrapped in a function so that it runs inside the loop, next to the checks on
    // its own outcome.
    const struct {
        std::function<GestureOutcome()> gesture;
        std::shared_ptr<UIView> cover;
    } cases[] = {
        {[] { return AppDriver::tapNamed("Row 2"); }, dimming},
        {[] { return AppDriver::swipeDelete("Row 2"); }, dimming},
        {[] { return AppDriver::scroll("rows", 50); }, dimming},
        {[] { return AppDriver::tapNamed("Save"); }, sheet},
        {[] { return AppDriver::toggle("Billable"); }, sheet},
        {[] { return AppDriver::pick("category", "Hotel"); }, sheet},
    };
    for (const auto& c : cases) {
        auto outcome = c.gesture();
        EXPECT_EQ(outcome.kind, Kind::Covered);
        EXPECT_EQ(outcome.obstacle, c.cover);
    }
    // A view is described by its class, followed by # and its identifier when it has one.
    EXPECT_EQ(AppDriver::describe(*dimming), "UIView #dimming");
    EXPECT_EQ(AppDriver::describe(*sheet), "UIView");
    EXPECT_EQ(rows->calls, std::vector<std::string>{});
    EXPECT_FALSE(billable->isOn());
    EXPECT_EQ(categories->chosen, std::vector<long>{});
}

// Gestures that succeed come first and change the state on which the later numbers rest: the
// deletion leaves nine rows, and the two picks leave 1 and 2 in chosen. Changing their order or
// adding one changes the figures below.
TEST_F(DriverGesturesTest, TheFingersGesturesReachTheDelegatesAndControls) {
    EXPECT_TRUE(AppDriver::swipeDelete("Row 1"));
    EXPECT_TRUE(AppDriver::toggle("Billable"));
    EXPECT_TRUE(AppDriver::pick("category", "Travel"));
    // No row is called "2", so the text is taken as an index and selects the third row, "Hotel".
    EXPECT_TRUE(AppDriver::pick("category", "2"));
    EXPECT_TRUE(AppDriver::pick("date", "2024-03-15 10:30"));
    // Each gesture leaves one entry. The swipe does not also select the row, and the wheel's picks
    // are missing because they go to categories->chosen.
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"delete Row 1", "billable on", "date"}));
    EXPECT_EQ(categories->chosen, (std::vector<long>{1, 2}));
    NSDateFormatter formatter;
    formatter.setLocale(NSLocale("en_US_POSIX"));
    // The pattern includes hours and minutes, so the check covers the time part of the pick as
    // well as the day.
    formatter.setDateFormat("yyyy-MM-dd HH:mm");
    EXPECT_EQ(formatter.stringFromDate(date->date()), "2024-03-15 10:30");

    // Nine rows of 44 in 300 points: the content scrolls 96 at most, and never above the top.
    rows->calls.clear();
    EXPECT_TRUE(AppDriver::scroll("rows", 50));
    // The name belongs to a label inside the table, and the scroll goes to the table around it.
    // From 50, another 500 would reach 550, but the offset stops at 9 * 44 - 300 = 96.
    EXPECT_TRUE(AppDriver::scroll("Row 3", 500));
    EXPECT_TRUE(AppDriver::scroll("rows", -1000));
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"begin", "scroll 50", "end", "begin", "scroll 96", "end",
                                                     "begin", "scroll 0", "end"}));

    // These gestures run while the array is being filled, in the order written, so each one has
    // already acted before the loop compares the outcomes.
    const struct {
        GestureOutcome outcome;
        Kind kind;
    } refused[] = {
        {AppDriver::toggle("Save"), Kind::NotTaken},
        {AppDriver::pick("category", "Nope"), Kind::NotHeld},
        {AppDriver::pick("category", "3"), Kind::NotHeld},
        {AppDriver::pick("date", "soon"), Kind::NotHeld},
        {AppDriver::swipeDelete("Save"), Kind::NotTaken},
        {AppDriver::scroll("Save", 10), Kind::NotTaken},
        {AppDriver::toggle("nothing by that name"), Kind::NothingNamed},
    };
    // NotTaken means the view found has no such gesture, NotHeld means a picker lacks the value
    // asked for, and NothingNamed means no view was found. The index "3" is refused because the
    // last of three rows is 2.
    for (const auto& r : refused) EXPECT_EQ(r.outcome.kind, r.kind);
    EXPECT_EQ(categories->chosen, (std::vector<long>{1, 2}));
}

// The sheet's wheel turns by the sheet's title and its Done answers; the page's own wheel lies
// under the sheet, out of reach.
TEST_F(DriverGesturesTest, AStringSheetsWheelIsPickedByItsTitleAndItsDoneTapped) {
    // The blocks below hold this by reference, so it must outlive every sheet shown in the test.
    std::vector<std::string> done;
    auto show = [&done] {
        ActionSheetStringPicker::showPickerWithTitle(
            "Rate", {"Personal", "Business", "Medical"}, 0,
            [&done](const auto&, std::size_t index, const std::string& value) {
                // Index and text are written together, so an entry such as "2 Medical" shows that
                // the two agree.
                done.push_back(std::to_string(index) + " " + value);
            },
            nullptr, nullptr);
        // Waiting here lets the sheet finish coming up before it is used.
        AppDriver::settle();
    };
    show();
    EXPECT_TRUE(AppDriver::pick("Rate", "Medical"));
    EXPECT_TRUE(AppDriver::tap("Done"));
    // The sheet has to be gone before the next is shown, or "Rate" and "Done" could be looked for
    // while the old one is still closing.
    AppDriver::settle();
    show();
    // No row is called "1", so it is read as an index and gives "Business".
    EXPECT_TRUE(AppDriver::pick("Rate", "1"));
    EXPECT_TRUE(AppDriver::tap("Done"));
    AppDriver::settle();
    show();
    EXPECT_EQ(AppDriver::pick("Rate", "Holiday").reason,
              "Rate has no row \"Holiday\" (its rows: Personal, Business, Medical)");
    // A wheel is on screen, but a name that does not match it finds nothing; the driver does not
    // fall back to the only sheet shown.
    EXPECT_EQ(AppDriver::pick("Speed", "1").kind, Kind::NothingNamed);
    EXPECT_EQ(AppDriver::pick("category", "Hotel").kind, Kind::Covered);
    AppDriver::settle();
    // The three refused picks leave the third sheet open, and it adds nothing to done because its
    // Done was not tapped.
    EXPECT_TRUE(ActionSheetStringPicker::shownPicker());
    EXPECT_EQ(done, (std::vector<std::string>{"2 Medical", "1 Business"}));
    EXPECT_EQ(categories->chosen, std::vector<long>{});
}

// A form laid over the fixture's page holds one view for each way of being named. Every case
// performs a gesture by name and checks the one word its target writes to heard. The cases run in
// order on the same form, so a change made by one, such as the new date or the switch turned on,
// is still there after the loop.
TEST_F(DriverGesturesTest, EachKindOfViewIsNamedAsThePlatformNamesIt) {
    std::string bundle = TestTemporaryFolder::make("driver-names");
    for (const char* name : {"icon-delete", "icon-send", "receipt"}) {
        // Only the file names matter here, so each image is a plain 4 by 4 bitmap.
        FileSystem::writeAtomically(bundle + "/" + name + ".png",
                                    *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 4))));
    }
    // The resource path belongs to the whole process, so it is saved here and put back at the end.
    // Only EXPECT checks stand between the two: a failing ASSERT would return early and leave the
    // changed path to later tests.
    std::string previousBundle = NSBundle::mainBundle().resourcePath();
    NSBundle::mainBundle().setResourcePath(bundle);

    // A form over the fixture's page, each part telling `heard` what reached it.
    std::vector<std::string> heard;
    auto form = std::make_shared<UIView>(page->view()->bounds());
    page->view()->addSubview(form);
    auto button = [&](CGRect frame, const std::string& title, const char* image, const std::string& said) {
        auto view = std::make_shared<UIButton>(frame);
        // Without a title set, the image's name is the only thing left to name the button by.
        if (!title.empty()) view->setTitle(title, UIControlStateNormal);
        if (image) view->setImage(UIImage::imageNamed(image), UIControlStateNormal);
        view->addTarget(
            {}, [&heard, said] { heard.push_back(said); }, UIControlEventTouchUpInside);
        form->addSubview(view);
        return view;
    };
    auto title = std::make_shared<UITextView>(CGRect(10, 60, 300, 30));
    title->setText("DW March trip");
    form->addSubview(title);
    auto comment = std::make_shared<UITextView>(CGRect(10, 100, 300, 30));
    // This view has both a label and a text; the case below finds it by the text.
    comment->setAccessibilityLabel("Write a comment");
    comment->setText("Looks good");
    form->addSubview(comment);
    button(CGRect(10, 140, 44, 44), "", "icon-delete", "delete");
    button(CGRect(60, 140, 44, 44), "", "icon-send", "send")->setAccessibilityLabel("Send");
    // The title has spaces at both ends and the character that stands for an attachment. The case
    // asks for " 2 new comments", so the match has to ignore these at the edges of either text.
    button(CGRect(110, 140, 270, 44), "  \uFFFC  2 new comments ", nullptr, "comments");
    auto receipt = std::make_shared<UIImageView>(CGRect(10, 190, 100, 100));
    receipt->setImage(UIImage::imageNamed("receipt"));
    auto zoom = std::make_shared<UITapGestureRecognizer>();
    zoom->addTarget(std::weak_ptr<void>(), [&heard](const auto&) { heard.push_back("zoom"); });
    receipt->addGestureRecognizer(zoom);
    // An image view takes no touches by default, so the recognizer would not fire without this.
    receipt->setUserInteractionEnabled(true);
    form->addSubview(receipt);
    // The title and the switch only share a parent. Toggling "Agree" must therefore get from the
    // label to the switch beside it.
    auto checkbox = std::make_shared<UIView>(CGRect(120, 190, 260, 40));
    checkbox->addSubview(label("Agree", CGRect(0, 10, 150, 20)));
    auto agree = std::make_shared<UISwitch>(CGRect(200, 5, 51, 31));
    // The switch is captured by reference; a copy of the pointer would make the switch own a block
    // that owns the switch, and it would not be freed.
    agree->addTarget(
        {}, [&] { heard.push_back(std::string("agree ") + (agree->isOn() ? "on" : "off")); },
        UIControlEventValueChanged);
    checkbox->addSubview(agree);
    form->addSubview(checkbox);
    auto toolbar = std::make_shared<UIToolbar>(CGRect(0, 300, 390, 44));
    auto done = std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::Done);
    done->setTarget(std::weak_ptr<void>(), [&heard](const auto&) { heard.push_back("done"); });
    toolbar->setItems({std::make_shared<UIBarButtonItem>(UIBarButtonSystemItem::FlexibleSpace), done}, false);
    form->addSubview(toolbar);
    auto wheel = std::make_shared<UIDatePicker>();
    // In this mode the picker's label is the date alone, "2024-03-07", with no time after it.
    wheel->setDatePickerMode(UIDatePickerMode::Date);
    wheel->setDate(day("2024-03-07"), false);
    wheel->setFrame(CGRect(0, 350, 390, 216));
    wheel->addTarget(
        {}, [&heard] { heard.push_back("date"); }, UIControlEventValueChanged);
    form->addSubview(wheel);
    form->layoutIfNeeded();
    // The empty title leaves the wheel without a name of its own, so it can only be found by a row
    // it shows.
    auto showSheet = [&heard] {
        ActionSheetStringPicker::showPickerWithTitle(
            "", {"Personal", "Business"}, 0,
            [&heard](const auto&, std::size_t, const std::string& value) { heard.push_back(value); }, nullptr,
            nullptr);
    };

    const struct {
        const char* kind;
        std::function<GestureOutcome()> gesture;
        const char* heard;
    } cases[] = {
        {"a text view by its text", [] { return AppDriver::tapNamed("DW March trip"); }, "title focused"},
        {"a labelled text view by the text it holds", [] { return AppDriver::tapNamed("Looks good"); },
         "comment focused"},
        {"an image-only button by its image's name", [] { return AppDriver::tapNamed("icon-delete"); },
         "delete"},
        {"a button by the label code gave it", [] { return AppDriver::tapNamed("Send"); }, "send"},
        {"a title between spaces and attachments", [] { return AppDriver::tapNamed(" 2 new comments"); },
         "comments"},
        {"an image view by its image's name", [] { return AppDriver::tapNamed("receipt"); }, "zoom"},
        {"a switch beside its title", [] { return AppDriver::toggle("Agree"); }, "agree on"},
        {"a toolbar's button by its title", [] { return AppDriver::tapNamed("Done"); }, "done"},
        {"a date picker by the date it shows", [] { return AppDriver::pick("2024-03-07", "2024-03-09"); },
         "date"},
        {"a string sheet without a title by a row",
         [&] {
             // The sheet is not waited for here: the pick that follows, being a gesture by name,
             // waits by itself. The value reaches heard only with Done, so that tap belongs to the
             // case, while the outcome returned is the pick's.
             showSheet();
             auto picked = AppDriver::pick("Personal", "Business");
             AppDriver::tap("Done");
             AppDriver::settle();
             return picked;
         },
         "Business"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        heard.clear();
        auto outcome = c.gesture();
        EXPECT_EQ(outcome.kind, Kind::Performed);
        // Focus calls no block, so the loop writes the entry itself when a text view has become
        // first responder.
        if (title->isFirstResponder()) heard.push_back("title focused");
        if (comment->isFirstResponder()) heard.push_back("comment focused");
        // Both give up focus after every case, otherwise the next one would find an extra
        // "focused" entry.
        title->resignFirstResponder();
        comment->resignFirstResponder();
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
    }
    // The label follows the date shown, so the name used for the pick, "2024-03-07", no longer
    // fits this wheel.
    EXPECT_EQ(wheel->accessibilityLabel(), "2024-03-09");

    // Names no one sees: an image's name under the label code gave, a switch's state.
    for (const char* name : {"icon-send", "on", "off"})
        EXPECT_EQ(AppDriver::tapNamed(name).kind, Kind::NothingNamed) << name;
    EXPECT_EQ(AppDriver::toggle("on").kind, Kind::NothingNamed);
    NSBundle::mainBundle().setResourcePath(previousBundle);
}

// Each view on the form is set up to fail in one way, and the whole sentence of the refusal is
// compared as well as its kind. The sentences repeat the name the gesture was given and describe
// the obstacle by class and identifier, so changing an identifier here changes the expected text
// below.
TEST_F(DriverGesturesTest, AGestureThatCannotReachItsViewSaysWhyAndDoesNothing) {
    std::vector<std::string> heard;
    auto form = std::make_shared<UIView>(page->view()->bounds());
    page->view()->addSubview(form);
    auto button = [&](const std::shared_ptr<UIView>& in, CGRect frame, const std::string& title) {
        auto view = std::make_shared<UIButton>(frame);
        view->setTitle(title, UIControlStateNormal);
        view->addTarget(
            {}, [&heard, title] { heard.push_back(title); }, UIControlEventTouchUpInside);
        in->addSubview(view);
        return view;
    };
    auto holder = [&](CGRect frame, const char* identifier) {
        auto view = std::make_shared<UIView>(frame);
        view->setAccessibilityIdentifier(identifier);
        form->addSubview(view);
        return view;
    };
    button(form, CGRect(10, 900, 100, 44), "Far");
    // A list that does not clip, scrolled on until its first button is above the window.
    auto list = std::make_shared<UIScrollView>(CGRect(0, 600, 390, 100));
    // If the list clipped, the list and not the window would be what takes the button out of
    // sight.
    list->setClipsToBounds(false);
    list->setContentSize(CGSize{390, 2000});
    form->addSubview(list);
    button(list, CGRect(10, 10, 100, 44), "Scrolled away");
    // The button's top comes to 600 + 10 - 700 = -90 and its bottom to -46, so the whole of it is
    // above the window.
    list->setContentOffset(CGPoint{0, 700});
    // The card is 0 high and clips, so nothing of the button inside can be seen. This is out of
    // sight, unlike the next case.
    auto card = holder(CGRect(10, 60, 300, 0), "card");
    card->setClipsToBounds(true);
    button(card, CGRect(0, 10, 100, 44), "Collapsed");
    // This holder is 0 wide but does not clip, so the button is drawn. A touch is passed on only
    // inside a view's bounds, which makes it unreachable rather than out of sight.
    button(holder(CGRect(10, 80, 0, 60), "content"), CGRect(0, 0, 100, 44), "Zero width");
    auto picture = std::make_shared<UIImageView>(CGRect(10, 150, 300, 60));
    picture->setUserInteractionEnabled(false);
    form->addSubview(picture);
    button(picture, CGRect(0, 0, 100, 44), "On a picture");
    button(form, CGRect(10, 220, 100, 44), "Switched off")->setUserInteractionEnabled(false);
    button(form, CGRect(10, 270, 100, 44), "Hidden")->setHidden(true);
    // Views this close to transparent are left out of hit testing on the platform, and the driver
    // treats them as not shown.
    button(form, CGRect(10, 320, 100, 44), "Faint")->setAlpha(0.005);
    holder(CGRect(200, 220, 150, 100), "folded")->setHidden(true);
    // The holder just added is fetched as the form's last subview, so nothing may be added to the
    // form between these two lines.
    button(form->subviews().back(), CGRect(0, 0, 100, 44), "In a hidden view");
    button(form, CGRect(10, 370, 100, 44), "Under")->setAccessibilityIdentifier("under");
    auto toolbar = std::make_shared<UIToolbar>(CGRect(0, 410, 390, 44));
    auto archive = std::make_shared<UIBarButtonItem>("Archive", UIBarButtonItemStyle::Plain);
    archive->setTarget(std::weak_ptr<void>(), [&heard](const auto&) { heard.push_back("Archive"); });
    toolbar->setItems({archive}, false);
    form->addSubview(toolbar);
    // Spans y 360 to 460 and is added after "Under" (370 to 414) and the toolbar (410 to 454), so
    // it covers both. It is not painted, which is enough over controls. "Plain" starts at 470,
    // just clear of it.
    holder(CGRect(0, 360, 390, 100), "sheet");
    button(form, CGRect(10, 470, 100, 44), "Plain");
    button(form, CGRect(120, 470, 100, 44), "Greyed")->setEnabled(false);
    auto bar = std::make_shared<UIToolbar>(CGRect(0, 530, 390, 44));
    auto waiting = std::make_shared<UIBarButtonItem>("Waiting", UIBarButtonItemStyle::Plain);
    waiting->setTarget(std::weak_ptr<void>(), [&heard](const auto&) { heard.push_back("Waiting"); });
    waiting->setEnabled(false);
    bar->setItems({waiting}, false);
    form->addSubview(bar);
    auto frozen = std::make_shared<UIDatePicker>();
    frozen->setDatePickerMode(UIDatePickerMode::Date);
    frozen->setFrame(CGRect(0, 710, 390, 120));
    frozen->setAccessibilityLabel("Frozen");
    frozen->setEnabled(false);
    frozen->addTarget(
        {}, [&heard] { heard.push_back("Frozen"); }, UIControlEventValueChanged);
    page->view()->addSubview(frozen);  // beside the form, so that none of its views names it
    // Made outside the table because the last case presents it and it is dismissed after the loop.
    auto sheet = std::make_shared<UIViewController>();

    const struct {
        const char* why;
        std::function<GestureOutcome()> gesture;
        Kind kind;
        const char* line;
    } cases[] = {
        {"below the window", [] { return AppDriver::tapNamed("Far"); }, Kind::OutOfSight,
         "Far is out of sight: it lies outside the window"},
        {"scrolled out of the window", [] { return AppDriver::tapNamed("Scrolled away"); }, Kind::OutOfSight,
         "Scrolled away is out of sight: it lies outside the window"},
        {"clipped away by an ancestor", [] { return AppDriver::tapNamed("Collapsed"); }, Kind::OutOfSight,
         "Collapsed is out of sight: UIView #card clips it away"},
        {"outside its superview's bounds", [] { return AppDriver::tapNamed("Zero width"); },
         Kind::Unreachable, "Zero width lies outside the bounds of UIView #content"},
        {"inside a view that takes no touches", [] { return AppDriver::tapNamed("On a picture"); },
         Kind::Unreachable, "On a picture is inside UIImageView, which takes no touches"},
        {"a control that takes no touches", [] { return AppDriver::tapNamed("Switched off"); },
         Kind::Unreachable, "Switched off takes no touches"},
        {"covered by another view", [] { return AppDriver::tapNamed("Under"); }, Kind::Covered,
         "Under is covered by UIView #sheet"},
        {"a bar's button covered with its bar", [] { return AppDriver::tapNamed("Archive"); }, Kind::Covered,
         "Archive is covered by UIView #sheet"},
        {"hidden", [] { return AppDriver::tapNamed("Hidden"); }, Kind::NothingNamed,
         "nothing shown is named Hidden"},
        {"transparent", [] { return AppDriver::tapNamed("Faint"); }, Kind::NothingNamed,
         "nothing shown is named Faint"},
        {"inside a hidden view", [] { return AppDriver::tapNamed("In a hidden view"); }, Kind::NothingNamed,
         "nothing shown is named In a hidden view"},
        {"a gesture the view does not take", [] { return AppDriver::toggle("Plain"); }, Kind::NotTaken,
         "Plain takes no toggle"},
        {"a disabled button", [] { return AppDriver::tapNamed("Greyed"); }, Kind::NotTaken,
         "Greyed is disabled: a tap on it does nothing"},
        {"a bar's disabled button", [] { return AppDriver::tapNamed("Waiting"); }, Kind::NotTaken,
         "Waiting is disabled: a tap on it does nothing"},
        // Any gesture is refused as a tap is before the view named is found to take no such gesture.
        {"a pick on a hidden view", [] { return AppDriver::pick("Hidden", "1"); }, Kind::NothingNamed,
         "nothing shown is named Hidden"},
        {"a pick out of sight", [] { return AppDriver::pick("Far", "1"); }, Kind::OutOfSight,
         "Far is out of sight: it lies outside the window"},
        {"a pick on a covered view", [] { return AppDriver::pick("Under", "1"); }, Kind::Covered,
         "Under is covered by UIView #sheet"},
        {"a toggle on a covered view", [] { return AppDriver::toggle("Under"); }, Kind::Covered,
         "Under is covered by UIView #sheet"},
        {"a scroll of a covered view", [] { return AppDriver::scroll("Under", 10); }, Kind::Covered,
         "Under is covered by UIView #sheet"},
        {"a swipe on a covered view", [] { return AppDriver::swipeDelete("Under"); }, Kind::Covered,
         "Under is covered by UIView #sheet"},
        {"a disabled date wheel", [] { return AppDriver::pick("Frozen", "2024-03-09"); }, Kind::NotTaken,
         "Frozen is disabled: a pick on it does nothing"},
        {"covered by a page presented over it, once the presentation has ended",
         [&] {
             // This case must stay last: it leaves the page presented, which would cover the views
             // the other cases need. The animation is not waited for here, as the tap by name does
             // that before it looks for covers.
             page->presentViewController(sheet, true, nullptr);
             return AppDriver::tapNamed("Plain");
         },
         Kind::Covered, "Plain is covered by UIView"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto outcome = c.gesture();
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.reason, c.line);
    }
    // None of the refused gestures set off an action, the disabled controls and the covered bar
    // button included.
    EXPECT_EQ(heard, std::vector<std::string>{});
    // The loop is run on before the last tap, so an action that was merely delayed would show up
    // in the final check of heard.
    RunLoop::main().advance(1);
    sheet->dismissViewControllerAnimated(false, nullptr);
    // A label over a button lets the finger through to it, as on the platform.
    form->addSubview(label("Over the button", CGRect(0, 470, 390, 44)));
    EXPECT_TRUE(AppDriver::tap("Plain"));
    EXPECT_EQ(heard, std::vector<std::string>{"Plain"});
}

// A gesture aimed at a view by name waits for the screen to come to rest, as a played events
// file does; a touch as such is sent at once, and the window takes none while a page moves.
TEST_F(DriverGesturesTest, ANamedGestureWaitsForAPresentationToEndWhileABareTouchIsIgnored) {
    // The view is fetched before the page is presented, so that the bare touch below needs no
    // search by name.
    auto save = AppDriver::findView("Save");
    ASSERT_NE(save, nullptr);
    auto sheet = std::make_shared<UIViewController>();
    page->presentViewController(sheet, true, nullptr);
    EXPECT_FALSE(AppDriver::isSettled());
    // True here says that the touch was sent, not that anything took it: the log stays empty.
    EXPECT_TRUE(AppDriver::tapView(save));
    EXPECT_EQ(rows->calls, std::vector<std::string>{});
    // The loop's clock is noted so that the check below can prove the named tap let time run on
    // until the presentation ended.
    double before = RunLoop::main().now();
    EXPECT_EQ(AppDriver::tapNamed("Save").kind, Kind::Covered);
    EXPECT_TRUE(AppDriver::isSettled());
    EXPECT_GT(RunLoop::main().now(), before);

    // The dismissal is animated too, so the tap that follows succeeds only if it waits for the
    // cover to leave.
    sheet->dismissViewControllerAnimated(true, nullptr);
    EXPECT_FALSE(AppDriver::isSettled());
    EXPECT_TRUE(AppDriver::tap("Save"));
    EXPECT_EQ(rows->calls, std::vector<std::string>{"save"});
    EXPECT_TRUE(AppDriver::settle());
}

// A task handed to another thread keeps the app from being idle until it has run, whichever
// thread runs it (a dispatch queue's block, a task of a thread's own loop such as the notification
// centre's), and the driver's wait meets what it posts back to the main queue.
TEST_F(DriverGesturesTest, TheWaitForAnIdleAppMeetsWhatATaskOnAnotherThreadPostsBack) {
    RunLoopThread thread("test.own-loop");
    const struct {
        const char* name;
        std::function<void(std::function<void()>)> hand;
    } cases[] = {
        {"a dispatch queue's block", [](std::function<void()> task) { DispatchQueue::global().async(task); }},
        {"a task of a thread's own loop", [&thread](std::function<void()> task) { thread.async(task); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start idle, or work left over from before could make the busy check pass
        // for the wrong reason.
        ASSERT_TRUE(AppDriver::settle());
        // The task waits on this promise, so it is certain to be unfinished when the test looks,
        // whatever the speed of the threads.
        std::promise<void> go;
        // A shared future can be copied, which a block stored in a std::function must allow; a
        // plain future can only be moved.
        std::shared_future<void> released = go.get_future().share();
        // The flag is owned by both blocks as well as the test, so it stays valid whichever of
        // them finishes last.
        auto back = std::make_shared<bool>(false);
        c.hand([released, back] {
            released.wait();
            RunLoop::main().async([back] { *back = true; });
        });
        EXPECT_FALSE(AppDriver::isSettled());
        EXPECT_STREQ(AppDriver::whatKeepsItBusy(), "a background queue still has work");
        // The release has to come before the wait: until then the task is blocked and the app
        // cannot become idle.
        go.set_value();
        EXPECT_TRUE(AppDriver::settle());
        // The flag is set by a block on the main queue, so finding it set means the wait covered
        // the background task and also what it posted.
        EXPECT_TRUE(*back);
    }
}

// The second button stands beside the first without touching it, so both can be reached and
// neither can be preferred. A refusal lists the candidates: one in a row by the row's text, one
// outside by its position, with the identifier where there is one.
TEST_F(DriverGesturesTest, ANameThatMoreThanOneReachableViewHasIsRefusedWithItsCandidates) {
    auto draft = std::make_shared<UIButton>(CGRect(140, 410, 100, 44));
    draft->setTitle("Save", UIControlStateNormal);
    draft->setAccessibilityIdentifier("save-draft");
    draft->addTarget(
        {}, [this] { rows->calls.push_back("draft"); }, UIControlEventTouchUpInside);
    page->view()->addSubview(draft);
    // Row 2 gets its label before row 1, yet the message lists row 1 first, so the list does not
    // follow the order in which the views were added.
    for (long row : {2, 1}) {
        auto cell = table->cellForRowAtIndexPath(NSIndexPath{0, static_cast<std::size_t>(row)});
        ASSERT_NE(cell, nullptr);
        // The label lies left of the price but is added after it, and the row's text becomes "Row
        // 1, $1.00, Due": the parts follow the order of the subviews, not their place on screen.
        cell->contentView()->addSubview(label("Due", CGRect(120, 12, 100, 20)));
    }

    const struct {
        std::function<GestureOutcome()> gesture;
        const char* line;
    } refused[] = {
        {[] { return AppDriver::tapNamed("Save"); },
         "Save names 2 views: UIButton #save-draft at (140,410); UIButton at (250,410)"},
        {[] { return AppDriver::tapNamed("Due"); },
         "Due names 2 views: UILabel in UITableViewCell \"Row 1, $1.00, Due\"; UILabel in UITableViewCell "
         "\"Row 2, $2.00, Due\""},
        {[] { return AppDriver::swipeDelete("Due"); },
         "Due names 2 views: UILabel in UITableViewCell \"Row 1, $1.00, Due\"; UILabel in UITableViewCell "
         "\"Row 2, $2.00, Due\""},
    };
    for (const auto& r : refused) {
        auto outcome = r.gesture();
        EXPECT_EQ(outcome.kind, Kind::Ambiguous) << r.line;
        EXPECT_EQ(outcome.reason, r.line);
    }
    // An ambiguous name touches neither candidate, so nothing is logged up to here.
    EXPECT_EQ(rows->calls, std::vector<std::string>{});

    // The identifier or a longer text picks one; a view a finger cannot reach is no candidate.
    EXPECT_TRUE(AppDriver::tap("save-draft"));
    EXPECT_TRUE(AppDriver::tap("Row 2, $2.00, Due"));
    // Covering the second button leaves one reachable "Save", and the same name that was refused
    // above now works.
    auto cover = std::make_shared<UIView>(draft->frame());
    page->view()->addSubview(cover);
    EXPECT_TRUE(AppDriver::tap("Save"));
    EXPECT_EQ(rows->calls, (std::vector<std::string>{"draft", "select Row 2", "save"}));
}

// A button and a date picker show the same text. A tap could go to either and is refused, while a
// pick concerns only pickers and so has one candidate. A second picker with the same date then
// makes the pick ambiguous too.
TEST_F(DriverGesturesTest, APickGoesToThePickerAmongTheViewsShowingItsNameAndTwoPickersAreAmbiguous) {
    date->setDatePickerMode(UIDatePickerMode::Date);
    // Setting the date from code sends no change event: the log further down holds one "date", the
    // one from the pick.
    date->setDate(day("2024-05-01"), false);
    auto shows = std::make_shared<UIButton>(CGRect(140, 410, 100, 44));
    shows->setTitle("2024-05-01", UIControlStateNormal);
    page->view()->addSubview(shows);
    page->view()->layoutIfNeeded();
    EXPECT_EQ(AppDriver::tapNamed("2024-05-01").kind, Kind::Ambiguous);

    EXPECT_TRUE(AppDriver::pick("2024-05-01", "2024-06-15"));
    EXPECT_EQ(rows->calls, std::vector<std::string>{"date"});
    EXPECT_EQ(date->accessibilityLabel(), "2024-06-15");

    auto other = std::make_shared<UIDatePicker>();
    other->setDatePickerMode(UIDatePickerMode::Date);
    // The second picker gets the date the first has just been moved to, so both now carry the same
    // name.
    other->setDate(day("2024-06-15"), false);
    other->setFrame(CGRect(0, 0, 320, 100));
    page->view()->addSubview(other);
    // The button shows the new date as well, which makes three views with that name. The message
    // counts 2, because the button is no picker.
    shows->setTitle("2024-06-15", UIControlStateNormal);
    page->view()->layoutIfNeeded();
    auto outcome = AppDriver::pick("2024-06-15", "2024-07-01");
    EXPECT_EQ(outcome.kind, Kind::Ambiguous);
    EXPECT_EQ(outcome.reason,
              "2024-06-15 names 2 views: UIDatePicker at (0,0); UIDatePicker #date at (0,680)");
    // Still the single entry from the first pick, so the ambiguous one changed neither picker.
    EXPECT_EQ(rows->calls, std::vector<std::string>{"date"});
}

// A pick of a row the wheel does not hold says what is wrong and what the wheel holds; "takes no
// pick" is kept for a view that is no picker.
TEST_F(DriverGesturesTest, APickOfARowTheWheelDoesNotHoldSaysWhatItHolds) {
    // Builds a wheel with the given number of rows and returns its source, whose count shows
    // whether a pick got through.
    auto wheel = [this](CGRect frame, const char* identifier, long rows) {
        auto view = std::make_shared<UIPickerView>();
        view->setFrame(frame);
        view->setAccessibilityIdentifier(identifier);
        auto source = std::make_shared<Numbers>(rows);
        view->setDataSource(source);
        view->setDelegate(source);
        page->view()->addSubview(view);
        return source;
    };
    // The two extra wheels stand side by side above the table, which starts at y 100, so they
    // cover nothing.
    auto days = wheel(CGRect(0, 0, 180, 100), "days", 31);
    auto none = wheel(CGRect(200, 0, 180, 100), "none", 0);
    // The wording depends on the text asked for. A whole number such as 7 is treated as an index,
    // so the answer adds the range of indexes; "-1" is quoted and treated as a title. The list of
    // rows stops after 20, so 31 rows give "and 11 more".
    const struct {
        std::function<GestureOutcome()> gesture;
        Kind kind;
        const char* line;
    } cases[] = {
        {[] { return AppDriver::pick("category", "Nowhere"); }, Kind::NotHeld,
         "category has no row \"Nowhere\" (its rows: Meals, Travel, Hotel)"},
        {[] { return AppDriver::pick("category", "7"); }, Kind::NotHeld,
         "category has no row 7 (its rows: Meals, Travel, Hotel; 3 rows, indexes 0 to 2)"},
        {[] { return AppDriver::pick("category", "-1"); }, Kind::NotHeld,
         "category has no row \"-1\" (its rows: Meals, Travel, Hotel)"},
        {[] { return AppDriver::pick("days", "32"); }, Kind::NotHeld,
         "days has no row 32 (its rows: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, "
         "20 "
         "and 11 more; 31 rows, indexes 0 to 30)"},
        {[] { return AppDriver::pick("none", "0"); }, Kind::NotHeld, "none has no row 0 (it has no rows)"},
        {[] { return AppDriver::pick("date", "soon"); }, Kind::NotHeld,
         "date has no date \"soon\": a date is written yyyy-MM-dd or yyyy-MM-dd HH:mm"},
        {[] { return AppDriver::pick("Billable", "1"); }, Kind::NotTaken, "Billable takes no pick"},
    };
    for (const auto& c : cases) {
        auto outcome = c.gesture();
        EXPECT_EQ(outcome.kind, c.kind) << c.line;
        EXPECT_EQ(outcome.reason, c.line);
    }
    EXPECT_EQ(categories->chosen, std::vector<long>{});
    // The sum covers both extra wheels in one check: no refused pick chose a row on either.
    EXPECT_EQ(days->chosen + none->chosen, 0);
    // "30" is the title of row 29 and also the index of the last row. The check below counts one
    // choice and does not say which row it was.
    EXPECT_TRUE(AppDriver::pick("days", "30"));
    EXPECT_EQ(days->chosen, 1);
}
