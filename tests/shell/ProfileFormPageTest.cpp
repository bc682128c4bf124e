/*
 * Puts a UserDetailsFormView page on screen and drives it as the scripts do: model() hands it rows
 * and callbacks, and call() invokes one of its methods by name. The tests then read the table's
 * cells, type into their text fields and work the crop screen that the form presents. Results come
 * back through script functions, which record them in script arrays for the tests to compare.
 * Cells and crop screen are reached through the form that SetUp looks up by its view ID, so the
 * page must be pushed and settled first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "app/account/settings/UserDetailsFormViewController.h"
#include "app/lists/GenericAvatarSelectorViewCell.h"
#include "app/lists/GenericInputFieldViewCell.h"
#include "app/pagecore/ViewManager.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/CALayer.h"
#include "platform/uikit/NSIndexPath.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UITableView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/PageFixture.h"
#include "tests/support/BandedPicture.h"

// Each test starts with an empty form, a cleared events list and the script helpers input, avatar,
// model, call and focus in place.
class ProfileFormPageTest : public PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        // The pictures are written before any row or crop call can name them: avatar() refers to
        // both files.
        writeResource("avatar_default.png", *ImageCodec::encodePNG(ImageBitmap(5, 5)));
        // 80 x 60: the square crop keeps the middle 60 columns, green then blue, and leaves the red
        // bands at either side out.
        writeDocument(
            "photo.jpg",
            *ImageCodec::encodeJPEG(
                bandedPicture(60, {{10, kBandRed}, {30, kBandGreen}, {30, kBandBlue}, {10, kBandRed}}), 0.9));
        // '_function#0' stands for the first entry of the function list given to model(), so
        // models with input rows pass [focus]. Entries in extra replace the defaults of input();
        // input('First') alone gives the text 'First text'. The helpers read ids.F when they are
        // called, which lets them be defined before the page exists.
        eval(R"(var input = function (title, extra) {
            var data = {title: title, text: title + ' text', hasViolation: false,
                        onFocusChangedCallback: '_function#0'};
            for (var key in (extra || {})) data[key] = extra[key];
            return {type: 'generic.input_field', controllerID: title, isSelectable: true, isDeletable: false,
                    isReadonly: false, data: data};
        };
        var avatar = function () {
            return {type: 'generic.avatar_selector', controllerID: 'avatar', isSelectable: true, isDeletable: false,
                    isReadonly: false, data: {avatar: 'photo.jpg', defaultAvatar: 'avatar_default'}};
        };
        var model = function (parcel, functions) { return bridge({viewHostID: ids.F}, parcel, functions); };
        var call = function (method, args) {
            return bridge({viewHostID: ids.F, isInvokeMethod: true, methodName: method}, args);
        };
        var focus = function () { events.push('focus:' + arguments[0]); };)");
        ASSERT_EQ(
            evalString("nav('pushView', {viewName: 'UserDetailsFormView', name: 'Profile'}, lifecycle('F'))"),
            "true");
        settle();
        // Drops whatever the push recorded, so that the focus tests can compare the whole list.
        clearEvents();
        // Script numbers are doubles, hence the conversion to the integer ID. The cast gives null
        // for a page of another class, which the assertion below catches.
        form = std::dynamic_pointer_cast<UserDetailsFormViewController>(
            ViewManager::sharedInstance().viewControllerWithId(
                static_cast<std::uint64_t>(eval("ids.F").toDouble())));
        ASSERT_NE(form, nullptr);
    }

    // Null when the row has no cell, as for one scrolled off screen, and also when its cell is of
    // another class. A non-null result therefore proves the cell's type too.
    template <class Cell>
    std::shared_ptr<Cell> cell(std::size_t row) {
        return std::dynamic_pointer_cast<Cell>(form->tableView()->cellForRowAtIndexPath(NSIndexPath{0, row}));
    }
    // Null when no crop screen is presented, so tests use it both to reach the screen and to see
    // that it is gone.
    std::shared_ptr<ImageCropViewController> crop() {
        return std::dynamic_pointer_cast<ImageCropViewController>(form->presentedViewController());
    }

    std::shared_ptr<UserDetailsFormViewController> form;
};

TEST_F(ProfileFormPageTest, RowsShowWithNextAndDoneReturnKeysAndReturnMovesFocus) {
    // The avatar row comes last on purpose: the Done key belongs to the last input field, not to
    // the last row.
    ASSERT_EQ(evalString("model({setListItems: [input('First'), input('Last'), avatar()]}, [focus])"),
              "true");
    settle();
    EXPECT_EQ(form->tableView()->numberOfRowsInSection(0), 3u);
    EXPECT_EQ(form->tableView()->rowHeight(), UITableViewAutomaticDimension);
    EXPECT_EQ(form->tableViewEstimatedHeightForRowAtIndexPath(*form->tableView(), NSIndexPath{0, 2}), 100);
    auto first = cell<GenericInputFieldViewCell>(0);
    auto last = cell<GenericInputFieldViewCell>(1);
    ASSERT_TRUE(first && last && cell<GenericAvatarSelectorViewCell>(2));
    EXPECT_EQ(first->titleLabel()->text(), "First");
    EXPECT_EQ(first->textField()->text(), "First text");
    EXPECT_EQ(first->textField()->returnKeyType(), UIReturnKeyType::Next);
    EXPECT_EQ(last->textField()->returnKeyType(), UIReturnKeyType::Done);

    ASSERT_TRUE(first->textField()->becomeFirstResponder());
    // A newline typed into the field plays the part of the return key.
    first->textField()->insertText("\n");
    EXPECT_FALSE(first->textField()->isFirstResponder());
    EXPECT_TRUE(last->textField()->isFirstResponder());
    last->textField()->insertText("\n");
    EXPECT_FALSE(last->textField()->isFirstResponder());
    // The order matters: the first field loses focus before the second gains it, and Done ends
    // with no field focused.
    EXPECT_EQ(events(), "focus:true focus:false focus:true focus:false");
}

TEST_F(ProfileFormPageTest, ASecondListShowsOnlyItsRowsWithTheSeparatorOnEveryRowButTheLast) {
    ASSERT_EQ(evalString("model({setListItems: [input('A'), input('B')]}, [focus])"), "true");
    settle();
    // Holding the pointer keeps this cell alive, so a later match by address is the same cell and
    // not a new one at the same place.
    auto formerLast = cell<GenericInputFieldViewCell>(1);
    ASSERT_NE(formerLast, nullptr);
    EXPECT_FALSE(formerLast->separatorLineVisibility());

    ASSERT_EQ(evalString("model({setListItems: [input('C'), input('D'), input('E')]}, [focus])"), "true");
    settle();
    ASSERT_EQ(form->tableView()->numberOfRowsInSection(0), 3u);
    EXPECT_EQ(cell<GenericInputFieldViewCell>(0)->titleLabel()->text(), "C");
    // The former last cell had its separator hidden. If it comes back in row 0 or 1, the separator
    // must have been switched on again, and the loop tests that only if such reuse really happens;
    // hence the final check.
    bool reusedFormerLast = false;
    for (std::size_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto shown = cell<GenericInputFieldViewCell>(row);
        reusedFormerLast = reusedFormerLast || (shown == formerLast && row < 2);
        // Three rows now, so the expected values are true, true, false.
        EXPECT_EQ(shown->separatorLineVisibility(), row != 2);
        EXPECT_EQ(shown->topMarginConstraint()->constant(), 0);
    }
    EXPECT_TRUE(reusedFormerLast);
}

TEST_F(ProfileFormPageTest, UnknownOperationsAndRowsAreLoggedAndAnsweredFalseOrLeftOut) {
    EXPECT_EQ(evalString("call('reload', {})"), "false");
    EXPECT_TRUE(logged("[info] Unable to invoke method named: reload"));
    // A model with no key that the form knows is answered false, as is a method it does not know.
    EXPECT_EQ(evalString("model({nothing: 1})"), "false");
    // Rows are judged one by one: the unknown type and the input row without text are logged and
    // left out, yet the model as a whole is answered true. One row of three remains and moves up
    // to index 0.
    ASSERT_EQ(evalString(
                  "model({setListItems: [{type: 'x', data: {}}, input('Kept'), "
                  "{type: 'generic.input_field', data: {title: 'no text', hasViolation: false}}]}, [focus])"),
              "true");
    settle();
    EXPECT_TRUE(logged("Unable to find proper handled for cell of type 'x'"));
    EXPECT_TRUE(logged("Unable to find proper handled for cell of type 'generic.input_field'"));
    ASSERT_EQ(form->tableView()->numberOfRowsInSection(0), 1u);
    EXPECT_EQ(cell<GenericInputFieldViewCell>(0)->titleLabel()->text(), "Kept");
}

TEST_F(ProfileFormPageTest, CroppingHandsTheScriptsOneBase64JpegOnDoneAndNothingOnCancel) {
    eval("var cropped = [];");
    // Records four facts about each call: the number of arguments, the type of the first, its
    // first four characters, and whether it is free of line breaks.
    ASSERT_EQ(evalString("model({setOnImageCropped: '_function#0'}, [function () {"
                         " cropped.push(arguments.length + ':' + typeof arguments[0] + ':' +"
                         " arguments[0].slice(0, 4) + ':' + (arguments[0].indexOf('\\n') < 0)); }])"),
              "true");
    EXPECT_EQ(evalString("call('openCropView', {filename: '" + documentPath("photo.jpg") + "'})"), "true");
    auto shown = crop();
    ASSERT_NE(shown, nullptr);
    // Checked before settle(), so the presentation must start within the call itself.
    EXPECT_TRUE(shown->isBeingPresented());
    settle();
    EXPECT_EQ(shown->croppingStyle(), ImageCropCroppingStyle::Circular);
    EXPECT_EQ(shown->aspectRatioPreset(), ImageCropAspectRatioPreset::Square);
    EXPECT_TRUE(shown->aspectRatioLockEnabled());
    EXPECT_FALSE(shown->resetAspectRatioEnabled());
    EXPECT_TRUE(shown->aspectRatioPickerButtonHidden());
    EXPECT_EQ(shown->doneButtonTitle(), "Next");
    // The callback has to run inside done(): its result is read before settle() lets the dismissal
    // finish.
    shown->done();
    // "/9j/" is the Base64 of FF D8 FF, the start of every JPEG.
    EXPECT_EQ(evalString("cropped.join(' ')"), "1:string:/9j/:true");
    settle();
    EXPECT_EQ(form->presentedViewController(), nullptr);

    // The same form must be able to open the crop screen again. The count staying at 1 shows that
    // the cancel called nothing.
    EXPECT_EQ(evalString("call('openCropView', {filename: '" + documentPath("photo.jpg") + "'})"), "true");
    settle();
    ASSERT_NE(crop(), nullptr);
    crop()->cancel();
    settle();
    EXPECT_EQ(form->presentedViewController(), nullptr);
    EXPECT_EQ(evalString("cropped.length"), "1");
}

// What a person sees and taps: the picture in its circle, "Cancel" and "Next".
TEST_F(ProfileFormPageTest, APlayedNextHandsTheScriptsTheCroppedJpegAndAPlayedCancelNothing) {
    // Here each entry is a whole argument list, so cropped[0][0] is the first argument of the
    // first call.
    eval("var cropped = [];");
    ASSERT_EQ(evalString("model({setOnImageCropped: '_function#0'}, [function () {"
                         " cropped.push(Array.prototype.slice.call(arguments)); }])"),
              "true");
    ASSERT_EQ(evalString("call('openCropView', {filename: '" + documentPath("photo.jpg") + "'})"), "true");
    settle();
    // Keeping this pointer lets the crop frame be read after the screen has closed.
    auto shown = crop();
    ASSERT_NE(shown, nullptr);
    // Both comparisons with an empty log start from here, so a line logged during either the Next
    // or the Cancel run would fail the test.
    SystemLog::clear();
    auto dumps = play("dump page\ntap Next\ndump page\n");
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    ASSERT_EQ(dumps.size(), 2u);
    // One unbroken string, so the three views must also follow each other in this order. The
    // picture spans x from 16 to 374, where Next ends as well (344 + 30), and the buttons start 16
    // below its bottom edge (63 + 687 = 750).
    EXPECT_NE(dumps[0].find("UIImageView \"" + documentPath("photo.jpg") +
                            "\" frame=(16,63,358,687)\n"
                            "UIButton \"Cancel\" frame=(16,766,45,44)\n"
                            "UIButton \"Next\" frame=(344,766,30,44)\n"),
              std::string::npos)
        << dumps[0];
    // The 80 x 60 picture fitted across the screen, its middle 60 x 60 square in the circle.
    EXPECT_EQ(shown->cropFrameView()->frame(), CGRect(60.75, 272.25, 268.5, 268.5));
    // The 80 columns fill 358 points, 4.475 each. The 60 kept columns are thus 268.5 wide and
    // start at 16 + 10 * 4.475 = 60.75; centred on y = 63 + 687 / 2 = 406.5, the square's top is
    // at 272.25. Half its side, 134.25, makes it a circle.
    EXPECT_DOUBLE_EQ(shown->cropFrameView()->layer()->cornerRadius(), 134.25);
    ASSERT_EQ(evalString("cropped.length + ':' + cropped[0].length + ':' + typeof cropped[0][0]"),
              "1:1:string");
    auto pixels = picturePixelsOfBase64(evalString("cropped[0][0]"));
    ASSERT_TRUE(pixels);
    // The result has the size of the source's own pixels, 60 x 60, not that of the 268.5 point
    // frame on screen.
    EXPECT_EQ(pixels->width, 60);
    EXPECT_EQ(pixels->height, 60);
    // Inside the circle at its left and right ends: the green band's start and the blue one's end.
    EXPECT_TRUE(kBandGreen.isNear(pixels->pixel(4, 30)));
    // Crop column 0 is column 10 of the source, so green covers 0 to 29 and blue 30 to 59. Column
    // 4 is source column 14 and column 55 is source column 65. Colours are compared loosely
    // because JPEG does not keep them exactly.
    EXPECT_TRUE(kBandBlue.isNear(pixels->pixel(55, 30)));
    // No settle() comes before this, so play() itself must have carried the dismissal through.
    EXPECT_EQ(form->presentedViewController(), nullptr);
    EXPECT_EQ(dumps[1].find("Next"), std::string::npos) << dumps[1];

    ASSERT_EQ(evalString("call('openCropView', {filename: '" + documentPath("photo.jpg") + "'})"), "true");
    play("tap Cancel\n");
    settle();
    EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
    EXPECT_EQ(form->presentedViewController(), nullptr);
    EXPECT_EQ(evalString("cropped.length"), "1");
}

TEST_F(ProfileFormPageTest, CroppingWithoutACallbackCallsNothingAndABadPictureOpensNothing) {
    // No setOnImageCropped was sent, so Done has nothing to call, but it must still close the
    // screen.
    EXPECT_EQ(evalString("call('openCropView', {filename: '" + documentPath("photo.jpg") + "'})"), "true");
    settle();
    ASSERT_NE(crop(), nullptr);
    crop()->done();
    settle();
    EXPECT_EQ(form->presentedViewController(), nullptr);

    const std::string outside = home + "/outside.jpg";
    // A real JPEG, so the refusal can only be due to where the file lies. The unnamed stream is
    // destroyed at the end of the statement, which writes the file out and closes it before the
    // loop reads it.
    std::ofstream(outside, std::ios::binary) << *ImageCodec::encodeJPEG(ImageBitmap(8, 6), 0.9);
    // Three ways to get no picture: no filename at all, a file outside the app's containers, and a
    // name that does not exist.
    for (const std::string& arguments :
         {std::string("{}"), "{filename: '" + outside + "'}", std::string("{filename: 'missing.jpg'}")}) {
        SCOPED_TRACE(arguments);
        // True means that the method was found and invoked, not that a picture opened; compare the
        // false for the unknown method 'reload'.
        EXPECT_EQ(evalString("call('openCropView', " + arguments + ")"), "true");
        settle();
        EXPECT_EQ(form->presentedViewController(), nullptr);
    }
    EXPECT_TRUE(logged("Refusing a file path outside the app's containers: " + outside));
    EXPECT_TRUE(logged("`openCropView` unable to load the image named: missing.jpg"));
}

TEST_F(ProfileFormPageTest, ReturnBeforeAnInputRowOffScreenOnlyClosesTheKeyboard) {
    // 22 rows: 'First' at index 0, avatars at 1 to 20 and 'Far' at 21, enough to push the second
    // input off screen.
    ASSERT_EQ(evalString("var rows = [input('First')]; for (var i = 0; i < 20; ++i) rows.push(avatar());"
                         "rows.push(input('Far')); model({setListItems: rows}, [focus])"),
              "true");
    settle();
    // The test rests on this: if the row had a cell, Return could move the focus there.
    ASSERT_EQ(cell<GenericInputFieldViewCell>(21), nullptr);
    auto first = cell<GenericInputFieldViewCell>(0);
    ASSERT_NE(first, nullptr);
    // The key depends on the list and not on what is visible: a later input exists, so it is Next
    // although its row has no cell.
    EXPECT_EQ(first->textField()->returnKeyType(), UIReturnKeyType::Next);
    ASSERT_TRUE(first->textField()->becomeFirstResponder());
    first->textField()->insertText("\n");
    EXPECT_FALSE(first->textField()->isFirstResponder());
    // No second focus:true, so 'Far' never took the focus. The first field still gives it up,
    // which closes the keyboard.
    EXPECT_EQ(events(), "focus:true focus:false");
}
