#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/uikit/UINib.h"
#include "platform/uikit/UIView.h"

class InboxOptionPickerButton;
class TallyvaneSubmitButton;
class UILabel;

// The card reconciliation form (nib "CardReconciliationBottomView"): a workspace, one bank
// account of it and, for an "intacct" connection, a cash and an accrual journal, each picked
// from an action sheet, and one button. Setting `taskData` builds the whole state; afterwards
// only the sheets change the choices. A field without a valid choice shows an empty title,
// offers no row and answers "". Outlets do not own their views. Main thread only.
class CardReconciliationBottomView : public UIView {
public:
    static UINib::Objects buildNib(const std::shared_ptr<NSObject>& owner);

    using UIView::UIView;

    struct Outlets {
        std::weak_ptr<InboxOptionPickerButton> policyPicker;
        std::weak_ptr<InboxOptionPickerButton> bankAccountPicker;
        std::weak_ptr<InboxOptionPickerButton> cashJournalPicker;
        std::weak_ptr<InboxOptionPickerButton> accrualJournalPicker;
        std::weak_ptr<UILabel> cashJournalLabel;
        std::weak_ptr<UILabel> accrualJournalLabel;
        std::weak_ptr<TallyvaneSubmitButton> button;
        std::weak_ptr<UIView> policyView;
        std::weak_ptr<UIView> bankAccountView;
        std::weak_ptr<UIView> cashJournalView;
        std::weak_ptr<UIView> accrualJournalView;
    };
    std::shared_ptr<InboxOptionPickerButton> policyPicker() const { return outlets_.policyPicker.lock(); }
    std::shared_ptr<InboxOptionPickerButton> bankAccountPicker() const {
        return outlets_.bankAccountPicker.lock();
    }
    std::shared_ptr<InboxOptionPickerButton> cashJournalPicker() const {
        return outlets_.cashJournalPicker.lock();
    }
    std::shared_ptr<InboxOptionPickerButton> accrualJournalPicker() const {
        return outlets_.accrualJournalPicker.lock();
    }
    std::shared_ptr<UILabel> cashJournalLabel() const { return outlets_.cashJournalLabel.lock(); }
    std::shared_ptr<UILabel> accrualJournalLabel() const { return outlets_.accrualJournalLabel.lock(); }
    std::shared_ptr<TallyvaneSubmitButton> button() const { return outlets_.button.lock(); }
    std::shared_ptr<UIView> policyView() const { return outlets_.policyView.lock(); }
    std::shared_ptr<UIView> bankAccountView() const { return outlets_.bankAccountView.lock(); }
    std::shared_ptr<UIView> cashJournalView() const { return outlets_.cashJournalView.lock(); }
    std::shared_ptr<UIView> accrualJournalView() const { return outlets_.accrualJournalView.lock(); }

    const Value::Dictionary& taskData() const { return taskData_; }
    // Every assignment builds the state again from the dictionary.
    void setTaskData(Value::Dictionary data);
    std::size_t policyIndex() const { return policyIndex_; }
    const std::string& policyName() const { return policyName_; }
    std::size_t bankIndex() const { return bankIndex_; }
    const std::string& bankName() const { return bankName_; }
    std::size_t cashJournalIndex() const { return cashJournalIndex_; }
    std::size_t accrualJournalIndex() const { return accrualJournalIndex_; }
    const std::string& cashJournalName() const { return cashJournalName_; }
    const std::string& accrualJournalName() const { return accrualJournalName_; }
    std::size_t journalCount() const { return journalList_.size(); }

    // {"bankID", "policyID", "cashJournal", "accrualJournal"}, all strings; "" for a field
    // without a valid choice.
    Value selectedValues() const;

    void awakeFromNib() override;

private:
    // Values read from a dictionary entry; a missing key or a value of another kind is "".
    struct PolicyModel {
        std::string policyID;
        std::string name;
    };
    struct BankModel {
        std::string policyID;
        std::string name;
        std::string id;
    };
    struct JournalModel {
        std::string id;
        std::string name;
        std::string type;
    };
    // The keys of the returned choices.
    struct Fields {
        static constexpr std::string_view bankID = "bankID";
        static constexpr std::string_view policyID = "policyID";
        static constexpr std::string_view cashJournal = "cashJournal";
        static constexpr std::string_view accrualJournal = "accrualJournal";
    };

    void applyTaskData();
    std::optional<PolicyModel> preferredPolicy() const;
    void loadPolicies();
    void setUpPolicyPicker();
    std::optional<BankModel> preselectedBankAccount() const;
    void loadBankAccounts();
    void setUpBankAccountPicker(std::vector<BankModel> bankAccounts);
    std::optional<JournalModel> preferredJournal(std::string_view type) const;
    void loadJournals();
    void setUpCashJournalPicker();
    void setUpAccrualJournalPicker();
    void setUpButtonTitle();
    void showPolicyPicker();
    void showBankAccountPicker(const std::vector<BankModel>& bankAccounts);
    void showCashJournalPicker();
    void showAccrualJournalPicker();

    // Setters with the effects their fields have.
    void setPolicyName(std::string name);
    void setPolicyList(std::vector<PolicyModel> list);
    void setBankName(std::string name);
    void setBankList(std::vector<BankModel> list);
    void setCashJournalName(std::string name);
    void setAccrualJournalName(std::string name);
    void setJournalList(std::vector<JournalModel> list);

    // Derived lists, computed afresh.
    const PolicyModel* selectedPolicy() const;
    std::vector<BankModel> bankAccountsOf(const PolicyModel* policy) const;
    std::vector<JournalModel> journalsOf(std::string_view type) const;
    std::string text(std::string_view key) const;
    // Position of the first journal of the type with the name, else 0.
    std::size_t journalPosition(std::string_view type, const std::string& name) const;
    // A picker action running the show operation while the view lives.
    std::function<void()> actionCalling(void (CardReconciliationBottomView::*show)());
    void showJournalPicker(std::string_view type, std::size_t index,
                           void (CardReconciliationBottomView::*choose)(std::size_t, const JournalModel&));
    void chooseCashJournal(std::size_t index, const JournalModel& journal);
    void chooseAccrualJournal(std::size_t index, const JournalModel& journal);
    // A sheet of the names, titled "pickerMessage", shown from the active page.
    void showSheet(std::vector<std::string> rows, std::size_t initialRow,
                   std::function<void(CardReconciliationBottomView&, std::size_t)> done);

    Outlets outlets_;

    Value::Dictionary taskData_;
    std::size_t policyIndex_ = 0;
    std::string policyName_;
    std::vector<PolicyModel> policyList_;
    std::size_t bankIndex_ = 0;
    std::string bankName_;
    std::vector<BankModel> bankList_;
    std::size_t cashJournalIndex_ = 0;
    std::size_t accrualJournalIndex_ = 0;
    std::string cashJournalName_;
    std::string accrualJournalName_;
    std::vector<JournalModel> journalList_;
};
