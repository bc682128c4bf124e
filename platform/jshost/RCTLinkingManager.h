#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSNotificationCenter.h"
#include "platform/jshost/RCTEventEmitter.h"

class NSURL;
class UIApplication;

// The host's linking service, known to the bundle as "LinkingManager". A URL opened through it
// reaches the bundle's "url" listeners as {"url": text} on the JS thread, and is recorded.
class RCTLinkingManager : public RCTEventEmitter {
public:
    RCTLinkingManager();
    ~RCTLinkingManager() override;

    std::vector<std::string> supportedEvents() const override { return {"url"}; }

    // Main thread. Answers true.
    static bool openURL(UIApplication& application, const std::shared_ptr<NSURL>& url, const Value& options);
    static std::vector<std::string> openedURLs();
    static void resetOpenedURLs();

private:
    NSNotificationCenter::Token observer_;
};
