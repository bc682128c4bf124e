#pragma once

#include <string>

#include "platform/foundation/Value.h"

// A home-screen quick action.
class UIApplicationShortcutItem {
public:
    UIApplicationShortcutItem(std::string type, std::string localizedTitle, std::string templateIconName = "",
                              Value userInfo = Value())
        : type_(std::move(type)),
          localizedTitle_(std::move(localizedTitle)),
          templateIconName_(std::move(templateIconName)),
          userInfo_(std::move(userInfo)) {}

    const std::string& type() const { return type_; }
    const std::string& localizedTitle() const { return localizedTitle_; }
    const std::string& templateIconName() const { return templateIconName_; }
    const Value& userInfo() const { return userInfo_; }

private:
    std::string type_;
    std::string localizedTitle_;
    std::string templateIconName_;
    Value userInfo_;
};
