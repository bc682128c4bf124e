/*
 * Holds live elements in two structures, a map by identifier and a list in creation order, which
 * must gain and lose entries together. Creation turns the type text into a class name and optional
 * number, has the class registry build the object, and registers it only after its initialiser
 * succeeds. Destruction is recursive: emptying a container goes back through destroyElement, so a
 * nested container is emptied before it leaves. Focus moves search forward from an element,
 * through the creation list or a table's visible cells, and stop at the first that accepts. Loops
 * that call into elements work from copies, because those calls may change the registry.
 */
#include "app/elements/DAVOElementManager.h"

#include <algorithm>
#include <cctype>

#include "app/elements/DAVOContainer.h"
#include "app/elements/DAVODialog.h"
#include "app/elements/DAVOElement.h"
#include "app/elements/DAVOTable.h"
#include "app/elements/DAVOTableViewCell.h"
#include "app/runtime/DAVOLogManager.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/UITableView.h"

namespace {
constexpr std::size_t kInitialCapacity = 20;

// The class of each kind and the number its typed initialiser takes, if any.
struct Kind {
    std::string className;
    std::optional<int> typeNumber;
};

// Expects a type already in lower case, as the comparisons are exact. "input" with "email" gives
// DAVOTextInput and 1; "input" with "phone" gives nothing, which createElement then reports as an
// unsupported type.
std::optional<Kind> kindForType(const std::string& type, const std::optional<std::string>& subType) {
    // A container never fails on its subtype: an absent or unknown one compares unequal to
    // "scroll" and gives 0.
    if (type == "container") return Kind{"DAVOContainer", subType == "scroll" ? 1 : 0};
    if (type == "input") {
        if (!subType) {
            DAVOLogManager::logAlert("Element 'input' requires a subtype!");
            return std::nullopt;
        }
        static const std::map<std::string, int> kInputKinds{
            {"text", 0}, {"email", 1}, {"password", 2}, {"number", 3}};
        auto found = kInputKinds.find(*subType);
        if (found == kInputKinds.end()) return std::nullopt;
        return Kind{"DAVOTextInput", found->second};
    }
    // Four type names share DAVOImage and differ only in the number, which must stay in step with
    // DAVOImage::ImageType.
    static const std::map<std::string, Kind> kKinds{
        {"button", {"DAVOButton", std::nullopt}},
        {"select", {"DAVOSelect", std::nullopt}},
        {"table", {"DAVOTable", std::nullopt}},
        {"date", {"DAVODate", std::nullopt}},
        {"dialog", {"DAVODialog", std::nullopt}},
        {"label", {"DAVOLabel", std::nullopt}},
        {"ruler", {"DAVORuler", std::nullopt}},
        {"image", {"DAVOImage", 0}},
        {"circleimage", {"DAVOImage", 1}},
        {"scrollableimage", {"DAVOImage", 2}},
        {"zoomableimage", {"DAVOImage", 3}},
        {"webview", {"DAVOWKWebView", std::nullopt}},
        {"checkbox", {"DAVOCheckbox", std::nullopt}},
        {"textview", {"DAVOTextView", std::nullopt}},
    };
    auto found = kKinds.find(type);
    if (found == kKinds.end()) return std::nullopt;
    return found->second;
}

// Made by name so that each kind only has to register itself; a kind not registered, or one
// whose initialiser refuses, gives nothing.
std::shared_ptr<DAVOElement> makeElement(const Kind& kind) {
    auto element = std::dynamic_pointer_cast<DAVOElement>(ClassRegistry::shared().create(kind.className));
    if (!element) return nullptr;
    bool initialised;
    // Containers are tested first because they have an initialiser of their own; their kind also
    // carries a number, so the next branch would otherwise take them.
    if (auto container = std::dynamic_pointer_cast<DAVOContainer>(element)) {
        initialised = container->initWithContainerType(kind.typeNumber.value_or(0));
    } else if (kind.typeNumber) {
        initialised = element->initWithType(*kind.typeNumber);
    } else {
        initialised = element->init();
    }
    return initialised ? element : nullptr;
}

// Dialogs float above their page and outlive the emptying of its container.
bool isDialog(const DAVOElement& element) {
    return dynamic_cast<const DAVODialog*>(&element) != nullptr;
}
}  // namespace

DAVOElementManager& DAVOElementManager::instance() {
    static DAVOElementManager manager;
    return manager;
}

DAVOElementManager::DAVOElementManager() {
    // Only spares the first reallocations; the list grows past this size as needed.
    elementsInAddedOrder_.reserve(kInitialCapacity);
}

// Drops the registry's references without calling destroy() on the elements, so one still held
// elsewhere lives on unregistered. Identifiers then repeat, and an old one may name a new element.
void DAVOElementManager::reset() {
    elements_.clear();
    elementsInAddedOrder_.clear();
    lastElementID_ = 0;
}

std::shared_ptr<DAVOElement> DAVOElementManager::createElement(const std::string& type,
                                                               const std::optional<std::string>& subType) {
    std::string lowered = type;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto kind = kindForType(lowered, subType);
    auto element = kind ? makeElement(*kind) : nullptr;
    if (!element) {
        DAVOLogManager::logAlert(DAVOLogManager::logMessage("Unsupported element type: %@", {lowered}));
        return nullptr;
    }
    // The counter moves only after a successful build, so a failed request leaves no gap. After
    // setLastElementID(41) the next element gets 42.
    element->setElementID(++lastElementID_);
    element->setType(lowered);
    elements_[element->elementID()] = element;
    elementsInAddedOrder_.push_back(element);
    return element;
}

std::shared_ptr<DAVOElement> DAVOElementManager::elementWithId(std::uint64_t elementID) const {
    if (elementID == 0) return nullptr;
    auto found = elements_.find(elementID);
    return found == elements_.end() ? nullptr : found->second;
}

std::shared_ptr<DAVOElement> DAVOElementManager::elementWithView(const std::shared_ptr<UIView>& view) const {
    if (!view) return nullptr;
    // A linear scan comparing view pointers, so a subview inside an element's view finds nothing.
    for (const auto& [elementID, element] : elements_) {
        if (element->view() == view) return element;
    }
    return nullptr;
}

void DAVOElementManager::destroyElement(const std::shared_ptr<DAVOElement>& element) {
    if (!element) return;
    if (auto container = std::dynamic_pointer_cast<DAVOContainer>(element))
        destroyAllElementsInContainer(container);
    // The element is still registered while destroy() runs, so a lookup made from there can find
    // it; only afterwards do the map and the list let go.
    element->destroy();
    elements_.erase(element->elementID());
    std::erase(elementsInAddedOrder_, element);
}

void DAVOElementManager::destroyAllElementsInContainer(const std::shared_ptr<DAVOContainer>& container) {
    if (!container) return;
    // Identifiers are copied first because destroyElement erases from the map, possibly several
    // entries at a time through nesting, which would invalidate an iterator held across the call.
    std::vector<std::uint64_t> identifiers;
    identifiers.reserve(elements_.size());
    for (const auto& entry : elements_) identifiers.push_back(entry.first);
    for (std::uint64_t elementID : identifiers) {
        // A nested container's emptying may already have taken it.
        auto element = elementWithId(elementID);
        if (!element || isDialog(*element) || element->rootContainer() != container) continue;
        destroyElement(element);
    }
    // Runs once after all removals, and also when nothing was removed.
    container->propagateContentViewFrameUpdate();
}

void DAVOElementManager::pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element) {
    // Receivers are gathered before any is called, so a handler may create or destroy elements
    // without disturbing the map walk. The shared pointers keep them alive, so one destroyed by an
    // earlier handler is still told.
    std::vector<std::shared_ptr<DAVOElement>> receivers;
    for (const auto& entry : elements_) {
        if (entry.second->answers(DAVOElementOperation::PageHasNewFirstResponder))
            receivers.push_back(entry.second);
    }
    for (const auto& receiver : receivers) receiver->pageHasNewFirstResponder(element);
}

bool DAVOElementManager::isFocussable(const std::shared_ptr<DAVOElement>& element) {
    // The operation tests come before the call because both operations are optional.
    // SetAsFirstResponder is checked as well since moveFocusToNextResponder calls it on whatever
    // passes here.
    return element && element->answers(DAVOElementOperation::CanSetAsFirstResponder) &&
           element->answers(DAVOElementOperation::SetAsFirstResponder) && element->canSetAsFirstResponder();
}

std::shared_ptr<DAVOElement> DAVOElementManager::getNextFocussableControlOnPage(
    const std::shared_ptr<DAVOElement>& element) {
    if (!element) return nullptr;
    // An element inside a table is searched for only within that table: when its last visible
    // control is reached, the search ends and does not go on to the rest of the page.
    if (auto tableView = DAVOTable::tableViewFromView(element->view())) {
        return getNextFocussableControlInTable(tableView, element);
    }
    // The search does not wrap round: with elements 1, 2 and 3, starting from 2 tests only 3. An
    // element no longer in the list has no successor.
    auto position = std::find(elementsInAddedOrder_.begin(), elementsInAddedOrder_.end(), element);
    if (position == elementsInAddedOrder_.end()) return nullptr;
    // The focus test may run script code that changes the registry: walk a copy.
    std::vector<std::shared_ptr<DAVOElement>> later(position + 1, elementsInAddedOrder_.end());
    for (const auto& candidate : later) {
        if (isFocussable(candidate)) return candidate;
    }
    return nullptr;
}

std::shared_ptr<DAVOElement> DAVOElementManager::getNextFocussableControlInTable(
    const std::shared_ptr<UITableView>& tableView, const std::shared_ptr<DAVOElement>& element) {
    if (!tableView || !element) return nullptr;
    // Stays false until the starting element is met, and carries over from cell to cell. With
    // cells holding 4, 5 and then 6, starting from 5 tests 6. If the starting element is in no
    // visible cell, nothing is found.
    bool metElement = false;
    for (const auto& cell : tableView->visibleCells()) {
        auto elementCell = std::dynamic_pointer_cast<DAVOTableViewCell>(cell);
        if (!elementCell) continue;
        for (std::uint64_t elementID : elementCell->elementIDs()) {
            if (!metElement) {
                metElement = elementID == element->elementID();
                continue;
            }
            auto candidate = elementWithId(elementID);
            // An identifier no longer registered yields null here, which isFocussable rejects, so
            // stale cell entries are passed over.
            if (isFocussable(candidate)) return candidate;
        }
    }
    return nullptr;
}

bool DAVOElementManager::moveFocusToNextResponder(const std::shared_ptr<DAVOElement>& element) {
    auto next = getNextFocussableControlOnPage(element);
    if (!next) return false;
    next->setAsFirstResponder();
    return true;
}

bool DAVOElementManager::isLastFocussableControlOnPage(const std::shared_ptr<DAVOElement>& element) {
    // Also true for a null or unregistered element, as the search finds nothing for those. It runs
    // the real search, so the focus tests of later elements are called.
    return getNextFocussableControlOnPage(element) == nullptr;
}
