#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// A picker that shows no views of its own (a string sheet): while it is shown it is listed
// here, so that the driver can find it by its title and pick one of its rows. Main thread only.
class ViewlessPicker {
public:
    virtual ~ViewlessPicker() = default;

    virtual const std::string& pickerTitle() const = 0;
    virtual const std::vector<std::string>& pickerRows() const = 0;
    // Turns the wheel to the row and confirms it; false when the row does not exist.
    virtual bool pickRow(std::size_t row) = 0;

    // The shown pickers, oldest first.
    static const std::vector<std::shared_ptr<ViewlessPicker>>& shown();
    static void didShow(std::shared_ptr<ViewlessPicker> picker);
    static void didHide(const ViewlessPicker& picker);
    // Empties the list (between test runs); the pickers are not told.
    static void clearShown();
};
