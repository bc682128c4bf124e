#pragma once

#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSURL.h"

// The activity type of a web link the system hands to the app (a universal link).
inline constexpr const char* NSUserActivityTypeBrowsingWeb = "NSUserActivityTypeBrowsingWeb";

// Something the user was doing that continues in the app; here, a universal link.
class NSUserActivity : public NSObject {
public:
    explicit NSUserActivity(std::string activityType) : activityType_(std::move(activityType)) {}

    const std::string& activityType() const { return activityType_; }
    std::shared_ptr<NSURL> webpageURL() const { return webpageURL_; }
    void setWebpageURL(std::shared_ptr<NSURL> url) { webpageURL_ = std::move(url); }

private:
    std::string activityType_;
    std::shared_ptr<NSURL> webpageURL_;
};
