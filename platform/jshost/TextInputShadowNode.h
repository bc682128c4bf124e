#pragma once

#include <cstdint>

#include "platform/jshost/TextInputProps.h"
#include "platform/jshost/TextInputState.h"
#include "platform/jshost/YogaLayoutableShadowNode.h"

// The host's layout node of a text input ("TextInput"): a measurable leaf that measures the
// attributed text of its state (one line of its font when that is empty) on the metric text
// model. Its state starts empty at the first revision; each new state counts one up.
class TextInputShadowNode : public YogaLayoutableShadowNode {
public:
    static constexpr const char* kComponentName = "TextInput";
    static constexpr std::int64_t kInitialRevision = 1;

    TextInputShadowNode(SharedProps props, std::vector<Shared> children)
        : YogaLayoutableShadowNode(kComponentName, std::move(props), std::move(children)) {}
    TextInputShadowNode(const TextInputShadowNode& source, SharedProps props,
                        const std::vector<Shared>* children)
        : YogaLayoutableShadowNode(source, std::move(props), children),
          state_(source.state_),
          revision_(source.revision_) {}

    Shared clone(SharedProps props = nullptr, const std::vector<Shared>* children = nullptr) const override;
    bool isMeasurable() const override { return true; }

    const TextInputProps& textInputProps() const;
    const TextInputState& getStateData() const { return state_; }
    std::int64_t getStateRevision() const { return revision_; }
    void setStateData(TextInputState state);

    CGSize measureContent(const LayoutContext& layoutContext,
                          const LayoutConstraints& layoutConstraints) const override;

private:
    TextInputState state_;
    std::int64_t revision_ = kInitialRevision;
};
