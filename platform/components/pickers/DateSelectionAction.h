#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"

class DateSelectionViewController;
class UIButton;
class UIView;

// The date-selection sheet's button kinds: a plain choice, the choice that takes the date, and
// the way out.
enum class DateSelectionActionStyle { Default, Done, Cancel };

// One button of a DateSelectionViewController. Its view is a button showing the title, whose
// look the caller may change; the handler gets the sheet when the user chooses the action.
class DateSelectionAction : public NSObject {
public:
    using Handler = std::function<void(const std::shared_ptr<DateSelectionViewController>& sheet)>;

    DateSelectionAction(std::string title, DateSelectionActionStyle style, Handler handler);

    const std::string& title() const { return title_; }
    DateSelectionActionStyle style() const { return style_; }
    const Handler& handler() const { return handler_; }
    std::shared_ptr<UIView> view() const;
    bool disableBlurEffects() const { return disableBlurEffects_; }
    void setDisableBlurEffects(bool disable) { disableBlurEffects_ = disable; }

private:
    std::string title_;
    DateSelectionActionStyle style_;
    Handler handler_;
    std::shared_ptr<UIButton> button_;
    bool disableBlurEffects_ = false;
};
