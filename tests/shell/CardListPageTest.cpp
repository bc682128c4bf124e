/*
 * Checks the card list page, pushed for "CardController", from its row layout to the adding of a
 * card to the wallet. Most tests send a list of rows through the bridge, take the cell the table
 * made and read its views, or tap it and read the events the script functions recorded. The
 * wallet's answers come from settings on the PassKit classes, so a test that depends on them sets
 * them before it shows the row. The last test joins the parts: row, wallet sheet, script callbacks
 * and the list shown again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/lists/GenericSingleTextFieldViewCell.h"
#include "app/lists/ListViewController.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/workspaces/CardViewCell.h"
#include "app/workspaces/WalletManager.h"
#include "platform/driver/AppDriver.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/AppContainer.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/NSStringFromClass.h"
#include "platform/foundation/SystemLog.h"
#include "platform/passkit/PKAddPaymentPassRequest.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/passkit/PKPassLibrary.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/UIApplication.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UIWindow.h"
#include "tests/shell/ListPageFixture.h"

namespace {
// A square picture whose width tells the tests which file a view shows.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}

// A card picture in strong colours, so greying shows in its pixels.
std::string colouredPNG() {
    // Eight pixels of four bytes each. Red stays at 250 while green runs from 0 to 7 * 30 = 210
    // and blue stays at 10, so no pixel has equal channels and isGrey is false for the untouched
    // picture.
    ImageBitmap bitmap(4, 2);
    for (int i = 0; i < 8; ++i) {
        bitmap.rgba[i * 4] = 250;
        bitmap.rgba[i * 4 + 1] = static_cast<std::uint8_t>(i * 30);
        bitmap.rgba[i * 4 + 2] = 10;
        bitmap.rgba[i * 4 + 3] = 255;
    }
    return *ImageCodec::encodePNG(bitmap);
}

// A view without a picture gives 0, which matches none of the written files, so the comparison
// fails instead of reading through null.
double width(const std::shared_ptr<UIImageView>& view) {
    return view->image() ? view->image()->size().width : 0;
}

// Grey means that red, green and blue are equal in every pixel; alpha is not looked at. A missing
// picture or bitmap is not grey, so a lost picture cannot pass for a greyed one.
bool isGrey(const std::shared_ptr<UIImage>& image) {
    auto bitmap = image ? image->bitmap() : std::nullopt;
    if (!bitmap) return false;
    for (std::size_t i = 0; i + 3 < bitmap->rgba.size(); i += 4) {
        if (bitmap->rgba[i] != bitmap->rgba[i + 1] || bitmap->rgba[i + 1] != bitmap->rgba[i + 2])
            return false;
    }
    return true;
}
}  // namespace

class CardListPageTest : public ListPageFixture {
protected:
    void SetUp() override {
        ListPageFixture::SetUp();
        // Sizes tell the pictures apart.
        writeResource("visa-card.png", colouredPNG());
        // With the card picture 4 wide, the widths 4 to 7 each belong to one file: 5 is the credit
        // card icon, 6 the corporate one and 7 the warning.
        writeResource("icon-credit-card.png", png(5));
        writeResource("icon-corporate-card.png", png(6));
        writeResource("policy-warning.png", png(7));
        // card() lays the given keys over a full set of defaults, so a test names just what it
        // changes. tap() makes a function that records its name and its arguments as JSON:
        // tap('wallet') called with 0 records "wallet[0]".
        eval(R"(var row = function (type, data) {
            return {type: type, controllerID: 'cards', isSelectable: true, isDeletable: false, isReadonly: false,
                    data: data};
        };
        var card = function (extra) {
            var data = {cardNumber: '•••• 4242', cardImage: 'visa-card', cardType: 'Virtual', limitType: 'Monthly',
                        adminIssuedNameTitle: 'Issued by', adminIssuedNameValue: 'Ana', buttonTitle: 'Replace',
                        walletButtonText: 'Add to wallet', walletAddedButtonText: 'In wallet'};
            for (var key in (extra || {})) data[key] = extra[key];
            return row('CardViewCell', data);
        };
        var tap = function (name) {
            return function () { events.push(name + JSON.stringify([].slice.call(arguments))); };
        };)");
        pushListPage("CardController");
    }
    void TearDown() override {
        // The manager is shared through the process, so what one test leaves in it could reach the
        // next. It is reset before the base fixture is torn down.
        WalletManager::shared().reset();
        ListPageFixture::TearDown();
    }

    // The extra text is a JavaScript object literal pasted into the script. Each call replaces the
    // whole list with this one card, so the cell is always that of row 0.
    std::shared_ptr<CardViewCell> showCard(const std::string& extra, const std::string& functions = "[]") {
        setRows("[card(" + extra + ")]", functions);
        return cell<CardViewCell>(0);
    }

    // The point is in the view's own coordinates and is converted to the window's, where the tap
    // is made. This reaches a chosen spot in a cell, such as its margin.
    void tapAt(const std::shared_ptr<UIView>& view, CGPoint point) {
        auto window = UIApplication::sharedApplication().keyWindow();
        AppDriver::tapAtPoint(view->convertPointToView(point, window), window);
    }
};

TEST_F(CardListPageTest, TheCardPageSpacesItsRowsAndKeepsUnknownRowsInPlace) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(NSStringFromClassOf(*screen->delegate()), "CardListViewControllerDelegate");
    setRows(
        "[row('generic.single.text.field', {title: 'Your cards', shouldShowSeparator: false}), "
        "row('section_header', {title: 'Other'}), card({shouldShowAddToWalletButton: true, "
        "onAddToWalletRequested: '_function#0'})]",
        "[tap('wallet')]");
    EXPECT_TRUE(logged("Unable to find proper handled for cell of type 'section_header'"));

    auto table = screen->tableView();
    for (std::size_t section = 0; section < 3; ++section) {
        // Each item is a section of its own with a single row, so the item's index is the section
        // and the row is 0. The 7 points of header make the gap between items.
        EXPECT_EQ(screen->tableViewEstimatedHeightForRowAtIndexPath(*table, NSIndexPath{section, 0}), 100);
        EXPECT_EQ(screen->tableViewEstimatedHeightForHeaderInSection(*table, section), 7);
    }
    auto text = cell<GenericSingleTextFieldViewCell>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->label()->text(), "Your cards");
    EXPECT_FALSE(text->separatorLineVisibility());
    EXPECT_TRUE(text->separatorLineView()->isHidden());
    // The unknown item keeps its section but has no height. The card after it therefore stays at
    // index 2, the number its selection reports below.
    EXPECT_EQ(table->rectForRowAtIndexPath(NSIndexPath{1, 0}).height(), 0);

    ASSERT_EQ(
        evalString("bridge({viewHostID: ids.L}, {setOnItemSelected: '_function#0'}, [tap('selected')])"),
        "true");
    auto cardCell = cell<CardViewCell>(2);
    ASSERT_NE(cardCell, nullptr);
    // The card's left margin, away from its views, selects the row.
    tapAt(cardCell, CGPoint{3, cardCell->bounds().height() / 2});
    ASSERT_TRUE(AppDriver::tapView(cardCell->addToWalletButton()));
    // Selection reports the item's place in the list, 2, while the card's own button reports the
    // row inside its section, 0. The second tap adds no "selected", so the button keeps the tap
    // from the row.
    EXPECT_EQ(events(), "selected[2] wallet[0]");
}

TEST_F(CardListPageTest, TheCardsStateDecidesPictureIconAndBlocks) {
    // isDeactivated has its effect only together with isTallyvaneCard. The first card has it
    // alone: its picture keeps its colours and the deactivated blocks stay hidden. The third has
    // both: its picture turns grey, the action button goes and the explanation appears.
    const struct {
        const char* data;
        bool greyed;
        double iconWidth;
        bool ownCardPartsHidden;
        bool actionHidden;
        bool deactivatedHidden;
    } cases[] = {
        {"{isDeactivated: true}", false, 5, true, true, true},
        {"{isTallyvaneCard: true}", false, 6, false, false, true},
        {"{isTallyvaneCard: true, isDeactivated: true}", true, 6, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        // The list is refilled for each case, and a refilled list can hand back the same cell, so
        // a case may also meet what the one before it set.
        auto row = showCard(c.data);
        ASSERT_NE(row, nullptr);
        auto picture = row->cardImageView()->image();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(isGrey(picture), c.greyed);
        EXPECT_EQ(width(row->cardIconImageView()), c.iconWidth);
        // A template picture is drawn in the view's tint colour, so the grey below decides how the
        // icon looks, whatever colours its file has.
        EXPECT_EQ(row->cardIconImageView()->image()->renderingMode(), UIImageRenderingMode::AlwaysTemplate);
        EXPECT_EQ(row->cardIconImageView()->tintColor(), UIColorTallyvane::disabledGray());
        // The warning picture is set in every case, also where the deactivated blocks are hidden.
        EXPECT_EQ(width(row->warningIconImageView()), 7);
        EXPECT_EQ(row->remainingLimitView()->isHidden(), c.ownCardPartsHidden);
        EXPECT_EQ(row->visaLabel()->isHidden(), c.ownCardPartsHidden);
        EXPECT_EQ(row->buttonContainerView()->isHidden(), c.actionHidden);
        EXPECT_EQ(row->deactivatedView()->isHidden(), c.deactivatedHidden);
        EXPECT_EQ(row->deactivatedExplanationView()->isHidden(), c.deactivatedHidden);
        EXPECT_EQ(row->cardNameValueLabel()->text(), "•••• 4242");
        EXPECT_EQ(row->requestCardButton()->titleForState(UIControlStateNormal), "Replace");
    }

    // An empty limit type hides its value and the issuer, whatever their texts.
    auto row = showCard("{limitType: ''}");
    EXPECT_TRUE(row->limitTypeValueLabel()->isHidden());
    EXPECT_TRUE(row->adminIssuedView()->isHidden());
    // The issuer's text is still set: the block is hidden because the limit type is empty, not
    // because there is nothing to show.
    EXPECT_EQ(row->adminIssuedValue()->text(), "Ana");
    // Showing the default card again proves that the hidden parts come back.
    row = showCard("{}");
    EXPECT_FALSE(row->limitTypeValueLabel()->isHidden());
    EXPECT_FALSE(row->adminIssuedView()->isHidden());
    // A picture the bundle lacks leaves the view empty.
    row = showCard("{cardImage: 'no-such-card', isTallyvaneCard: true, isDeactivated: true}");
    EXPECT_EQ(row->cardImageView()->image(), nullptr);
}

TEST_F(CardListPageTest, TheWalletBlockFollowsTheLibraryAndTheDevice) {
    // The library decides the label and whether the button is enabled; the device decides whether
    // the block is shown. In the third case the label and the button are set as in the first,
    // inside a hidden block.
    const struct {
        bool libraryCanAdd;
        bool deviceCanAdd;
        const char* label;
        bool enabled;
        bool hidden;
    } cases[] = {
        {true, true, "Add to wallet", true, false},
        {false, true, "In wallet", false, false},
        {true, false, "Add to wallet", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label + std::string(c.deviceCanAdd ? "" : " on a device without wallet"));
        // Both answers are set before the row is shown, because the row asks while it is being
        // configured.
        PKPassLibrary::setCanAddSecureElementPass("pan-1", c.libraryCanAdd);
        PKAddPaymentPassViewController::setCanAddPaymentPass(c.deviceCanAdd);
        auto row = showCard("{shouldShowAddToWalletButton: true, panReferenceId: 'pan-1'}");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->addToWalletLabel()->text(), c.label);
        EXPECT_EQ(row->addToWalletButton()->isEnabled(), c.enabled);
        EXPECT_EQ(row->addToWalletView()->isHidden(), c.hidden);
        // Over "In wallet" the button is disabled: the finger on the text does nothing.
        auto tapped = AppDriver::tapNamed(c.label);
        // A hidden label gives the finger nothing to land on, so the outcome is checked for the
        // visible cases alone. An empty reason means the tap went through.
        if (!c.hidden) {
            EXPECT_EQ(tapped.reason,
                      c.enabled ? "" : std::string(c.label) + " is disabled: a tap on it does nothing");
        }
    }
    // The last case left the device unable to add passes. Setting it back makes
    // shouldShowAddToWalletButton the one reason left for the block to be hidden.
    PKAddPaymentPassViewController::setCanAddPaymentPass(true);
    EXPECT_TRUE(showCard("{shouldShowAddToWalletButton: false, panReferenceId: 'pan-1'}")
                    ->addToWalletView()
                    ->isHidden());

    // Every configuration asks a library of its own; a card without identifier asks with "".
    PKPassLibrary::reset();
    setRows("[card({panReferenceId: 'pan-2'}), card({})]");
    // Reloading configures both cards a second time, and the layout makes the table do so now and
    // not at some later pass.
    screen->tableView()->reloadData();
    screen->tableView()->layoutIfNeeded();
    auto asked = PKPassLibrary::askedIdentifiers();
    // As many libraries were made as questions asked, so none was kept for a second question.
    EXPECT_EQ(PKPassLibrary::instancesMade(), static_cast<int>(asked.size()));
    // Two cards configured at least twice make four questions or more. The table may configure a
    // row more often, so the test compares the two cards' counts and does not fix a total.
    ASSERT_GE(asked.size(), 4u);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "pan-2"), std::count(asked.begin(), asked.end(), ""));
    EXPECT_GE(std::count(asked.begin(), asked.end(), ""), 2);
}

TEST_F(CardListPageTest, AReusedCellKeepsNothingOfItsPreviousCard) {
    const std::string functions = "[tap('details'), tap('replace')]";
    // The first card sets everything the second leaves out: the red button of a card to terminate
    // and a function for each of its two buttons.
    auto row = showCard(
        "{isTallyvaneCard: true, shouldTerminateCard: true, shouldShowDetailsButton: true, "
        "onShowDetailsTapped: '_function#0', onActionButtonTapped: '_function#1'}",
        functions);
    ASSERT_NE(row, nullptr);
    auto button = row->requestCardButton();
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandRed());
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::brandRed());
    ASSERT_TRUE(AppDriver::tapView(row->showDetailsButton()));
    EXPECT_EQ(events(), "details[0]");
    clearEvents();

    // The assertion that the same cell came back is what gives the test its meaning, since a new
    // cell would have nothing to forget. It also means that `button` is still the button on
    // screen. The functions are passed again, but this card's data refers to neither.
    ASSERT_EQ(showCard("{isTallyvaneCard: true, shouldShowDetailsButton: true}", functions), row);
    EXPECT_EQ(button->titleColorForState(UIControlStateNormal), UIColorTallyvane::brandBlue());
    EXPECT_EQ(button->layer()->borderColor(), UIColorTallyvane::brandBlue());
    // Both buttons can still be tapped; what must be gone is the function behind each.
    ASSERT_TRUE(AppDriver::tapView(row->showDetailsButton()));
    ASSERT_TRUE(AppDriver::tapView(row->requestCardButton()));
    EXPECT_EQ(events(), "");
}

TEST_F(CardListPageTest, EachCardsActionCallsItsOwnFunctionWithRowZero) {
    setRows(
        "[card({isTallyvaneCard: true, onActionButtonTapped: '_function#0'}), "
        "card({isTallyvaneCard: true, onActionButtonTapped: '_function#1'}), "
        "card({isTallyvaneCard: true, onActionButtonTapped: '_function#2'})]",
        "[tap('first'), tap('second'), tap('third')]");
    auto table = screen->tableView();
    // The table may not have made a cell for a row out of sight, so the third card is scrolled in
    // and laid out before its cell is asked for.
    table->scrollToRowAtIndexPath(NSIndexPath{2, 0}, UITableViewScrollPosition::Top, false);
    table->layoutIfNeeded();
    auto third = cell<CardViewCell>(2);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(AppDriver::tapView(third->requestCardButton()));
    // The second tap shows that the function is not used up by the first.
    ASSERT_TRUE(AppDriver::tapView(third->requestCardButton()));
    // The argument is 0 for the third card too, because it is the row within the card's own
    // section. The scripts tell the cards apart by the function, not by the number.
    EXPECT_EQ(events(), "third[0] third[0]");
}

TEST_F(CardListPageTest, ALoadedCellIsStyledAndCallsNothingOutsideTheTablesRows) {
    // Loads the cell straight from its nib, with no table and no card data, so the values below
    // come from loading alone.
    auto objects = UINib::loadNibNamed("CardViewCell", nullptr);
    // Stops here on an empty result, because front() on an empty list is undefined.
    ASSERT_FALSE(objects.empty());
    auto loaded = std::dynamic_pointer_cast<CardViewCell>(objects.front());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->topMarginConstraint()->constant(), 3);
    EXPECT_EQ(loaded->leftMarginConstraint()->constant(), 10);
    EXPECT_EQ(loaded->rightMarginConstraint()->constant(), 10);
    EXPECT_EQ(loaded->bottomMarginConstraint()->constant(), 10);
    EXPECT_EQ(loaded->cardImageView()->layer()->cornerRadius(), 8);
    EXPECT_EQ(loaded->deactivatedView()->layer()->cornerRadius(), 2);
    EXPECT_EQ(loaded->deactivatedView()->backgroundColor(), UIColorTallyvane::disabledBackgroundGray());
    EXPECT_NE(loaded->virtualCardDescriptionHeight(), nullptr);

    // In a table yet none of its rows (as while it is removed), then in no table at all.
    eval("var orphan = tap('orphan');");
    // The callback is set directly, so the button has a function to call and the missing row is
    // the one thing that can hold it back.
    loaded->setReplaceCallback(eval("orphan"));
    // As a plain subview the cell has the table above it, but the table knows no row for it. A
    // lookup that took the row for granted would go wrong here.
    screen->tableView()->addSubview(loaded);
    // Sends the button's action directly, without a tap that would first have to find the button
    // on screen.
    loaded->requestCardButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    loaded->removeFromSuperview();
    loaded->requestCardButton()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(events(), "");
}

// A person adds the card to the wallet from its row: the sheet shows the card, Next hands the
// sheet's material to the scripts, whose answer has the sheet add the card and close on the list.
// The card the sheet adds joins the wallet, so the row the scripts show again once it is done
// says so.
TEST_F(CardListPageTest, APersonAddsTheCardToTheWalletFromItsRow) {
    // The issuer's accounts, where the README says the device keeps them.
    ASSERT_TRUE(FileSystem::writeAtomically(
        AppContainer::libraryDirectory() + "/PaymentCards.json",
        R"({"cards": [{"suffix": "4242", "primaryAccountIdentifier": "pan-1"}]})"));
    // Each step starts the next: the row's wallet button runs addToWallet, which opens the sheet;
    // Next hands over the material; the answer lets the sheet finish; and the refresh callback
    // shows the row again. The callbacks are registered before the first showCards(). That
    // function reads addToWallet when it runs, so addToWallet may be assigned further down, but
    // the call has to stay last.
    eval(
        R"(var bridgeWallet = function (name, argument) { davoCall('davoWalletManagerBridge', name, argument); };
        bridgeWallet('addCreateDigitalWalletCallback', function (certificates, nonce, signature) {
            events.push('material ' + JSON.stringify([certificates, nonce, signature]));
            bridgeWallet('handleAppleWalletCreationResponse',
                {encryptedPassData: 'cGFzcw==', activationData: 'YWN0aXZhdGlvbg==', ephemeralPublicKey: 'a2V5'});
        });
        var showCards = function () {
            bridge({viewHostID: ids.L}, {setListItems: [card({shouldShowAddToWalletButton: true, panReferenceId: 'pan-1',
                                                              onAddToWalletRequested: '_function#0'})]}, [addToWallet]);
        };
        bridgeWallet('addRefreshCardsCallback', function () { events.push('refresh'); showCards(); });
        bridgeWallet('addHadErrorCallback', function () { events.push('error'); });
        var addToWallet = function () {
            bridgeWallet('addCardToWallet', {userTitle: 'Ms', userName: 'Ana', suffix: '4242', messageToUser: 'Team card'});
        };
        showCards();)");
    settle();
    auto row = cell<CardViewCell>(0);
    ASSERT_NE(row, nullptr);
    // The list as it looks before the sheet opens, kept for the comparison at the end.
    auto list = ShellAppFixture::play("dump page\n");
    // The row's bare wallet button lies over its "Add to wallet" text: the finger on the text
    // lands on the button.
    // The sheet keeps the list under it from the finger, and says it is what covers it.
    SystemLog::clear();
    // "Monthly" is a text of the card row under the sheet, so the third command is expected to be
    // refused.
    auto dumps = ShellAppFixture::play("tap Add to wallet\ndump page\ntap Monthly\n",
                                       ShellAppFixture::Refusals::Expected);
    // A single line in the log also shows that the first two commands went through.
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 3: tap: Monthly is covered by UIView #addCard.sheet"});
    ASSERT_EQ(dumps.size(), 1u);
    // The sheet's texts come from the addCardToWallet call: messageToUser, then userTitle and
    // userName joined to "Ms Ana", then the suffix behind four dots. The sheet starts at 57 and is
    // 787 high, so it reaches down to 844.
    EXPECT_EQ(dumps[0],
              "UIView #addCard.sheet frame=(0,57,390,787)\n"
              "  UIButton \"Cancel\" frame=(8,0,80,44)\n"
              "  UIButton \"Next\" frame=(302,0,80,44)\n"
              "  UILabel \"Team card\" frame=(8,44,374,44)\n"
              "  UILabel \"Ms Ana\" frame=(8,88,374,44)\n"
              "  UILabel \"•••• 4242\" frame=(8,132,374,44)\n");
    // The sheet is held from here on, so that its requests can still be read after Next has closed
    // it.
    auto sheet = PKAddPaymentPassViewController::lastMade();
    ASSERT_NE(sheet, nullptr);

    // The accounts file ties suffix 4242 to pan-1, the same identifier the row carries as
    // panReferenceId. That is how a card added by its suffix can change what the row says.
    dumps = ShellAppFixture::play("tap Next\ndump page\n");
    // The certificates reach the scripts as one string that is itself JSON, which is why its
    // quotes are escaped inside the recorded array. "refresh" follows and "error" does not appear,
    // so the run took the path of success.
    EXPECT_EQ(
        events(),
        R"(material ["{\"certificates\":[\"dGVzdCBjZXJ0aWZpY2F0ZTogbGVhZg==\",)"
        R"(\"dGVzdCBjZXJ0aWZpY2F0ZTogaW50ZXJtZWRpYXRl\"]}","dGVzdCBub25jZQ==","dGVzdCBub25jZSBzaWduYXR1cmU="] refresh)");
    ASSERT_EQ(sheet->receivedRequests().size(), 1u);
    // The scripts sent the activation data encoded; the request holds it decoded.
    EXPECT_EQ(sheet->receivedRequests()[0].activationData, "activation");
    // No presenting controller means that the sheet has been closed.
    EXPECT_EQ(sheet->presentingViewController(), nullptr);
    // The row the scripts show again says the card is in the wallet, and its wallet button no
    // longer adds it.
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(list.size(), 1u);
    std::string inWallet = list[0];
    // Builds the expected page from the first dump by changing the wallet text wherever it stands.
    // The search starts again from the front each time and still ends, because "In wallet" does
    // not contain the text searched for. Comparing whole dumps also checks that nothing else on
    // the page, frames included, has changed.
    for (std::size_t at; (at = inWallet.find("Add to wallet")) != std::string::npos;)
        inWallet.replace(at, std::string("Add to wallet").size(), "In wallet");
    EXPECT_EQ(dumps[0], inWallet);
    // Log and events are emptied, so what is read below comes from this one tap.
    SystemLog::clear();
    clearEvents();
    ShellAppFixture::play("tap In wallet\n", ShellAppFixture::Refusals::Expected);
    EXPECT_EQ(SystemLog::lines(),
              std::vector<std::string>{"line 1: tap: In wallet is disabled: a tap on it does nothing"});
    // The disabled button starts no second round: no material is handed over and no refresh
    // follows.
    EXPECT_EQ(events(), "");
}
