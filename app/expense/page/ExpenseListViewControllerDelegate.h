#pragma once

#include <memory>
#include <string>

#include "app/lists/ListViewControllerDelegate.h"

class ExpenseControllerAttendeeTrackingListItem;
class ExpenseControllerAttendeeTrackingViewCell;
class ExpenseControllerCapturelyListItem;
class ExpenseControllerCapturelyViewCell;
class ExpenseControllerHeaderListItem;
class ExpenseControllerHeaderViewCell;
class ExpenseControllerReceiptListItem;
class ExpenseControllerReceiptViewCell;
class ExpenseControllerStateListItem;
class ExpenseControllerStateViewCell;
class ExpenseControllerViolationsListItem;
class ExpenseControllerViolationsViewCell;
class ExpenseControllerMainDetailsListItem;
class ExpenseControllerMainDetailsViewCell;
class GenericAmountInputFieldListItem;
class GenericAmountInputFieldViewCell;
class GenericAmountInputReceiptButtonListItem;
class GenericAmountInputReceiptButtonViewCell;
class GenericDateTimePickerListItem;
class GenericDateTimePickerViewCell;
class GenericInputFieldListItem;
class GenericInputFieldReceiptButtonListItem;
class GenericInputFieldReceiptButtonViewCell;
class GenericInputFieldViewCell;
class GenericLabelListItem;
class GenericLabelViewCell;
class GenericMultilineInputFieldListItem;
class GenericMultilineInputFieldViewCell;
class GenericPickerListItem;
class GenericPickerViewCell;
class GenericSelectorListItem;
class GenericSelectorViewCell;
class GenericSingleButtonListItem;
class GenericSingleButtonViewCell;
class GenericSingleTextFieldListItem;
class GenericSingleTextFieldViewCell;
class GenericToggleListItem;
class GenericToggleViewCell;
class GenericTwoButtonFooterListItem;
class GenericTwoButtonFooterViewCell;
class NextStepsListItem;
class NextStepsViewCell;
class PerDiemSummaryListItem;
class PerDiemSummaryViewCell;
class PerDiemSubRateSelectorListItem;
class PerDiemSubRateSelectorViewCell;

// The row table of the expense page and the base of the other expense-like pages' tables. Each
// row type names one cell class (registered from the nib of the class's name under the type),
// one row model and one estimated height; types compare exactly. It keeps no state.
//
// A row of a type the table cannot show (no string "type" or an unknown type) is logged and kept
// as an inert row that the page shows as an empty row of no height, so the rows keep the
// scripts' indexes. A row lacking a key its kind needs is logged key by key and shown, the key
// reading as empty.
//
// Extending it: a subclass answers this table extended by its own kinds (ListRowKinds::
// extendedBy), or overrides the dispatch operations and hands every type it does not know to
// the base's with the same arguments. The fills below are reached through their overrides.
class ExpenseListViewControllerDelegate : public ListViewControllerDelegate {
public:
    // The row types, by group.
    struct ITEMS {
        struct GENERIC {
            static inline const std::string inputField = "generic.input_field";
            static inline const std::string multilineInputField = "generic.multiline_input_field";
            static inline const std::string labelField = "generic.label_field";
            static inline const std::string selector = "generic.selector";
            static inline const std::string picker = "generic.picker";
            static inline const std::string toggle = "generic.toggle";
            static inline const std::string singleTextField = "generic.single.text.field";
            static inline const std::string twoButtonFooter = "generic.two_button_footer";
            static inline const std::string amountInput = "generic.amount.input";
            static inline const std::string inputReceipt = "generic.input_receipt";
            static inline const std::string amountInputReceipt = "generic.amount.input_receipt";
            static inline const std::string dateTimePicker = "generic.date_time_picker";
            static inline const std::string singleButton = "generic.single_button";
        };
        struct EXPENSE {
            static inline const std::string state = "expense.state";
            static inline const std::string violations = "expense.violations";
            static inline const std::string nonFieldViolation = "expense.non_field_violation";
            static inline const std::string nextSteps = "expense.next_steps";
            static inline const std::string header = "expense.header";
            static inline const std::string receipt = "expense.receipt";
            static inline const std::string capturely = "expense.capturely";
            static inline const std::string mainDetails = "expense.main_details";
            static inline const std::string attendee = "expense.attendee";
        };
        struct PERDIEM {
            static inline const std::string summary = "perdiem.summary";
            static inline const std::string subRateSelector = "perdiem.sub_rate_selector";
        };
    };

    // 0: the expense page asks for none; a list page showing these rows adds no gaps.
    int sectionSpacing() override;
    // No banner. An unknown type's estimate is 0, logged.
    const ListRowKinds& rowKinds() const override;

    // One fill per row kind, the cell and model already of their kind's classes.
    virtual void configureSingleTextFieldCell(const std::shared_ptr<GenericSingleTextFieldViewCell>& cell,
                                              const std::shared_ptr<GenericSingleTextFieldListItem>& item);
    virtual void configureInputFieldCell(const std::shared_ptr<GenericInputFieldViewCell>& cell,
                                         const std::shared_ptr<GenericInputFieldListItem>& item);
    virtual void configureMultilineInputFieldCell(
        const std::shared_ptr<GenericMultilineInputFieldViewCell>& cell,
        const std::shared_ptr<GenericMultilineInputFieldListItem>& item);
    virtual void configureLabelCell(const std::shared_ptr<GenericLabelViewCell>& cell,
                                    const std::shared_ptr<GenericLabelListItem>& item);
    virtual void configureSelectorCell(const std::shared_ptr<GenericSelectorViewCell>& cell,
                                       const std::shared_ptr<GenericSelectorListItem>& item);
    virtual void configurePickerCell(const std::shared_ptr<GenericPickerViewCell>& cell,
                                     const std::shared_ptr<GenericPickerListItem>& item);
    virtual void configureToggleCell(const std::shared_ptr<GenericToggleViewCell>& cell,
                                     const std::shared_ptr<GenericToggleListItem>& item);
    virtual void configureTwoButtonFooterCell(const std::shared_ptr<GenericTwoButtonFooterViewCell>& cell,
                                              const std::shared_ptr<GenericTwoButtonFooterListItem>& item);
    virtual void configureAmountInputCell(const std::shared_ptr<GenericAmountInputFieldViewCell>& cell,
                                          const std::shared_ptr<GenericAmountInputFieldListItem>& item);
    virtual void configureInputFieldReceiptButtonCell(
        const std::shared_ptr<GenericInputFieldReceiptButtonViewCell>& cell,
        const std::shared_ptr<GenericInputFieldReceiptButtonListItem>& item);
    virtual void configureAmountInputReceiptButtonCell(
        const std::shared_ptr<GenericAmountInputReceiptButtonViewCell>& cell,
        const std::shared_ptr<GenericAmountInputReceiptButtonListItem>& item);
    virtual void configureDateTimePickerCell(const std::shared_ptr<GenericDateTimePickerViewCell>& cell,
                                             const std::shared_ptr<GenericDateTimePickerListItem>& item);
    virtual void configureSingleButtonCell(const std::shared_ptr<GenericSingleButtonViewCell>& cell,
                                           const std::shared_ptr<GenericSingleButtonListItem>& item);
    virtual void configureHeaderCell(const std::shared_ptr<ExpenseControllerHeaderViewCell>& cell,
                                     const std::shared_ptr<ExpenseControllerHeaderListItem>& item);
    virtual void configureStateCell(const std::shared_ptr<ExpenseControllerStateViewCell>& cell,
                                    const std::shared_ptr<ExpenseControllerStateListItem>& item);
    virtual void configureViolationsCell(const std::shared_ptr<ExpenseControllerViolationsViewCell>& cell,
                                         const std::shared_ptr<ExpenseControllerViolationsListItem>& item);
    // The same cell and model; only the violation flag differs.
    virtual void configureNextStepsCell(const std::shared_ptr<NextStepsViewCell>& cell,
                                        const std::shared_ptr<NextStepsListItem>& item);
    virtual void configureNonFieldViolationCell(const std::shared_ptr<NextStepsViewCell>& cell,
                                                const std::shared_ptr<NextStepsListItem>& item);
    virtual void configurePerDiemSummaryCell(const std::shared_ptr<PerDiemSummaryViewCell>& cell,
                                             const std::shared_ptr<PerDiemSummaryListItem>& item);
    virtual void configureMainDetailsCell(const std::shared_ptr<ExpenseControllerMainDetailsViewCell>& cell,
                                          const std::shared_ptr<ExpenseControllerMainDetailsListItem>& item);
    virtual void configurePerDiemSubRateSelectorCell(
        const std::shared_ptr<PerDiemSubRateSelectorViewCell>& cell,
        const std::shared_ptr<PerDiemSubRateSelectorListItem>& item);
    virtual void configureReceiptCell(const std::shared_ptr<ExpenseControllerReceiptViewCell>& cell,
                                      const std::shared_ptr<ExpenseControllerReceiptListItem>& item);
    virtual void configureCapturelyCell(const std::shared_ptr<ExpenseControllerCapturelyViewCell>& cell,
                                        const std::shared_ptr<ExpenseControllerCapturelyListItem>& item);
    virtual void configureAttendeeCell(
        const std::shared_ptr<ExpenseControllerAttendeeTrackingViewCell>& cell,
        const std::shared_ptr<ExpenseControllerAttendeeTrackingListItem>& item);
};
