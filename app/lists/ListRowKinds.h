#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/runtime/ScriptDataReader.h"
#include "platform/foundation/Value.h"

class BaseListItem;
class ListViewControllerDelegate;
class UITableView;
class UITableViewCell;

// A list page's rows by type: for each type its cell (registered from the nib of the cell class's
// name under the type), its estimated height, its row model, its fill and the keys it needs in
// "data". A delegate answers its table from `rowKinds()`, and the delegate's dispatch operations
// (registerCells, makeListItem, estimatedRowHeight, configure) are the table's. Types compare
// exactly; the first kind of a type wins. Tables are built once and never change; main thread
// only.
class ListRowKinds {
public:
    // The height of a row sized by its cell: the table's own estimate until the cell is measured.
    static constexpr int automaticHeight = -1;

    using MakeItem = std::function<std::shared_ptr<BaseListItem>(const Value& model)>;
    // False when the cell or the row model is not of the kind's classes.
    using Fill =
        std::function<bool(ListViewControllerDelegate& delegate, const std::shared_ptr<UITableViewCell>& cell,
                           const std::shared_ptr<BaseListItem>& item)>;

    // A key a row needs in "data" and the kind of value it must hold; with `onlyWhen`, only while
    // that flag of "data" is true.
    struct RequiredKey {
        const char* key;
        ScriptDataReader::Kind holds;
        const char* onlyWhen = nullptr;
    };
    using Required = std::vector<RequiredKey>;

    // What a row whose required keys are not all there does. A kind that requires no key is not
    // checked.
    enum class MissingKeys {
        // Nothing is checked (the row models read missing keys as empty, or check for themselves).
        NotChecked,
        // Each of the four row keys besides "type", the "data" dictionary and each required key that
        // is missing or of another kind is logged ("Row of type 't' has no usable 'k'; it reads as
        // empty"); the row is shown and reads it as the empty value of its kind.
        LogAndReadAsEmpty,
        // The row is left out, logged as a row the table cannot make.
        LeaveRowOut,
    };

    // What a row of a type the table does not list becomes.
    enum class OtherTypes {
        // An inert row: it keeps its index and shows as an empty row of no height.
        KeptInert,
        // Nothing: the row is left out.
        LeftOut,
        // A row of the first kind (its cell must be registered under the row's type).
        AsFirstKind,
    };

    struct Kind {
        std::string type;
        std::string cellClass;
        int estimatedHeight = automaticHeight;
        // Nothing from the maker leaves the row out (the maker says why).
        MakeItem makeItem;
        Fill fill;
        Required required;
        // The row's cell keeps the look it gives itself: a page that styles its rows as one card
        // (the expense page, whose last row closes the card) leaves it alone.
        bool carriesOwnLook = false;

        // This kind, carrying its own look.
        Kind carryingOwnLook() && {
            carriesOwnLook = true;
            return std::move(*this);
        }
    };

    explicit ListRowKinds(std::vector<Kind> kinds = {}) : kinds_(std::move(kinds)) {}

    const std::vector<Kind>& kinds() const { return kinds_; }
    // Not checked by default.
    ListRowKinds& setMissingKeys(MissingKeys policy);
    // Kept inert by default.
    ListRowKinds& setOtherTypes(OtherTypes rule);
    // The estimate for a type the table does not list; 0 by default.
    ListRowKinds& setOtherTypesHeight(int height);
    // The lines a row the table cannot make or fill logs, "<line> '<type>'" at the level ("hmmm"
    // by default, "Unable to find proper handler for cell of type" both), and the one an unlisted
    // type's estimate logs (none by default).
    ListRowKinds& setUnhandledLevel(std::string level);
    ListRowKinds& setUnmadeLine(std::string line);
    ListRowKinds& setUnfilledLine(std::string line);
    ListRowKinds& setUnknownHeightLine(std::string line);

    // The kind of `type`, or nothing.
    const Kind* kind(const std::string& type) const;
    // Whether the kind of `type` carries its own look; false for a type the table does not list.
    bool carriesOwnLook(const std::string& type) const;
    // This table with `more` kinds before its own (a subclass's table over its base's).
    ListRowKinds extendedBy(std::vector<Kind> more) const;

    void registerCells(UITableView& tableView) const;
    std::shared_ptr<BaseListItem> makeListItem(const Value& model) const;
    int estimatedRowHeight(const std::string& type) const;
    void configure(ListViewControllerDelegate& delegate, const std::shared_ptr<UITableViewCell>& cell,
                   const std::shared_ptr<BaseListItem>& item) const;

    // A kind whose cell and model are of the classes `Cell` and `Item`, filled by `fill`, called
    // as fill(delegate, cell, item) with the delegate as a `Delegate`; the model made as an `Item`
    // of the row unless `makeItem` is given.
    template <class Delegate, class Cell, class Item, class Filler>
    static Kind row(std::string type, std::string cellClass, int estimatedHeight, Filler fill,
                    Required required = {}, MakeItem makeItem = {}) {
        if constexpr (std::is_constructible_v<Item, const Value&>) {
            if (!makeItem)
                makeItem = [](const Value& model) -> std::shared_ptr<BaseListItem> {
                    return std::make_shared<Item>(model);
                };
        }
        return {std::move(type),
                std::move(cellClass),
                estimatedHeight,
                std::move(makeItem),
                [fill = std::move(fill)](ListViewControllerDelegate& delegate,
                                         const std::shared_ptr<UITableViewCell>& cell,
                                         const std::shared_ptr<BaseListItem>& item) {
                    auto* typedDelegate = dynamic_cast<Delegate*>(&delegate);
                    auto typedCell = std::dynamic_pointer_cast<Cell>(cell);
                    auto typedItem = std::dynamic_pointer_cast<Item>(item);
                    if (!typedDelegate || !typedCell || !typedItem) return false;
                    fill(*typedDelegate, typedCell, typedItem);
                    return true;
                },
                std::move(required)};
    }

    // The same, filled by a member operation of the delegate (called virtually).
    template <class Delegate, class Cell, class Item>
    static Kind row(std::string type, std::string cellClass, int estimatedHeight,
                    void (Delegate::*fill)(const std::shared_ptr<Cell>&, const std::shared_ptr<Item>&),
                    Required required = {}, MakeItem makeItem = {}) {
        return row<Delegate, Cell, Item>(
            std::move(type), std::move(cellClass), estimatedHeight,
            [fill](Delegate& delegate, const std::shared_ptr<Cell>& cell, const std::shared_ptr<Item>& item) {
                (delegate.*fill)(cell, item);
            },
            std::move(required), std::move(makeItem));
    }

private:
    std::vector<Kind> kinds_;
    MissingKeys missingKeys_ = MissingKeys::NotChecked;
    OtherTypes otherTypes_ = OtherTypes::KeptInert;
    int otherTypesHeight_ = 0;
    std::string unhandledLevel_ = "hmmm";
    std::string unmadeLine_ = "Unable to find proper handler for cell of type";
    std::string unfilledLine_ = "Unable to find proper handler for cell of type";
    std::string unknownHeightLine_;

    const Kind* kindOrFallback(const std::string& type) const;
    bool hasRequiredKeys(const Kind& kind, const Value& model) const;
    void logUnhandled(const std::string& line, const std::string& type) const;
};
