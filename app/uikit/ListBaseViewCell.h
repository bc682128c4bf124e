#pragma once

#include <memory>

#include "platform/uikit/UIEdgeInsets.h"
#include "platform/uikit/UITableViewCell.h"

class NSLayoutConstraint;
class UILabel;
class UIShadowView;

// The base of the list pages' row cells: a card (`mainView`) inside the content view held by
// four margin constraints, a separator line with a switchable left inset, and the text input
// of the row being edited. The outlets are connected by the cell's nib and held weakly (the
// view tree owns them). The two flags act on every assignment, not at creation, so the nib's
// own separator stands until a page sets a flag.
class ListBaseViewCell : public UITableViewCell {
public:
    using UITableViewCell::UITableViewCell;

    std::shared_ptr<UIShadowView> mainView() const { return mainView_.lock(); }
    void setMainView(const std::shared_ptr<UIShadowView>& view) { mainView_ = view; }
    std::shared_ptr<NSLayoutConstraint> topMarginConstraint() const { return topMarginConstraint_.lock(); }
    void setTopMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) { topMarginConstraint_ = c; }
    std::shared_ptr<NSLayoutConstraint> leftMarginConstraint() const { return leftMarginConstraint_.lock(); }
    void setLeftMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) { leftMarginConstraint_ = c; }
    std::shared_ptr<NSLayoutConstraint> rightMarginConstraint() const {
        return rightMarginConstraint_.lock();
    }
    void setRightMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        rightMarginConstraint_ = c;
    }
    std::shared_ptr<NSLayoutConstraint> bottomMarginConstraint() const {
        return bottomMarginConstraint_.lock();
    }
    void setBottomMarginConstraint(const std::shared_ptr<NSLayoutConstraint>& c) {
        bottomMarginConstraint_ = c;
    }
    std::shared_ptr<UIView> separatorLineView() const { return separatorLineView_.lock(); }
    void setSeparatorLineView(const std::shared_ptr<UIView>& view) { separatorLineView_ = view; }
    std::shared_ptr<NSLayoutConstraint> separatorLineViewLeftInset() const {
        return separatorLineViewLeftInset_.lock();
    }
    void setSeparatorLineViewLeftInset(const std::shared_ptr<NSLayoutConstraint>& c) {
        separatorLineViewLeftInset_ = c;
    }

    bool separatorLineVisibility() const { return separatorLineVisibility_; }
    // Shows or hides a connected separator.
    void setSeparatorLineVisibility(bool visible);
    bool separatorLineHasLeftInset() const { return separatorLineHasLeftInset_; }
    // A connected inset becomes 10 points, or 0.
    void setSeparatorLineHasLeftInset(bool hasInset);

    // The text field or text view of this row being edited.
    std::shared_ptr<UIView> activeInputField() const { return activeInputField_.lock(); }
    void setActiveInputField(const std::shared_ptr<UIView>& field) { activeInputField_ = field; }

    // Gives a connected separator the expense pages' separator look.
    void awakeFromNib() override;

    // The rows' width, the phone's, at which the nibs are built.
    static constexpr double kRowWidth = 390;
    // The list pages' card: 10 points in from either side.
    static constexpr UIEdgeInsets kCardMargins{0, 10, 0, 10};

    // What a card row's nib is made from: the cell over a row `rowHeight` high and its card.
    template <class Cell>
    struct CardCell {
        std::shared_ptr<Cell> cell;
        std::shared_ptr<UIShadowView> card;
    };
    // The one start of a card row's nib: a new cell with its card built (buildCard).
    template <class Cell>
    static CardCell<Cell> makeCardCell(double rowHeight, const UIEdgeInsets& margins = kCardMargins) {
        auto cell = std::make_shared<Cell>();
        auto card = cell->buildCard(rowHeight, margins);
        return {std::move(cell), std::move(card)};
    }
    // The cell over a row `rowHeight` high, and in its content view a card inside the margins,
    // held by four margin constraints, connected as mainView and the margin outlets. For a
    // builder that fills a cell it is given; others start from makeCardCell.
    std::shared_ptr<UIShadowView> buildCard(double rowHeight, const UIEdgeInsets& margins = kCardMargins);
    // After buildCard: a one-point line along the card's bottom, connected as the separator,
    // its leading space (10 points) as separatorLineViewLeftInset. Rows whose layout moves the
    // line's trailing or bottom edge ask for those constraints.
    std::shared_ptr<UIView> buildSeparator(std::shared_ptr<NSLayoutConstraint>* trailing = nullptr,
                                           std::shared_ptr<NSLayoutConstraint>* bottom = nullptr);
    // After buildCard: a field title (15 points high, 10 from the top) over the row's value view
    // (24 high, 4 below it), both 15 from the card's leading edge and trailingSpace from its
    // trailing one. Answers the title's top constraint.
    std::shared_ptr<NSLayoutConstraint> buildTitledValue(const std::shared_ptr<UILabel>& title,
                                                         const std::shared_ptr<UIView>& value,
                                                         double trailingSpace);
    // For rows whose card keeps one height: that height plus the current top and bottom
    // margins, so a card style's margins change the row's height.
    CGSize cardRowSize(CGSize size, double cardHeight) const;

private:
    std::weak_ptr<UIShadowView> mainView_;
    std::weak_ptr<NSLayoutConstraint> topMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> leftMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> rightMarginConstraint_;
    std::weak_ptr<NSLayoutConstraint> bottomMarginConstraint_;
    std::weak_ptr<UIView> separatorLineView_;
    std::weak_ptr<NSLayoutConstraint> separatorLineViewLeftInset_;
    bool separatorLineVisibility_ = true;
    bool separatorLineHasLeftInset_ = true;
    std::weak_ptr<UIView> activeInputField_;
};
