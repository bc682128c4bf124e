/*
 * Carries the data of one quick action as plain values, filled in by the constructor and read
 * through const accessors; with no setters, changing an item means assigning a whole new one.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/foundation/Value.h"

// A home-screen quick action; the subtitle line is absent unless given.
class UIApplicationShortcutItem {
public:
    // The subtitle comes last among the parameters but third among the members, and the
    // initializers follow the members' order, which is the order C++ runs them in.
    UIApplicationShortcutItem(std::string type, std::string localizedTitle, std::string templateIconName = "",
                              Value userInfo = Value(),
                              std::optional<std::string> localizedSubtitle = std::nullopt)
        : type_(std::move(type)),
          localizedTitle_(std::move(localizedTitle)),
          localizedSubtitle_(std::move(localizedSubtitle)),
          templateIconName_(std::move(templateIconName)),
          userInfo_(std::move(userInfo)) {}

    const std::string& type() const { return type_; }
    const std::string& localizedTitle() const { return localizedTitle_; }
    const std::optional<std::string>& localizedSubtitle() const { return localizedSubtitle_; }
    const std::string& templateIconName() const { return templateIconName_; }
    const Value& userInfo() const { return userInfo_; }

private:
    std::string type_;
    std::string localizedTitle_;
    std::optional<std::string> localizedSubtitle_;
    std::string templateIconName_;
    Value userInfo_;
};
