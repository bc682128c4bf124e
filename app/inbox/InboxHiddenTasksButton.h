#pragma once

#include <memory>

class UIButton;
class UIScrollView;
class UIView;

// The inbox's "Show Hidden Tasks" button, of which the page has two that look alike: one below
// the task cards and one below the state card. No instances; main thread only.
class InboxHiddenTasksButton {
public:
    // A new, hidden button: the binoculars and the title in a bordered box.
    static std::shared_ptr<UIButton> make();
    // Puts the button below the cards' content view, centred in the scroll view, closing the
    // scroll view's content 20 points under it.
    static void placeBelowCards(const std::shared_ptr<UIButton>& button,
                                const std::shared_ptr<UIScrollView>& scrollView,
                                const std::shared_ptr<UIView>& cards);
};
