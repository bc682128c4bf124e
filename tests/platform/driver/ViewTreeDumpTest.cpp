/*
 * Builds view trees in code and compares the text AppDriver writes for them with exact golden
 * strings. dumpViewTree gives the full tree, two spaces of indent per level, of the shown windows
 * or of one view passed in, while dumpShown gives a reduced tree of what can be read. Wheel and
 * Sections feed rows to a picker and a table, so the dumps also meet content that those views ask
 * for themselves. Where a push, a table or a scroll is involved, the test lets the run loop or the
 * layout catch up before it dumps. A change of the dump format has to be matched in these strings.
 */
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIPasteboard.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIView.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
class ViewTreeDumpTest : public ViewLayerTest {};

// Wheels of the rows given: titled rows, or rows shown as views holding a label.
class Wheel : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    Wheel(std::vector<std::string> rows, bool asViews) : rows_(std::move(rows)), asViews_(asViews) {}
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    // An empty row list gives zero rows here, and that count is what keeps the unchecked indexing
    // in titleForRow and viewForRow within range.
    long numberOfRowsInComponent(UIPickerView&, long) override { return static_cast<long>(rows_.size()); }
    // Answers in both modes, so a wheel of views offers a title as well as a view for the same
    // row. The golden text for such a wheel shows UIView lines, which means the view is the one
    // that counts.
    std::optional<std::string> titleForRow(UIPickerView&, long row, long) override {
        return rows_[static_cast<std::size_t>(row)];
    }
    std::shared_ptr<UIView> viewForRow(UIPickerView&, long row, long,
                                       const std::shared_ptr<UIView>&) override {
        // A null view tells the picker to fall back on the row's title, and the dump then lists
        // the row as a UILabel.
        if (!asViews_) return nullptr;
        // The text sits one level down, in a label inside a plain view, so the dump has to gather
        // a row's words from the subviews of the view it was given. A new view is built per call
        // and the reusable one is ignored.
        auto view = std::make_shared<UIView>(CGRect(0, 0, 320, 32));
        auto label = std::make_shared<UILabel>(CGRect(40, 0, 240, 32));
        label->setText(rows_[static_cast<std::size_t>(row)]);
        view->addSubview(label);
        return view;
    }

private:
    std::vector<std::string> rows_;
    bool asViews_;
};

TEST_F(ViewTreeDumpTest, ASmallTreeDumpsAsGoldenText) {
    auto page = std::make_shared<UIViewController>();
    page->setTitle("Receipts");
    auto add = std::make_shared<UIBarButtonItem>("Add", UIBarButtonItemStyle::Plain);
    add->setAccessibilityIdentifier("add");
    page->navigationItem()->setRightBarButtonItem(add);
    page->view()->setAccessibilityIdentifier("receipts");

    // The half point in the width checks that a fraction is kept in the frame, next to the whole
    // numbers of the other views.
    auto amount = std::make_shared<UITextField>(CGRect(16, 100, 358.5, 44));
    amount->setAccessibilityIdentifier("amount");
    // The inner quotes have to come out escaped in the dump, or the quoted text would appear to
    // end after 12.50.
    amount->setText("12.50 \"CAD\"");
    auto note = std::make_shared<UITextField>(CGRect(16, 160, 358, 44));
    note->setAccessibilityIdentifier("note");
    note->setEnabled(false);
    auto spinner = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    spinner->setHidden(true);
    // The casts give the braced list a single element type; with a mix of UITextField and UIView
    // pointers the loop's range could not be deduced.
    for (const auto& view :
         {std::static_pointer_cast<UIView>(amount), std::static_pointer_cast<UIView>(note), spinner}) {
        page->view()->addSubview(view);
    }

    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(page);
    auto window = showWindow(navigation);

    // A line reads type, #identifier, quoted text, frame and then state words, with absent parts
    // left out. The bar button has no frame, but its side instead. The navigation bar follows the
    // transition view that holds the page, so the page's content comes before the bar.
    const char* golden =
        "UIWindow frame=(0,0,390,844)\n"
        "  UILayoutContainerView frame=(0,0,390,844)\n"
        "    UITransitionView frame=(0,0,390,844)\n"
        "      UIView #receipts frame=(0,0,390,844)\n"
        "        UITextField #amount \"12.50 \\\"CAD\\\"\" frame=(16,100,358.5,44)\n"
        "        UITextField #note frame=(16,160,358,44) disabled\n"
        "        UIView frame=(0,0,20,20) hidden\n"
        "    UINavigationBar \"Receipts\" frame=(0,47,390,44)\n"
        "      UIBarButtonItem #add \"Add\" right\n";
    EXPECT_EQ(AppDriver::dumpViewTree(), golden);
    // With a single window up, the dump of everything and the dump of that window must be the same
    // text.
    EXPECT_EQ(AppDriver::dumpViewTree(window), golden);

    // A pushed page shows a back button titled after the page below.
    auto detail = std::make_shared<UIViewController>();
    detail->setTitle("Receipt");
    navigation->pushViewController(detail, false);
    // Even an unanimated push may leave work on the main loop, so it is drained before the tree is
    // read. Afterwards the page below is gone from the dump, and its title survives only as the
    // back button's text.
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(AppDriver::dumpViewTree(),
              "UIWindow frame=(0,0,390,844)\n"
              "  UILayoutContainerView frame=(0,0,390,844)\n"
              "    UITransitionView frame=(0,0,390,844)\n"
              "      UIView frame=(0,0,390,844)\n"
              "    UINavigationBar \"Receipt\" frame=(0,47,390,44)\n"
              "      UIBarButtonItem \"Receipts\" back\n");
}

TEST_F(ViewTreeDumpTest, HiddenWindowsAreLeftOutAndWindowsFollowTheirLevel) {
    // This window is made visible first and yet is expected last, so the order must come from the
    // window level and not from the order of showing. Its small size tells it apart in the golden
    // text.
    auto alertWindow = std::make_shared<UIWindow>(CGRect(0, 0, 100, 50));
    alertWindow->setWindowLevel(UIWindowLevelAlert);
    alertWindow->makeKeyAndVisible();
    auto main = showWindow(std::make_shared<UIViewController>());
    auto hidden = std::make_shared<UIWindow>();
    // The window is shown before it is hidden, so what is tested is a window that was once up and
    // must drop out of the dump again.
    hidden->makeKeyAndVisible();
    hidden->setHidden(true);
    EXPECT_EQ(AppDriver::dumpViewTree(),
              "UIWindow frame=(0,0,390,844)\n"
              "  UIView frame=(0,0,390,844)\n"
              "UIWindow frame=(0,0,100,50)\n");
}

// What a user reads: texts, identifiers and rows, each under the nearest such view above it;
// the plain views between them, and whatever cannot be seen, are left out.
TEST_F(ViewTreeDumpTest, TheShownDumpKeepsWhatAUserReads) {
    auto label = [](const std::string& text, CGRect frame) {
        auto view = std::make_shared<UILabel>(frame);
        view->setText(text);
        return view;
    };
    auto page = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    page->setAccessibilityIdentifier("page");
    // Has neither text nor identifier, so it gets no line of its own, and the cell and the card's
    // labels inside it move up to stand directly under the page.
    auto wrapper = std::make_shared<UIView>(CGRect(0, 100, 390, 200));
    page->addSubview(wrapper);
    auto row = std::make_shared<UITableViewCell>();
    row->setFrame(CGRect(0, 0, 390, 60));
    wrapper->addSubview(row);
    // The cell is expected to read as its label does, so \"Cafe\" appears twice: once as the
    // cell's text and once for the label nested under it.
    row->contentView()->addSubview(label("Cafe", CGRect(10, 10, 100, 20)));
    auto hidden = label("Uploading", CGRect(10, 30, 100, 20));
    hidden->setHidden(true);
    auto faded = label("Faded", CGRect(10, 30, 100, 20));
    // The alpha is above zero but too faint to see, so the dump has to treat a nearly transparent
    // view as unseen, not just one at exactly zero.
    faded->setAlpha(0.005);
    row->contentView()->addSubview(hidden);
    row->contentView()->addSubview(faded);
    // With a width of 0 the label covers no area, so its text is left out although it is neither
    // hidden nor faded.
    row->contentView()->addSubview(label("Empty", CGRect(10, 30, 0, 20)));
    // A clipping card shows the part of its content inside it only.
    auto card = std::make_shared<UIView>(CGRect(0, 60, 390, 40));
    card->setClipsToBounds(true);
    wrapper->addSubview(card);
    card->addSubview(label("Title", CGRect(10, 10, 100, 20)));
    // The body spans y -300 to -10 in the card, wholly above its top edge, so clipping removes the
    // label inside it too.
    auto body = std::make_shared<UIView>(CGRect(0, -300, 390, 290));
    body->addSubview(label("Body", CGRect(10, 10, 100, 20)));
    card->addSubview(body);
    auto scrolled = std::make_shared<UIView>(CGRect(0, 0, 390, 40));
    // A view's bounds origin is subtracted from its children's positions: \"Gone\" at y 10 lands
    // at 10 - 500 = -490, outside the card, while \"Here\" at y 510 lands at 10, within the card's
    // 40 points.
    scrolled->setBounds(CGRect(0, 500, 390, 40));  // scrolled down past its first label
    scrolled->addSubview(label("Gone", CGRect(10, 10, 100, 20)));
    scrolled->addSubview(label("Here", CGRect(10, 510, 100, 20)));
    card->addSubview(scrolled);

    // Frames are printed as set, relative to the real superview, even when that superview has no
    // line. This is why \"Here\" shows y 510 and not the place where it appears on the page.
    EXPECT_EQ(AppDriver::dumpShown(page),
              "UIView #page frame=(0,0,390,844)\n"
              "  UITableViewCell \"Cafe\" frame=(0,0,390,60)\n"
              "    UILabel \"Cafe\" frame=(10,10,100,20)\n"
              "  UILabel \"Title\" frame=(10,10,100,20)\n"
              "  UILabel \"Here\" frame=(10,510,100,20)\n");
    // A null view is accepted and gives an empty dump.
    EXPECT_EQ(AppDriver::dumpShown(nullptr), "");
}
// A wheel lists each of its rows, what it reads and which is selected, in both dumps; one with no
// rows shows nothing to read.
TEST_F(ViewTreeDumpTest, AWheelListsItsRowsAndMarksTheSelectedOne) {
    auto page = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    // Three wheels cover the ways a picker can be filled: by titles, by views, and with no rows at
    // all.
    auto titled = std::make_shared<Wheel>(std::vector<std::string>{"1st", "15th", "Last day"}, false);
    auto shown = std::make_shared<Wheel>(std::vector<std::string>{"Meals", "Hotel"}, true);
    auto none = std::make_shared<Wheel>(std::vector<std::string>{}, false);
    double y = 0;
    for (const auto& wheel : {titled, shown, none}) {
        auto picker = std::make_shared<UIPickerView>();
        picker->setFrame(CGRect(0, y, 390, 216));
        picker->setDataSource(wheel);
        picker->setDelegate(wheel);
        // Row 1 of component 0 is the second row, the one the golden text marks as selected. The
        // third wheel has no rows, so the same call there names a row that does not exist and must
        // leave nothing to list.
        picker->selectRow(1, 0, false);
        page->addSubview(picker);
        // Stacking the pickers at y 0, 216 and 432 gives them distinct frames, so a golden line
        // can be matched to its wheel.
        y += 216;
    }
    // The page has nothing to read, so the pickers stand at the left margin, and the picker
    // without rows is missing altogether. Row lines carry no frame.
    EXPECT_EQ(AppDriver::dumpShown(page),
              "UIPickerView frame=(0,0,390,216)\n"
              "  UILabel \"1st\"\n"
              "  UILabel \"15th\" selected\n"
              "  UILabel \"Last day\"\n"
              "UIPickerView frame=(0,216,390,216)\n"
              "  UIView \"Meals\"\n"
              "  UIView \"Hotel\" selected\n");
    // The full dump keeps the page and the empty picker at y 432, which the shown dump drops.
    EXPECT_EQ(AppDriver::dumpViewTree(page),
              "UIView frame=(0,0,390,844)\n"
              "  UIPickerView frame=(0,0,390,216)\n"
              "    UILabel \"1st\"\n"
              "    UILabel \"15th\" selected\n"
              "    UILabel \"Last day\"\n"
              "  UIPickerView frame=(0,216,390,216)\n"
              "    UIView \"Meals\"\n"
              "    UIView \"Hotel\" selected\n"
              "  UIPickerView frame=(0,432,390,216)\n");
}

// The name one types for a view shows where it is not the view's text: the label in the text's
// place when the view shows none, else after the text.
TEST_F(ViewTreeDumpTest, ALabelShowsWhereItDiffersFromTheText) {
    // The text and the accessibility label differ, so both are printed, the text first.
    auto total = std::make_shared<UILabel>(CGRect(0, 0, 100, 20));
    total->setText("$70.18");
    total->setAccessibilityLabel("total");
    auto email = std::make_shared<UITextField>(CGRect(0, 0, 100, 20));
    // With no text entered the placeholder stands in the text's place and is not repeated as a
    // label.
    email->setPlaceholder("E-mail");
    auto secret = std::make_shared<UITextField>(CGRect(0, 0, 100, 20));
    secret->setPlaceholder("Password");
    secret->setText("abc");
    // A secure field must not give its text away: the three characters of \"abc\" become three
    // bullets. The placeholder, no longer in the text's place, moves to the label.
    secret->setSecureTextEntry(true);
    auto follow = std::make_shared<UIButton>(CGRect(0, 0, 100, 20));
    follow->setTitle("Follow", UIControlStateNormal);
    follow->setTitle("Following", UIControlStateSelected);
    // Being selected makes the button's label \"Following\", while the quoted text stays the
    // normal state's title, so the line holds both.
    follow->setSelected(true);
    auto close = std::make_shared<UIView>(CGRect(0, 0, 20, 20));
    close->setAccessibilityLabel("Close");
    auto plain = std::make_shared<UILabel>(CGRect(0, 0, 100, 20));
    // A label whose text is all there is to say: the name would equal the text, so no label part
    // is printed.
    plain->setText("Cafe");
    const struct {
        std::shared_ptr<UIView> view;
        const char* line;
    } cases[] = {
        {total, "UILabel \"$70.18\" label=\"total\" frame=(0,0,100,20)"},
        {email, "UITextField \"E-mail\" frame=(0,0,100,20)"},
        {secret, "UITextField \"\u2022\u2022\u2022\" label=\"Password\" frame=(0,0,100,20)"},
        {follow, "UIButton \"Follow\" label=\"Following\" frame=(0,0,100,20)"},
        {close, "UIView \"Close\" frame=(0,0,20,20)"},
        {plain, "UILabel \"Cafe\" frame=(0,0,100,20)"},
    };
    for (const auto& c : cases) {
        std::string dump = AppDriver::dumpViewTree(c.view);
        // Compares the view's own line alone, since a control may have subviews of its own whose
        // lines follow it.
        EXPECT_EQ(dump.substr(0, dump.find('\n')), c.line);
    }
    // A view with a name and nothing else to read is in the page's dump.
    auto page = std::make_shared<UIView>(CGRect(0, 0, 390, 844));
    page->addSubview(close);
    EXPECT_EQ(AppDriver::dumpShown(page), "UIView \"Close\" frame=(0,0,20,20)\n");

    // A bar's button shows by the label code gave it, after its title when it has one.
    auto controller = std::make_shared<UIViewController>();
    // An item made from an image has no title, so the label set on it fills the quoted place. The
    // other item has a title, which stays there and pushes the label behind it.
    auto menu = std::make_shared<UIBarButtonItem>(UIImage::imageWithBitmap(ImageBitmap(4, 4)),
                                                  UIBarButtonItemStyle::Plain);
    menu->setAccessibilityLabel("Menu");
    controller->navigationItem()->setLeftBarButtonItem(menu);
    auto done = std::make_shared<UIBarButtonItem>("Done", UIBarButtonItemStyle::Done);
    done->setAccessibilityLabel("Finish");
    controller->navigationItem()->setRightBarButtonItem(done);
    auto navigation = std::make_shared<UINavigationController>();
    navigation->initWithRootViewController(controller);
    auto window = showWindow(navigation);
    std::string dump = AppDriver::dumpViewTree();
    // The match includes the indent and the line end, so it checks the bar item's whole line
    // without fixing the rest of the tree. On failure the full dump is printed.
    EXPECT_NE(dump.find("      UIBarButtonItem \"Menu\" left\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("      UIBarButtonItem \"Done\" label=\"Finish\" right\n"), std::string::npos)
        << dump;
}

TEST_F(ViewTreeDumpTest, FramesShowTwoDecimalsAtMostWithoutTrailingZerosOrANegativeZero) {
    struct Case {
        double value;
        const char* shown;
    };
    // Values are rounded half away from zero, then stripped of trailing zeros: 0.125 gives 0.13,
    // 844.999 carries over to 845, and -0.004 rounds to zero and must lose its sign. The double
    // nearest 2.675 lies just below it, so plain two-decimal printing would give -2.67 where -2.68
    // is wanted. 1e20 is past the range of a 64-bit integer, and the hundredths of -1e15 - 0.5 are
    // past 2^53, where doubles no longer hold each whole number.
    const Case cases[] = {
        {0, "0"},
        {-0.004, "0"},
        {12, "12"},
        {-3, "-3"},
        {358.5, "358.5"},
        {100.10, "100.1"},
        {0.125, "0.13"},
        {-2.675, "-2.68"},
        {1e6, "1000000"},
        {844.999, "845"},
        {1.0 / 3, "0.33"},
        {-0.005, "-0.01"},
        {999999999999.99, "999999999999.99"},
        {1e20, "100000000000000000000"},
        {-1e15 - 0.5, "-1000000000000000.5"},
    };
    for (const Case& c : cases) {
        // The value goes into x alone, so the other three numbers stay fixed in the expected line.
        auto view = std::make_shared<UIView>(CGRect(c.value, 0, 1, 1));
        EXPECT_EQ(AppDriver::dumpViewTree(view), "UIView frame=(" + std::string(c.shown) + ",0,1,1)\n")
            << c.value;
    }
}

// Every control character and line terminator a text, an identifier or a pasteboard item holds is
// written as an escape, as the log writes it: the line stays one line, and nothing after the
// character (the closing quote, the frame, every later view) is lost.
TEST_F(ViewTreeDumpTest, ControlCharactersAreWrittenAsEscapesAndWhatFollowsThemStillShows) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (int c = 0; c < 0x20; ++c) {
        // The escape takes six characters, a backslash, u and four hex digits, plus the
        // terminating null, so eight bytes are enough.
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
        // The string is built with an explicit length of one; made from a C string, the case for
        // character 0 would be empty.
        cases.emplace_back(std::string(1, static_cast<char>(c)), escape);
    }
    for (auto& [raw, escape] : cases) {
        if (raw == "\n") escape = "\\n";
        if (raw == "\r") escape = "\\r";
        if (raw == "\t") escape = "\\t";
        if (raw == "\v") escape = "\\v";
        if (raw == "\f") escape = "\\f";
    }
    // Beyond the first 32 codes come DEL, two codes from the 0x80 to 0x9F control range, and the
    // Unicode line and paragraph separators. Those above DEL take more than one byte in UTF-8, so
    // an escape has to be made per character and not per byte.
    cases.insert(cases.end(), {{"\x7F", "\\u007F"},
                               {"\u0085", "\\u0085"},
                               {"\u009F", "\\u009F"},
                               {"\u2028", "\\u2028"},
                               {"\u2029", "\\u2029"}});
    auto page = std::make_shared<UIViewController>();
    auto window = showWindow(page);
    for (const auto& [raw, escape] : cases) {
        SCOPED_TRACE(escape);
        auto shown = std::make_shared<UILabel>(CGRect(0, 0, 100, 20));
        shown->setText("a" + raw + "b");
        // The identifier ends in the raw character, so a missing escape there would break the line
        // even before the text is reached.
        shown->setAccessibilityIdentifier("id" + raw);
        // This label follows the one under test and shows that the dump goes on after the escaped
        // character.
        auto later = std::make_shared<UILabel>(CGRect(0, 20, 100, 20));
        later->setText("later");
        page->view()->addSubview(shown);
        page->view()->addSubview(later);
        const std::string shownLine = "UILabel #id" + escape + " \"a" + escape + "b\" frame=(0,0,100,20)\n";
        const std::string laterLine = "UILabel \"later\" frame=(0,20,100,20)\n";
        EXPECT_EQ(AppDriver::dumpShown(page->view()), shownLine + laterLine);
        // The same two lines appear in the full dump, indented by four spaces because the labels
        // are two levels below the window.
        EXPECT_EQ(AppDriver::dumpViewTree(),
                  "UIWindow frame=(0,0,390,844)\n  UIView frame=(0,0,390,844)\n    " + shownLine + "    " +
                      laterLine);
        // The page is shared by all the cases, so both labels are taken out again; otherwise the
        // next dump would list them too.
        shown->removeFromSuperview();
        later->removeFromSuperview();

        // Setting the items replaces those of the previous case, and the second item plays the
        // part the later label plays in the tree.
        UIPasteboard::generalPasteboard().setItems(
            {{{UIPasteboardTypePlainText, "a" + raw + "b"}}, {{UIPasteboardTypePlainText, "later"}}});
        EXPECT_EQ(AppDriver::dumpPasteboard(), "UIPasteboard \"a" + escape + "b\"\nUIPasteboard \"later\"\n");
    }
    // The general pasteboard is shared beyond this test, so it is reset to keep the last case's
    // items out of others.
    UIPasteboard::generalPasteboard().reset();
}

// Three sections of four rows, each with a header and a footer of its own.
class Sections : public UITableViewDataSource {
public:
    std::size_t numberOfSectionsInTableView(UITableView&) override { return 3; }
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 4; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& indexPath) override {
        // Builds a new cell per request instead of dequeuing one, so a title is added once to each
        // cell and cannot pile up.
        auto cell = std::make_shared<UITableViewCell>();
        auto title = std::make_shared<UILabel>(CGRect(15, 10, 200, 20));
        title->setText("Row " + std::to_string(indexPath.section) + "." + std::to_string(indexPath.row));
        cell->contentView()->addSubview(title);
        return cell;
    }
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView&, std::size_t section) override {
        return "Header " + std::to_string(section);
    }
    std::optional<std::string> tableViewTitleForFooterInSection(UITableView&, std::size_t section) override {
        return "Footer " + std::to_string(section);
    }
};

// A list's end reads as a person reads it: the last section's header, rows and footer, then the
// list's own footer under them, though the list added its footer before any of those rows, and
// again after the list was scrolled up and back down.
TEST_F(ViewTreeDumpTest, AListsRowsBandsAndFooterDumpTopToBottom) {
    auto sections = std::make_shared<Sections>();
    auto page = std::make_shared<UIViewController>();
    // The table shows 300 points of a content 792 high: the last rows end at 558 + 4 * 44 = 734,
    // the section's footer reaches 762, and the table's own footer adds 30. The furthest offset is
    // therefore 792 - 300 = 492.
    auto table = std::make_shared<UITableView>(CGRect(0, 0, 390, 300));
    table->setDataSource(sections);
    auto end = std::make_shared<UILabel>(CGRect(0, 0, 390, 30));
    end->setText("End of the list");
    table->setTableFooterView(end);
    page->view()->addSubview(table);
    showWindow(page);
    AppDriver::settle();
    // Laying out after each offset makes the table load and drop rows at the stops on the way, so
    // the order of its subviews comes to differ from the order on screen.
    auto scrollThrough = [&table](std::vector<double> offsets) {
        for (double y : offsets) {
            table->setContentOffset(CGPoint(0, y));
            table->layoutIfNeeded();
        }
    };
    // At offset 492 the previous section's footer is still in view, so it leads the list. The band
    // labels show y 0 because their frames are relative to the band, which has no line of its own.
    std::string expected =
        "UILabel \"Footer 1\" frame=(16,0,358,28)\nUILabel \"Header 2\" frame=(16,0,358,28)\n";
    for (int row = 0; row < 4; ++row) {
        // Rows are 44 points high from y 558, so the last one, row 3, is expected at 558 + 132 =
        // 690.
        expected += "UITableViewCell \"Row 2." + std::to_string(row) + "\" frame=(0," +
                    std::to_string(558 + 44 * row) + ",390,44)\n  UILabel \"Row 2." + std::to_string(row) +
                    "\" frame=(15,10,200,20)\n";
    }
    expected +=
        "UILabel \"Footer 2\" frame=(16,0,358,28)\nUILabel \"End of the list\" frame=(0,762,390,30)\n";

    scrollThrough({250, 492});
    EXPECT_EQ(AppDriver::dumpShown(page->view()), expected);
    // Going up to the top and back takes the last section out of view and in again, and the dump
    // must read the same as the first time.
    scrollThrough({250, 0, 250, 492});
    EXPECT_EQ(AppDriver::dumpShown(page->view()), expected);
}
}  // namespace

TEST(ViewTreeLineTest, TellsTheDumpsLinesFromTheLogsAndTheDriversMessages) {
    // The accepted lines show that indent, text and frame are all optional and that a class name
    // need not begin with UI. A capitalised word is not enough by itself: \"ReactNativeManager:\"
    // is followed by a colon and is refused, as are blank lines.
    const std::pair<const char*, bool> cases[] = {
        {"BootSplashAwareUIWindow frame=(0,0,390,844)", true},
        {"      UILabel \"Total\" frame=(0,0,200,24)", true},
        {"  UIBarButtonItem left", true},
        {"UIView", true},
        {"2026-12-24 19:11:10 [info] [classic] wrote file", false},
        {"tap: nothing shown is named Expenzes", false},
        {"ReactNativeManager: started", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& [line, tree] : cases) EXPECT_EQ(AppDriver::isDumpLine(line), tree) << line;
}
