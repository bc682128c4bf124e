#include <gtest/gtest.h>

#include "platform/foundation/Value.h"

TEST(ValueTest, JSONRoundTripKeepsKeyOrderAndKinds) {
    auto parsed = Value::parseJSON(R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":false}})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->toJSON(), R"({"z":1,"a":[true,null,2.5,"x"],"m":{"k":false}})");
    EXPECT_TRUE(parsed->find("a")->asArray()[0].isBool());
    EXPECT_TRUE(parsed->find("z")->isNumber());
}
