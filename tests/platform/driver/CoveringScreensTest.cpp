// Every gesture that names a view, under each screen the platform's stand-in lays over a page:
// the page's views, its bar's buttons and its back button are all out of reach, each refused as
// covered by what a finger would touch there, and nothing under the screen hears of it.
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/alerts/AlertController.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/components/cropscreen/ImageCropViewControllerDelegate.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/components/pickers/DateSelectionAction.h"
#include "platform/components/pickers/DateSelectionViewController.h"
#include "platform/components/sidemenu/SideMenuContainerViewController.h"
#include "platform/contacts/CNContactStore.h"
#include "platform/contactsui/CNContactPickerViewController.h"
#include "platform/driver/GestureOutcome.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/foundation/NSDateFormatter.h"
#include "platform/foundation/NSLocale.h"
#include "platform/foundation/NSURL.h"
#include "platform/foundation/PermissionPrompts.h"
#include "platform/oauth/OAuthSignInViewController.h"
#include "platform/passkit/PKAddPaymentPassRequestConfiguration.h"
#include "platform/passkit/PKAddPaymentPassViewController.h"
#include "platform/safari/SFSafariViewController.h"
#include "platform/uikit/UIActivityViewController.h"
#include "platform/uikit/UIAlertAction.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UIBarButtonItem.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIDatePicker.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImagePickerController.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UINavigationController.h"
#include "platform/uikit/UINavigationItem.h"
#include "platform/uikit/UIPickerView.h"
#include "platform/uikit/UIPickerViewDataSource.h"
#include "platform/uikit/UIPickerViewDelegate.h"
#include "platform/uikit/UISwitch.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITableViewCell.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"
#include "platform/uikit/UITextField.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
using Kind = GestureOutcome::Kind;

// The text doubles as the name a gesture uses: "Row 2" finds a cell through the label inside it.
std::shared_ptr<UILabel> label(const std::string& text, CGRect frame) {
    auto view = std::make_shared<UILabel>(frame);
    view->setText(text);
    return view;
}

// What reaches the page under the screen: its rows, switch, button, wheels and bar buttons.
class Heard : public UITableViewDataSource, public UITableViewDelegate {
public:
    // Ten rows in a table 132 points tall, so the scroll gesture has somewhere to go.
    std::size_t tableViewNumberOfRowsInSection(UITableView&, std::size_t) override { return 10; }
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&,
                                                                    const NSIndexPath& indexPath) override {
        auto cell = std::make_shared<UITableViewCell>();
        cell->contentView()->addSubview(
            label("Row " + std::to_string(indexPath.row), CGRect(15, 12, 200, 20)));
        return cell;
    }
    bool tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyle(UITableView&, UITableViewCellEditingStyle,
                                     const NSIndexPath& p) override {
        // Only records the deletion. The row count stays at 10, so the data is the same for the
        // gestures played after it.
        calls.push_back("delete " + std::to_string(p.row));
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& p) override {
        calls.push_back("select " + std::to_string(p.row));
    }
    // A table's delegate also hears its scrolling, so the scroll gesture shows up in the journal
    // as `drag`.
    void scrollViewWillBeginDragging(UIScrollView&) override { calls.push_back("drag"); }

    // The bar button, the switch, the buttons and the pickers write here too. One list gives the
    // order across all of them, and an empty one means that nothing on the page heard anything.
    std::vector<std::string> calls;
};

// Feeds the page's picker and reports its choices into a list that belongs to someone else. It
// keeps a plain pointer, so that list has to outlive it.
class Categories : public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    explicit Categories(std::vector<std::string>* calls) : calls_(calls) {}
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long numberOfRowsInComponent(UIPickerView&, long) override { return 3; }
    std::optional<std::string> titleForRow(UIPickerView&, long row, long) override {
        // The row is used as an index without a check, so this list has to keep as many titles as
        // `numberOfRowsInComponent` promises. "Hotel" is row 2, which is why picking it is
        // recorded as `pick 2`.
        return std::vector<std::string>{"Meals", "Travel", "Hotel"}[row];
    }
    void didSelectRow(UIPickerView&, long row, long) override {
        calls_->push_back("pick " + std::to_string(row));
    }

private:
    std::vector<std::string>* calls_;
};

// Takes the crop and ignores it, since the crop screen is only opened and dismissed here.
class CropDelegate : public ImageCropViewControllerDelegate {
public:
    void imageCropViewControllerDidCropImage(ImageCropViewController&, const std::shared_ptr<UIImage>&,
                                             CGRect, double) override {}
};
}  // namespace

// Sets up one page with a target for each kind of gesture, second in a navigation stack that sits
// inside a side menu. The targets write to `heard`, so a test can tell a refused gesture from one
// that got through by looking at a single list.
class CoveringScreensTest : public ViewLayerTest {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        // Made once the side menu's settings are back to their defaults.
        sideMenu = std::make_shared<SideMenuContainerViewController>(navigation, menu);
        // This identifier is what a refusal shows when the open menu is in the way: `UIView
        // #menu`.
        menu->view()->setAccessibilityIdentifier("menu");
        window = showWindow(sideMenu);
        // The first page has no title, so that the second's back button reads "Back".
        navigation->pushViewController(std::make_shared<UIViewController>(), false);
        // Being second in the stack gives the page its back button. It also makes a tap on that
        // button countable, as the stack then drops from two controllers to one.
        navigation->pushViewController(page, false);
        auto edit = std::make_shared<UIBarButtonItem>("Edit", UIBarButtonItemStyle::Plain);
        // The target is an empty pointer; the handler alone is what the button runs.
        edit->setTarget(std::weak_ptr<void>(), [this](const auto&) { heard->calls.push_back("edit"); });
        page->navigationItem()->setRightBarButtonItem(edit);
        page->navigationItem()->setTitle("Trip");

        // The frames of the page's views are kept apart: the table ends at 232, the switch and the
        // button start at 240, and the two pickers run from 290 to 350. No view of the page lies
        // over another, so whatever covers one belongs to the screen in front.
        auto table = std::make_shared<UITableView>(CGRect(0, 100, 390, 132));
        table->setAccessibilityIdentifier("rows");
        table->setDataSource(heard);
        table->setDelegate(heard);
        page->view()->addSubview(table);
        auto billable = std::make_shared<UISwitch>(CGRect(20, 240, 51, 31));
        billable->setAccessibilityLabel("Billable");
        billable->addTarget(
            {}, [this] { heard->calls.push_back("billable"); }, UIControlEventValueChanged);
        page->view()->addSubview(billable);
        auto save = std::make_shared<UIButton>(CGRect(150, 240, 100, 44));
        save->setTitle("Save", UIControlStateNormal);
        save->addTarget(
            {}, [this] { heard->calls.push_back("save"); }, UIControlEventTouchUpInside);
        page->view()->addSubview(save);
        auto picker = std::make_shared<UIPickerView>();
        picker->setFrame(CGRect(0, 290, 130, 60));
        picker->setAccessibilityIdentifier("category");
        picker->setDataSource(categories);
        picker->setDelegate(categories);
        page->view()->addSubview(picker);
        auto date = std::make_shared<UIDatePicker>();
        date->setFrame(CGRect(135, 290, 130, 60));
        date->setAccessibilityIdentifier("date");
        date->addTarget(
            {}, [this] { heard->calls.push_back("date"); }, UIControlEventValueChanged);
        page->view()->addSubview(date);
        // Lets the pushes and the first layout finish, so that a test starts from a page at rest.
        AppDriver::settle();
    }

    void TearDown() override {
        // The contacts a case adds and the permission status it sets are kept by the store itself,
        // not by the fixture, so they would otherwise reach the next test.
        CNContactStore::reset();
        ViewLayerTest::TearDown();
    }

    // Going through `page` is what lets a test find the screen as the page's presented controller
    // and dismiss it from there. The presentation is animated, so callers settle before they look.
    void present(const std::shared_ptr<UIViewController>& screen) {
        page->presentViewController(screen, true, nullptr);
    }

    // Enough contacts for the picker's rows to lie over every view of the page, each with enough
    // addresses for a card's rows to; answers the first.
    static CNContact addContacts() {
        CNContact first;
        for (const char* name : {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"}) {
            CNContact contact;
            contact.givenName = name;
            for (const char* home : {"a", "b", "c", "d", "e", "f", "g", "h"})
                contact.emailAddresses.push_back({"", "home", std::string(home) + "@" + name + ".example"});
            // The copy that comes back carries the identifier the store knows the contact by.
            // `first` is filled only while its own identifier is empty, so it keeps Ann and
            // ignores the seven after her.
            contact = CNContactStore::addContact(contact);
            if (first.identifier.empty()) first = contact;
        }
        return first;
    }

    // The system's prompt for the contacts, as the frameworks bring it up: asked while the user
    // has not answered. It goes unanswered when the store is back to its first state.
    static void askForContacts() {
        CNContactStore::setAuthorizationStatus(CNAuthorizationStatus::NotDetermined);
        CNContactStore().requestAccessForEntityType(CNEntityType::Contacts, nullptr);
    }

    std::shared_ptr<UINavigationController> navigation = std::make_shared<UINavigationController>();
    // The pages sit beside a side menu, closed until a case opens it.
    std::shared_ptr<UIViewController> menu = std::make_shared<UIViewController>();
    std::shared_ptr<SideMenuContainerViewController> sideMenu;
    std::shared_ptr<UIViewController> page = std::make_shared<UIViewController>();
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    // Takes the address of a list inside `heard`, so it has to stay declared after it: members are
    // initialised in the order they are declared and destroyed in reverse.
    std::shared_ptr<Categories> categories = std::make_shared<Categories>(&heard->calls);
};

// Each kind of event that names a view, as the events file writes it, under each screen: the
// refusal is the README's, `<name> is covered by <Class #identifier>`, the screen's view in front.
TEST_F(CoveringScreensTest, EveryGestureThatNamesAViewIsRefusedAsCoveredUnderEachScreen) {
    // Shared by the crop case, whose function captures these locals by reference. They have to
    // stay in scope for as long as the table of screens is used.
    auto image = UIImage::imageWithBitmap(ImageBitmap(40, 40));
    auto cropDelegate = std::make_shared<CropDelegate>();
    // What a finger touches instead: over the page's bar, and over the page's views. A screen
    // over the whole window takes the page out of it: nothing shown has the name then.
    const struct {
        const char* screen;
        std::function<void()> open;
        // A null cover marks a screen that takes the page out of the window. The loop then expects
        // `NothingNamed` in place of `Covered`.
        const char* barCover;
        const char* pageCover;
        // What takes it away: by default, the page dismisses what it presented.
        std::function<void()> close = nullptr;
        // Whether it takes the keyboard: what is presented does; the side menu leaves the
        // page's input focused beside it.
        bool takesFocus = true;
    } screens[] = {
        {"string sheet",
         [] {
             // No presenter is passed, yet the page must end up as the one presenting the sheet,
             // because the default way of closing checks for that and dismisses from the page.
             ActionSheetStringPicker::showPickerWithTitle("Reason", {"Lost", "Stolen"}, 0, nullptr, nullptr,
                                                          nullptr);
         },
         "UIView #actionSheetPicker.dimming", "UIView #actionSheetPicker.dimming"},
        {"date sheet",
         [this] {
             present(DateSelectionViewController::actionControllerWithStyle(
                 DateSelectionViewControllerStyle::Light,
                 std::make_shared<DateSelectionAction>("Select", DateSelectionActionStyle::Done, nullptr),
                 std::make_shared<DateSelectionAction>("Cancel", DateSelectionActionStyle::Cancel, nullptr)));
         },
         "UIView #dateSelection.dimming", "UIView #dateSelection.dimming"},
        {"photo picker", [this] { present(std::make_shared<UIImagePickerController>()); },
         "UINavigationBar #photoPicker.bar", "UIView #photoPicker.page"},
        {"alert",
         [this] {
             auto alert = UIAlertController::alertControllerWithTitle("Delete?", "It goes for good.",
                                                                      UIAlertControllerStyle::Alert);
             alert->addAction(UIAlertAction::actionWithTitle("No", UIAlertActionStyle::Cancel, nullptr));
             present(alert);
         },
         "UITransitionView #alert.backdrop", "UITransitionView #alert.backdrop"},
        {"action sheet",
         [this] {
             auto sheet = UIAlertController::alertControllerWithTitle("Receipt", "",
                                                                      UIAlertControllerStyle::ActionSheet);
             sheet->addAction(UIAlertAction::actionWithTitle("Cancel", UIAlertActionStyle::Cancel, nullptr));
             present(sheet);
         },
         "UITransitionView #actionSheet.backdrop", "UITransitionView #actionSheet.backdrop"},
        {"prompt",
         [this] {
             auto prompt = std::make_shared<AlertController>("Rename", "", AlertControllerStyle::Alert);
             prompt->addTextField();
             prompt->addAction(std::make_shared<AlertAction>("Cancel", AlertActionStyle::Normal));
             present(prompt);
         },
         "UITransitionView #alert.backdrop", "UITransitionView #alert.backdrop"},
        {"share sheet",
         [this] {
             present(std::make_shared<UIActivityViewController>(
                 std::vector<UIActivityViewController::ActivityItem>{std::string("DW")}));
         },
         "UIView #shareSheet.sheet", "UIView #shareSheet.sheet"},
        {"web sign-in sheet",
         [this] {
             present(std::make_shared<OAuthSignInViewController>(NSURL::URLWithString("https://example.com/"),
                                                                 nullptr, nullptr));
         },
         "UIView #webSignIn.sheet", "UIView #webSignIn.sheet"},
        // Its rows over the page's views, and on a card the way back over the back button.
        {"contact picker",
         [this] {
             // The contacts are added before the picker is made, so that it has rows to lay over
             // the page.
             addContacts();
             present(std::make_shared<CNContactPickerViewController>());
         },
         "UIView #contactPicker.sheet", "UIView #contactPicker.content"},
        {"contact card",
         [this] {
             auto first = addContacts();
             auto picker = std::make_shared<CNContactPickerViewController>();
             present(picker);
             // The card is reached from the picker's list, so the picker has to be presented
             // before a contact in it is tapped.
             picker->tapContact(first.identifier);
         },
         "UIView #contactPicker.sheet", "UIView #contactPicker.content"},
        {"add-card sheet",
         [this] {
             auto configuration = PKAddPaymentPassRequestConfiguration::initWithEncryptionScheme("ECC_V2");
             configuration->primaryAccountSuffix = "4242";
             present(PKAddPaymentPassViewController::initWithRequestConfiguration(configuration, {}));
         },
         "UIView #addCard.sheet", "UIView #addCard.sheet"},
        {"side menu", [this] { sideMenu->openLeft(); }, "UIView #menu", "UIView #menu",
         [this] { sideMenu->closeLeft(); }, false},
        {"permission prompt", askForContacts, "UIView #privacyPrompt.dimming",
         "UIView #privacyPrompt.dimming", [] { CNContactStore::reset(); }},
        {"in-app browser",
         [this] {
             present(std::make_shared<SFSafariViewController>(NSURL::URLWithString("https://example.com/")));
         },
         nullptr, nullptr},
        {"crop screen",
         [&] {
             auto crop = std::make_shared<ImageCropViewController>(ImageCropCroppingStyle::Circular, image);
             crop->setDelegate(cropDelegate);
             present(crop);
         },
         nullptr, nullptr},
    };
    // One row for each gesture: the event and name label the trace, and the name also opens the
    // expected refusal. The order matters to the end of the test, which plays the rows again and
    // needs the back button first in the table so that it can come last there.
    const struct {
        const char* event;
        const char* name;
        std::function<GestureOutcome()> gesture;
        // Chooses between the two covers of a screen. They differ where a screen has a bar or
        // header of its own: the photo picker covers "Edit" with its bar but "Save" with its page.
        bool onTheBar = false;
    } gestures[] = {
        {"tap", "Back", [] { return AppDriver::tapNamed("Back"); }, true},
        {"tap", "Edit", [] { return AppDriver::tapNamed("Edit"); }, true},
        {"tap", "Save", [] { return AppDriver::tapNamed("Save"); }},
        {"tap", "Row 2", [] { return AppDriver::tapNamed("Row 2"); }},
        {"swipe-delete", "Row 2", [] { return AppDriver::swipeDelete("Row 2"); }},
        {"toggle", "Billable", [] { return AppDriver::toggle("Billable"); }},
        {"pick", "category", [] { return AppDriver::pick("category", "Hotel"); }},
        {"pick", "date", [] { return AppDriver::pick("date", "2024-06-01"); }},
        {"scroll", "rows", [] { return AppDriver::scroll("rows", 50); }},
    };
    // `type` names no view: it goes to the input with the focus, which the screen takes from the
    // page's field until it has gone.
    auto note = std::make_shared<UITextField>(CGRect(20, 360, 200, 30));
    page->view()->addSubview(note);
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        // The field gets the focus anew for each screen; otherwise there would be nothing for the
        // screen to take or to give back.
        ASSERT_TRUE(note->becomeFirstResponder());
        s.open();
        AppDriver::settle();
        if (s.takesFocus) {
            // With the focus taken, typing finds no input and reports failure, and the field's
            // text stays empty. This is skipped for the side menu, where the field keeps the focus
            // and the text would land in it.
            EXPECT_FALSE(AppDriver::typeText("DW"));
            EXPECT_EQ(note->text(), "");
        }
        for (const auto& g : gestures) {
            SCOPED_TRACE(std::string(g.event) + " " + g.name);
            auto outcome = g.gesture();
            const char* cover = g.onTheBar ? s.barCover : s.pageCover;
            // For example, under the alert "Save" gives `Covered` with the reason `Save is covered
            // by UITransitionView #alert.backdrop`. Under the in-app browser it gives
            // `NothingNamed` with `nothing shown is named Save`.
            EXPECT_EQ(outcome.kind, cover ? Kind::Covered : Kind::NothingNamed);
            EXPECT_EQ(outcome.reason, cover ? std::string(g.name) + " is covered by " + cover
                                            : "nothing shown is named " + std::string(g.name));
        }
        // The back button is among the refused gestures, so the stack still has to hold both pages
        // with this one on top.
        EXPECT_EQ(navigation->viewControllers().size(), 2u);
        EXPECT_EQ(navigation->topViewController(), page);
        EXPECT_EQ(heard->calls, std::vector<std::string>{});
        // The side menu and the permission prompt bring their own way to close, since the page has
        // presented neither and has nothing to dismiss for them.
        if (s.close) {
            s.close();
        } else {
            ASSERT_NE(page->presentedViewController(), nullptr);
            page->dismissViewControllerAnimated(false, nullptr);
        }
        AppDriver::settle();
        // Stops the test here if the screen is still up, as the next one would open over it and
        // its covers would be the wrong ones.
        ASSERT_EQ(page->presentedViewController(), nullptr);
        // The test does not ask for the focus back. Once the screen has gone, the field must have
        // it again by itself.
        EXPECT_TRUE(note->isFirstResponder());
        // Ends the round without focus, so the next one has to take it afresh and the gestures
        // after the loop are played with no field being edited.
        note->resignFirstResponder();
        AppDriver::settle();
    }

    // With the screen gone each is played, the back button last.
    for (std::size_t i = 1; i <= std::size(gestures); ++i) {
        // With nine gestures `i` runs from 1 to 9 and the index from 1 to 8, then 9 % 9 = 0. That
        // puts "Back" at the end: played earlier, it would pop the page and take the other targets
        // with it.
        const auto& g = gestures[i % std::size(gestures)];
        EXPECT_TRUE(g.gesture()) << g.event << " " << g.name;
    }
    AppDriver::settle();
    // Eight entries for nine gestures, in the order of the table from its second row on. The back
    // button writes none; it shows in the next check, where one controller is left on the stack.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"edit", "save", "select 2", "delete 2", "billable",
                                                      "pick 2", "date", "drag"}));
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// A tap beside an alert, the alert package's or the system's permission prompt does nothing: each
// closes only by its buttons, so the tap is refused, saying so, and closes nothing under it,
// neither the side menu open beside the page nor the string sheet over it.
TEST_F(CoveringScreensTest, ATapBesideAnAlertOrThePermissionPromptIsRefusedAndClosesNothingUnderIt) {
    // In front of whatever the pages present.
    auto inFront = [this](const std::shared_ptr<UIViewController>& alert) {
        // Follows the chain of presented controllers to its end and presents from there. With only
        // the menu open that is the side menu controller itself; with the string sheet open it is
        // the sheet, so the alert comes to lie over it.
        std::shared_ptr<UIViewController> front = sideMenu;
        while (front->presentedViewController()) front = front->presentedViewController();
        front->presentViewController(alert, true, nullptr);
    };
    const struct {
        const char* screen;
        std::function<void()> open;
        // A function and not a fixed text, because the permission prompt's title can be read only
        // while that prompt is shown.
        std::function<std::string()> refusal;
        std::function<bool()> shown;
    } alerts[] = {
        {"alert",
         [&] {
             auto alert = UIAlertController::alertControllerWithTitle("Delete?", "It goes for good.",
                                                                      UIAlertControllerStyle::Alert);
             alert->addAction(UIAlertAction::actionWithTitle("No", UIAlertActionStyle::Cancel, nullptr));
             // Added second, so the refusal lists the buttons as `(No, Yes)`, in the order they
             // were added.
             alert->addAction(
                 UIAlertAction::actionWithTitle("Yes", UIAlertActionStyle::Destructive, nullptr));
             inFront(alert);
         },
         [] { return "the alert \"Delete?\" takes no tap beside it: only its buttons close it (No, Yes)"; },
         [] { return AppDriver::findView("Delete?") != nullptr; }},
        {"prompt",
         [&] {
             auto prompt = std::make_shared<AlertController>("Rename", "", AlertControllerStyle::Alert);
             prompt->addTextField();
             prompt->addAction(std::make_shared<AlertAction>("Cancel", AlertActionStyle::Normal));
             prompt->addAction(std::make_shared<AlertAction>("Save", AlertActionStyle::Normal));
             inFront(prompt);
         },
         [] {
             return "the alert \"Rename\" takes no tap beside it: only its buttons close it (Cancel, Save)";
         },
         [] { return AppDriver::findView("Rename") != nullptr; }},
        {"permission prompt", askForContacts,
         [] {
             // Reads the prompt that is up at the moment, so it must be called only after `shown`
             // has been checked, as the loop does.
             return "the permission prompt \"" + PermissionPrompts::shownPrompt()->title +
                    "\" takes no tap beside it: only its buttons close it (Don't Allow, OK)";
         },
         [] { return CNContactStore::isShowingAccessPrompt(); }},
    };
    // What lies beneath, each with a test of whether it is still there after the tap.
    const struct {
        const char* screen;
        std::function<void()> open;
        std::function<bool()> shown;
    } unders[] = {
        {"side menu", [this] { sideMenu->openLeft(); }, [this] { return sideMenu->isLeftOpen(); }},
        {"string sheet",
         [] {
             ActionSheetStringPicker::showPickerWithTitle("Reason", {"Lost", "Stolen"}, 0, nullptr, nullptr,
                                                          nullptr);
         },
         [this] {
             // The cast tells the sheet from an alert. The sheet must still be what the side menu
             // controller presents, with the alert on top of it and not in its place.
             return std::dynamic_pointer_cast<ActionSheetStringPicker>(sideMenu->presentedViewController()) !=
                    nullptr;
         }},
    };
    for (const auto& a : alerts) {
        // Every alert is tried over everything that can lie beneath: three times two, so six
        // rounds.
        for (const auto& u : unders) {
            SCOPED_TRACE(std::string(a.screen) + " over the " + u.screen);
            u.open();
            AppDriver::settle();
            a.open();
            AppDriver::settle();
            // Both have to be up before the tap. Otherwise finding them unchanged afterwards would
            // prove nothing.
            ASSERT_TRUE(a.shown());
            ASSERT_TRUE(u.shown());
            auto outcome = AppDriver::tapOutside();
            // The tap names no view, so there is nothing to be reported as covered. The refusal is
            // `NotTaken`, and its reason gives the alert's title and buttons.
            EXPECT_EQ(outcome.kind, Kind::NotTaken);
            EXPECT_EQ(outcome.reason, a.refusal());
            AppDriver::settle();
            // Checked after settling, so that a dismissal started by the tap would have had time
            // to finish and show.
            EXPECT_TRUE(a.shown());
            EXPECT_TRUE(u.shown());
            EXPECT_EQ(heard->calls, std::vector<std::string>{});

            // The same clean-up serves all six rounds: the reset takes away a permission prompt,
            // the dismissal from the bottom of the chain takes a sheet together with an alert
            // presented over it, and the last call closes the menu. It touches only what the round
            // has opened or what is harmless to close twice.
            CNContactStore::reset();
            if (sideMenu->presentedViewController()) sideMenu->dismissViewControllerAnimated(false, nullptr);
            sideMenu->closeLeft();
            AppDriver::settle();
            // The next round counts on starting with nothing presented and the menu closed, so a
            // leftover ends the test here.
            ASSERT_EQ(sideMenu->presentedViewController(), nullptr);
            ASSERT_FALSE(sideMenu->isLeftOpen());
        }
    }
}
