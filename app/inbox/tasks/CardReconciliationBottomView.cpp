/*
 * Turns the task dictionary into lists of workspaces, bank accounts and journals, and keeps one
 * chosen position for each field. Storing a list through its setter also picks the first choice,
 * sets the picker's title and installs the action that opens its sheet. A sheet reports a row,
 * which becomes the new position, and selectedValues turns the positions back into ids. Workspaces
 * must be loaded before bank accounts, because the accounts offered are those of the chosen
 * workspace. Positions for accounts and journals count within the filtered lists, not within the
 * full ones.
 */
#include "app/inbox/tasks/CardReconciliationBottomView.h"

#include <algorithm>
#include <utility>

#include "app/inbox/tasks/InboxTaskFormFields.h"
#include "app/pagecore/ViewManager.h"
#include "app/runtime/ScriptDataReader.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TallyvaneSubmitButtonConstants.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/foundation/ClassRegistry.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIViewController.h"

TALLYVANE_REGISTER_CLASS(CardReconciliationBottomView);
TALLYVANE_REGISTER_NIB(CardReconciliationBottomView);

namespace {
constexpr double kPickerHeight = 44;
constexpr double kLabelHeight = 20;
constexpr double kSpacing = 10;
constexpr std::string_view kIntacct = "intacct";
constexpr std::string_view kCash = "CASH";
constexpr std::string_view kAccrual = "ACCRUAL";

// The list under the key when it holds only dictionaries; else one empty entry.
std::vector<Value::Dictionary> dictionariesFor(const Value::Dictionary& data, std::string_view key) {
    static const std::vector<Value::Dictionary> kOneEmpty{Value::Dictionary()};
    const Value* value = data.find(key);
    if (!value || !value->isArray()) return kOneEmpty;
    std::vector<Value::Dictionary> list;
    for (const Value& item : value->asArray()) {
        if (!item.isDictionary()) return kOneEmpty;
        list.push_back(item.asDictionary());
    }
    return list;
}

// Accounts whose values are all strings; else one empty account.
std::vector<Value::Dictionary> bankAccountsFor(const Value::Dictionary& entry) {
    auto accounts = dictionariesFor(entry, "bankAccounts");
    for (const auto& account : accounts) {
        for (const auto& field : account) {
            // One field of another kind replaces all accounts of this entry, not just the account
            // it is in. Other entries of the map are read on their own and keep theirs.
            if (!field.second.isString()) return {Value::Dictionary()};
        }
    }
    return accounts;
}

// A picker filling a new container; the container holds it, so hiding one hides the other.
std::shared_ptr<UIView> pickerContainer(const std::shared_ptr<InboxOptionPickerButton>& picker,
                                        const std::shared_ptr<UILabel>& label) {
    auto container = std::make_shared<UIView>();
    // The picker starts at the container's top, or below the label when there is one. It has no
    // height of its own: a container of 64 with a label of 20 leaves it 44.
    double top = 0;
    if (label) {
        UIViewTallyvane::addSubviewsForAutoLayout(container, {label});
        NSLayoutConstraint::activateConstraints({
            label->topAnchor().constraintEqualToAnchor(container->topAnchor()),
            label->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
            label->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
            label->heightAnchor().constraintEqualToConstant(kLabelHeight),
        });
        top = kLabelHeight;
    }
    UIViewTallyvane::addSubviewsForAutoLayout(container, {picker});
    NSLayoutConstraint::activateConstraints({
        picker->topAnchor().constraintEqualToAnchor(container->topAnchor(), top),
        picker->leadingAnchor().constraintEqualToAnchor(container->leadingAnchor()),
        picker->trailingAnchor().constraintEqualToAnchor(container->trailingAnchor()),
        picker->bottomAnchor().constraintEqualToAnchor(container->bottomAnchor()),
    });
    return container;
}

std::shared_ptr<UILabel> journalLabel(std::string text) {
    auto label = std::make_shared<UILabel>();
    label->setText(std::move(text));
    return label;
}
}  // namespace

UINib::Objects CardReconciliationBottomView::buildNib(const std::shared_ptr<NSObject>&) {
    auto form = std::make_shared<CardReconciliationBottomView>();
    auto policy = InboxOptionPickerButton::make();
    auto bank = InboxOptionPickerButton::make();
    auto cash = InboxOptionPickerButton::make();
    auto accrual = InboxOptionPickerButton::make();
    auto cashLabel = journalLabel("Cash journal");
    auto accrualLabel = journalLabel("Accrual journal");
    auto button = std::make_shared<TallyvaneSubmitButton>();
    auto policyView = pickerContainer(policy, nullptr);
    auto bankView = pickerContainer(bank, nullptr);
    auto cashView = pickerContainer(cash, cashLabel);
    auto accrualView = pickerContainer(accrual, accrualLabel);
    // The two journal rows are 20 + 44 = 64 high, to make room for the label above the picker; the
    // workspace and bank rows are 44.
    InboxTaskFormFields::layOutColumn(form,
                                      {{policyView, kPickerHeight},
                                       {bankView, kPickerHeight},
                                       {cashView, kLabelHeight + kPickerHeight},
                                       {accrualView, kLabelHeight + kPickerHeight},
                                       {button, TallyvaneSubmitButtonConstants::height}},
                                      kSpacing);
    // The outlets are weak, so the views outlive this function only through the view tree they
    // were placed in. The designated initializers must stay in the order in which Outlets declares
    // its fields.
    form->outlets_ = {.policyPicker = policy,
                      .bankAccountPicker = bank,
                      .cashJournalPicker = cash,
                      .accrualJournalPicker = accrual,
                      .cashJournalLabel = cashLabel,
                      .accrualJournalLabel = accrualLabel,
                      .button = button,
                      .policyView = policyView,
                      .bankAccountView = bankView,
                      .cashJournalView = cashView,
                      .accrualJournalView = accrualView};
    return {form};
}

void CardReconciliationBottomView::awakeFromNib() {
    UIView::awakeFromNib();
    // The button outlet must be connected by now; buildNib fills the outlets before it returns the
    // form.
    button()->applySubmitStyle();
}

void CardReconciliationBottomView::setTaskData(Value::Dictionary data) {
    // The dictionary is stored first because the loaders and text() read it from the field, not
    // from an argument.
    taskData_ = std::move(data);
    applyTaskData();
}

std::string CardReconciliationBottomView::text(std::string_view key) const {
    return ScriptDataReader::requiredString(taskData_, key);
}

void CardReconciliationBottomView::applyTaskData() {
    // The order matters: this call settles policyIndex_, which the next one uses to choose the
    // bank accounts to offer.
    loadPolicies();
    loadBankAccounts();
    setUpButtonTitle();
    // The comparison is exact, so "Intacct" or a missing name also takes this branch. The journals
    // are then not read, and on a newly built form both journal answers stay "".
    if (text("connectionName") != kIntacct) {
        cashJournalView()->setHidden(true);
        accrualJournalView()->setHidden(true);
        return;
    }
    loadJournals();
}

// Workspaces

void CardReconciliationBottomView::loadPolicies() {
    std::vector<PolicyModel> list;
    for (const auto& entry : dictionariesFor(taskData_, "policies"))
        list.push_back(
            {ScriptDataReader::requiredString(entry, "id"), ScriptDataReader::requiredString(entry, "name")});
    setPolicyList(std::move(list));
}

std::optional<CardReconciliationBottomView::PolicyModel> CardReconciliationBottomView::preferredPolicy()
    const {
    // The preferred workspace is looked up by id, with the first one as fallback: for ids "A" and
    // "B", a preference of "B" gives B and one of "X" gives A. Only an empty list gives no
    // workspace.
    if (policyList_.empty()) return std::nullopt;
    std::string preferred = text("preferredPolicy");
    auto found = std::find_if(policyList_.begin(), policyList_.end(),
                              [&](const PolicyModel& policy) { return policy.policyID == preferred; });
    return found != policyList_.end() ? *found : policyList_.front();
}

void CardReconciliationBottomView::setUpPolicyPicker() {
    auto preferred = preferredPolicy();
    setPolicyName(preferred ? preferred->name : std::string());
    // The position follows the name: of two workspaces with one name the first is taken.
    auto found = std::find_if(policyList_.begin(), policyList_.end(),
                              [&](const PolicyModel& policy) { return policy.name == policyName_; });
    // Position 0 is also stored for an empty list, so it does not prove that a workspace exists;
    // selectedPolicy checks the range.
    policyIndex_ = found != policyList_.end() ? static_cast<std::size_t>(found - policyList_.begin()) : 0;
    policyPicker()->setAction(actionCalling(&CardReconciliationBottomView::showPolicyPicker));
}

const CardReconciliationBottomView::PolicyModel* CardReconciliationBottomView::selectedPolicy() const {
    // The pointer leads into policyList_ and is valid only until that list is replaced. Null means
    // that there is no workspace at the position.
    return policyIndex_ < policyList_.size() ? &policyList_[policyIndex_] : nullptr;
}

// Bank accounts

void CardReconciliationBottomView::loadBankAccounts() {
    // The nested map is flattened into one list in which every account carries its workspace's id:
    // an entry with two accounts and one with a single account give three items.
    std::vector<BankModel> list;
    for (const auto& entry : dictionariesFor(taskData_, "policyWithdrawalIDMap")) {
        std::string policyID = ScriptDataReader::requiredString(entry, "policyID");
        for (const auto& account : bankAccountsFor(entry))
            list.push_back({policyID, ScriptDataReader::requiredString(account, "name"),
                            ScriptDataReader::requiredString(account, "id")});
    }
    setBankList(std::move(list));
}

std::vector<CardReconciliationBottomView::BankModel> CardReconciliationBottomView::bankAccountsOf(
    const PolicyModel* policy) const {
    std::vector<BankModel> accounts;
    if (!policy) return accounts;
    for (const auto& account : bankList_) {
        // The order of bankList_ is kept, so a position here is also a row in the sheet. For
        // accounts a of P1 and b and c of P2, position 1 under P2 means c.
        if (account.policyID == policy->policyID) accounts.push_back(account);
    }
    return accounts;
}

std::optional<CardReconciliationBottomView::BankModel> CardReconciliationBottomView::preselectedBankAccount()
    const {
    auto accountID = ScriptDataReader::optionalString(taskData_, "tallyvaneCardIntegrationWithdrawalID");
    auto policyID = ScriptDataReader::optionalString(taskData_, "tallyvaneCardIntegrationPolicyID");
    // Both ids are needed, and the account must match both, so an account listed under another
    // workspace does not count.
    if (!accountID || !policyID) return std::nullopt;
    auto found = std::find_if(bankList_.begin(), bankList_.end(), [&](const BankModel& account) {
        return account.policyID == *policyID && account.id == *accountID;
    });
    if (found == bankList_.end()) return std::nullopt;
    return *found;
}

void CardReconciliationBottomView::setUpBankAccountPicker(std::vector<BankModel> bankAccounts) {
    auto preselected = preselectedBankAccount();
    std::string name = preselected ? preselected->name : std::string();
    // The match is by name among the offered accounts: with "Main" and "Payroll" offered, a
    // preselected "Payroll" gives position 1, and an unknown name gives 0. The test of preselected
    // keeps the empty default name from matching an account without a name.
    auto found = std::find_if(bankAccounts.begin(), bankAccounts.end(),
                              [&](const BankModel& account) { return preselected && account.name == name; });
    bankIndex_ = found != bankAccounts.end() ? static_cast<std::size_t>(found - bankAccounts.begin()) : 0;
    // The field shows the offered account at the index, so what is seen is what is returned,
    // also when the preselected account belongs to another workspace.
    setBankName(bankIndex_ < bankAccounts.size() ? bankAccounts[bankIndex_].name : std::string());
    std::weak_ptr<CardReconciliationBottomView> weak = sharedFromThis<CardReconciliationBottomView>();
    // The action keeps its own copy of the offered accounts, moved in only after the title has
    // been read from them. Each later set-up installs a new action with a new list, so the sheet's
    // rows follow the chosen workspace.
    bankAccountPicker()->setAction([weak, bankAccounts = std::move(bankAccounts)] {
        if (auto self = weak.lock()) self->showBankAccountPicker(bankAccounts);
    });
}

// Journals

void CardReconciliationBottomView::loadJournals() {
    // The journal's kind comes from the key "value". Entries whose kind is neither "CASH" nor
    // "ACCRUAL" stay in the list and count in journalCount, but neither picker offers them.
    std::vector<JournalModel> list;
    for (const auto& entry : dictionariesFor(taskData_, "journals"))
        list.push_back({ScriptDataReader::requiredString(entry, "id"),
                        ScriptDataReader::requiredString(entry, "name"),
                        ScriptDataReader::requiredString(entry, "value")});
    setJournalList(std::move(list));
}

std::vector<CardReconciliationBottomView::JournalModel> CardReconciliationBottomView::journalsOf(
    std::string_view type) const {
    std::vector<JournalModel> journals;
    for (const auto& journal : journalList_) {
        if (journal.type == type) journals.push_back(journal);
    }
    return journals;
}

std::optional<CardReconciliationBottomView::JournalModel> CardReconciliationBottomView::preferredJournal(
    std::string_view type) const {
    auto journals = journalsOf(type);
    if (journals.empty()) return std::nullopt;
    // Any type other than "CASH" reads the accrual key, so a third type would need its own case
    // here.
    std::string preferred =
        text(type == kCash ? "nonReimbursableCashJournal" : "nonReimbursableAccrualJournal");
    // Without this check an empty preference would match a journal whose id is "". Now it falls
    // through to the first journal of the type, as an unknown id does.
    if (!preferred.empty()) {
        for (const auto& journal : journals) {
            if (journal.id == preferred) return journal;
        }
    }
    return journals.front();
}

std::size_t CardReconciliationBottomView::journalPosition(std::string_view type,
                                                          const std::string& name) const {
    auto journals = journalsOf(type);
    auto found = std::find_if(journals.begin(), journals.end(),
                              [&](const JournalModel& journal) { return journal.name == name; });
    // The position counts within one type. For an accrual journal A followed by cash journals B
    // and C, the name of C under "CASH" gives 1, not 2.
    return found != journals.end() ? static_cast<std::size_t>(found - journals.begin()) : 0;
}

std::function<void()> CardReconciliationBottomView::actionCalling(
    void (CardReconciliationBottomView::*show)()) {
    // The picker keeps the action and the form's view tree keeps the picker, so a strong pointer
    // here would form a cycle and the form would never be freed.
    std::weak_ptr<CardReconciliationBottomView> weak = sharedFromThis<CardReconciliationBottomView>();
    return [weak, show] {
        if (auto self = weak.lock()) ((*self).*show)();
    };
}

void CardReconciliationBottomView::setUpCashJournalPicker() {
    auto preferred = preferredJournal(kCash);
    setCashJournalName(preferred ? preferred->name : std::string());
    // The name must be set before this line, which searches for it. With no cash journals the name
    // is empty and the position 0, which selectedValues answers with "".
    cashJournalIndex_ = journalPosition(kCash, cashJournalName_);
    cashJournalPicker()->setAction(actionCalling(&CardReconciliationBottomView::showCashJournalPicker));
}

void CardReconciliationBottomView::setUpAccrualJournalPicker() {
    auto preferred = preferredJournal(kAccrual);
    setAccrualJournalName(preferred ? preferred->name : std::string());
    // This position is counted among the accrual journals alone and is independent of the cash
    // one.
    accrualJournalIndex_ = journalPosition(kAccrual, accrualJournalName_);
    accrualJournalPicker()->setAction(actionCalling(&CardReconciliationBottomView::showAccrualJournalPicker));
}

void CardReconciliationBottomView::setUpButtonTitle() {
    button()->setTitle(text("buttonTitle"), UIControlStateNormal);
}

// Sheets

void CardReconciliationBottomView::showSheet(
    std::vector<std::string> rows, std::size_t initialRow,
    std::function<void(CardReconciliationBottomView&, std::size_t)> done) {
    auto active = ViewManager::getActiveViewController();
    std::weak_ptr<CardReconciliationBottomView> weak = sharedFromThis<CardReconciliationBottomView>();
    // The sheet opens on the current choice. Cancelling runs an empty block, so the earlier choice
    // stays, and without an active page the origin is null.
    ActionSheetStringPicker::showPickerWithTitle(
        text("pickerMessage"), std::move(rows), static_cast<long>(initialRow),
        [weak, done = std::move(done)](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t index,
                                       const std::string&) {
            // The form is passed to the callback as an argument, so callers need not capture it;
            // if it is gone when a row is chosen, the choice is dropped.
            if (auto self = weak.lock()) done(*self, index);
        },
        [](const std::shared_ptr<ActionSheetStringPicker>&) {}, active ? active->view() : nullptr);
}

void CardReconciliationBottomView::showPolicyPicker() {
    std::vector<std::string> rows;
    for (const auto& policy : policyList_) rows.push_back(policy.name);
    showSheet(std::move(rows), policyIndex_, [](CardReconciliationBottomView& self, std::size_t index) {
        // The row is checked against the list as it is now, since the list may be empty or may
        // have been replaced while the sheet was open.
        if (index >= self.policyList_.size()) return;
        self.policyIndex_ = index;
        self.setPolicyName(self.policyList_[index].name);
        // This must follow the new policyIndex_, from which selectedPolicy finds the workspace.
        // The bank choice is worked out anew, so an account picked by hand before is lost even
        // when the same workspace is chosen again.
        self.setUpBankAccountPicker(self.bankAccountsOf(self.selectedPolicy()));
    });
}

void CardReconciliationBottomView::showBankAccountPicker(const std::vector<BankModel>& bankAccounts) {
    std::vector<std::string> rows;
    for (const auto& account : bankAccounts) rows.push_back(account.name);
    // The callback copies the accounts shown, so the row is looked up in the same list that
    // supplied the sheet's names.
    showSheet(std::move(rows), bankIndex_,
              [bankAccounts](CardReconciliationBottomView& self, std::size_t index) {
                  if (index >= bankAccounts.size()) return;
                  self.bankIndex_ = index;
                  self.setBankName(bankAccounts[index].name);
              });
}

void CardReconciliationBottomView::showJournalPicker(
    std::string_view type, std::size_t index,
    void (CardReconciliationBottomView::*choose)(std::size_t, const JournalModel&)) {
    // The filtered list is taken once and used both for the rows and for the choice, so the row
    // number and the journal handed to choose belong together.
    auto journals = journalsOf(type);
    std::vector<std::string> rows;
    for (const auto& journal : journals) rows.push_back(journal.name);
    showSheet(std::move(rows), index,
              [journals, choose](CardReconciliationBottomView& self, std::size_t row) {
                  if (row < journals.size()) (self.*choose)(row, journals[row]);
              });
}

void CardReconciliationBottomView::showCashJournalPicker() {
    showJournalPicker(kCash, cashJournalIndex_, &CardReconciliationBottomView::chooseCashJournal);
}

void CardReconciliationBottomView::showAccrualJournalPicker() {
    showJournalPicker(kAccrual, accrualJournalIndex_, &CardReconciliationBottomView::chooseAccrualJournal);
}

void CardReconciliationBottomView::chooseCashJournal(std::size_t index, const JournalModel& journal) {
    // Position and name change together: the position decides the answer and the sheet's first
    // row, the name only the title.
    cashJournalIndex_ = index;
    setCashJournalName(journal.name);
}

void CardReconciliationBottomView::chooseAccrualJournal(std::size_t index, const JournalModel& journal) {
    accrualJournalIndex_ = index;
    setAccrualJournalName(journal.name);
}

// Result

Value CardReconciliationBottomView::selectedValues() const {
    // The lists are filtered again with the same functions that fed the pickers, so the stored
    // positions still fit. Each position is checked against its list: position 0 in an empty list
    // gives "" rather than a read past the end.
    auto accounts = bankAccountsOf(selectedPolicy());
    auto cash = journalsOf(kCash);
    auto accrual = journalsOf(kAccrual);
    const PolicyModel* policy = selectedPolicy();
    Value::Dictionary values;
    values.set(std::string(Fields::bankID), bankIndex_ < accounts.size() ? accounts[bankIndex_].id : "");
    values.set(std::string(Fields::policyID), policy ? policy->policyID : "");
    values.set(std::string(Fields::cashJournal),
               cashJournalIndex_ < cash.size() ? cash[cashJournalIndex_].id : "");
    values.set(std::string(Fields::accrualJournal),
               accrualJournalIndex_ < accrual.size() ? accrual[accrualJournalIndex_].id : "");
    return values;
}

// Setters

void CardReconciliationBottomView::setPolicyName(std::string name) {
    policyName_ = std::move(name);
    policyPicker()->setTitle(policyName_, UIControlStateNormal);
}

void CardReconciliationBottomView::setPolicyList(std::vector<PolicyModel> list) {
    // The list must be stored before the set-up, which searches it. The bank picker is not
    // refreshed here; that happens when the bank list is set.
    policyList_ = std::move(list);
    setUpPolicyPicker();
}

void CardReconciliationBottomView::setBankName(std::string name) {
    bankName_ = std::move(name);
    bankAccountPicker()->setTitle(bankName_, UIControlStateNormal);
}

void CardReconciliationBottomView::setBankList(std::vector<BankModel> list) {
    bankList_ = std::move(list);
    // The accounts are filtered by the workspace chosen at this moment, so the workspace list has
    // to be set first.
    setUpBankAccountPicker(bankAccountsOf(selectedPolicy()));
}

void CardReconciliationBottomView::setCashJournalName(std::string name) {
    cashJournalName_ = std::move(name);
    cashJournalPicker()->setTitle(cashJournalName_, UIControlStateNormal);
}

void CardReconciliationBottomView::setAccrualJournalName(std::string name) {
    accrualJournalName_ = std::move(name);
    accrualJournalPicker()->setTitle(accrualJournalName_, UIControlStateNormal);
}

void CardReconciliationBottomView::setJournalList(std::vector<JournalModel> list) {
    // Both pickers draw on this one list, so replacing it resets both journal choices to the
    // preferred ones.
    journalList_ = std::move(list);
    setUpCashJournalPicker();
    setUpAccrualJournalPicker();
}
