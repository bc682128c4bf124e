/*
 * An address form of three text fields and two picker buttons, driven by a copy of the AddressItem
 * it was last configured with. make() builds and lays out the form, and configure() then fills it
 * and gives the pickers their actions. Each finished edit or picked row is sent to the scripts at
 * once as a one-key dictionary, while saveAddress() sends the three texts together. Picking a
 * country also asks the scripts whether the state picker should show, which changes the form's
 * height.
 */
#include "app/workspaces/AddressValidationView.h"

#include <algorithm>

#include "app/runtime/DAVOLogManager.h"
#include "app/runtime/VAVIVE.h"
#include "app/uikit/InboxOptionPickerButton.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/floatingplaceholdertextfield/FloatingPlaceholderTextField.h"
#include "platform/components/floatingplaceholdertextfield/UnderlineInputController.h"
#include "platform/components/pickers/ActionSheetStringPicker.h"
#include "platform/uikit/NSLayoutAnchor.h"
#include "platform/uikit/NSLayoutConstraint.h"
#include "platform/uikit/NSLayoutDimension.h"
#include "platform/uikit/UIStackView.h"

namespace {
// Gives the row of the first match, or -1 when the name is not listed: in {"A", "B", "B"}, "B" is
// at 1.
long positionOf(const std::vector<std::string>& names, const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<long>(found - names.begin());
}

// The scripts may leave a callback out; the report is then skipped silently.
void callIfPresent(const ScriptValue& function, const Value& argument) {
    if (!function.isAbsent()) VAVIVE::callFunction(function, {argument});
}
}  // namespace

// Building happens in two stages because styling makes the form the fields' delegate through
// sharedFromThis, which needs a shared_ptr already owning the form. The pickers must exist before
// setUpLayout, which puts them in the stack.
std::shared_ptr<AddressValidationView> AddressValidationView::make() {
    auto form = std::make_shared<AddressValidationView>();
    form->countryPicker_ = InboxOptionPickerButton::make();
    form->statePicker_ = InboxOptionPickerButton::make();
    form->styleTextFields();
    form->setUpLayout();
    return form;
}

// Leaves the pickers and stackView_ unset, so the setters that touch them may be used only on a
// form that came from make().
AddressValidationView::AddressValidationView()
    : UIView(CGRect()),
      streetTextField_(std::make_shared<FloatingPlaceholderTextField>(CGRect())),
      cityTextField_(std::make_shared<FloatingPlaceholderTextField>(CGRect())),
      zipCodeTextField_(std::make_shared<FloatingPlaceholderTextField>(CGRect())) {
    // Both lists hold the same objects as the named members, so the loops over them and the
    // identity checks in key() see the same fields.
    textFields_ = {streetTextField_, cityTextField_, zipCodeTextField_};
    streetControllerFloating_ = std::make_shared<UnderlineInputController>(streetTextField_);
    cityControllerFloating_ = std::make_shared<UnderlineInputController>(cityTextField_);
    zipCodeControllerFloating_ = std::make_shared<UnderlineInputController>(zipCodeTextField_);
    textInputUnderlineControllers_ = {streetControllerFloating_, cityControllerFloating_,
                                      zipCodeControllerFloating_};
}

void AddressValidationView::setStateName(std::string name) {
    stateName_ = std::move(name);
    statePicker_->setTitle(stateName_, UIControlStateNormal);
}

// A stack view gives a hidden arranged view no room, so the form's height changes with the flag.
// The form's own size is derived from the stack's, hence both are invalidated.
void AddressValidationView::setIsStateVisible(bool visible) {
    isStateVisible_ = visible;
    statePicker_->setHidden(!visible);
    stackView_->invalidateIntrinsicContentSize();
    invalidateIntrinsicContentSize();
}

void AddressValidationView::setCountryName(std::string name) {
    countryName_ = std::move(name);
    countryPicker_->setTitle(countryName_, UIControlStateNormal);
}

// An empty text leaves the field untouched, so configuring with a model that lacks a value does
// not wipe what the field already shows.
void AddressValidationView::fill(const std::shared_ptr<FloatingPlaceholderTextField>& field,
                                 const std::string& text) {
    if (!text.empty()) field->setText(text);
}

void AddressValidationView::setAddressStreet(std::string street) {
    addressStreet_ = std::move(street);
    fill(streetTextField_, addressStreet_);
}

void AddressValidationView::setAddressCity(std::string city) {
    addressCity_ = std::move(city);
    fill(cityTextField_, addressCity_);
}

void AddressValidationView::setAddressZip(std::string zip) {
    addressZip_ = std::move(zip);
    fill(zipCodeTextField_, addressZip_);
}

// The copy must be stored first: everything applyModel runs reads addressModel_, as do the picker
// handlers later. Calling it again replaces the picker actions and recomputes both selected rows.
void AddressValidationView::configure(const AddressItem& model) {
    addressModel_ = model;
    applyModel();
}

// Takes the texts from the fields, since addressStreet_ and its siblings hold what was last set by
// code and do not follow typing. Country and state are not included; their codes are reported as
// they are picked.
void AddressValidationView::saveAddress() {
    Value::Dictionary address;
    for (const auto& field : textFields_) {
        if (auto name = key(*field)) address.set(*name, field->text());
    }
    callIfPresent(addressModel_.saveAddressCallback(), Value(std::move(address)));
}

// Return moves from street to city to zip, and from zip on to the country sheet. Fields are told
// apart by object identity, and one that is not the form's own moves nothing.
bool AddressValidationView::textFieldShouldReturn(UITextField& textField) {
    if (&textField == streetTextField_.get()) {
        cityTextField_->becomeFirstResponder();
    } else if (&textField == cityTextField_.get()) {
        cityTextField_->resignFirstResponder();
        zipCodeTextField_->becomeFirstResponder();
    } else if (&textField == zipCodeTextField_.get()) {
        zipCodeTextField_->resignFirstResponder();
        // The action is there only after configure(), so it is tested before being called.
        if (countryPicker_->action()) countryPicker_->action()();
        endEditing(true);
    }
    return true;
}

// Sends just the field that was left, for example {"city": "Oslo"}, even if its text did not
// change.
void AddressValidationView::textFieldDidEndEditing(UITextField& textField) {
    auto name = key(textField);
    if (!name) return;
    saveTempData(Value(Value::Dictionary{{*name, textField.text()}}));
}

// The height is that of the stack and the width is left to the surrounding constraints. Before
// setUpLayout has stored the stack, the plain view's size is given.
CGSize AddressValidationView::intrinsicContentSize() const {
    if (!stackView_) return UIView::intrinsicContentSize();
    return {UIViewNoIntrinsicMetric, stackView_->intrinsicContentSize().height};
}

void AddressValidationView::styleTextFields() {
    for (const auto& controller : textInputUnderlineControllers_) {
        controller->setUnderlineViewMode(UITextFieldViewMode::Never);
        controller->setFloatingPlaceholderActiveColor(UIColorTallyvane::brandGreen());
        controller->setFloatingPlaceholderNormalColor(UIColorTallyvane::textPlaceholder());
        controller->setFloatingPlaceholderScale(0.7);
        controller->setInlinePlaceholderFont(UIFontTallyvane::appFontRegularOfSize(14));
        controller->setInlinePlaceholderColor(UIColorTallyvane::textPlaceholder());
        // Font, colours and delegate belong to the field rather than its controller. If the cast
        // fails, that field is logged and skipped and the others are still styled.
        auto field = std::dynamic_pointer_cast<FloatingPlaceholderTextField>(controller->textInput());
        if (!field) {
            DAVOLogManager::logAlert("Confirm Address: could not style textfields");
            continue;
        }
        field->setFont(UIFontTallyvane::appFontRegularOfSize(14));
        field->setClearButtonMode(UITextFieldViewMode::Never);
        field->setTextColor(UIColorTallyvane::brandDarkGreen());
        // Without the delegate, neither the return key chain nor the reports on finished editing
        // would reach the form.
        field->setDelegate(sharedFromThis<AddressValidationView>());
        field->heightAnchor().constraintEqualToConstant(60)->setActive(true);
    }
}

void AddressValidationView::applyModel() {
    configureTextFields();
    configureStatePicker();
    configureCountryPicker();
}

void AddressValidationView::configureTextFields() {
    streetControllerFloating_->setPlaceholderText(addressModel_.streetPlaceholder());
    cityControllerFloating_->setPlaceholderText(addressModel_.cityPlaceholder());
    zipCodeControllerFloating_->setPlaceholderText(addressModel_.zipCodePlaceholder());
    setAddressStreet(addressModel_.street());
    setAddressCity(addressModel_.city());
    setAddressZip(addressModel_.zip());
    for (const auto& field : textFields_) field->setReturnKeyType(UIReturnKeyType::Next);
}

// The preselected entry is matched to the list by name, not by code: with names {"Canada",
// "France"} and "France" selected, countryIndex_ becomes 1. A name that is not listed is still
// shown as the title, with the index at -1.
void AddressValidationView::configureCountryPicker() {
    auto selected = addressModel_.country();
    auto name = selected.find(AddressItem::Keys::name);
    setCountryName(name == selected.end() ? "" : name->second);
    countryIndex_ = positionOf(addressModel_.countryNames(), countryName_);
    // The form owns the picker and the picker keeps the action, so a strong capture would be a
    // cycle that keeps the form alive.
    std::weak_ptr<AddressValidationView> weak = sharedFromThis<AddressValidationView>();
    countryPicker_->setAction([weak] {
        if (auto self = weak.lock()) self->showCountryPicker();
    });
}

// Title, row and action are set even while the picker is hidden, so that it is ready when a
// country choice reveals it.
void AddressValidationView::configureStatePicker() {
    setIsStateVisible(addressModel_.isStateVisible());
    auto selected = addressModel_.state();
    auto name = selected.find(AddressItem::Keys::name);
    setStateName(name == selected.end() ? "" : name->second);
    stateIndex_ = positionOf(addressModel_.stateNames(), stateName_);
    std::weak_ptr<AddressValidationView> weak = sharedFromThis<AddressValidationView>();
    statePicker_->setAction([weak] {
        if (auto self = weak.lock()) self->showStatePicker();
    });
}

// Pinning the stack to all four edges ties the form's height to its rows. With the state picker
// showing these come to 3 * 60 + 8 + 50 + 12 + 50 = 300 points; hiding it takes off 50, but the 12
// point spacer stays.
void AddressValidationView::setUpLayout() {
    auto stack = std::make_shared<UIStackView>(CGRect());
    stack->setAxis(UILayoutConstraintAxis::Vertical);
    stack->setDistribution(UIStackViewDistribution::Fill);
    UIViewTallyvane::addSubviewsForAutoLayout(*this, {stack});
    stackView_ = stack;
    auto spacer = [](double height) {
        auto view = std::make_shared<UIView>(CGRect(0, 0, 0, height));
        // The frame height does not bind the stack's layout; this constraint is what keeps the gap
        // open.
        view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
        return view;
    };
    for (const auto& view :
         std::vector<std::shared_ptr<UIView>>{streetTextField_, cityTextField_, zipCodeTextField_, spacer(8),
                                              countryPicker_, spacer(12), statePicker_}) {
        stack->addArrangedSubview(view);
    }
    NSLayoutConstraint::activateConstraints({
        countryPicker_->heightAnchor().constraintEqualToConstant(50),
        statePicker_->heightAnchor().constraintEqualToConstant(50),
        stack->topAnchor().constraintEqualToAnchor(topAnchor()),
        stack->leadingAnchor().constraintEqualToAnchor(leadingAnchor()),
        stack->trailingAnchor().constraintEqualToAnchor(trailingAnchor()),
        stack->bottomAnchor().constraintEqualToAnchor(bottomAnchor()),
    });
}

// Each call carries one changed key, so the scripts have to merge it with what they already hold.
void AddressValidationView::saveTempData(const Value& data) {
    callIfPresent(addressModel_.saveTempDataCallback(), data);
}

// Serves both pickers, with the member pointer naming the method that receives the chosen row. The
// sheet may outlive the form, so the form is held weakly and a late choice is ignored. Cancelling
// leaves the selection as it was.
void AddressValidationView::showSheet(std::string title, std::vector<std::string> rows, long index,
                                      const std::shared_ptr<UIView>& origin,
                                      void (AddressValidationView::*selected)(long)) {
    std::weak_ptr<AddressValidationView> weak = sharedFromThis<AddressValidationView>();
    ActionSheetStringPicker::showPickerWithTitle(
        std::move(title), std::move(rows), index,
        [weak, selected](const std::shared_ptr<ActionSheetStringPicker>&, std::size_t row,
                         const std::string&) {
            if (auto self = weak.lock()) ((*self).*selected)(static_cast<long>(row));
        },
        [](const std::shared_ptr<ActionSheetStringPicker>&) {}, origin);
}

void AddressValidationView::showCountryPicker() {
    showSheet(addressModel_.countryPlaceholder(), addressModel_.countryNames(), countryIndex_, countryPicker_,
              &AddressValidationView::countrySelected);
}

// The code is reported before the visibility question, so the scripts already know the new country
// when asked. The row is checked against names read from the current model, because the model may
// have been replaced while the sheet was open.
void AddressValidationView::countrySelected(long index) {
    auto names = addressModel_.countryNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    countryIndex_ = index;
    setCountryName(names[static_cast<std::size_t>(index)]);
    std::string code = addressModel_.countryCode(index);
    saveTempData(Value(Value::Dictionary{{AddressItem::Keys::country, code}}));
    // With no callback to ask, the state picker is hidden. Otherwise the function gets the
    // country's code, which is "" for an entry without one.
    auto question = addressModel_.isStateListVisibleCallback();
    setIsStateVisible(!question.isAbsent() &&
                      VAVIVE::boolWithJSValue(VAVIVE::callFunction(question, {code})));
    // A country with states leads straight on to the state sheet, through the same action a tap on
    // the picker would run.
    if (isStateVisible_ && statePicker_->action()) statePicker_->action()();
}

void AddressValidationView::showStatePicker() {
    showSheet(addressModel_.statePlaceholder(), addressModel_.stateNames(), stateIndex_, statePicker_,
              &AddressValidationView::stateSelected);
}

// Name and code are both taken by row among the named entries, so they belong together: row 0 of a
// list starting with {name "Texas", code "TX"} titles the picker "Texas" and reports {"state":
// "TX"}. Unlike a country choice, this opens nothing further.
void AddressValidationView::stateSelected(long index) {
    auto names = addressModel_.stateNames();
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return;
    stateIndex_ = index;
    setStateName(names[static_cast<std::size_t>(index)]);
    saveTempData(Value(Value::Dictionary{{AddressItem::Keys::state, addressModel_.stateCode(index)}}));
}

// Maps a field to the key used both for temporary data and for the saved address. Any other text
// field gives nothing, which callers take as a reason to skip it.
std::optional<std::string> AddressValidationView::key(const UITextField& textField) const {
    if (&textField == streetTextField_.get()) return AddressItem::Keys::street;
    if (&textField == cityTextField_.get()) return AddressItem::Keys::city;
    if (&textField == zipCodeTextField_.get()) return AddressItem::Keys::zip;
    return std::nullopt;
}
