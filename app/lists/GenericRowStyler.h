#pragma once

#include <memory>

#include "platform/foundation/Value.h"

class ListBaseViewCell;
class UIButton;
class UIImageView;
class UILabel;
class UITextField;
class UITextView;
class UIView;

// The looks of the generic rows: the card segments they stack into, their title, value and
// caption text, the violation marks (red separator, tint, pill and message) and the buttons of
// the rows in a task's table. The expense pages build on them (ExpensePagesStyler). No instances
// of its own; main thread only. Card styles work on the cell's container (mainView) and its four
// margin constraints and skip any the row's layout lacks.
class GenericRowStyler {
public:
    static constexpr double kCardCornerRadius = 6;
    static constexpr double kFirstCardTopSpacing = 15;
    static constexpr double kLastCardBottomSpacing = 15;
    static constexpr double kCardSideMargin = 10;

    // Cards: first (15 above, top corners), middle, last (bottom corners; 15 below when the
    // flag is set, else the bottom margin is left alone), and three shadowless ones.
    static void styleHeaderCard(const std::shared_ptr<ListBaseViewCell>& cell);
    static void styleMiddleCard(const std::shared_ptr<ListBaseViewCell>& cell);
    static void styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell, bool withBottomMargin);
    static void styleLastCard(const std::shared_ptr<ListBaseViewCell>& cell);
    static void styleFlatCard(const std::shared_ptr<ListBaseViewCell>& cell);
    static void styleBackgroundCard(const std::shared_ptr<ListBaseViewCell>& cell);
    static void styleNextStepsCard(const std::shared_ptr<ListBaseViewCell>& cell);

    // Labels and text views.
    static void styleBodyLabel(const std::shared_ptr<UILabel>& label);
    static void styleLargeValueLabel(const std::shared_ptr<UILabel>& label);
    static void styleLargeValueLabel(const std::shared_ptr<UITextField>& field);
    static void styleTwoValueLabels(const std::shared_ptr<UILabel>& first,
                                    const std::shared_ptr<UILabel>& second);
    static void styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                    const std::shared_ptr<UITextField>& second);
    // An amount and its currency prefix.
    static void styleTwoValueLabels(const std::shared_ptr<UITextField>& first,
                                    const std::shared_ptr<UILabel>& second);
    static void styleValueLabel(const std::shared_ptr<UILabel>& label);
    static void styleSmallValueLabel(const std::shared_ptr<UILabel>& label);
    static void styleMutedLabel(const std::shared_ptr<UILabel>& label);
    static void styleBoldCaption(const std::shared_ptr<UILabel>& label);
    static void styleHighlightedText(const std::shared_ptr<UILabel>& label);
    // A label row (its contentLabel) shows up to 3 lines in `textHeading`.
    template <class LabelCell>
    static void styleInfoLabel(const std::shared_ptr<LabelCell>& cell) {
        if (cell) styleInfoContent(cell->contentLabel());
    }
    static void styleMultilineTextView(const std::shared_ptr<UITextView>& textView);

    // A row's violation state: red when highlighted.
    static void styleSeparator(const std::shared_ptr<UIView>& view, bool highlighted);
    static void styleSeparator(const std::shared_ptr<UIView>& view);
    static void styleIconTint(const std::shared_ptr<UIImageView>& imageView, bool highlighted);
    static void stylePill(const std::shared_ptr<UIView>& view);

    // Buttons.
    static void stylePrimaryButton(const std::shared_ptr<UIButton>& button);
    static void styleSecondaryButton(const std::shared_ptr<UIButton>& button);

    // Runs of regular, italic ("emphasized") and bold ("strong") text at the label's current
    // size. A fragment without a text adds nothing.
    static void setStyledText(const std::shared_ptr<UILabel>& label, const Value::Array& fragments);

protected:
    // Only a styler that builds on these looks is made, for the looks it gives as an object.
    GenericRowStyler() = default;

private:
    static void styleInfoContent(const std::shared_ptr<UILabel>& contentLabel);
};
