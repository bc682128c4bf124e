/*
 * Changing a view's frame on a second thread must end the process with a message; the check needs
 * TALLYVANE_DEBUG defined.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIView.h"

#ifdef TALLYVANE_DEBUG
TEST(UIKitThreadDeathTest, ViewsStopTheProgramWhenChangedOffTheMainThread) {
    RunLoop::main().useVirtualClock();
    auto view = std::make_shared<UIView>();
    EXPECT_DEATH(std::thread([&] { view->setFrame(CGRect(0, 0, 1, 1)); }).join(), "off the main thread");
}
#endif
