/*
 * Evaluates script object literals and wraps them in CardListItem to check how its getters read
 * them. The fixture's card helper supplies fixed top-level keys around a varying data value, so
 * most tests concentrate on what lies inside data. Getters with the same signature are gathered in
 * tables of member pointers, which lets one loop check a shared default. The last test builds its
 * object by hand because it needs top-level keys to be missing or mistyped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/runtime/ScriptDataReader.h"
#include "app/workspaces/CardListItem.h"
#include "tests/support/ScriptFixture.h"

namespace {
using Text = std::string (CardListItem::*)() const;
using Flag = bool (CardListItem::*)() const;
using Function = Value (CardListItem::*)() const;

// These tables drive the default checks, so a new getter is covered only once its pointer is added
// to the table matching its return type.
const std::vector<Text> kTexts = {
    &CardListItem::cardNumber,
    &CardListItem::cardNameTitle,
    &CardListItem::cardType,
    &CardListItem::cardImage,
    &CardListItem::deactivatedTitle,
    &CardListItem::deactivatedExplanation,
    &CardListItem::remainingLimitTitle,
    &CardListItem::availableSpend,
    &CardListItem::limitTypeTitle,
    &CardListItem::limitType,
    &CardListItem::limitDescription,
    &CardListItem::adminIssuedNameTitle,
    &CardListItem::adminIssuedNameValue,
    &CardListItem::virtualCardDescription,
    &CardListItem::buttonTitle,
    &CardListItem::showDetailsText,
    &CardListItem::panReferenceId,
    &CardListItem::walletButtonText,
    &CardListItem::walletAddedButtonText,
};
const std::vector<Flag> kFlags = {
    &CardListItem::isTallyvaneCard,         &CardListItem::isDeactivated,
    &CardListItem::shouldShowDescription,   &CardListItem::shouldTerminateCard,
    &CardListItem::shouldShowDetailsButton, &CardListItem::shouldShowAddToWalletButton,
};
const std::vector<Function> kFunctions = {
    &CardListItem::onActionButtonTapped,
    &CardListItem::onShowDetailsTapped,
    &CardListItem::onAddToWalletRequested,
};
}  // namespace

class CardListItemTest : public ScriptFixture {
protected:
    void SetUp() override {
        // This override replaces the base version, so the base setup has to be called explicitly;
        // it runs before the runtime is loaded.
        ScriptFixture::SetUp();
        loadRuntime();
    }

    // The argument is pasted in as script source, not passed as a string value, so a string needs
    // its own quotes, as in 'not a dictionary'. The outer parentheses make the braces parse as an
    // object literal instead of a block.
    CardListItem card(const std::string& data) {
        return CardListItem(eval("({type: 'CardViewCell', controllerID: 'cards', isSelectable: false, "
                                 "isDeletable: false, isReadonly: true, data: " +
                                 data + "})")
                                .toValue());
    }
};

TEST_F(CardListItemTest, AnEmptyDataReadsEveryDefault) {
    for (const char* data : {"{}", "null", "'not a dictionary'"}) {
        SCOPED_TRACE(data);
        auto item = card(data);
        for (auto text : kTexts) EXPECT_EQ((item.*text)(), "");
        for (auto flag : kFlags) EXPECT_FALSE((item.*flag)());
        for (auto function : kFunctions) EXPECT_TRUE((item.*function)().isNull());
        EXPECT_EQ(item.type(), "CardViewCell");
        EXPECT_EQ(item.controllerID(), "cards");
        // True here while every flag in kFlags is false shows that unusable data does not disturb
        // the top-level keys.
        EXPECT_TRUE(item.isReadonly());
        EXPECT_FALSE(item.shouldFadeInOnFirstLoad());
    }
}

TEST_F(CardListItemTest, KeysOfAnotherTypeReadAsTheirDefaultWithoutConversion) {
    // Script truthiness and number formatting must not leak in: 4111 does not become "4111", and
    // neither 1 nor 'true' counts as true. The correctly typed keys alongside them still read
    // normally.
    auto item = card(
        "{cardNumber: 4111, isDeactivated: 'true', isTallyvaneCard: 1, availableSpend: '$1,200.00', "
        "onActionButtonTapped: 'go', onShowDetailsTapped: function () {}, shouldShowDescription: true}");
    EXPECT_EQ(item.cardNumber(), "");
    EXPECT_FALSE(item.isDeactivated());
    EXPECT_FALSE(item.isTallyvaneCard());
    EXPECT_EQ(item.availableSpend(), "$1,200.00");
    EXPECT_TRUE(item.onActionButtonTapped().isNull());
    EXPECT_TRUE(ScriptDataReader::isFunction(item.onShowDetailsTapped()));
    EXPECT_TRUE(item.shouldShowDescription());
}

TEST_F(CardListItemTest, DeactivatedReadsTrueWithoutTheOwnCardFlag) {
    auto item = card("{isDeactivated: true}");
    EXPECT_TRUE(item.isDeactivated());
    EXPECT_FALSE(item.isTallyvaneCard());
}

TEST_F(CardListItemTest, MissingTopLevelKeysReadAsEmptyValues) {
    // A numeric type reads as empty, yet the card number is still found, so one bad top-level key
    // does not invalidate the rest.
    CardListItem item(eval("({type: 7, data: {cardNumber: '•••• 1234'}})").toValue());
    EXPECT_EQ(item.type(), "");
    EXPECT_EQ(item.controllerID(), "");
    EXPECT_FALSE(item.isSelectable());
    EXPECT_FALSE(item.isDeletable());
    EXPECT_EQ(item.cardNumber(), "•••• 1234");
}
