#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/account/signin/AuthenticationFormModel.h"
#include "app/runtime/DAVOEnhancedCommandHandler.h"
#include "app/runtime/VAVIVE.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIViewController.h"
#include "platform/uikit/UIWindow.h"
#include "tests/support/PageBridgeScripts.h"
#include "tests/support/ScopedClassRegistration.h"
#include "tests/support/ScriptFixture.h"

// Builds a sign-in form model from the "form" of a parcel, as the sign-in page does with the
// form the page bridge hands it.
class davoTestSignInForm : public DAVOEnhancedCommandHandler {
public:
    ScriptValue handle(const Value&, const Value& parcel) override {
        const Value* form = parcel.find("form");
        built = form ? AuthenticationFormModel::make(*form) : nullptr;
        return built ? VAVIVE::jsTrue() : VAVIVE::jsFalse();
    }
    static inline std::shared_ptr<AuthenticationFormModel> built;
};

// The runtime with the page-bridge helpers (events, record), a shown window to hold form views,
// and form(js) that builds a model from a script object literal whose functions are written as
// "_function#n" placeholders after the given list of functions.
class SignInFormFixture : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        if (HasFatalFailure()) return;
        RunLoop::main().useVirtualClock();
        AppDriver::reset();
        loadRuntime();
        eval(kPageBridgeScripts);
        eval(R"(var form = function (f, functions) {
            return davoCall.apply(null, ['davoTestSignInForm',
                JSON.stringify({_commandHeader: {}, form: f})].concat(functions || []));
        };)");
        root = std::make_shared<UIViewController>();
        window = std::make_shared<UIWindow>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        RunLoop::main().runUntilIdle();
    }
    void TearDown() override {
        davoTestSignInForm::built.reset();  // its script values belong to this test's context
        window.reset();
        root.reset();
        AppDriver::reset();
        ScriptFixture::TearDown();
    }

    // The model the script's form literal builds, or nullptr.
    std::shared_ptr<AuthenticationFormModel> model(const std::string& formLiteral,
                                                   const std::string& functions = "[]") {
        davoTestSignInForm::built.reset();
        eval("form(" + formLiteral + ", " + functions + ")");
        return davoTestSignInForm::built;
    }
    std::string events() { return evalString("events.join(',')"); }

    ScopedClassRegistration command{"davoTestSignInForm",
                                    [] { return std::make_shared<davoTestSignInForm>(); }};
    std::shared_ptr<UIViewController> root;
    std::shared_ptr<UIWindow> window;
};
