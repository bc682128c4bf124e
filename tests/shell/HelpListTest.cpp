/*
 * Drives the help list page through its script bridge and checks what the page holds, shows and
 * reports back. Scripts push the page, keep its id in ids.Help and send models to that id; the
 * tests then read the controller, its table and its cells from C++. Layout is not immediate, so
 * cells and heights are read only after a layout pass and a settle. One fixture pushes the page
 * during setup and fills it afterwards, while the other leaves the push to each test so that
 * topics can be sent from inside onCreate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/lists/HelpListViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "app/shell/HelpListViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIShadowView.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/Console.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationBar.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UITableView.h"
#include "tests/shell/PageFixture.h"

namespace {
// topic() fills in a title and a description, then copies extra over them, so extra can add
// imageType or replace a default. helpModel() reads ids.Help at the moment of the call, so the id
// must be stored before the first call.
constexpr const char* kHelpScripts = R"(
var topic = function (title, extra) {
    var t = {title: title, description: 'About ' + title};
    for (var key in (extra || {})) t[key] = extra[key];
    return t;
};
var helpModel = function (model, functions) { return bridge({viewHostID: ids.Help}, model, functions); };
)";
// Compared with whole console lines, so it has to match the logged text exactly.
constexpr const char* kMissing = "Could not retrieve information for help page";
}  // namespace

// The help page pushed by the scripts, with the topic icons in the bundle: each icon is a square
// of its own side, so a cell's icon tells which asset it shows.
class HelpListTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The sides must stay distinct, because the tests identify an icon by its width alone.
        const std::pair<const char*, int> icons[] = {{"help-community", 2},
                                                     {"help-doc", 3},
                                                     {"help-message", 4},
                                                     {"help-employee", 5},
                                                     {"icon-search", 6}};
        for (const auto& [name, side] : icons)
            writeResource(std::string(name) + ".png", *ImageCodec::encodePNG(ImageBitmap(side, side)));
        // Reset once per test, before the page exists; the counts of missing-information lines
        // within a test are therefore cumulative.
        Console::reset();
        eval(kHelpScripts);
        eval("nav('pushView', {viewName: 'HelpListView'}, {onCreate: function (id) { ids.Help = id; }})");
        settle();
        // The id comes back from the script as a double and is narrowed to the integer key of the
        // lookup. The cast gives null for a page of another class.
        help = std::dynamic_pointer_cast<HelpListViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.Help").toDouble())));
        // A fatal failure in SetUp keeps the test body from running, so the tests use help without
        // checking it again.
        ASSERT_NE(help, nullptr);
    }

    // After a layout pass of the page and the step it queues, the table is as tall as its rows.
    std::shared_ptr<HelpListViewCell> cell(std::size_t row) {
        // Null when the table has no cell for the row or the cell is of another class; callers
        // check the result or let the test crash on it.
        help->view()->setNeedsLayout();
        help->view()->layoutIfNeeded();
        settle();
        return std::dynamic_pointer_cast<HelpListViewCell>(
            help->tableView()->cellForRowAtIndexPath({0, row}));
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (std::size_t row = 0; row < help->tableView()->numberOfRowsInSection(0); ++row) {
            auto shown = cell(row);
            // The placeholder keeps a row without a cell in the result, so a mismatch shows which
            // position is absent.
            out.push_back(shown ? shown->titleLabel()->text() : "(not shown)");
        }
        return out;
    }
    static long countMissingLines() {
        auto lines = Console::lines();
        return std::count(lines.begin(), lines.end(), kMissing);
    }

    // Shared ownership keeps the controller valid for the whole test.
    std::shared_ptr<HelpListViewController> help;
};

TEST_F(HelpListTest, TopicsAccumulateAndAnIncompleteTopicStopsTheListWithoutAReload) {
    EXPECT_EQ(evalString("helpModel({listContent: [topic('Chat'), topic('Videos', {imageType: 'video'})]})"),
              "true");
    EXPECT_EQ(evalString("helpModel({listContent: [topic('Forum', {imageType: 'community'}), "
                         "topic('Guides', {imageType: 'doc'})]})"),
              "true");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Chat", "Videos", "Forum", "Guides"}));
    // No kind is an employee topic; a kind outside the table shows the search icon.
    const std::pair<std::size_t, double> icons[] = {{0, 5}, {1, 6}, {2, 2}, {3, 3}};
    // Row 2 was sent as 'community', so its image must be 2 wide; row 0 was sent without an
    // imageType and gets the 5 wide one.
    for (const auto& [row, side] : icons)
        EXPECT_EQ(cell(row)->helpIconImageView()->image()->size().width, side);
    EXPECT_EQ(cell(1)->descLabel()->text(), "About Videos");
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_EQ(help->tableView()->rectForRowAtIndexPath({0, row}).height(), 140);

    // The second topic lacks its description: the first stays, the rest is not read.
    EXPECT_EQ(
        evalString(
            "var broken = topic('Mail'); delete broken.description; "
            "helpModel({listContent: [topic('Phone', {imageType: 'message'}), broken, topic('Late')]})"),
        "true");
    // Four topics from before plus Phone make five; 'Late' is complete but comes after the broken
    // one. The assertion also protects back() below from an empty list.
    ASSERT_EQ(help->helpContent().size(), 5u);
    EXPECT_EQ(help->helpContent().back().title, "Phone");
    EXPECT_EQ(countMissingLines(), 1);
    // The message is found among the console's lines but not by logged(), so the two checks are
    // not interchangeable.
    EXPECT_FALSE(logged(kMissing));
    // The model already holds five topics while the table still reports four rows, which shows
    // that the stopped call did not reload it.
    EXPECT_EQ(help->tableView()->numberOfRowsInSection(0), 4u);

    // A topic whose icon asset is missing stops the list the same way.
    std::filesystem::remove(std::filesystem::path(bundle) / "help-doc.png");
    // The Guides row has already shown this icon, so the expectation also requires that the
    // earlier load does not stand in for the removed file.
    EXPECT_EQ(evalString("helpModel({listContent: [topic('Docs', {imageType: 'doc'})]})"), "true");
    EXPECT_EQ(help->helpContent().size(), 5u);
    EXPECT_EQ(countMissingLines(), 2);

    // An empty list appends nothing and shows what came before.
    EXPECT_EQ(evalString("helpModel({listContent: []})"), "true");
    // The reload triggered here also brings in Phone, left in the model by the stopped call: 4
    // rows become 5.
    EXPECT_EQ(help->tableView()->numberOfRowsInSection(0), 5u);
}

TEST_F(HelpListTest, OneKeyPerCallAndATappedTopicIsReportedByIndex) {
    // '_function#0' refers to the first entry of the functions array passed alongside the model.
    EXPECT_EQ(evalString("helpModel({onRowTapCallback: '_function#0'}, [record('tap')])"), "true");
    EXPECT_EQ(evalString("helpModel({headerContent: {header: 'Need help?', subheader: 'Pick one'}})"),
              "true");
    EXPECT_EQ(help->headerLabel()->text(), "Need help?");
    EXPECT_EQ(help->subheaderLabel()->text(), "Pick one");
    // The topics only; the header stays.
    EXPECT_EQ(
        evalString("helpModel({listContent: [topic('A'), topic('B')], headerContent: {header: 'Other'}})"),
        "true");
    EXPECT_EQ(help->headerLabel()->text(), "Need help?");
    // A header without a subheader clears the earlier 'Pick one' instead of leaving it in place.
    EXPECT_EQ(evalString("helpModel({headerContent: {header: 'Only'}})"), "true");
    EXPECT_EQ(help->headerLabel()->text(), "Only");
    EXPECT_EQ(help->subheaderLabel()->text(), "");
    // Each key is present with a value of the wrong type. The checks below show that the tap
    // callback and both topics survive the rejected call.
    EXPECT_EQ(evalString("helpModel({listContent: 'no', onRowTapCallback: 1, headerContent: []})"), "false");

    auto second = cell(1);
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(AppDriver::tapView(second));
    EXPECT_EQ(events(), "tap:1");
    EXPECT_EQ(help->helpContent().size(), 2u);
}

TEST_F(HelpListTest, TheCardAndItsTopicsTakeTheHelpLookAndTheTableItsContentsHeight) {
    eval("helpModel({listContent: [topic('A'), topic('B'), topic('C')]})");
    EXPECT_EQ(help->view()->backgroundColor(), UIColorTallyvane::background());
    auto card = help->mainView()->layer();
    EXPECT_EQ(card->cornerRadius(), 7);
    EXPECT_FLOAT_EQ(card->shadowOpacity(), 0.045f);
    EXPECT_EQ(card->shadowOffset(), (CGSize{3, 5}));
    EXPECT_EQ(card->shadowRadius(), 5);
    EXPECT_FALSE(help->tableView()->isScrollEnabled());
    EXPECT_EQ(help->tableView()->separatorStyle(), UITableViewCellSeparatorStyle::None);

    // Fetching the cell also lays out the page and settles it, which the height checks at the end
    // of this test depend on.
    auto topic = cell(0);
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->topMarginConstraint()->constant(), 3);
    EXPECT_EQ(topic->leftMarginConstraint()->constant(), 5);
    EXPECT_EQ(topic->rightMarginConstraint()->constant(), 5);
    EXPECT_EQ(topic->bottomMarginConstraint()->constant(), 7);
    // The card's shadow is offset 3 down with a radius of 5, so it can reach past the 7 point
    // bottom margin; clipping would cut it.
    EXPECT_FALSE(topic->clipsToBounds());
    EXPECT_EQ(topic->selectionStyle(), UITableViewCellSelectionStyle::None);
    auto layer = topic->mainView()->layer();
    EXPECT_EQ(layer->cornerRadius(), 7);
    EXPECT_EQ(layer->shadowOffset(), (CGSize{0, 3}));
    EXPECT_EQ(layer->shadowRadius(), 5);
    EXPECT_FLOAT_EQ(layer->shadowOpacity(), 0.05f);
    EXPECT_EQ(layer->borderColor(), UIColorTallyvane::border());
    EXPECT_EQ(layer->borderWidth(), 1);
    EXPECT_EQ(topic->titleLabel()->font()->pointSize(), 16);
    EXPECT_EQ(topic->descLabel()->textColor(), UIColorTallyvane::textBody());

    // Three rows of 140 give 420, and the constraint, the content size and the laid out frame must
    // all agree on it.
    EXPECT_EQ(help->heightConst()->constant(), 3 * 140);
    EXPECT_EQ(help->heightConst()->constant(), help->tableView()->contentSize().height);
    EXPECT_EQ(help->tableView()->frame().height(), 3 * 140);
}

// The page as the scripts open it and a person sees it: topics sent from onCreate, before the
// page has set up its table, show and answer taps by their place in the list.
class HelpListPlayedTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // Only this icon is written, so topics in these tests need imageType 'doc'; a missing icon
        // would stop the list.
        writeResource("help-doc.png", *ImageCodec::encodePNG(ImageBitmap(3, 3)));
        eval(kHelpScripts);
    }
};

TEST_F(HelpListPlayedTest, TopicsSentFromOnCreateShowAndTheirTapsCountFromTheFirst) {
    // The id is stored first because the helpModel calls that follow address the page through it.
    eval(R"(nav('pushView', {viewName: 'HelpListView', name: 'HelpListView'}, {onCreate: function (id) {
        ids.Help = id;
        helpModel({onRowTapCallback: '_function#0'}, [record('tap')]);
        helpModel({listContent: [topic('T', {imageType: 'doc'}), topic('U', {imageType: 'doc'})]});
        helpModel({listContent: [topic('V', {imageType: 'doc'}), topic('W', {imageType: 'doc'})]});
    }}))");
    // The script contains one dump, hence one entry. The expected table height of 560 is four rows
    // of 140.
    auto dumps = play("wait 1.5\ndump\ntap W\ntap T\n");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_NE(dumps[0].find("UITableView #helpList:topics frame=(0,96,358,560)"), std::string::npos)
        << dumps[0];
    // Each search starts where the previous title was found, so the labels must appear in the dump
    // in the order T, U, V, W.
    std::size_t at = 0;
    for (const char* title : {"T", "U", "V", "W"}) {
        at = dumps[0].find(std::string("UILabel \"") + title + "\"", at);
        EXPECT_NE(at, std::string::npos) << title;
    }
    // W is the second topic of the second call, yet reports 2 + 1 = 3: indexes run over the
    // accumulated list, not over a single call.
    EXPECT_EQ(events(), "tap:3 tap:0");
}

// Signed in, the page lies under the main navigation's bar; its scroll view's content inset takes
// the bar's part of the safe area, so the card starts below the bar, not under it.
TEST_F(HelpListPlayedTest, InTheMainNavigationTheCardStartsBelowTheBar) {
    // Pushed and settled first, so that the help page opens inside this page's navigation and has
    // a bar to be measured against.
    eval("nav('pushSlidingMenuPage', {viewName: 'SlidingMenuView', name: 'SlidingMenuView'}, {})");
    settle();
    eval(R"(nav('pushView', {viewName: 'HelpListView', name: 'HelpListView'}, {onCreate: function (id) {
        ids.Help = id;
        helpModel({listContent: [topic('T', {imageType: 'doc'})]});
    }}))");
    play("wait 1\n");
    auto page =
        std::dynamic_pointer_cast<HelpListViewController>(ViewManager::sharedInstance().viewControllerWithId(
            static_cast<std::uint64_t>(eval("ids.Help").toDouble())));
    ASSERT_NE(page, nullptr);
    auto bar = page->navigationController()->navigationBar();
    auto card = page->mainView();
    // The positions below are converted to window coordinates and can only be compared within one
    // window.
    ASSERT_EQ(card->window(), bar->window());
    // The card's own offset in its parent is added to the bar's bottom edge: with a bar ending at
    // 90 and an offset of 10, the card would have to start at 100.
    EXPECT_EQ(card->convertRectToView(card->bounds(), nullptr).minY(),
              bar->convertRectToView(bar->bounds(), nullptr).maxY() + card->frame().minY());
}
