/*
 * Answers a table's questions about a row by looking up its type in an ordered list of kinds. A
 * row dictionary first goes through makeListItem, which checks its keys and builds the model;
 * configure later finds the kind again from that model's type and runs its fill. Both lookups
 * share kindOrFallback, so a row made as the first kind is also measured and filled as the first
 * kind. The setters return the table itself, so that a table can be set up in one chained
 * expression.
 */
#include "app/lists/ListRowKinds.h"

#include "app/lists/BaseListItem.h"
#include "app/lists/InertListItem.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableView.h"

namespace {
using Holds = ScriptDataReader::Kind;

// The keys every row model reads besides "type" and "data".
const ListRowKinds::RequiredKey kRowKeys[] = {{"controllerID", Holds::Text},
                                              {"isSelectable", Holds::Flag},
                                              {"isDeletable", Holds::Flag},
                                              {"isReadonly", Holds::Flag}};
}  // namespace

ListRowKinds& ListRowKinds::setMissingKeys(MissingKeys policy) {
    missingKeys_ = policy;
    return *this;
}

ListRowKinds& ListRowKinds::setOtherTypes(OtherTypes rule) {
    otherTypes_ = rule;
    return *this;
}

ListRowKinds& ListRowKinds::setOtherTypesHeight(int height) {
    otherTypesHeight_ = height;
    return *this;
}

ListRowKinds& ListRowKinds::setUnhandledLevel(std::string level) {
    unhandledLevel_ = std::move(level);
    return *this;
}

ListRowKinds& ListRowKinds::setUnmadeLine(std::string line) {
    unmadeLine_ = std::move(line);
    return *this;
}

ListRowKinds& ListRowKinds::setUnfilledLine(std::string line) {
    unfilledLine_ = std::move(line);
    return *this;
}

ListRowKinds& ListRowKinds::setUnknownHeightLine(std::string line) {
    unknownHeightLine_ = std::move(line);
    return *this;
}

// The pointer leads into kinds_, so it is valid only as long as this table lives and its list is
// unchanged.
const ListRowKinds::Kind* ListRowKinds::kind(const std::string& type) const {
    for (const Kind& kind : kinds_) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// Asks for the exact type without the fallback, so an unlisted type shown as the first kind does
// not inherit that kind's own look.
bool ListRowKinds::carriesOwnLook(const std::string& type) const {
    const Kind* found = kind(type);
    return found && found->carriesOwnLook;
}

// Falls back only under AsFirstKind and only with a kind to fall back to; an empty table still
// yields null, which callers must handle.
const ListRowKinds::Kind* ListRowKinds::kindOrFallback(const std::string& type) const {
    const Kind* found = kind(type);
    if (!found && otherTypes_ == OtherTypes::AsFirstKind && !kinds_.empty()) found = &kinds_.front();
    return found;
}

// The new kinds go in front because lookup stops at the first match: extending {a, b} by {b2 of
// type b} gives {b2, a, b}, and type b finds b2. The front is also the AsFirstKind fallback, so
// that moves to the new kinds too. All policies and log lines are copied.
ListRowKinds ListRowKinds::extendedBy(std::vector<Kind> more) const {
    ListRowKinds extended = *this;
    extended.kinds_ = std::move(more);
    extended.kinds_.insert(extended.kinds_.end(), kinds_.begin(), kinds_.end());
    return extended;
}

void ListRowKinds::registerCells(UITableView& tableView) const {
    // The type serves as the reuse identifier, so a cell is dequeued by its row's type.
    for (const Kind& kind : kinds_) tableView.registerNib(UINib::nibWithNibName(kind.cellClass), kind.type);
}

// Null means the row is left out, so callers must check the result before using it.
std::shared_ptr<BaseListItem> ListRowKinds::makeListItem(const Value& model) const {
    std::string type = ScriptDataReader::requiredString(model, "type");
    const Kind* found = kindOrFallback(type);
    if (found && found->makeItem) {
        // Missing keys drop the row whatever the rule for other types says; that rule covers only
        // rows without a usable maker.
        if (!hasRequiredKeys(*found, model)) return nullptr;
        return found->makeItem(model);
    }
    logUnhandled(unmadeLine_, type);
    if (otherTypes_ == OtherTypes::LeftOut) return nullptr;
    // Also reached under AsFirstKind when the table is empty or the kind found has no maker.
    return std::make_shared<InertListItem>(model);
}

// Answers whether the row may be built, which is not the same as complete: under LogAndReadAsEmpty
// gaps are logged but the answer is still true.
bool ListRowKinds::hasRequiredKeys(const Kind& kind, const Value& model) const {
    if (kind.required.empty()) return true;
    switch (missingKeys_) {
        case MissingKeys::NotChecked:
            return true;
        case MissingKeys::LogAndReadAsEmpty: {
            auto report = [&kind](const std::string& key) {
                DAVOLogManager::logHmmm("Row of type '" + kind.type + "' has no usable '" + key +
                                        "'; it reads as empty");
            };
            for (const RequiredKey& key : kRowKeys) {
                if (!ScriptDataReader::holds(model.find(key.key), key.holds)) report(key.key);
            }
            const Value* data = model.find("data");
            if (!data || !data->isDictionary()) {
                report("data");
                // Stops here because the remaining checks read through data, which may be null.
                return true;
            }
            for (const RequiredKey& key : kind.required) {
                // A conditional key is skipped while its flag is false, so a row that does not use
                // the feature logs nothing about it.
                if (key.onlyWhen && !ScriptDataReader::requiredBool(*data, key.onlyWhen)) continue;
                if (!ScriptDataReader::holds(data->find(key.key), key.holds))
                    report(std::string("data.") + key.key);
            }
            return true;
        }
        // Looks at "data" alone, not at the four row keys, and stops at the first unusable key, so
        // a dropped row is logged once however many keys it lacks.
        case MissingKeys::LeaveRowOut: {
            const Value* data = model.find("data");
            bool usable = data && data->isDictionary();
            for (const RequiredKey& key : kind.required) {
                if (!usable) break;
                // Skipping leaves usable true, so a key that does not apply cannot drop the row.
                if (key.onlyWhen && !ScriptDataReader::requiredBool(*data, key.onlyWhen)) continue;
                usable = ScriptDataReader::holds(data->find(key.key), key.holds);
            }
            if (!usable) logUnhandled(unmadeLine_, kind.type);
            return usable;
        }
    }
    return true;
}

// A listed kind's height is returned as it is, automaticHeight (-1) included, so callers must
// handle a negative value. Under AsFirstKind an unlisted type gets the first kind's estimate, and
// the default height applies only if the table is empty.
int ListRowKinds::estimatedRowHeight(const std::string& type) const {
    if (const Kind* found = kindOrFallback(type)) return found->estimatedHeight;
    if (!unknownHeightLine_.empty()) logUnhandled(unknownHeightLine_, type);
    return otherTypesHeight_;
}

void ListRowKinds::configure(ListViewControllerDelegate& delegate,
                             const std::shared_ptr<UITableViewCell>& cell,
                             const std::shared_ptr<BaseListItem>& item) const {
    std::string type = item ? item->type() : "";
    const Kind* found = kindOrFallback(type);
    // A fill that returns false is treated like a missing one, so a cell or model of the wrong
    // class ends in the log line below. A null item ends there too for kinds built by row(), since
    // its cast fails.
    if (found && found->fill && found->fill(delegate, cell, item)) return;
    logUnhandled(unfilledLine_, type);
}

void ListRowKinds::logUnhandled(const std::string& line, const std::string& type) const {
    DAVOLogManager::logWithLevel(unhandledLevel_, line + " '" + type + "'", std::nullopt, std::nullopt, true,
                                 false);
}
