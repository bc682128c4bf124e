#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/runtime/ScriptValue.h"
#include "app/uikit/ListBaseViewCell.h"
#include "platform/uikit/UINib.h"

class UIImageView;
class UILabel;
class UIView;

// The first card of the expense page (nib "ExpenseControllerHeaderViewCell"): avatar, title,
// the expense kind's icon and caption, a pending marker and a status pill that calls the
// row's function when tapped. The GPS distance page fills the same cell from its own table.
// Setting avatarFilePath, expenseType or status shows it at once, also for an equal value.
class ExpenseControllerHeaderViewCell : public ListBaseViewCell {
public:
    // The card keeps this height; the row adds the card's margins.
    static constexpr double kCardHeight = 62;

    struct Outlets {
        std::weak_ptr<UILabel> pendingLabel;
        std::weak_ptr<UIImageView> avatarImageView;
        std::weak_ptr<UILabel> titleLabel;
        std::weak_ptr<UIImageView> expenseTypeIconImageView;
        std::weak_ptr<UILabel> expenseTypeDetailsLabel;
        std::weak_ptr<UIView> pendingLabelContainer;
        std::weak_ptr<UILabel> statusLabel;
    };
    std::shared_ptr<UILabel> pendingLabel() const { return outlets_.pendingLabel.lock(); }
    std::shared_ptr<UIImageView> avatarImageView() const { return outlets_.avatarImageView.lock(); }
    std::shared_ptr<UILabel> titleLabel() const { return outlets_.titleLabel.lock(); }
    std::shared_ptr<UIImageView> expenseTypeIconImageView() const {
        return outlets_.expenseTypeIconImageView.lock();
    }
    std::shared_ptr<UILabel> expenseTypeDetailsLabel() const {
        return outlets_.expenseTypeDetailsLabel.lock();
    }
    std::shared_ptr<UIView> pendingLabelContainer() const { return outlets_.pendingLabelContainer.lock(); }
    std::shared_ptr<UILabel> statusLabel() const { return outlets_.statusLabel.lock(); }

    // Read at the moment of each tap on the pill.
    const ScriptValue& onStatusLabelTappedCallback() const { return onStatusLabelTappedCallback_; }
    void setOnStatusLabelTappedCallback(ScriptValue callback) {
        onStatusLabelTappedCallback_ = std::move(callback);
    }

    const std::optional<std::string>& avatarFilePath() const { return avatarFilePath_; }
    // Loads the avatar; "avatar_default" while there is no readable image.
    void setAvatarFilePath(std::optional<std::string> path);
    const std::optional<std::string>& expenseType() const { return expenseType_; }
    // The kind's icon, none for a kind the icon table does not list.
    void setExpenseType(std::optional<std::string> type);
    const std::string& status() const { return status_; }
    // The pill's text and its look for that status.
    void setStatus(std::string status);

    CGSize sizeThatFits(CGSize size) const override { return cardRowSize(size, kCardHeight); }
    void awakeFromNib() override;

    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    // Half the avatar's width from the nib, taken once.
    void roundAvatar();
    // One tap action for the cell's life, holding the cell weakly.
    void makeStatusTappable();

    Outlets outlets_;
    ScriptValue onStatusLabelTappedCallback_;
    std::optional<std::string> avatarFilePath_;
    std::optional<std::string> expenseType_;
    std::string status_ = "Unreported";
};
