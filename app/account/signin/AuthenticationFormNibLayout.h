#pragma once

#include <memory>

class UIView;

// The arrangement shared by the sign-in form nibs: rows stacked from the top of a root view,
// each 24 points in from both sides.
class AuthenticationFormNibLayout {
public:
    AuthenticationFormNibLayout();

    // Places the view below the previous row (the root's top for the first), `spacing` points
    // apart; a positive height fixes its height.
    void addRow(const std::shared_ptr<UIView>& view, double spacing, double height = 0);

    const std::shared_ptr<UIView>& root() const { return root_; }

private:
    std::shared_ptr<UIView> root_;
    std::shared_ptr<UIView> last_;
};
