#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/report/ReportControllerHistoryViewCell.h"
#include "platform/foundation/NSRange.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UIStackView;

// An action entry of the report's history (nib "ReportControllerHistoryDetailCell"): the
// message the scripts send as typed fragments, built into one text whose link ranges answer
// taps, and an integration's comment with its logo in an area of its own.
class ReportControllerHistoryDetailCell : public ReportControllerHistoryViewCell {
public:
    // A tappable range of the message and the address it hands the scripts.
    struct LinkModel {
        std::string linkUrl;
        NSRange range;
        bool operator==(const LinkModel&) const = default;
    };

    enum class FragmentType { text, oldMessage, link, reportLink, policyLink, integrationComment };
    enum class FragmentStyle { normal, link };
    // The fragment's "type" and "style" texts; nothing for any other text.
    static std::optional<FragmentType> fragmentTypeWithRawValue(const std::string& raw);
    static std::optional<FragmentStyle> fragmentStyleWithRawValue(const std::string& raw);

    struct Outlets {
        std::weak_ptr<UIImageView> integrationLogoImageView;
        std::weak_ptr<UILabel> messageLabel;
        std::weak_ptr<UILabel> commentLabel;
        std::weak_ptr<UIStackView> commentUIStackView;
    };
    std::shared_ptr<UIImageView> integrationLogoImageView() const {
        return outlets_.integrationLogoImageView.lock();
    }
    std::shared_ptr<UILabel> messageLabel() const { return outlets_.messageLabel.lock(); }
    std::shared_ptr<UILabel> commentLabel() const { return outlets_.commentLabel.lock(); }
    std::shared_ptr<UIStackView> commentUIStackView() const { return outlets_.commentUIStackView.lock(); }
    const std::vector<LinkModel>& links() const { return links_; }
    void setLinks(std::vector<LinkModel> links) { links_ = std::move(links); }

    // Empties the texts, hides the comment area and the logo and makes the logo forget its load.
    void resetContent();
    // Calls the link callback for every link range under the tap.
    void tapLabelWithGesture(const std::shared_ptr<UIGestureRecognizer>& sender);
    // One fragment's text: the regular app font (13 points for a comment, else 12), green for a
    // link; no other attribute.
    static NSMutableAttributedString attributedFragmentText(const std::string& text, bool isLink,
                                                            bool isComment);
    // Builds the message from the fragments; `person` is not shown by this cell.
    void configure(const Value::Array& message, const Value::Array& person, const Value& onLinkSelected,
                   const Value& onAttachmentTapped);

    void awakeFromNib() override;
    void prepareForReuse() override;
    // The card holds the date, the whole message and, when shown, the comment area.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    void showIntegrationComment(const Value& fragment, const std::string& text);

    Outlets outlets_;
    std::vector<LinkModel> links_;
};
