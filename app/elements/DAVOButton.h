#pragma once

#include <functional>
#include <memory>

#include "app/elements/DAVOElement.h"
#include "app/elements/EditableAnchor.h"
#include "app/elements/EditableBackground.h"
#include "app/elements/EditableBorder.h"
#include "app/elements/EditableFont.h"
#include "app/elements/EditableImage.h"
#include "app/elements/EditablePadding.h"
#include "app/elements/EditableSizeLimits.h"
#include "app/elements/EditableTextAlignment.h"
#include "app/elements/EditableTextBehaviour.h"
#include "app/elements/EventSimulationCapable.h"

class StyledButton;

// The button element (type "button"): a StyledButton that takes every styling operation as it
// comes, and whose completed tap calls the script's click function.
//
// Main thread only. The element's view holds the button; `button` only points at it.
class DAVOButton : public DAVOElement,
                   public EditableBorder,
                   public EditableTextBehaviour,
                   public EditableAnchor,
                   public EditablePadding,
                   public EditableBackground,
                   public EditableFont,
                   public EditableSizeLimits,
                   public EventSimulationCapable,
                   public EditableTextAlignment,
                   public EditableImage {
public:
    bool init() override;
    std::shared_ptr<StyledButton> button() const { return button_.lock(); }

    bool answers(DAVOElementOperation operation) const override;

    void setBorderWidth(float width, std::shared_ptr<UIColor> color) override;
    void setBorderRadius(float radius) override;
    void setTextOverflow(int overflow) override;
    void setTextMaxLines(int lines) override;
    void setAnchor(int anchor) override;
    void setPaddingTop(float top, float right, float bottom, float left) override;
    void setBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setOnClickBackgroundColor(std::shared_ptr<UIColor> color) override;
    void setBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                           std::shared_ptr<UIColor> endColor, int direction) override;
    void setOnClickBackgroundGradientWithTopColor(std::shared_ptr<UIColor> topColor,
                                                  std::shared_ptr<UIColor> endColor, int direction) override;
    void setFontColor(std::shared_ptr<UIColor> color) override;
    void setOnClickFontColor(std::shared_ptr<UIColor> color) override;
    void setFontSize(double size) override;
    void setFontStyle(int style) override;
    void setMinWidth(double width) override;
    void setMaxWidth(double width) override;
    void resizeAccordingToText() override;
    void setTextAlignment(int alignment) override;
    bool simulateClick() override;

    // The title of the normal state.
    void setText(const std::string& text) override;
    // The named image of the app's resources, for the normal state; a name that finds none
    // removes the image. The fail path is not used.
    void setImageWithPath(const std::string& path, const std::optional<std::string>& failImagePath) override;
    void setEnabled(bool enabled) override;
    // The title of the normal state; null when none was ever set.
    Value getValue() override;

private:
    void withButton(const std::function<void(StyledButton&)>& operation) const;

    std::weak_ptr<StyledButton> button_;
    bool hasTitle_ = false;
};
