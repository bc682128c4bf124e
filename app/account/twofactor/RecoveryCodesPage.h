#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/StepPageView.h"
#include "platform/foundation/Value.h"

class UIButton;
class UIStackView;

// The two-factor wizard's step with the account's ten recovery codes in two columns inside a
// bordered box, with copy and save buttons under the columns. The step button stays off until
// the user has copied or saved the codes once; what is copied and shared is one text prepared
// by the scripts. Main thread only.
class RecoveryCodesPage : public StepPageView {
public:
    static constexpr std::size_t kCodeCount = 10;

    // The page for the model's "instructionTextBold", "instructionTextRegular",
    // "nextButtonText", "shareSheetText", "recoveryCodes" (exactly ten strings),
    // "copyButtonText" and "saveButtonText"; none, after an alert, when one is missing or wrong.
    static std::shared_ptr<RecoveryCodesPage> make(const Value& model);
    RecoveryCodesPage();

    const std::shared_ptr<UIButton>& shareSheetButton() const { return shareSheetButton_; }
    const std::string& shareSheetText() const { return shareSheetText_; }

    // The copy button's action: the text on the general pasteboard, then the step button on.
    void copyRecoveryCodes();
    // The save button's action: the share sheet from the active page (on a tablet anchored on
    // the save button), then the step button on, whether or not a sheet could be shown.
    void activateShareSheet();

private:
    void build(const Value& model);
    std::shared_ptr<UIView> makeCodesView(const Value::Array& codes, std::shared_ptr<UIStackView>& left,
                                          std::shared_ptr<UIStackView>& right);
    void enableSubmitButton();

    std::shared_ptr<UIButton> shareSheetButton_;
    std::string shareSheetText_;
};
