/*
 * Checks the model of a workspace's settings and the list row that carries one. Both are built
 * from dictionaries: the helpers make a valid workspace and wrap it in a row, and each test then
 * changes a copy. A model can be given new data later and must show it in its getters. A row with
 * a missing or mistyped key is not built at all, and the log names the key at fault.
 */
#include <gtest/gtest.h>

#include "app/inbox/tasks/CopySubmitPolicySettingsListItem.h"
#include "app/inbox/tasks/CopySubmitPolicySettingsModel.h"
#include "tests/support/ScriptFixture.h"

namespace {
Value workspace(const std::string& id) {
    // The id also goes into the owner, so two workspaces differ in two fields. The last key
    // belongs to none of the seven getters and must not disturb the model.
    return Value::Dictionary{{"policyOwner", "owner@" + id},
                             {"policyID", id},
                             {"approver", "Boss"},
                             {"approverAvatarURL", "boss.png"},
                             {"policyOwnersText", "Ann and 2 more"},
                             {"avatarURLs", Value::Array{Value("a.png"), Value("b.png")}},
                             {"numberOfExtras", 2},
                             {"unrelated", "x"}};
}

Value row(Value data) {
    return Value::Dictionary{{"type", "cell"},       {"controllerID", "c"}, {"isSelectable", true},
                             {"isDeletable", false}, {"isReadonly", false}, {"data", std::move(data)}};
}

std::string describe(const CopySubmitPolicySettingsModel& model) {
    std::string urls;
    // Each address is followed by a comma, so two give "a.png,b.png," and an empty list leaves
    // nothing between the bars.
    for (const auto& url : model.avatarURLs()) urls += url + ",";
    return model.policyOwner() + "|" + model.policyID() + "|" + model.approver() + "|" +
           model.approverAvatarURL() + "|" + model.policyOwnersText() + "|" + urls + "|" +
           std::to_string(model.numberOfExtras());
}
}  // namespace

class CopySubmitPolicySettingsModelTest : public ScriptFixture {};

TEST_F(CopySubmitPolicySettingsModelTest, ReadsItsSevenKeysAtEachAccessAndModelsStayIndependent) {
    auto first = CopySubmitPolicySettingsModel::make(workspace("P1"));
    auto second = CopySubmitPolicySettingsModel::make(workspace("P1"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(describe(*first), "owner@P1|P1|Boss|boss.png|Ann and 2 more|a.png,b.png,|2");

    // Only the first model gets new data. The second was made from an equal dictionary and must
    // keep P1, which shows that the two share no state.
    first->setData(workspace("P2"));
    EXPECT_EQ(first->policyID(), "P2");
    EXPECT_EQ(second->policyID(), "P1");

    // No owners' avatars and no extras are a valid workspace.
    Value bare = workspace("P3");
    bare.asDictionary().set("avatarURLs", Value::Array{});
    bare.asDictionary().set("numberOfExtras", 0);
    auto empty = CopySubmitPolicySettingsModel::make(bare);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(describe(*empty), "owner@P3|P3|Boss|boss.png|Ann and 2 more||0");
}

TEST_F(CopySubmitPolicySettingsModelTest, AListRowNeedsEveryKeyAndNeverFadesIn) {
    auto item = CopySubmitPolicySettingsListItem::make(row(workspace("P1")));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->shouldFadeInOnFirstLoad());
    EXPECT_EQ(item->type(), "cell");
    EXPECT_TRUE(item->isSelectable());
    EXPECT_EQ(item->copySubmitPolicySettingsModel()->policyID(), "P1");

    // One fault of each kind: a key taken out, a number that is not whole, a list whose element is
    // not a string, and a boolean in place of a text.
    const struct {
        const char* key;
        Value value;  // null: the key is taken out
    } faults[] = {{"policyID", Value()},
                  {"numberOfExtras", Value(1.5)},
                  {"avatarURLs", Value(Value::Array{Value(1)})},
                  {"approver", Value(true)}};
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.key);
        // Starts from valid data each time, so that exactly one key is wrong and the logged name
        // can only come from it.
        Value data = workspace("P1");
        if (fault.value.isNull()) {
            data.asDictionary().erase(fault.key);
        } else {
            data.asDictionary().set(fault.key, fault.value);
        }
        EXPECT_EQ(CopySubmitPolicySettingsListItem::make(row(data)), nullptr);
        EXPECT_TRUE(logged(std::string("Workspace list row is left out: no usable '") + fault.key + "'"));
    }
    // Here the row itself lacks its data, so the message names 'data' rather than a key inside it.
    Value noData = row(workspace("P1"));
    noData.asDictionary().erase("data");
    EXPECT_EQ(CopySubmitPolicySettingsListItem::make(noData), nullptr);
    EXPECT_TRUE(logged("Workspace list row is left out: no usable 'data'"));
}
