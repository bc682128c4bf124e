#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Value.h"

class UIButton;
class UnderlineInputController;

// What the two-factor wizard's step views share: reading their required texts, the look of
// their Material-style fields and of their tinted copy and save buttons.
class TwoFactorStepStyler {
public:
    using Strings = std::map<std::string, std::string>;

    // The model's strings under those keys, read in order; at the first one missing or not a
    // string, the alert "<className> missing required strings in model" and none.
    static std::optional<Strings> requiredStrings(const Value& model, std::initializer_list<const char*> keys,
                                                  const std::string& className);

    // The controller's floating and inline placeholder look; on its input, when that is a
    // Material-style field, the typing font and colours. False when it is not such a field.
    static bool styleFloatingField(UnderlineInputController& controller);

    // The title and the named image drawn as a template in the brand green, the title in
    // regular 14, 7 points from the image.
    static void styleTintedButton(const std::shared_ptr<UIButton>& button, const std::string& title,
                                  const std::string& imageName);
};
