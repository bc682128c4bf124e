#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pagecore/BaseViewController.h"
#include "app/runtime/ScriptValue.h"
#include "app/shell/helpObject.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UITableViewDataSource.h"
#include "platform/uikit/UITableViewDelegate.h"

class NSLayoutConstraint;
class UILabel;
class UIScrollView;
class UITableView;
class UIView;

// The help card (view name "HelpListView", nib "HelpListView"): a header, a subheader and the
// topics the scripts send, each a small card with an icon, a title and a description. The
// table never scrolls: it is as tall as its rows and the page's scroll area scrolls the card.
// A tapped topic is reported by its index. One model key per call.
//
// Main thread only. Made by the page manager with std::make_shared.
class HelpListViewController : public BaseViewController,
                               public UITableViewDataSource,
                               public UITableViewDelegate {
public:
    static constexpr const char* CELL_IDENTIFIER = "HelpListCell";
    static constexpr const char* CELL_NIB_NAME = "HelpListViewCell";

    HelpListViewController();
    explicit HelpListViewController(std::string nibName);

    // Outlets, connected by the nib (the view tree owns them).
    std::shared_ptr<UIView> mainView() const { return mainView_.lock(); }
    void setMainView(const std::shared_ptr<UIView>& outlet) { mainView_ = outlet; }
    std::shared_ptr<UIScrollView> scrollView() const { return scrollView_.lock(); }
    void setScrollView(const std::shared_ptr<UIScrollView>& outlet) { scrollView_ = outlet; }
    std::shared_ptr<NSLayoutConstraint> heightConst() const { return heightConst_.lock(); }
    void setHeightConst(const std::shared_ptr<NSLayoutConstraint>& outlet) { heightConst_ = outlet; }
    std::shared_ptr<UITableView> tableView() const { return tableView_.lock(); }
    void setTableView(const std::shared_ptr<UITableView>& outlet) { tableView_ = outlet; }
    std::shared_ptr<UILabel> headerLabel() const { return headerLabel_.lock(); }
    void setHeaderLabel(const std::shared_ptr<UILabel>& outlet) { headerLabel_ = outlet; }
    std::shared_ptr<UILabel> subheaderLabel() const { return subheaderLabel_.lock(); }
    void setSubheaderLabel(const std::shared_ptr<UILabel>& outlet) { subheaderLabel_ = outlet; }

    const std::vector<helpObject>& helpContent() const { return helpContent_; }
    const ScriptValue& rowTapCallback() const { return rowTapCallback_; }

    virtual void applyStyles();
    virtual void setUpTableView();
    // "header" and "subheader"; a missing or non-text value clears its label.
    virtual void setHeaderContent(const Value& header);
    // Appends the topics in order and reloads the table; a topic without its title, description
    // or icon stops the reading, and then the table is not reloaded.
    virtual void setListContent(const Value::Array& topics);

    std::size_t numberOfSectionsInTableView(UITableView& tableView) override;
    std::size_t tableViewNumberOfRowsInSection(UITableView& tableView, std::size_t section) override;
    std::shared_ptr<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView,
                                                                    const NSIndexPath& indexPath) override;
    double tableViewHeightForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string name() const override { return "HelpListView"; }
    // One key per call: "setTitle" (the base's), "listContent", "headerContent", "onRowTapCallback".
    bool setViewModel(const Value& model) override;
    ScriptValue invokeViewMethod(const std::string& methodName, const Value& arguments) override;
    void postViewDidLoad() override;
    // After the layout pass, the table takes its content's height.
    void viewWillLayoutSubviews() override;

    // The nib's builder: connects the owner's outlets.
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

private:
    std::weak_ptr<UIView> mainView_;
    std::weak_ptr<UIScrollView> scrollView_;
    std::weak_ptr<NSLayoutConstraint> heightConst_;
    std::weak_ptr<UITableView> tableView_;
    std::weak_ptr<UILabel> headerLabel_;
    std::weak_ptr<UILabel> subheaderLabel_;
    std::vector<helpObject> helpContent_;
    ScriptValue rowTapCallback_;
};
