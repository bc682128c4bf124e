#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class NSLayoutConstraint;
class UIImageView;
class UILabel;
class UIScrollView;
class UITableView;
class UITextView;

// The rewards page ("RewardExpenseView", laid out by the nib of that name): the reward amount
// over a table of the rewarded expenses (receipt thumbnail, merchant, amount) between a header
// and a footer text, all in a scroll view; or, once the scripts ask for it, an error text
// instead. The scripts fill it with models; it has no page methods and calls no scripts.
//
// The error state is final: a later "data" model fills the hidden table and the amount but
// shows nothing again. Rows missing an amount or an image path show an empty amount and the
// default receipt. Main thread only.
class RewardExpenseViewController : public BaseViewController,
                                    public UITableViewDataSource,
                                    public UITableViewDelegate {
public:
    static inline const std::string CELL_IDENTIFIER = "rewardExpenseCell";
    static constexpr double CELL_HEIGHT = 80;
    static inline const std::string DEFAULT_IMAGE_PATH = "app/img/rewards/rewards_receipt.png";
    static constexpr double TABLE_HEADER_HEIGHT = 30;
    static constexpr double TABLE_FOOTER_HEIGHT = 140;

    RewardExpenseViewController();
    explicit RewardExpenseViewController(std::string nibName);

    std::shared_ptr<UIScrollView> scrollView() const { return scrollView_.lock(); }
    std::shared_ptr<NSLayoutConstraint> scrollViewContentViewHeight() const {
        return scrollViewContentViewHeight_.lock();
    }
    std::shared_ptr<UILabel> rewardAmount() const { return rewardAmount_.lock(); }
    std::shared_ptr<UITableView> expenseTable() const { return expenseTable_.lock(); }
    std::shared_ptr<NSLayoutConstraint> tableViewHeight() const { return tableViewHeight_.lock(); }
    std::shared_ptr<UILabel> rewardTitle() const { return rewardTitle_.lock(); }
    // Spelled as the layout names it.
    std::shared_ptr<UILabel> rewardPunctutaion() const { return rewardPunctutaion_.lock(); }
    std::shared_ptr<UIImageView> trophyPhoto() const { return trophyPhoto_.lock(); }
    std::shared_ptr<UITextView> errorText() const { return errorText_.lock(); }

    const std::optional<std::vector<std::string>>& merchantNames() const { return merchantNames_; }
    const std::optional<std::vector<std::string>>& expenseAmounts() const { return expenseAmounts_; }
    const std::optional<std::vector<std::string>>& imagePaths() const { return imagePaths_; }
    const std::optional<std::string>& tableHeader() const { return tableHeader_; }
    const std::optional<std::string>& tableFooter() const { return tableFooter_; }

    // Hides the title, punctuation, table and trophy, then shows the error text.
    void showError();
    // Every key replaces what the page held; an absent or mistyped one clears it.
    void updateWithData(const Value& data);
    // The table as high as its content, the scroll content down to 20 below it.
    void updateContentHeights();

    std::string name() const override { return "RewardExpenseView"; }
    // "setTitle" (the base's), else "data", else a Boolean "showError" of either value.
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;

    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForHeaderInSection(UITableView& tableView,
                                                                std::size_t section) override;
    void tableViewWillDisplayHeaderView(UITableView& tableView, const std::shared_ptr<UIView>& view,
                                        std::size_t section) override;
    double tableViewHeightForHeaderInSection(UITableView& tableView, std::size_t section) override;
    void tableViewWillDisplayFooterView(UITableView& tableView, const std::shared_ptr<UIView>& view,
                                        std::size_t section) override;
    std::optional<std::string> tableViewTitleForFooterInSection(UITableView& tableView,
                                                                std::size_t section) override;
    double tableViewHeightForFooterInSection(UITableView& tableView, std::size_t section) override;

    // The nib "RewardExpenseView": builds the layout and connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIScrollView> scrollView_;
    std::weak_ptr<NSLayoutConstraint> scrollViewContentViewHeight_;
    std::weak_ptr<UILabel> rewardAmount_;
    std::weak_ptr<UITableView> expenseTable_;
    std::weak_ptr<NSLayoutConstraint> tableViewHeight_;
    std::weak_ptr<UILabel> rewardTitle_;
    std::weak_ptr<UILabel> rewardPunctutaion_;
    std::weak_ptr<UIImageView> trophyPhoto_;
    std::weak_ptr<UITextView> errorText_;

    std::optional<std::vector<std::string>> merchantNames_;
    std::optional<std::vector<std::string>> expenseAmounts_;
    std::optional<std::vector<std::string>> imagePaths_;
    std::optional<std::string> tableHeader_;
    std::optional<std::string> tableFooter_;
};
