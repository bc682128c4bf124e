#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/coregraphics/CGGeometry.h"
#include "platform/uikit/UIView.h"

class UIButton;
class UIColor;
class UIImage;
class UIImageView;
class UILabel;

// The banner package's message view in its card layout: an icon (image or text), a title, a
// body and a button on a rounded card. Themes set the card's colours and icon; the drop shadow
// is recorded on the view (the headless views have no layers). A tap on the card runs the tap
// handler. Main thread only; make with cardView().
class MessageView : public UIView {
public:
    static std::shared_ptr<MessageView> cardView();

    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UILabel>& bodyLabel() const { return bodyLabel_; }
    const std::shared_ptr<UIImageView>& iconImageView() const { return iconImageView_; }
    const std::shared_ptr<UILabel>& iconLabel() const { return iconLabel_; }
    const std::shared_ptr<UIButton>& button() const { return button_; }

    // Card background, text colour of the labels, and the icon (none hides it).
    void configureTheme(std::shared_ptr<UIColor> backgroundColor, std::shared_ptr<UIColor> foregroundColor,
                        std::shared_ptr<UIImage> iconImage, const std::string& iconText);
    void configureDropShadow();
    void configureContent(const std::string& body);
    void configureContent(const std::string& title, const std::string& body);

    struct Shadow {
        std::shared_ptr<UIColor> color;
        CGSize offset;
        double radius = 0;
        double opacity = 0;
    };
    const Shadow& shadow() const { return shadow_; }

    using TapHandler = std::function<void(MessageView& view)>;
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }

    // Messages with the same identity are duplicates: the title and the body.
    std::string identity() const;

    MessageView();

    void layoutSubviews() override;

private:
    void install();

    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> bodyLabel_;
    std::shared_ptr<UIImageView> iconImageView_;
    std::shared_ptr<UILabel> iconLabel_;
    std::shared_ptr<UIButton> button_;
    Shadow shadow_;
    TapHandler tapHandler_;
};
