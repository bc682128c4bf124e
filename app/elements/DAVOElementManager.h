#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DAVOContainer;
class DAVOElement;
class UITableView;
class UIView;

// The process-wide registry of elements: makes them by type text through the class registry,
// hands out identifiers (from 1, never reused; 0 names nothing), finds them by identifier or
// view, destroys them, and walks the keyboard focus from one input to the next in creation
// order across every page.
//
// Main thread only. The registry's reference is what keeps an element alive: elements the
// scripts never destroy outlive their page.
class DAVOElementManager {
public:
    static DAVOElementManager& instance();

    // A new registered element, or nothing (logged; no identifier used). The type is lower-cased;
    // the subtype is compared exactly.
    std::shared_ptr<DAVOElement> createElement(const std::string& type,
                                               const std::optional<std::string>& subType);
    std::shared_ptr<DAVOElement> elementWithId(std::uint64_t elementID) const;
    std::shared_ptr<DAVOElement> elementWithView(const std::shared_ptr<UIView>& view) const;

    // A container is emptied first; then the element lets go of its view and leaves the registry.
    void destroyElement(const std::shared_ptr<DAVOElement>& element);
    // Every element whose root container it is, dialogs excepted; the container stays.
    void destroyAllElementsInContainer(const std::shared_ptr<DAVOContainer>& container);

    // Tells every element that answers it, in identifier order.
    void pageHasNewFirstResponder(const std::shared_ptr<DAVOElement>& element);
    bool moveFocusToNextResponder(const std::shared_ptr<DAVOElement>& element);
    bool isLastFocussableControlOnPage(const std::shared_ptr<DAVOElement>& element);
    // The next element created after this one that can take the focus; inside a table, the next
    // one among the table's visible cells only.
    std::shared_ptr<DAVOElement> getNextFocussableControlOnPage(const std::shared_ptr<DAVOElement>& element);
    std::shared_ptr<DAVOElement> getNextFocussableControlInTable(
        const std::shared_ptr<UITableView>& tableView, const std::shared_ptr<DAVOElement>& element);

    std::uint64_t lastElementID() const { return lastElementID_; }
    void setLastElementID(std::uint64_t lastElementID) { lastElementID_ = lastElementID; }

    // Forgets every element and counts from 1 again, as in a fresh process (tests).
    void reset();

private:
    DAVOElementManager();
    static bool isFocussable(const std::shared_ptr<DAVOElement>& element);

    std::map<std::uint64_t, std::shared_ptr<DAVOElement>> elements_;
    std::vector<std::shared_ptr<DAVOElement>> elementsInAddedOrder_;
    std::uint64_t lastElementID_ = 0;
};
