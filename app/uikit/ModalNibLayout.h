#pragma once

#include <memory>

class NSLayoutConstraint;
class UIShadowView;
class UIStackView;
class UIView;

// The frame shared by the dialogs' nibs: a root view with the card held 20 points inside its
// sides and centred vertically (or pinned to the bottom), and a column inside the card for the
// dialog's content.
struct ModalNibLayout {
    std::shared_ptr<UIView> root;
    std::shared_ptr<UIShadowView> card;
    std::shared_ptr<NSLayoutConstraint> leading;
    std::shared_ptr<NSLayoutConstraint> trailing;
    std::shared_ptr<NSLayoutConstraint> bottom;  // only for a card pinned to the bottom
    std::shared_ptr<UIStackView> content;

    static ModalNibLayout make(bool pinnedToBottom = false);
    // Appends a view to the column, held at that height by a constraint of its own.
    void addRow(const std::shared_ptr<UIView>& view, double height) const;
};
