#pragma once

#include "app/runtime/DAVOCommandHandler.h"

// davoCall("davoWalletManagerBridge", subCommand, argument): the scripts drive the wallet
// manager: "addCardToWallet" (card payload), "handleAppleWalletCreationResponse" (issuer
// payload), "addCreateDigitalWalletCallback", "addRefreshCardsCallback", "addHadErrorCallback"
// (functions). Answers true; false for a name it does not know or a missing argument.
class davoWalletManagerBridge : public DAVOCommandHandler {
public:
    ScriptValue handleWithArguments(const ScriptArguments& arguments) override;
};
