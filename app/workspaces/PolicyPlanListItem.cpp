#include "app/workspaces/PolicyPlanListItem.h"

#include "app/lists/ListItemReader.h"

std::string PolicyPlanListItem::policyType() const {
    return ListItemReader::requiredString(data(), "policyType");
}

std::string PolicyPlanListItem::iconName() const {
    return ListItemReader::requiredString(data(), "iconName");
}

std::string PolicyPlanListItem::description() const {
    return ListItemReader::requiredString(data(), "description");
}

bool PolicyPlanListItem::isButtonSelectable() const {
    return ListItemReader::requiredBool(data(), "isButtonSelectable");
}

Value PolicyPlanListItem::onButtonPressedCallback() const {
    return ListItemReader::function(data(), "onButtonPressedCallback");
}

bool PolicyPlanListItem::isSelected() const {
    return ListItemReader::requiredBool(data(), "isSelected");
}

bool PolicyPlanListItem::isSectionHeader() const {
    return ListItemReader::requiredBool(data(), "isSectionHeader");
}

bool PolicyPlanListItem::isSectionFooter() const {
    return ListItemReader::requiredBool(data(), "isSectionFooter");
}

std::string PolicyPlanListItem::buttonText() const {
    return ListItemReader::requiredString(data(), "buttonText");
}

std::optional<std::string> PolicyPlanListItem::priceText() const {
    return ListItemReader::optionalString(data(), "priceText");
}
