#pragma once

#include <memory>
#include <string>

#include "app/report/ReportControllerHistoryViewCell.h"
#include "platform/html/HTMLLazyImageViewDelegate.h"
#include "platform/html/HTMLTextContentViewDelegate.h"
#include "platform/uikit/NSAttributedString.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITapGestureRecognizer.h"

class HTMLLinkButton;
class NSLayoutConstraint;
class HTMLTextContentView;
class NSURL;
class UIImageView;
class UIStackView;

// A chat comment of the report (nib "ReportControllerHistoryCommentCell"): the author's avatar
// and name, the date, and the comment as rich text from HTML (or plain text). Its links are
// buttons and its images views of their own, which answer taps once they have loaded; only
// web images ("http", "https") get a view, so a comment never makes the app read a local file.
class ReportControllerHistoryCommentCell : public ReportControllerHistoryViewCell,
                                           public HTMLTextContentViewDelegate,
                                           public HTMLLazyImageViewDelegate {
public:
    static constexpr double kMaxImageWidth = 175;

    // A tap on an image: the image's address and the address it stands for.
    class AttachmentTapGestureRecognizer : public UITapGestureRecognizer {
    public:
        std::shared_ptr<NSURL> url() const { return url_; }
        void setUrl(std::shared_ptr<NSURL> url) { url_ = std::move(url); }
        std::shared_ptr<NSURL> dataSource() const { return dataSource_; }
        void setDataSource(std::shared_ptr<NSURL> url) { dataSource_ = std::move(url); }

    private:
        std::shared_ptr<NSURL> url_;
        std::shared_ptr<NSURL> dataSource_;
    };

    struct Outlets {
        std::weak_ptr<UIImageView> avatarImageView;
        std::weak_ptr<HTMLTextContentView> htmlTextView;
        std::weak_ptr<UIStackView> historyDetailsStackView;
        std::weak_ptr<UIView> historyDetailsView;
        std::weak_ptr<UILabel> personLabel;
        std::weak_ptr<NSLayoutConstraint> columnHeightConstraint;
    };
    std::shared_ptr<UIImageView> avatarImageView() const { return outlets_.avatarImageView.lock(); }
    std::shared_ptr<HTMLTextContentView> htmlTextView() const { return outlets_.htmlTextView.lock(); }
    std::shared_ptr<UIStackView> historyDetailsStackView() const {
        return outlets_.historyDetailsStackView.lock();
    }
    std::shared_ptr<UIView> historyDetailsView() const { return outlets_.historyDetailsView.lock(); }
    std::shared_ptr<UILabel> personLabel() const { return outlets_.personLabel.lock(); }
    bool isGrouped() const { return isGrouped_; }
    void setIsGrouped(bool grouped) { isGrouped_ = grouped; }

    void linkPushed(const std::shared_ptr<HTMLLinkButton>& button);
    void attachmentTapWithSender(const std::shared_ptr<UIGestureRecognizer>& sender);
    // A copy whose paragraph style, over all of it, is a default one with line-height multiple 1.33.
    static NSMutableAttributedString applyCommentLineHeight(const NSMutableAttributedString& text);
    void configure(const Value::Array& message, const Value::Array& person, const Value& onLinkSelected,
                   bool isGrouped, const Value& onAttachmentTapped);

    std::shared_ptr<UIView> viewForAttachment(HTMLTextContentView& contentView,
                                              const std::shared_ptr<HTMLTextAttachment>& attachment,
                                              const CGRect& frame) override;
    std::shared_ptr<UIView> viewForLink(HTMLTextContentView& contentView,
                                        const NSMutableAttributedString& run, const CGRect& frame) override;
    void lazyImageViewDidChangeImageSize(HTMLLazyImageView& imageView, CGSize size) override;

    void awakeFromNib() override;
    // The card holds the avatar and the column of the details over the whole comment.
    CGSize sizeThatFits(CGSize size) const override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::shared_ptr<AttachmentTapGestureRecognizer> makeAttachmentTap(std::shared_ptr<NSURL> url,
                                                                      const std::string& source);
    // Queued, never run inside the callback that asks for it.
    void relayoutTextLater(std::optional<CGRect> freshLayoutFrame);
    // Fits the text view to its text and the column to what it shows.
    void updateColumnHeight();
    double columnHeight() const;

    Outlets outlets_;
    bool isGrouped_ = false;
};
