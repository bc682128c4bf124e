#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

// The alert package's button styles: normal, preferred (emphasised) and destructive.
enum class AlertActionStyle { Normal, Preferred, Destructive };

// One button of an AlertController. The handler runs after the alert has been dismissed, while
// the alert, and what its fields hold, is still there.
class AlertAction : public NSObject {
public:
    using Handler = std::function<void(const std::shared_ptr<AlertAction>& action)>;

    AlertAction(std::string title, AlertActionStyle style, Handler handler = nullptr)
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}

    const std::string& title() const { return title_; }
    AlertActionStyle style() const { return style_; }
    const Handler& handler() const { return handler_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    std::string title_;
    AlertActionStyle style_;
    Handler handler_;
    bool enabled_ = true;
};
