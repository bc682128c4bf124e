/*
 * Checks values attached to an object from outside under a key: setting, replacing, clearing, and
 * their release when the object goes. Values travel as std::any, so a reader has to cast to the
 * exact type that was stored, and an empty std::any both clears a key and reports that nothing is
 * there. Weak pointers and a destructor callback make the moment of release visible.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/foundation/NSObject.h"
#include "platform/foundation/NSObjectAssociations.h"

namespace {
// A key is the address of one of these variables, not its content, so two variables holding the
// same 0 are still different keys.
char firstKey = 0;
char secondKey = 0;

std::string stringAt(const NSObject& object, const void* key) {
    auto value = objc_getAssociatedObject(&object, key);
    auto* text = std::any_cast<std::string>(&value);
    return text ? *text : "<none>";
}

// Runs its action when destroyed: shows when the object lets its value go.
struct OnDestroy {
    // May be left empty, in which case destruction does nothing. Held through a shared pointer, so
    // copies of the pointer share one action that runs once, when the last goes.
    std::function<void()> action;
    ~OnDestroy() {
        if (action) action();
    }
};
}  // namespace

TEST(AssociatedObjectsTest, SetReplaceAndClearUnderKeysKeptApartPerObject) {
    NSObject object, other;
    EXPECT_FALSE(objc_getAssociatedObject(&object, &firstKey).has_value());

    objc_setAssociatedObject(&object, &firstKey, std::string("a"), OBJC_ASSOCIATION_RETAIN);
    objc_setAssociatedObject(&object, &secondKey, std::string("b"), OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    objc_setAssociatedObject(&other, &firstKey, std::string("c"), OBJC_ASSOCIATION_RETAIN);
    EXPECT_EQ(stringAt(object, &firstKey), "a");
    EXPECT_EQ(stringAt(object, &secondKey), "b");
    EXPECT_EQ(stringAt(other, &firstKey), "c");

    objc_setAssociatedObject(&object, &firstKey, std::string("a2"), OBJC_ASSOCIATION_RETAIN);
    EXPECT_EQ(stringAt(object, &firstKey), "a2");
    objc_setAssociatedObject(&object, &firstKey, std::any(), OBJC_ASSOCIATION_RETAIN);
    EXPECT_FALSE(objc_getAssociatedObject(&object, &firstKey).has_value());
    EXPECT_EQ(stringAt(object, &secondKey), "b");
    EXPECT_EQ(stringAt(other, &firstKey), "c");

    // Clearing what was never set, and a null object or key, do nothing.
    NSObject fresh;
    objc_setAssociatedObject(&fresh, &firstKey, std::any(), OBJC_ASSOCIATION_RETAIN);
    objc_setAssociatedObject(nullptr, &firstKey, std::string("x"), OBJC_ASSOCIATION_RETAIN);
    objc_setAssociatedObject(&fresh, nullptr, std::string("x"), OBJC_ASSOCIATION_RETAIN);
    EXPECT_FALSE(objc_getAssociatedObject(&fresh, &firstKey).has_value());
    EXPECT_FALSE(objc_getAssociatedObject(nullptr, &firstKey).has_value());

    // A copy is another object and starts without values.
    NSObject copy(object);
    EXPECT_FALSE(objc_getAssociatedObject(&copy, &secondKey).has_value());
    // Assignment does not carry values across either: the target keeps the "c" it had instead of
    // taking the source's "a".
    other = object;
    EXPECT_EQ(stringAt(other, &firstKey), "c");
}

TEST(AssociatedObjectsTest, ValuesAreReleasedWhenReplacedClearedOrTheObjectGoes) {
    auto payload = std::make_shared<int>(1);
    std::weak_ptr<int> watch = payload;
    auto object = std::make_unique<NSObject>();
    objc_setAssociatedObject(object.get(), &firstKey, payload, OBJC_ASSOCIATION_RETAIN);
    objc_setAssociatedObject(object.get(), &secondKey, payload, OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    // From here only the two associations keep the number alive, so the weak pointer tells when
    // both have let go.
    payload.reset();
    ASSERT_FALSE(watch.expired());
    auto read = objc_getAssociatedObject(object.get(), &firstKey);
    EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(read), 1);
    // What was read is a shared pointer of its own; kept, it would hold the number past the
    // object's end and the last check would fail.
    read.reset();

    objc_setAssociatedObject(object.get(), &firstKey, std::any(), OBJC_ASSOCIATION_RETAIN);
    EXPECT_FALSE(watch.expired());  // still held under the other key
    object.reset();
    EXPECT_TRUE(watch.expired());

    // A weak value does not keep what it names.
    NSObject holder;
    auto delegate = std::make_shared<int>(2);
    // The retaining policy applies to the stored weak pointer itself, not to the number it points
    // at.
    objc_setAssociatedObject(&holder, &firstKey, std::weak_ptr<int>(delegate),
                             OBJC_ASSOCIATION_RETAIN_NONATOMIC);
    delegate.reset();
    auto weak = objc_getAssociatedObject(&holder, &firstKey);
    EXPECT_TRUE(std::any_cast<std::weak_ptr<int>>(weak).expired());
}

TEST(AssociatedObjectsTest, AValueLetGoMayUseAssociatedValuesInItsDestructor) {
    NSObject object, other;
    auto note = [&other](const char* text) {
        auto value = std::make_shared<OnDestroy>();
        value->action = [&other, text] {
            objc_setAssociatedObject(&other, &firstKey, std::string(text), OBJC_ASSOCIATION_RETAIN);
        };
        return value;
    };
    objc_setAssociatedObject(&object, &firstKey, note("replaced"), OBJC_ASSOCIATION_RETAIN);
    // Replacing destroys the first value, whose destructor sets a value on the other object while
    // this call is still under way. The store must therefore let go of old values at a point where
    // a nested call can get through; clearing and the object's own end need the same.
    objc_setAssociatedObject(&object, &firstKey, note("cleared"), OBJC_ASSOCIATION_RETAIN);
    EXPECT_EQ(stringAt(other, &firstKey), "replaced");
    objc_setAssociatedObject(&object, &firstKey, std::any(), OBJC_ASSOCIATION_RETAIN);
    EXPECT_EQ(stringAt(other, &firstKey), "cleared");
    {
        NSObject dying;
        objc_setAssociatedObject(&dying, &secondKey, note("gone"), OBJC_ASSOCIATION_RETAIN);
    }
    EXPECT_EQ(stringAt(other, &firstKey), "gone");
}
