/*
 * Drives three inbox task forms (personal details, password, withdrawal amounts) from the script's
 * task data to the answer they submit. A test feeds data through the script model or the inherited
 * updateTasks, fetches the built screen by its position in the list, then types, taps or presses
 * Return and compares texts, focus and recorded submissions. Two script-side lists carry the
 * results: calls collects what the callbacks received, and submits collects the answers as JSON.
 * Both keep growing within a test, so a later phase empties them before it counts again. Work that
 * finishes on a later turn is run by settle() before the result is checked.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "app/inbox/GenericInboxTask.h"
#include "app/inbox/tasks/CollectPersonalDetailsBottomView.h"
#include "app/inbox/tasks/CollectPersonalDetailsInboxTaskViewController.h"
#include "app/inbox/tasks/SetPasswordBottomView.h"
#include "app/inbox/tasks/SetPasswordInboxTaskViewController.h"
#include "app/inbox/tasks/ValidateWithdrawalAccountBottomView.h"
#include "app/inbox/tasks/ValidateWithdrawalAccountInboxTaskViewController.h"
#include "app/lists/DefaultAvatarsBaseURL.h"
#include "app/uikit/RoundedView.h"
#include "app/uikit/TallyvaneSubmitButton.h"
#include "app/uikit/TextFieldWithTitle.h"
#include "app/uikit/UIColorTallyvane.h"
#include "app/uikit/UIFontTallyvane.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/components/cropscreen/ImageCropViewController.h"
#include "platform/driver/AppDriver.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/SystemLog.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIStackView.h"
#include "platform/uikit/UITextField.h"
#include "tests/shell/InboxTaskKindsFixture.h"
#include "tests/support/BandedPicture.h"

namespace {
// T has to be the exact type stored under the key, such as std::shared_ptr<UIFont> and not UIFont;
// otherwise any_cast throws std::bad_any_cast and the test fails there.
template <class T>
T attributeAt(const UILabel& label, const std::string& key, std::size_t index) {
    return std::any_cast<T>(label.attributedText()->attributeAtIndex(key, index));
}

// A square picture with nothing drawn on it. Its side length is what tells it apart later, since
// width() reads only the size of the image on show.
std::string png(int side) {
    return *ImageCodec::encodePNG(ImageBitmap(side, side));
}
}  // namespace

// Adds the pictures, the script callbacks and the small readers that the form tests share to the
// base fixture's inbox.
class InboxFormTasksTest : public InboxTaskKindsFixture {
protected:
    void SetUp() override {
        InboxTaskKindsFixture::SetUp();
        // The side lengths differ so that a width names its file: 5 is the asset used as last
        // resort, 30 an own photo, 9 a default avatar given in the data, 40 a finished download.
        // Giving two of them the same side would make the avatar checks ambiguous.
        writeResource("avatar_default.png", png(5));
        writeDocument("me.png", png(30));
        writeDocument("fallback.png", png(9));
        writeDocument("photo.png", png(40));
        // 60 x 40: the square crop keeps the middle 40 columns, green then blue, and leaves the red
        // bands at either side out.
        writeResource("crop.png",
                      *ImageCodec::encodePNG(bandedPicture(
                          40, {{10, kBandRed}, {20, kBandGreen}, {20, kBandBlue}, {10, kBandRed}})));
        // The callbacks leave their trace in calls: onTap adds the word tap, onCropped adds the
        // text it was handed. downloaded() plays the part of the download manager and reports one
        // finished load as JSON; without a file the name is sent as an empty string.
        eval(R"(var calls = [];
            var onTap = function () { calls.push('tap'); };
            var onCropped = function (text) { calls.push(text); };
            var downloaded = function (url, ok, file) {
                return davoCall('davoDownloadManagerBridge', 'onDownloadComplete',
                                JSON.stringify({url: url, success: ok, filename: file || ''}));
            };)");
    }

    // One personal details task (ID "CollectPersonalDetails") with the data given as script
    // text, its functions after it.
    std::shared_ptr<CollectPersonalDetailsInboxTaskViewController> personalDetails(const std::string& data) {
        // The order of the function list matters: '_function#0' in the data refers to onTap and
        // '_function#1' to onCropped. The data is pasted in as it is, so it must be a valid script
        // object literal with its own quotes.
        eval("model({updateTasks: {tasks: [{taskID: 'CollectPersonalDetails', title: 'You', data: " + data +
             "}]}}, [onTap, onCropped])");
        // Lets the deferred part of building the form run, so callers see prefilled names and the
        // state of Confirm already applied.
        settle();
        return screen<CollectPersonalDetailsInboxTaskViewController>(0);
    }
    // Returns void because the ASSERT macros need that. A failed ASSERT leaves only this helper;
    // the calling test goes on and reports its own failures too.
    static void type(const std::shared_ptr<TextFieldWithTitle>& field, const std::string& text) {
        // Focus comes first, because typeText takes no field and writes into whichever one is
        // being edited.
        ASSERT_TRUE(field->textField()->becomeFirstResponder());
        ASSERT_TRUE(AppDriver::typeText(text));
    }
    static std::string title(const std::shared_ptr<UIButton>& button) {
        return button->titleForState(UIControlStateNormal);
    }
    // A view without an image gives 0, which matches none of the prepared pictures, so the check
    // fails instead of reading through a null image.
    static double width(const std::shared_ptr<UIImageView>& view) {
        return view->image() ? view->image()->size().width : 0;
    }
    // Two taps read "tap tap" and an empty list reads "".
    std::string calls() { return evalString("calls.join(' ')"); }
};

TEST_F(InboxFormTasksTest, ConfirmIsEnabledByANameBeyondBlanksOrAnOwnPhotoAndSubmitsTheNamesAsTyped) {
    // An address under the default avatars' base, which the form doesn't take for a photo of the
    // user's own.
    const std::string stock = defaultAvatarsBaseURL() + "stock-1.png";
    // avatar is script text, not a plain string: a location brings its own single quotes, while
    // undefined stands bare and means no avatar.
    const struct {
        const char* first;
        const char* last;
        std::string avatar;  // data text
        bool enabled;
    } cases[] = {
        {"", "", "'" + stock + "'", false},
        {" \t", "", "undefined", false},
        {" a ", "", "undefined", true},
        {"", "", "'me.png'", true},
    };
    // The rows separate the two ways to enable Confirm. A stock avatar or a name of only a blank
    // and a tab leaves it off; " a " with no photo, or me.png with no name, turns it on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first + std::string("|") + c.avatar);
        auto task = personalDetails("{type: 'CollectPersonalDetails', buttonText: 'Go', avatar: " + c.avatar +
                                    ", onAvatarTapCallback: '_function#0'}");
        ASSERT_NE(task, nullptr);
        ASSERT_NE(task->bottomView(), nullptr);
        // Completes the stock picture's load in the first row, which shows that even a loaded
        // stock avatar leaves Confirm off. The answer goes unchecked because the other rows don't
        // use this address.
        evalString("downloaded('" + stock + "', true, 'me.png')");
        auto form = task->bottomView();
        // An empty entry is skipped altogether, so that field is neither focused nor edited.
        if (*c.first) type(form->firstNameTextField(), c.first);
        if (*c.last) type(form->lastNameTextField(), c.last);
        EXPECT_EQ(form->button()->isUserInteractionEnabled(), c.enabled);
        // The dimming has to follow the enabled state: half transparent when off, opaque when on.
        EXPECT_EQ(form->button()->alpha(), c.enabled ? 1.0 : 0.5);
    }

    // The last case pressed: the names as typed (no trimming) and the photo's location.
    auto task = personalDetails("{type: 'CollectPersonalDetails'}");
    type(task->bottomView()->firstNameTextField(), " a ");
    task->customViewPressed(task->bottomView()->button());
    EXPECT_EQ(submits(), R"([[0,{"value":{"firstName":" a ","lastName":"","avatar":""}}]])");
    EXPECT_EQ(title(task->bottomView()->button()), "");
}

// One prefilled name is enough to enable Confirm without a keystroke. personalDetails() settles
// before it returns, so the turn on which this happens has already passed.
TEST_F(InboxFormTasksTest, PrefilledNamesEnableConfirmOnTheNextTurn) {
    auto task = personalDetails(
        "{type: 'CollectPersonalDetails', firstName: 'Ann', lastName: '', firstNameLabel: 'First', "
        "lastNameLabel: 5}");
    auto form = task->bottomView();
    EXPECT_EQ(form->firstNameTextField()->staticPlaceholderLabel()->text(), "First");
    // The label was given as the number 5; a value that isn't text leaves the placeholder empty.
    EXPECT_EQ(form->lastNameTextField()->staticPlaceholderLabel()->text(), "");
    EXPECT_EQ(form->firstNameTextField()->text(), "Ann");
    EXPECT_TRUE(form->button()->isUserInteractionEnabled());
    EXPECT_EQ(form->button()->alpha(), 1.0);
}

// Walks the avatar through its states: failed load with and without a default, stock picture, own
// photo, removal. The phases build on one another, as the removal at the end returns to the
// default given with the stock picture.
TEST_F(InboxFormTasksTest, TheAvatarStatesFollowLoadsRemovalsAndNewValues) {
    const std::string stock = defaultAvatarsBaseURL() + "stock-1.png";
    // A failed load: the default avatar, else the asset.
    auto task = personalDetails(
        "{type: 'CollectPersonalDetails', avatar: 'missing.png', defaultAvatar: 'fallback.png', "
        "onAvatarTapCallback: '_function#0'}");
    auto form = task->bottomView();
    // Width 9 is fallback.png, the defaultAvatar of this data.
    EXPECT_EQ(width(form->avatar()), 9);
    EXPECT_EQ(title(form->uploadRemoveButton()), "Upload photo");
    EXPECT_TRUE(form->avatar()->clipsToBounds());
    task = personalDetails("{type: 'CollectPersonalDetails', avatar: 'missing.png'}");
    form = task->bottomView();
    expand(0);
    // This data names no default, so avatar_default.png with its width of 5 is shown.
    EXPECT_EQ(width(form->avatar()), 5);
    ASSERT_TRUE(AppDriver::tapView(form->uploadRemoveButton()));
    ASSERT_TRUE(AppDriver::tapView(form->avatar()));
    // Both taps arrived, but this data has no onAvatarTapCallback, so nothing is recorded.
    EXPECT_EQ(calls(), "");

    // A default avatar of the service counts as none.
    task = personalDetails("{type: 'CollectPersonalDetails', avatar: '" + stock +
                           "', defaultAvatar: 'fallback.png', onAvatarTapCallback: '_function#0'}");
    form = task->bottomView();
    expand(0);
    EXPECT_EQ(evalString("downloaded('" + stock + "', true, 'photo.png')"), "true");
    EXPECT_EQ(width(form->avatar()), 40);
    EXPECT_EQ(title(form->uploadRemoveButton()), "Upload photo");
    // The downloaded picture is on show at width 40, yet the task reports no avatar. What is
    // displayed and what counts as the user's photo are separate things here.
    EXPECT_EQ(task->avatarURL(), "");
    ASSERT_TRUE(AppDriver::tapView(form->uploadRemoveButton()));
    ASSERT_TRUE(AppDriver::tapView(form->avatar()));
    // While the button offers an upload, it and the picture lead to the same callback, one call
    // for each tap.
    EXPECT_EQ(calls(), "tap tap");

    // The scripts' new avatar: refused unless text; an own photo offers its removal.
    EXPECT_EQ(evalString("call('setTaskValue', {taskID: 'CollectPersonalDetails', taskValue: {avatar: 5}})"),
              "false");
    EXPECT_EQ(
        evalString("call('setTaskValue', {taskID: 'CollectPersonalDetails', taskValue: {avatar: 'me.png'}})"),
        "true");
    settle();
    EXPECT_EQ(width(form->avatar()), 30);
    EXPECT_EQ(title(form->uploadRemoveButton()), "Remove photo");
    EXPECT_EQ(task->avatarURL(), "me.png");
    task->customViewPressed(form->button());
    // The photo alone makes an answer; the untouched names go along as empty strings.
    EXPECT_EQ(submits(), R"([[0,{"value":{"firstName":"","lastName":"","avatar":"me.png"}}]])");

    // Removal: back to the default, Confirm off again, no script call.
    evalString("calls = []");
    ASSERT_TRUE(AppDriver::tapView(form->uploadRemoveButton()));
    // Removal brings back fallback.png (9), not the stock picture (40) that was visible before the
    // own photo arrived.
    EXPECT_EQ(width(form->avatar()), 9);
    EXPECT_EQ(title(form->uploadRemoveButton()), "Upload photo");
    EXPECT_EQ(task->avatarURL(), "");
    // With both names empty and the photo gone, neither condition for Confirm holds any longer.
    EXPECT_FALSE(form->button()->isUserInteractionEnabled());
    EXPECT_EQ(calls(), "");
}

TEST_F(InboxFormTasksTest, TheCroppedPhotoReachesTheScriptsAsOneLineOfBase64JPEGAfterTheCropCloses) {
    auto task = personalDetails("{type: 'CollectPersonalDetails', onImageCropped: '_function#1'}");
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(evalString("call('openCropView', {filename: 'crop.png'})"), "true");
    // openCropView has already answered, but the crop screen is looked up only after pending work
    // has run.
    settle();
    auto crop = std::dynamic_pointer_cast<ImageCropViewController>(inbox->presentedViewController());
    ASSERT_NE(crop, nullptr);
    crop->done();
    settle();
    EXPECT_EQ(inbox->presentedViewController(), nullptr);
    std::string text = calls();
    ASSERT_FALSE(text.empty());
    // The blank in this set also guards the number of calls: calls() joins its entries with a
    // blank, so a second callback would show up here as well.
    EXPECT_EQ(text.find_first_of("\r\n "), std::string::npos);
    unsigned char head[3] = {};
    // Four base64 characters decode to exactly three bytes, which is all that head can hold.
    // Decoding more of the text would need a larger buffer.
    ASSERT_EQ(EVP_DecodeBlock(head, reinterpret_cast<const unsigned char*>(text.data()), 4), 3);
    // FF D8 FF is how a JPEG file begins: the start-of-image marker and the first byte of the
    // marker after it.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head), 3), "\xFF\xD8\xFF");
}

TEST_F(InboxFormTasksTest, APlayedCancelClosesTheCropAndAPlayedNextHandsOverTheCroppedJPEG) {
    auto task = personalDetails("{type: 'CollectPersonalDetails', onImageCropped: '_function#1'}");
    ASSERT_NE(task, nullptr);
    SystemLog::clear();
    // Cancel has to come first. It expects calls to be empty, which no longer holds once Next has
    // handed over a picture.
    for (const char* tap : {"Cancel", "Next"}) {
        SCOPED_TRACE(tap);
        ASSERT_EQ(evalString("call('openCropView', {filename: 'crop.png'})"), "true");
        settle();
        auto crop = std::dynamic_pointer_cast<ImageCropViewController>(inbox->presentedViewController());
        ASSERT_NE(crop, nullptr);
        auto dumps = play(std::string("tap ") + tap + "\ndump page\n");
        settle();
        // The log was cleared before the loop, so a line written in either pass fails the test.
        EXPECT_EQ(SystemLog::lines(), std::vector<std::string>{});
        EXPECT_EQ(inbox->presentedViewController(), nullptr);
        if (std::string(tap) == "Next") {
            auto pixels = picturePixelsOfBase64(calls());
            ASSERT_TRUE(pixels) << calls();
            EXPECT_EQ(pixels->width, 40);
            EXPECT_EQ(pixels->height, 40);
            // Inside the circle at its left and right ends: the green band's start and the blue
            // one's end.
            EXPECT_TRUE(kBandGreen.isNear(pixels->pixel(3, 20)));
            // Column 36 of the crop is column 46 of the source, because 10 columns are cut off at
            // the left; that lies in the blue band, 30 to 49. Likewise column 3 is source column
            // 13, in the green band, 10 to 29. Colours are compared with isNear because JPEG is
            // lossy.
            EXPECT_TRUE(kBandBlue.isNear(pixels->pixel(36, 20)));
        } else {
            EXPECT_EQ(calls(), "");
        }
        // The played script holds one dump command, so one dump must come back before index 0 is
        // read.
        ASSERT_EQ(dumps.size(), 1u);
        // The inbox's card is in front again.
        EXPECT_EQ(dumps[0], "UILabel \"Aidwright\" frame=(65,12,70,17)\n");
    }
}

TEST_F(InboxFormTasksTest, ThePersonalDetailsFieldsKeepTheirKeyboardOrder) {
    auto task = personalDetails("{type: 'CollectPersonalDetails'}");
    auto form = task->bottomView();
    auto first = form->firstNameTextField();
    auto last = form->lastNameTextField();
    EXPECT_EQ(title(form->button()), "");  // "buttonText" wins over the nib's "Confirm"
    EXPECT_EQ(first->textField()->autocapitalizationType(), UITextAutocapitalizationType::Words);
    EXPECT_EQ(last->textField()->autocapitalizationType(), UITextAutocapitalizationType::Words);
    EXPECT_EQ(first->returnKeyType(), TextFieldWithTitle::TextFieldReturnKeyType::next);
    EXPECT_EQ(last->returnKeyType(), TextFieldWithTitle::TextFieldReturnKeyType::done);

    expand(0);
    // toggle() on a field that isn't being edited starts editing it.
    first->toggle();
    settle();
    ASSERT_TRUE(first->isTextFieldFirstResponder());
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    EXPECT_TRUE(last->isTextFieldFirstResponder());
    last->onBarButtonPreviousTextFieldTap();
    settle();
    EXPECT_TRUE(first->isTextFieldFirstResponder());
    first->onBarButtonNextTextFieldTap();
    settle();
    // The Next button has put the focus back on the last field, whose Return key is done, so this
    // press ends editing instead of moving on.
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    EXPECT_EQ(AppDriver::focusedResponder(), nullptr);

    // One keystroke, one report.
    struct Counter : CollectPersonalDetailsBottomViewDelegate {
        int changes = 0;
        void collectPersonalDetailsBottomViewDidChange(
            const std::shared_ptr<CollectPersonalDetailsBottomView>&) override {
            ++changes;
        }
    };
    auto counter = std::make_shared<Counter>();
    // Installed only now, so the focus moves above can't add to the count. type() still focuses
    // the field before it writes, and the expected 1 shows that gaining focus isn't reported as a
    // change.
    form->setDelegate(counter);
    type(last, "x");
    EXPECT_EQ(counter->changes, 1);
}

TEST_F(InboxFormTasksTest, TheConfirmTitleComesFromTheNibWithoutATask) {
    // Loads the form without an owner or task data, so what it shows comes from the nib alone.
    auto objects = UINib::loadNibNamed("CollectPersonalDetailsBottomView", nullptr);
    auto form = std::dynamic_pointer_cast<CollectPersonalDetailsBottomView>(objects.at(0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(title(form->button()), "Confirm");
    // No check follows: the test passes if the tap returns without trouble.
    UIViewTallyvane::onTouchUpInside(form->avatar());  // no callback yet: nothing
}

TEST_F(InboxFormTasksTest, SetPasswordShowsItsTextsAndSubmitsBothEntriesAsTyped) {
    updateTasks(
        "[{taskID: 'P', message: 'Sent to x@y.test today', data: {type: 'SetPassword', list: ['a', 'b'], "
        "passwordTips: 'Long is good', placeholder: 'New', confirmPlaceholder: 'Again'}}]");
    auto task = screen<SetPasswordInboxTaskViewController>(0);
    ASSERT_NE(task, nullptr);
    auto form = task->bottomView();
    ASSERT_NE(form, nullptr);
    auto list = form->listLabel();
    // Items are separated by a line break, with none after the last. U+FE0E after the bullet asks
    // for its plain text form instead of an emoji.
    EXPECT_EQ(list->text(), "\u2022\uFE0E a\n\u2022\uFE0E b");
    auto style = attributeAt<NSParagraphStyle>(*list, NSParagraphStyleAttributeName, 0);
    EXPECT_EQ(style.alignment, NSTextAlignment::Left);
    EXPECT_EQ(style.lineSpacing, 6);
    EXPECT_TRUE(attributeAt<std::shared_ptr<UIFont>>(*list, NSFontAttributeName, 5)
                    ->isEqual(*UIFontTallyvane::appFontRegularOfSize(16)));
    EXPECT_EQ(attributeAt<std::shared_ptr<UIColor>>(*list, NSForegroundColorAttributeName, 5),
              UIColorTallyvane::textBody());
    EXPECT_EQ(form->passwordTipsLabel()->text(), "Long is good");
    EXPECT_EQ(form->passwordTextField()->staticPlaceholderLabel()->text(), "New");
    EXPECT_EQ(form->confirmationTextField()->staticPlaceholderLabel()->text(), "Again");
    // The data has no buttonText. This form then has a title of its own, unlike the personal
    // details form, whose title becomes empty.
    EXPECT_EQ(title(form->button()), "Set Password");
    EXPECT_TRUE(form->passwordTextField()->textField()->isSecureTextEntry());
    EXPECT_TRUE(form->confirmationTextField()->showDoneButton());

    // The headline: the message with its address in bold; no agent bubble.
    auto card = task->genericInboxTask();
    auto headline = card->topTitleLabel();
    EXPECT_EQ(headline->text(), "Sent to x@y.test today");
    EXPECT_FALSE(headline->isHidden());
    // The address starts at index 8, after "Sent to ", so index 9 is its @ sign.
    EXPECT_TRUE(attributeAt<std::shared_ptr<UIFont>>(*headline, NSFontAttributeName, 9)->isBold());
    EXPECT_TRUE(card->aidwrightMessageContainer()->isHidden());

    // A second assignment replaces every text.
    Value::Dictionary other;
    // Only buttonText is set. A key that is absent clears its text instead of keeping the earlier
    // one.
    other.set("buttonText", "Save");
    form->setTaskData(other);
    EXPECT_EQ(list->text(), "");
    EXPECT_EQ(form->passwordTipsLabel()->text(), "");
    EXPECT_EQ(form->passwordTextField()->staticPlaceholderLabel()->text(), "");
    EXPECT_EQ(title(form->button()), "Save");

    // Both empty: both keys as "".
    task->customViewPressed(form->button());
    EXPECT_EQ(submits(), R"([[0,{"value":{"password":"","passwordConfirmation":""}}]])");

    // Return in the password field moves on; in the confirmation field it closes and submits.
    eval("submits = []");
    expand(0);
    type(form->passwordTextField(), "a");
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    // The first Return only moved the focus, so nothing has been sent yet.
    EXPECT_EQ(submits(), "[]");
    EXPECT_TRUE(form->confirmationTextField()->isTextFieldFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("b"));
    ASSERT_TRUE(AppDriver::pressReturn());
    // There is no settle() before this check: once pressReturn is back, editing has ended and the
    // answer has been sent.
    EXPECT_EQ(AppDriver::focusedResponder(), nullptr);
    // The two entries differ and are submitted all the same; the form doesn't compare them.
    EXPECT_EQ(submits(), R"([[0,{"value":{"password":"a","passwordConfirmation":"b"}}]])");
}

TEST_F(InboxFormTasksTest, WithdrawalAmountsAreSentAsTypedAndOnlyTheLastReturnSubmits) {
    updateTasks(
        "[{taskID: 'V', title: 'Bank', message: 'Check', data: {type: 'ValidateWithdrawalAccount', "
        "messageTop: 'Type the amounts', field1: 'One', field3: 'Three', buttonTitle: 'Validate'}}]");
    auto task = screen<ValidateWithdrawalAccountInboxTaskViewController>(0);
    ASSERT_NE(task, nullptr);
    auto form = task->bottomView();
    ASSERT_NE(form, nullptr);
    auto fields = form->textFields();
    EXPECT_EQ(fields[0]->staticPlaceholderLabel()->text(), "One");
    // field2 is missing from the data. Its placeholder stays empty and field3 keeps its own place
    // instead of moving up.
    EXPECT_EQ(fields[1]->staticPlaceholderLabel()->text(), "");
    EXPECT_EQ(fields[2]->staticPlaceholderLabel()->text(), "Three");
    for (const auto& field : fields) {
        // The iOS decimal pad has no Return key, so the Done button checked next gives the user a
        // way to close it.
        EXPECT_EQ(field->textField()->keyboardType(), UIKeyboardType::DecimalPad);
        EXPECT_TRUE(field->showDoneButton());
    }
    EXPECT_EQ(title(form->button()), "Validate");
    auto message = form->taskMessageLabel();
    EXPECT_EQ(message->text(), "Type the amounts");
    EXPECT_TRUE(message->font()->isEqual(*UIFontTallyvane::appFontBoldOfSize(16)));
    EXPECT_EQ(message->textColor(), UIColorTallyvane::textHeading());

    task->customViewPressed(form->button());
    // All three keys are sent even when nothing was typed.
    EXPECT_EQ(submits(),
              R"([[0,{"value":{"firstTransaction":"","secondTransaction":"","thirdTransaction":""}}]])");

    eval("submits = []");
    expand(0);
    // Leading zeros and a decimal comma would not survive a conversion to a number, so this entry
    // shows that the amounts travel as text.
    type(fields[0], "007,50");
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    EXPECT_TRUE(fields[1]->isTextFieldFirstResponder());
    ASSERT_TRUE(AppDriver::typeText("0.1"));
    fields[1]->onBarButtonDoneTap();  // Done never submits
    settle();
    EXPECT_EQ(AppDriver::focusedResponder(), nullptr);
    // Done closed the keyboard, so the second field has to be opened again before Return can move
    // on to the third.
    fields[1]->toggle();
    settle();
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    EXPECT_TRUE(fields[2]->isTextFieldFirstResponder());
    // Two Returns and one Done have been used by now, none of them in the third field, so there is
    // still no submission.
    EXPECT_EQ(submits(), "[]");
    ASSERT_TRUE(AppDriver::pressReturn());
    settle();
    EXPECT_EQ(AppDriver::focusedResponder(), nullptr);
    EXPECT_EQ(
        submits(),
        R"([[0,{"value":{"firstTransaction":"007,50","secondTransaction":"0.1","thirdTransaction":""}}]])");

    // New data retitles the card only.
    eval(
        "model({updateTaskData: {taskID: 'V', title: 'Bank 2', data: {type: 'ValidateWithdrawalAccount', "
        "messageTop: 'Other', field1: 'Uno', buttonTitle: 'Go'}}})");
    settle();
    // The form keeps the texts of its first data: 'Other', 'Uno' and 'Go' don't reach it, although
    // the update names the same task.
    EXPECT_EQ(message->text(), "Type the amounts");
    EXPECT_EQ(fields[0]->staticPlaceholderLabel()->text(), "One");
    EXPECT_EQ(title(form->button()), "Validate");
}

TEST_F(InboxFormTasksTest, TapsOnAnOpenFormEditTheFieldTheyLandIn) {
    updateTasks(
        "[{taskID: 'CollectPersonalDetails', title: 'You', data: {type: 'CollectPersonalDetails'}},"
        " {taskID: 'P', title: 'Password', data: {type: 'SetPassword'}},"
        " {taskID: 'V', title: 'Bank', data: {type: 'ValidateWithdrawalAccount'}}]");
    // Lets one loop test all three forms. containers[f] must be the view around fields[f], since
    // the loop taps the one and expects focus in the other.
    struct Form {
        std::shared_ptr<UIView> space;
        std::vector<std::shared_ptr<UIView>> containers;
        std::vector<std::shared_ptr<TextFieldWithTitle>> fields;
        std::shared_ptr<UIView> button;
    };
    auto details = screen<CollectPersonalDetailsInboxTaskViewController>(0)->bottomView();
    auto password = screen<SetPasswordInboxTaskViewController>(1)->bottomView();
    auto withdrawal = screen<ValidateWithdrawalAccountInboxTaskViewController>(2)->bottomView();
    ASSERT_TRUE(details && password && withdrawal);
    const Form forms[] = {
        {details, details->textFieldContainers(), details->textFields(), details->button()},
        {password->passwordFieldsStackView(), password->textFieldContainers(), password->textFields(),
         password->button()},
        {withdrawal, withdrawal->textFieldContainers(), withdrawal->textFields(), withdrawal->button()},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto task = screen(i);
        auto& form = forms[i];
        // Gives the middle of a view in the coordinates of the card's own view, the space in which
        // shouldToggleExpansion is asked about a tap.
        auto centre = [&](const std::shared_ptr<UIView>& view) {
            CGRect frame = view->convertRectToView(view->bounds(), task->view());
            return CGPoint{frame.midX(), frame.midY()};
        };
        // On a closed card, a point over a field still counts as a tap that opens it.
        EXPECT_TRUE(task->shouldToggleExpansion(centre(form.containers[1])));
        expand(i);
        for (std::size_t f = 0; f < form.fields.size(); ++f) {
            // This call does more than answer: on an open card it also starts editing the field
            // under the point, which is checked after settling.
            EXPECT_FALSE(task->shouldToggleExpansion(centre(form.containers[f])));
            settle();
            EXPECT_TRUE(form.fields[f]->isTextFieldFirstResponder());
            for (std::size_t other = 0; other < form.fields.size(); ++other)
                if (other != f) {
                    EXPECT_FALSE(form.fields[other]->isTextFieldFirstResponder());
                }
        }
        // Elsewhere: editing ends and the header decides.
        EXPECT_FALSE(task->shouldToggleExpansion(centre(form.button)));
        settle();
        EXPECT_EQ(AppDriver::focusedResponder(), nullptr);
        // With editing over, a tap on the header area may close the card.
        EXPECT_TRUE(task->shouldToggleExpansion(centre(task->openCloseTapAreaView())));
        // Closes this card again before the next one is tried.
        inbox->toggleTaskExpansion(task);
        settle();
    }
}

TEST_F(InboxFormTasksTest, ANibWithoutItsFormLeavesTheCardUntouchedByTaps) {
    const char* nibs[] = {"CollectPersonalDetailsBottomView", "SetPasswordBottomView",
                          "ValidateWithdrawalAccountBottomView"};
    // Puts a plain view in place of each form, so the controllers find no view of the class they
    // expect.
    for (const char* nib : nibs)
        UINib::registerNib(
            nib, [](const std::shared_ptr<NSObject>&) { return UINib::Objects{std::make_shared<UIView>()}; });
    updateTasks(
        "[{taskID: 'CollectPersonalDetails', data: {type: 'CollectPersonalDetails'}},"
        " {taskID: 'P', data: {type: 'SetPassword'}}, {taskID: 'V', data: {type: "
        "'ValidateWithdrawalAccount'}}]");
    // The registrations outlast this test, so they are restored before the first ASSERT, which
    // could otherwise return early and leave plain views to later tests. They must also stay after
    // updateTasks, which has to meet the replaced nibs. The indexes follow the order of nibs.
    UINib::registerNib(nibs[0], &CollectPersonalDetailsBottomView::buildNib);
    UINib::registerNib(nibs[1], &SetPasswordBottomView::buildNib);
    UINib::registerNib(nibs[2], &ValidateWithdrawalAccountBottomView::buildNib);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto task = screen(i);
        ASSERT_NE(task, nullptr);
        // A closed card with its form would answer true to a tap on a field; without the form the
        // answer is false.
        EXPECT_FALSE(task->shouldToggleExpansion(CGPoint{1, 1}));
        // screen(i) without a type gives the general controller, so the press goes through the
        // delegate interface. Neither the null button nor the absent form may lead to a
        // submission.
        std::dynamic_pointer_cast<CustomOnPressViewDelegate>(task)->customViewPressed(nullptr);
    }
    EXPECT_EQ(submits(), "[]");
}

TEST_F(InboxFormTasksTest, PlayedEventsReachTheScriptsCallbacks) {
    // The played taps find their targets by visible text, so the field and button titles here must
    // match the words in the script below.
    updateTasks(
        "[{taskID: 'V', title: 'Bank', message: 'Check', data: {type: 'ValidateWithdrawalAccount', "
        "messageTop: 'Type the amounts', field1: 'First amount', field2: 'Second amount', field3: 'Third "
        "amount', "
        "buttonTitle: 'Validate'}}]");
    ASSERT_NE(screen<ValidateWithdrawalAccountInboxTaskViewController>(0), nullptr);
    // The fields and the button are inside the card, so it is opened before the taps are played.
    expand(0);
    // Return moves to the next field; a tap on a field's title edits that field.
    play("tap First amount\ntype 0.42\nkey return\ntype 0.17\ntap Third amount\ntype 1\ntap Validate\n");
    // 0.42 goes into the first field, Return moves on for 0.17, and the tap on the third title
    // takes the 1. One entry in the list means that Validate submitted once and the Return in
    // between did not.
    EXPECT_EQ(
        submits(),
        R"([[0,{"value":{"firstTransaction":"0.42","secondTransaction":"0.17","thirdTransaction":"1"}}]])");
}
