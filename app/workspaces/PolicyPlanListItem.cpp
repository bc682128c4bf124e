/*
 * Typed reads over a plan row's dictionary, one key per member. Nothing is cached, so callers that
 * need one consistent value across several uses keep the result, as PolicyPlanCellFiller does with
 * the price.
 */
#include "app/workspaces/PolicyPlanListItem.h"

#include "app/runtime/ScriptDataReader.h"

std::string PolicyPlanListItem::policyType() const {
    return ScriptDataReader::requiredString(data(), "policyType");
}

std::string PolicyPlanListItem::iconName() const {
    return ScriptDataReader::requiredString(data(), "iconName");
}

std::string PolicyPlanListItem::description() const {
    return ScriptDataReader::requiredString(data(), "description");
}

bool PolicyPlanListItem::isButtonSelectable() const {
    return ScriptDataReader::requiredBool(data(), "isButtonSelectable");
}

// Returned still wrapped as a Value: the caller checks isScript() before converting and calling
// it.
Value PolicyPlanListItem::onButtonPressedCallback() const {
    return ScriptDataReader::function(data(), "onButtonPressedCallback");
}

bool PolicyPlanListItem::isSelected() const {
    return ScriptDataReader::requiredBool(data(), "isSelected");
}

bool PolicyPlanListItem::isSectionHeader() const {
    return ScriptDataReader::requiredBool(data(), "isSectionHeader");
}

bool PolicyPlanListItem::isSectionFooter() const {
    return ScriptDataReader::requiredBool(data(), "isSectionFooter");
}

std::string PolicyPlanListItem::buttonText() const {
    return ScriptDataReader::requiredString(data(), "buttonText");
}

// Optional, unlike the other texts, because the filling has to tell a plan without a price from
// one with a price: that choice goes to the card's styling.
std::optional<std::string> PolicyPlanListItem::priceText() const {
    return ScriptDataReader::optionalString(data(), "priceText");
}
