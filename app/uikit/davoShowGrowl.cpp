/*
 * Turns a script call into a text-only card handed to the shared banner presenter, which holds the
 * queue. This command keeps no banner itself, so clearing also goes through the presenter, set off
 * by the notification observed since construction.
 */
#include "app/uikit/davoShowGrowl.h"

#include <string>

#include "app/runtime/DAVO.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/components/banners/MessageBannerPresenter.h"
#include "platform/components/banners/MessageView.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/foundation/NSNotificationCenter.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"

TALLYVANE_REGISTER_CLASS(davoShowGrowl);

davoShowGrowl::davoShowGrowl() {
    // The command lives for the process, so the observation never outlives it.
    NSNotificationCenter::defaultCenter().addObserverForName(
        "ClearQueuedGrowls", [this](const NSNotification&) { clearQueuedGrowls(); });
}

ScriptValue davoShowGrowl::handleWithArguments(const ScriptArguments& arguments) {
    // A message that comes too early is dropped, not kept for later, and its arguments are not
    // even read.
    if (!DAVO::instance().isReadyToDisplayWhispers()) return VAVIVE::jsFalse();
    std::string message = VAVIVE::NSStringWithJSValue(arguments[1]);
    // Integer division drops the fraction before the conversion to double below: 2500 ms gives 2
    // seconds and 999 ms gives 0.
    std::uint64_t seconds = VAVIVE::unsignedIntegerWithJSValue(arguments[2]) / 1000;

    auto view = MessageView::cardView();
    view->configureTheme(UIColorTallyvane::whisperBackground(), UIColorTallyvane::text(), nullptr, "");
    view->configureDropShadow();
    view->configureContent(message);
    view->titleLabel()->setHidden(true);
    view->iconImageView()->setHidden(true);
    view->button()->setHidden(true);
    // The handler captures nothing, so the view does not end up owning itself through its own tap
    // handler.
    view->setTapHandler([](MessageView&) { MessageBannerPresenter::shared().hide(true); });

    MessageBannerConfig config;
    config.presentationStyle = MessageBannerConfig::PresentationStyle::Bottom;
    config.duration = MessageBannerConfig::Duration::Seconds;
    config.seconds = static_cast<double>(seconds);
    config.interactiveHide = true;
    MessageBannerPresenter::shared().show(config, view);
    return VAVIVE::jsTrue();
}

void davoShowGrowl::clearQueuedGrowls() {
    MessageBannerPresenter::shared().hideAll();
}
