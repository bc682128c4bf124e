#pragma once

// Hears the withdrawal form's request to submit its amounts.
class ValidateWithdrawalAccountBottomViewDelegate {
public:
    virtual ~ValidateWithdrawalAccountBottomViewDelegate() = default;
    virtual void bottomViewDidRequestSubmit() = 0;
};
