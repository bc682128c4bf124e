#pragma once

#include <memory>
#include <optional>

#include "app/runtime/DAVOCommandHandler.h"
#include "platform/foundation/NSNotificationCenter.h"

class NSURL;

// davoCall("davoOpenBrowser", url, completion, failure): the page in the in-app browser; the
// visit ends with a redirect into the app (completion with the URL text) or the user closing
// the browser (failure). Without two function callbacks, or for a URL the in-app browser cannot
// open (not http or https), the URL is opened the default way instead. While a browser shows,
// the page waits for "SafariViewControllerClosed"; the latest call's page is the one that opens.
class davoOpenBrowser : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;

    void openSafariViewControllerWithURL();
    bool isWaiting() const { return closedObserver_.has_value(); }

private:
    bool openTheDefaultWay();

    std::shared_ptr<NSURL> savedURL_;
    ScriptValue savedCompletionCallback_;
    ScriptValue savedFailureCallback_;
    std::optional<NSNotificationCenter::Token> closedObserver_;
};
