/*
 * Measures and lays out text inputs wrapped in a markdown decorator node, without any views. Nodes
 * are built through the component descriptors, as the host builds them, and the tests then call
 * measure on the child's Yoga node or lay out the whole tree. The decorator works on its own clone
 * of the child, so results are read from getChildren().front() and not from the node that was
 * passed in. A recording input shows which constraints arrive, while real inputs show the
 * resulting heights, parser calls and state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

#include "app/hybrid/markdown/MarkdownTextInputDecoratorShadowNode.h"
#include "platform/jshost/ComponentDescriptorRegistry.h"
#include "platform/jshost/TextInputShadowNode.h"
#include "tests/hybrid/markdown/MarkdownWorkletFixture.h"

namespace {
// A text input whose measurement records its constraints and answers a set size.
class RecordingInput : public TextInputShadowNode {
public:
    // Shared by pointer between an input and its clones, so a test that made the original can read
    // what the decorator's copy was asked.
    struct Record {
        LayoutConstraints constraints;
        // The infinite height lets a test see how an unbounded answer is turned into a Yoga size.
        CGSize answer{50, INFINITY};
    };
    RecordingInput(SharedProps props, std::vector<Shared> children, std::shared_ptr<Record> record)
        : TextInputShadowNode(std::move(props), std::move(children)), record(std::move(record)) {}
    // Hands the same record on to the clone; a fresh one would leave the test looking at
    // constraints that nobody writes.
    RecordingInput(const RecordingInput& source, SharedProps props, const std::vector<Shared>* children)
        : TextInputShadowNode(source, std::move(props), children), record(source.record) {}
    // Needed because the decorator clones its child: without this override the copy would not be a
    // RecordingInput and its measurements would go unrecorded.
    Shared clone(SharedProps props, const std::vector<Shared>* children) const override {
        return make<RecordingInput>(*this, std::move(props), children);
    }
    CGSize measureContent(const LayoutContext&, const LayoutConstraints& constraints) const override {
        record->constraints = constraints;
        return record->answer;
    }
    std::shared_ptr<Record> record;
};
}  // namespace

class MarkdownDecoratorShadowNodeTest : public MarkdownWorkletFixture {
protected:
    // A null source means the properties come from the raw values alone, with no earlier ones to
    // inherit.
    YogaLayoutableShadowNode::SharedProps props(const std::string& component, Value::Dictionary raw) {
        auto descriptor = ComponentDescriptorRegistry::shared().find(component);
        EXPECT_TRUE(descriptor) << component;
        return descriptor->cloneProps(nullptr, Dynamic(Value(std::move(raw))));
    }
    YogaLayoutableShadowNode::Shared input(const std::string& text) {
        Value::Dictionary raw;
        raw["text"] = text;
        raw["fontSize"] = 14.0;
        return YogaLayoutableShadowNode::make<TextInputShadowNode>(
            props("TextInput", raw), std::vector<YogaLayoutableShadowNode::Shared>{});
    }
    // An id of 0 stands for no parser. The heading font of 30 points differs from the input's 14,
    // so a parsed heading shows up in the measured height.
    std::shared_ptr<MarkdownTextInputDecoratorShadowNode> decorate(YogaLayoutableShadowNode::Shared child,
                                                                   int id, double paddingTop = 0) {
        Value::Dictionary style;
        Value::Dictionary h1;
        h1["fontSize"] = 30.0;
        style["h1"] = Value(h1);
        Value::Dictionary raw;
        raw["markdownStyle"] = Value(style);
        raw["parserId"] = double(id);
        raw["paddingTop"] = paddingTop;
        auto descriptor = ComponentDescriptorRegistry::shared().find("MarkdownTextInputDecoratorView");
        EXPECT_TRUE(descriptor);
        return std::dynamic_pointer_cast<MarkdownTextInputDecoratorShadowNode>(descriptor->createShadowNode(
            descriptor->cloneProps(nullptr, Dynamic(Value(raw))), {std::move(child)}));
    }
    static double heightOf(const YogaLayoutableShadowNode::Shared& decorator) {
        // Width may be up to 300 and height is left open, so the result is the natural height of
        // the text.
        YGSize size = decorator->getChildren().front()->yogaNode().measure(300, YGMeasureMode::AtMost, NAN,
                                                                           YGMeasureMode::Undefined);
        return size.height;
    }
};

TEST_F(MarkdownDecoratorShadowNodeTest, MeasureModesBecomeConstraintsAndInfiniteSizesUndefined) {
    auto record = std::make_shared<RecordingInput::Record>();
    auto child = YogaLayoutableShadowNode::make<RecordingInput>(
        props("TextInput", {}), std::vector<YogaLayoutableShadowNode::Shared>{}, record);
    auto decorator = decorate(child, parserId);
    // The decorator measures a copy of its own.
    ASSERT_NE(decorator->getChildren().front(), child);
    YGNode& engine = decorator->getChildren().front()->yogaNode();

    struct Case {
        float value;
        YGMeasureMode mode;
        double minimum, maximum;
    };
    // Exactly sets both bounds and AtMost only the upper one. Undefined ignores its value, so 123
    // never appears, and a NaN width counts as unbounded even under AtMost.
    const Case cases[] = {
        {300, YGMeasureMode::Exactly, 300, 300},
        {200, YGMeasureMode::AtMost, 0, 200},
        {123, YGMeasureMode::Undefined, 0, INFINITY},
        {NAN, YGMeasureMode::AtMost, 0, INFINITY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maximum);
        YGSize size = engine.measure(c.value, c.mode, 40, YGMeasureMode::Exactly);
        EXPECT_EQ(record->constraints.minimumSize.width, c.minimum);
        EXPECT_EQ(record->constraints.maximumSize.width, c.maximum);
        EXPECT_EQ(record->constraints.minimumSize.height, 40);
        EXPECT_EQ(size.width, 50);
        // The recorded answer is 50 by infinity: the width comes through as it is, the infinite
        // height as NaN, which is Yoga's undefined.
        EXPECT_TRUE(std::isnan(size.height));
    }
}

TEST_F(MarkdownDecoratorShadowNodeTest, DecoratorTakesTheChildsBoxAndTheChildSitsAtItsOrigin) {
    auto decorator = decorate(input("plain"), parserId, 8);
    decorator->layoutTree(LayoutContext{}, LayoutConstraints{{300, 0}, {300, INFINITY}});
    const auto& child = decorator->getChildren().front();
    // The top padding of 8 moves the decorator down but does not add to its height of 17. The
    // child's frame is relative to the decorator, so its y is 0 and the padding is not counted
    // twice.
    EXPECT_EQ(decorator->getLayoutMetrics().frame, CGRect(0, 8, 300, 17));
    EXPECT_EQ(child->getLayoutMetrics().frame, CGRect(0, 0, 300, 17));
}

TEST_F(MarkdownDecoratorShadowNodeTest, HeadingMeasuresTallerAndEachMeasurementParsesOnce) {
    auto formatted = decorate(input("# Title"), parserId);
    auto plain = decorate(input("# Title"), 0);
    // Read after both nodes are built, so that only the parser calls made by measuring are
    // counted.
    double before = calls();
    EXPECT_EQ(heightOf(formatted), 36);  // one line of the 30-point heading font
    EXPECT_EQ(heightOf(plain), 17);
    EXPECT_EQ(heightOf(formatted), 36);
    // Three measurements but two parses: the two of the formatted node parse once each, even
    // though the text is the same, and the one with id 0 does not parse.
    EXPECT_EQ(calls(), before + 2);

    // The child now holds the formatted text as a platform text object, in a new revision.
    auto child = std::dynamic_pointer_cast<TextInputShadowNode>(formatted->getChildren().front());
    EXPECT_EQ(child->getStateData().attributedStringBox.getMode(), AttributedStringBox::Mode::OpaquePointer);
    EXPECT_GT(child->getStateRevision(), TextInputShadowNode::kInitialRevision);
}

TEST_F(MarkdownDecoratorShadowNodeTest, CloningClonesTheChildAndMeasuresThroughTheClone) {
    auto decorator = decorate(input("# Title"), parserId);
    auto descriptor = ComponentDescriptorRegistry::shared().find("MarkdownTextInputDecoratorView");
    Value::Dictionary raw;
    raw["parserId"] = 0.0;
    // Starting from the decorator's own properties keeps the markdown style, so the parser id is
    // the only value that the raw properties change.
    auto clone = descriptor->cloneShadowNode(
        *decorator, descriptor->cloneProps(decorator->getProps(), Dynamic(Value(raw))));
    ASSERT_NE(clone->getChildren().front(), decorator->getChildren().front());
    // Yoga nodes point back to their owner; a child still owned by the old decorator would tie the
    // two trees together.
    EXPECT_EQ(clone->getChildren().front()->yogaNode().getOwner(), &clone->yogaNode());
    // The clone's own properties (no parser) measure its child.
    EXPECT_EQ(heightOf(clone), 17);
    // The original still measures as a heading, so cloning and measuring the clone did not alter
    // its child or its parser.
    EXPECT_EQ(heightOf(decorator), 36);

    // Measured on another thread, as the host's layout thread does.
    double height = 0;
    std::thread layoutThread([&] { height = heightOf(decorator); });
    // The thread writes height by reference, so it has to be joined before the value is read.
    layoutThread.join();
    EXPECT_EQ(height, 36);
}
