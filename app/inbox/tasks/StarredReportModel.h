#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Value.h"

// One starred report as a row shows it, read once from the scripts' row dictionary and never
// changed: the submitter, the three parts of the message and the action button's title.
class StarredReportModel {
public:
    // Missing texts read as empty; `make` is the checked way in.
    explicit StarredReportModel(const Value& data);

    // The model of a dictionary holding all seven texts; else nothing, with an info line.
    static std::shared_ptr<StarredReportModel> make(const Value& data);

    const std::string& reportID() const { return reportID_; }
    const std::string& avatarURL() const { return avatarURL_; }
    const std::string& submitterName() const { return submitterName_; }
    const std::string& messageAction() const { return messageAction_; }
    const std::string& messageReportName() const { return messageReportName_; }
    const std::string& messageReportTotal() const { return messageReportTotal_; }
    const std::string& buttonText() const { return buttonText_; }

private:
    std::string reportID_;
    std::string avatarURL_;
    std::string submitterName_;
    std::string messageAction_;
    std::string messageReportName_;
    std::string messageReportTotal_;
    std::string buttonText_;
};
