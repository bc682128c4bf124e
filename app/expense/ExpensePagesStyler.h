#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/lists/GenericRowStyler.h"

class UIButton;
class UIImage;
class UIImageView;
class UILabel;
class UIView;

// The looks of the expense pages, on the generic rows' looks they build on (every look of
// GenericRowStyler is the expense pages' too). The capture pages above use them as well. Main
// thread only.
class ExpensePagesStyler final : public GenericRowStyler {
public:
    // Image tables: exact, case-sensitive; none for no type or one outside the table.
    static std::shared_ptr<UIImage> icon(const std::optional<std::string>& expenseType);
    // None for no type; "thumbnail-missing-receipt" when read-only, unless the type is an
    // electronic receipt; otherwise the type's placeholder.
    static std::shared_ptr<UIImage> emptyReceiptImage(const std::optional<std::string>& expenseType,
                                                      bool isReadonly);
    static std::shared_ptr<UIImage> violationIcon(const std::optional<std::string>& type);

    // Labels.
    static void styleCaptionLabel(const std::shared_ptr<UILabel>& label);
    static void styleDistanceValueLabel(const std::shared_ptr<UILabel>& label);
    static void styleDistanceUnitLabel(const std::shared_ptr<UILabel>& label);
    static void styleWhiteBackground(const std::shared_ptr<UIView>& view);

    // Buttons.
    static void styleSuccessTextButton(const std::shared_ptr<UIButton>& button);
    static void styleDangerTextButton(const std::shared_ptr<UIButton>& button);
    static void styleFooterTextButton(const std::shared_ptr<UIButton>& button);
    static void styleOutlinedButton(const std::shared_ptr<UIButton>& button);
    static void styleSmallRoundedButton(const std::shared_ptr<UIButton>& button);

    // Receipt and odometer photos; the empty form clears the image onto white with an outline.
    static void styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView);
    static void styleReceiptImageView(const std::shared_ptr<UIImageView>& imageView, bool isEmpty);
};
