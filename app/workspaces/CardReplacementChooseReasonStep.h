#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/StepPageView.h"
#include "app/workspaces/AddressItem.h"
#include "platform/foundation/Value.h"

class CardReplacementChooseReasonStepDelegate;
class InboxOptionPickerButton;
class UILabel;

// The card replacement step on which the user picks why the card is replaced: the step message
// over a picker button that opens the reason sheet, and the submit button at the bottom. The
// first named reason is preselected and reported while the step is built; each pick is reported
// again. Rows and codes come from the same named entries. Main thread only.
class CardReplacementChooseReasonStep : public StepPageView {
public:
    // Needs "stepMessage" and "nextButtonText" (texts) and "reasonList" (dictionaries of texts);
    // without them it logs its alert and gives nothing.
    static std::shared_ptr<CardReplacementChooseReasonStep> make(
        const Value& model, const std::shared_ptr<CardReplacementChooseReasonStepDelegate>& delegate);
    CardReplacementChooseReasonStep();

    std::shared_ptr<CardReplacementChooseReasonStepDelegate> delegate() const { return delegate_.lock(); }
    const std::shared_ptr<UILabel>& stepMessageLabel() const { return stepMessageLabel_; }
    const std::vector<AddressItem::Entry>& reasonList() const { return reasonList_; }
    const std::shared_ptr<InboxOptionPickerButton>& reasonPicker() const { return reasonPicker_; }
    long reasonIndex() const { return reasonIndex_; }
    const std::string& reasonName() const { return reasonName_; }
    // Retitles the picker button.
    void setReasonName(std::string name);

    std::vector<std::string> reasonNames() const;
    std::string selectedReasonCode() const;

private:
    bool applyModel(const Value& model);
    void setUpReasonPicker();
    void showReasonPicker();
    void reasonSelected(long index);
    void setUpLayout();

    std::weak_ptr<CardReplacementChooseReasonStepDelegate> delegate_;
    std::shared_ptr<UILabel> stepMessageLabel_;
    std::vector<AddressItem::Entry> reasonList_;
    std::shared_ptr<InboxOptionPickerButton> reasonPicker_;
    long reasonIndex_ = 0;
    std::string reasonName_;
};
