#pragma once

#include <string>

#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/Value.h"

// The payload of "addCardToWallet": what the add-card sheet shows. Every key reads as a string,
// "" when absent or of another kind.
// The double "n" of the name is kept on purpose: it is the type's established name.
struct RequestConfigurationnItem {
    struct Keys {
        static constexpr const char* network = "network";
        static constexpr const char* userTitle = "userTitle";
        static constexpr const char* userName = "userName";
        static constexpr const char* suffix = "suffix";
        static constexpr const char* messageToUser = "messageToUser";
        static constexpr const char* descriptionToUser = "descriptionToUser";
    };

    Value::Dictionary data;

    std::string network() const { return ScriptDataReader::requiredString(data, Keys::network); }
    std::string userTitle() const { return ScriptDataReader::requiredString(data, Keys::userTitle); }
    std::string userName() const { return ScriptDataReader::requiredString(data, Keys::userName); }
    std::string suffix() const { return ScriptDataReader::requiredString(data, Keys::suffix); }
    std::string messageToUser() const { return ScriptDataReader::requiredString(data, Keys::messageToUser); }
    std::string descriptionToUser() const {
        return ScriptDataReader::requiredString(data, Keys::descriptionToUser);
    }
};
