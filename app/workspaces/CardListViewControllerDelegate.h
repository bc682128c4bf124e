#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class CardListItem;
class CardViewCell;
class GenericSingleTextFieldListItem;
class GenericSingleTextFieldViewCell;

// The company card list ("CardController" pages): card rows and plain text rows. Each card
// configuration asks the wallet afresh whether the card can still be added. A row type the page
// does not know is logged and kept as an empty row of no height, so the rows after it keep the
// scripts' indexes.
class CardListViewControllerDelegate : public ListViewControllerDelegate {
public:
    // The page's row types, also its cells' reuse identifiers.
    struct ITEMS {
        static const std::string& genericSingleTextField();
        static const std::string& cardViewCell();
    };

    // No banner; every estimate is 100.
    const ListRowKinds& rowKinds() const override;
    // 7 above every row and below the last.
    int sectionSpacing() override;

    // Without an item: the empty text and no separator line.
    void configureSingleTextFieldCell(const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
                                      const std::shared_ptr<GenericSingleTextFieldListItem>& item);
    // Sets every text, image, visibility, the wallet button's state, the action button's style
    // and the three functions, so a reused cell keeps nothing of its previous card.
    void configureCardCell(const std::shared_ptr<CardViewCell>& cell,
                           const std::shared_ptr<CardListItem>& item);
};
