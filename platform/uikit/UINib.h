#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/NSObject.h"

// Nibs are builders registered by name. A builder makes the nib's objects (first the view,
// when the nib has one), connects the owner's outlets and sets their attributes; instantiating
// then calls awakeFromNib on every object and view it made.
class UINib : public NSObject {
public:
    using Objects = std::vector<std::shared_ptr<NSObject>>;
    using Builder = std::function<Objects(const std::shared_ptr<NSObject>& owner)>;

    // Answers true, so that a static initialiser can register a nib in one call.
    static bool registerNib(const std::string& name, Builder builder);
    static bool nibExists(const std::string& name);
    // nullptr when no nib of that name is registered.
    static std::shared_ptr<UINib> nibWithNibName(const std::string& name);
    // The top-level objects of the named nib, or none when there is no such nib.
    static Objects loadNibNamed(const std::string& name, const std::shared_ptr<NSObject>& owner);
    static void unregisterNib(const std::string& name);

    explicit UINib(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    Objects instantiateWithOwner(const std::shared_ptr<NSObject>& owner) const;

private:
    std::string name_;
    Builder builder_;
};

// One line beside a class registers the nib its static buildNib makes under the class's name, as
// TALLYVANE_REGISTER_CLASS registers the class.
#define TALLYVANE_REGISTER_NIB(Type) TALLYVANE_REGISTER_NIB_NAMED(#Type, Type::buildNib)
// The same for a nib of another name: a page's view ("CameraView" of CameraViewController), or a
// second nib one class builds. A name held in a constant is defined above the line.
#define TALLYVANE_REGISTER_NIB_NAMED(name, builder)                                \
    [[maybe_unused]] static const bool TALLYVANE_NIB_REGISTRATION_NAME(__LINE__) = \
        ::UINib::registerNib(name, &builder)
#define TALLYVANE_NIB_REGISTRATION_NAME(line) TALLYVANE_NIB_REGISTRATION_NAME_(line)
#define TALLYVANE_NIB_REGISTRATION_NAME_(line) nibRegisteredOnLine##line
