#include "app/lists/SectionHeaderListItem.h"

#include "app/lists/ListItemReader.h"

std::string SectionHeaderListItem::title() const {
    return ListItemReader::requiredString(data(), "title");
}

std::optional<bool> SectionHeaderListItem::hasExtraTopMargin() const {
    return ListItemReader::optionalBool(data(), "hasExtraTopMargin");
}
