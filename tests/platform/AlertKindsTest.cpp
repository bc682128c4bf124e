#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/components/alerts/AlertController.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIAlertController.h"
#include "platform/uikit/UITextField.h"
#include "platform/uikit/UIViewController.h"
#include "tests/platform/ViewLayerFixture.h"

namespace {
// The system's alert and the alert package's, each with a field named "Name" and the buttons
// "Cancel" and "Ok"; a button's handler writes what the field holds, read through the alert
// held weakly as handlers hold it, into `read`.
std::shared_ptr<UIViewController> systemAlert(std::shared_ptr<std::string> read) {
    auto alert =
        UIAlertController::alertControllerWithTitle("Rename", "A new name", UIAlertControllerStyle::Alert);
    alert->addTextFieldWithConfigurationHandler([](const auto& field) { field->setPlaceholder("Name"); });
    std::weak_ptr<UIAlertController> weak = alert;
    auto handler = [weak, read](const auto& action) {
        auto shown = weak.lock();
        *read = action->title() + ":" + (shown ? shown->textFields().front()->text() : "(gone)");
    };
    alert->addAction(UIAlertAction::actionWithTitle("Cancel", UIAlertActionStyle::Cancel, handler));
    alert->addAction(UIAlertAction::actionWithTitle("Ok", UIAlertActionStyle::Default, handler));
    return alert;
}

std::shared_ptr<UIViewController> packageAlert(std::shared_ptr<std::string> read) {
    auto alert = std::make_shared<AlertController>("Rename", "A new name", AlertControllerStyle::Alert);
    alert->addTextField([](const auto& field) { field->setPlaceholder("Name"); });
    std::weak_ptr<AlertController> weak = alert;
    auto handler = [weak, read](const auto& action) {
        auto shown = weak.lock();
        *read = action->title() + ":" + (shown ? shown->textFields().front()->text() : "(gone)");
    };
    alert->addAction(std::make_shared<AlertAction>("Cancel", AlertActionStyle::Destructive, handler));
    alert->addAction(std::make_shared<AlertAction>("Ok", AlertActionStyle::Normal, handler));
    return alert;
}

using MakeAlert = std::shared_ptr<UIViewController> (*)(std::shared_ptr<std::string>);
}  // namespace

class AlertKindsTest : public ViewLayerTest, public ::testing::WithParamInterface<MakeAlert> {
protected:
    void SetUp() override {
        ViewLayerTest::SetUp();
        page_ = std::make_shared<UIViewController>();
        window_ = showWindow(page_);
    }

    // Presents the alert and lets go of it, as a command that shows one does.
    std::weak_ptr<UIViewController> present(const std::shared_ptr<std::string>& read) {
        auto alert = GetParam()(read);
        page_->presentViewController(alert, true, nullptr);
        RunLoop::main().advance(1);
        return alert;
    }

    std::shared_ptr<UIViewController> page_;
    std::shared_ptr<UIWindow> window_;
};

// A button's handler runs once the alert has gone from the screen, and can still read its field;
// then the alert goes.
TEST_P(AlertKindsTest, AButtonsHandlerReadsWhatTheFieldHoldsAfterTheAlertHasGone) {
    auto read = std::make_shared<std::string>();
    auto alert = present(read);
    ASSERT_TRUE(AppDriver::tap("Name"));
    ASSERT_TRUE(AppDriver::typeText("abc"));
    ASSERT_TRUE(AppDriver::tap("Ok"));
    EXPECT_EQ(*read, "");
    RunLoop::main().advance(1);
    EXPECT_EQ(*read, "Ok:abc");
    EXPECT_EQ(page_->presentedViewController(), nullptr);
    EXPECT_TRUE(alert.expired());

    present(read);
    ASSERT_TRUE(AppDriver::tap("Cancel"));
    RunLoop::main().advance(1);
    EXPECT_EQ(*read, "Cancel:");
}

INSTANTIATE_TEST_SUITE_P(BothKinds, AlertKindsTest, ::testing::Values(&systemAlert, &packageAlert),
                         [](const auto& info) { return info.index == 0 ? "System" : "Package"; });

// The alert shows in the middle of the window, and in the middle of what the keyboard leaves
// while it shows, moving as the keyboard comes and goes; every button lies inside it.
TEST_P(AlertKindsTest, TheAlertIsCentredInTheWindowAndAboveTheKeyboardWhileItShows) {
    auto read = std::make_shared<std::string>();
    auto alert = present(read).lock();
    ASSERT_NE(alert, nullptr);
    auto view = alert->view();
    auto inWindow = [&view] { return view->convertRectToView(view->bounds(), nullptr); };
    // The title, the message and the field over the two buttons.
    CGRect centred(60, (844 - 162) / 2.0, 270, 162);
    EXPECT_EQ(inWindow(), centred);

    AppDriver::showKeyboard();  // its top at 844 - 336
    RunLoop::main().advance(1);
    EXPECT_EQ(inWindow(), CGRect(60, (508 - 162) / 2.0, 270, 162));
    AppDriver::hideKeyboard();
    RunLoop::main().advance(1);
    EXPECT_EQ(inWindow(), centred);

    // A keyboard tall enough to leave less room than the alert needs: it stays below the status
    // bar.
    AppDriver::showKeyboard(700);
    RunLoop::main().advance(1);
    EXPECT_EQ(inWindow().minY(), window_->safeAreaInsets().top);
    AppDriver::hideKeyboard();
    alert.reset();
    ASSERT_TRUE(AppDriver::tap("Ok"));
    RunLoop::main().advance(1);
    EXPECT_EQ(*read, "Ok:");

    // Presented while the keyboard shows, it comes up above it.
    AppDriver::showKeyboard();
    present(read);
    auto shown = page_->presentedViewController();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->view()->convertRectToView(shown->view()->bounds(), nullptr),
              CGRect(60, (508 - 162) / 2.0, 270, 162));
    ASSERT_TRUE(AppDriver::tap("Cancel"));
    RunLoop::main().advance(1);
    EXPECT_EQ(*read, "Cancel:");
}
