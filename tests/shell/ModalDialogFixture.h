#pragma once

#include <memory>
#include <string>

#include "app/pagecore/BaseViewController.h"
#include "tests/shell/ShellAppFixture.h"

// The launched app with script helpers for dialogs:
//   openDialog(viewName, extra)   shows the dialog by view name (an overlay unless extra says
//                                 animated), keeping its identity in ids.dialog
//   model(parcel, functions)      gives the dialog a model; '_function#n' stands for functions[n]
//   record(name)                  a function that appends name (and its arguments) to calls
//   nav(type, props, callbacks)   the navigation command
class ModalDialogFixture : public ShellAppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string calls() { return evalString("calls.join(' ')"); }
    template <class T>
    std::shared_ptr<T> dialog() {
        return std::dynamic_pointer_cast<T>(dialogPage());
    }
    std::shared_ptr<BaseViewController> dialogPage();
    // A tap on the dimmed area, away from the card.
    static void tapOutside();
};
