/*
 * Tests the ruler, checkbox and image elements by driving them through script commands and reading
 * the layers, frames, animations and callbacks that result. Each test makes its elements with
 * named, which also stores the element's id in a script variable so that davoCall can address it.
 * The fixture swaps in a shared style with its own ruler grey for the length of a test and then
 * puts the earlier one back. The web picture comes from a local server, and its test must run the
 * main loop before the download shows.
 */
#include <gtest/gtest.h>

#include "app/elements/DAVOCheckbox.h"
#include "app/elements/DAVOImage.h"
#include "app/elements/DAVORuler.h"
#include "app/elements/DAVORulerView.h"
#include "app/elements/ElementStyle.h"
#include "app/elements/UIViewDrawing.h"
#include "platform/driver/AppDriver.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/CAGradientLayer.h"
#include "platform/uikit/CAKeyframeAnimation.h"
#include "platform/uikit/CAShapeLayer.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UILabel.h"
#include "platform/uikit/UIScrollView.h"
#include "platform/uikit/UISwitch.h"
#include "tests/elements/ElementKindsFixture.h"
#include "tests/support/GIFBytes.h"
#include "tests/support/LocalHTTPServer.h"

namespace {

using Type = UIBezierPath::ElementType;

class RulerCheckboxImageTest : public ElementKindsFixture {
protected:
    void SetUp() override {
        ElementKindsFixture::SetUp();
        // setShared returns the style it replaces, which TearDown needs. The shared pointer refers
        // to a member of this fixture, so it must be withdrawn before the fixture is destroyed.
        savedStyle_ = ElementStyle::setShared(&grayRuler_);
    }
    void TearDown() override {
        // The style goes back before the base teardown, the reverse of the order in SetUp.
        ElementStyle::setShared(savedStyle_);
        ElementKindsFixture::TearDown();
    }
    static std::shared_ptr<UIColor> gray() {
        // The colour is made once and shared, so a test can compare a ruler's fill with it by
        // pointer.
        static auto color = UIColor::colorWithWhite(0.75, 1);
        return color;
    }
    // The elements' style with a ruler grey of its own and nothing else.
    struct GrayRulerStyle : ElementStyle {
        std::shared_ptr<UIColor> rulerGray() const override { return gray(); }
        std::shared_ptr<UIColor> styledButtonGrey() const override { return nullptr; }
        std::shared_ptr<UIColor> disabledGray() const override { return nullptr; }
        std::shared_ptr<UIColor> brandGreen() const override { return nullptr; }
        std::shared_ptr<UIColor> textGray() const override { return nullptr; }
        std::shared_ptr<UIColor> stateColor(bool) const override { return nullptr; }
        std::shared_ptr<UIFont> appFontRegularOfSize(double) const override { return nullptr; }
        std::shared_ptr<UIFont> appFontBoldOfSize(double) const override { return nullptr; }
    };
    // Makes the element and names it in the scripts.
    template <class T>
    std::shared_ptr<T> named(const std::string& type, const std::string& name) {
        // When make gives null, no script variable is defined, so a test that asserts the result
        // stops before its scripts use the name.
        auto made = make<T>(type);
        if (made) eval("var " + name + " = " + std::to_string(made->elementID()) + ";");
        return made;
    }
    // Looks by name through the direct sublayers of the view's layer, without going deeper.
    static bool hasGradient(const UIView& view) {
        for (const auto& layer : view.layer()->sublayers())
            if (layer->name() == "backgroundGradient") return true;
        return false;
    }

private:
    GrayRulerStyle grayRuler_;
    ElementStyle* savedStyle_ = nullptr;
};

TEST_F(RulerCheckboxImageTest, ARulerIsAGreyRectangleFromItsUnroundedSize) {
    auto ruler = named<DAVORuler>("ruler", "ruler");
    ASSERT_TRUE(ruler);
    auto layer = ruler->backgroundLayer();
    ASSERT_TRUE(layer);
    // The shape layer is the view's own layer and not a sublayer, so path, fill and border are all
    // found on one object.
    EXPECT_EQ(layer, ruler->view()->layer());
    EXPECT_FALSE(layer->allowsEdgeAntialiasing());
    EXPECT_EQ(layer->fillColor(), gray());

    eval("davoCall('davoSetElementLayout', ruler, 0, 10, 100, 1)");
    ASSERT_TRUE(layer->path());
    // The rectangle starts half a point before the origin and is half a point larger than the
    // layout each way, so its far corner stays at (100, 1).
    EXPECT_EQ(layer->path()->bounds(), CGRect(-0.5, -0.5, 100.5, 1.5));
    eval("davoCall('davoSetElementLayout', ruler, 0, 10, 100.7, 1)");
    EXPECT_EQ(ruler->view()->frame().width(), 100);
    // The view's frame is cut to 100, but the path is built from the width as it was asked for:
    // 100.7 + 0.5 = 101.2.
    EXPECT_NEAR(layer->path()->bounds().width(), 101.2, 1e-9);

    // Radii draw quadratic corners in the current bounds, unclamped; the command answers false.
    eval("davoCall('davoSetElementLayout', ruler, 0, 0, 100, 10)");
    EXPECT_EQ(evalString("davoCall('davoSetElementBorderRadii', ruler, 2, 3, 20, 5)"), "false");
    const auto& elements = layer->path()->elements();
    // The ten elements are the opening move, four edges each followed by its corner curve, and the
    // close.
    ASSERT_EQ(elements.size(), 10u);
    EXPECT_EQ(elements[0].type, Type::MoveTo);
    // This outline is inset by half a point, from (0.5, 0.5) to (99.5, 9.5), and runs clockwise
    // from the top left. The radii follow the same order: 2 starts the top edge at 0.5 + 2 = 2.5,
    // and 3 ends it at 99.5 - 3 = 96.5.
    EXPECT_EQ(elements[0].point, CGPoint(2.5, 0.5));
    EXPECT_EQ(elements[1].point, CGPoint(96.5, 0.5));
    EXPECT_EQ(elements[2].type, Type::QuadCurveTo);
    EXPECT_EQ(elements[2].point, CGPoint(99.5, 3.5));
    EXPECT_EQ(elements[2].controlPoint, CGPoint(99.5, 0.5));
    // The right edge should end one radius above the bottom, and 9.5 - 20 = -10.5 lies above the
    // top edge. The curve then ends at x = 99.5 - 20 = 79.5.
    EXPECT_EQ(elements[3].point, CGPoint(99.5, -10.5));  // the radius 20 crosses the 10-point side
    EXPECT_EQ(elements[4].point, CGPoint(79.5, 9.5));
    EXPECT_EQ(elements[6].point, CGPoint(0.5, 4.5));
    EXPECT_EQ(elements[8].point, CGPoint(2.5, 0.5));
    EXPECT_EQ(elements[8].controlPoint, CGPoint(0.5, 0.5));
    EXPECT_EQ(elements[9].type, Type::Close);
    eval("davoCall('davoSetElementBorderRadius', ruler, 4)");
    // One radius for the corners moves the start to 0.5 + 4 = 4.5. No layout command came in
    // between, so setting a radius rebuilds the path by itself.
    EXPECT_EQ(layer->path()->elements()[0].point, CGPoint(4.5, 0.5));

    eval("davoCall('davoSetElementBorder', ruler, 2, 0xff0000)");
    EXPECT_EQ(layer->lineWidth(), 2);
    ASSERT_TRUE(layer->strokeColor());
    EXPECT_EQ(layer->strokeColor()->red(), 1);
}

TEST_F(RulerCheckboxImageTest, ARulersGradientGivesWayToAColourAndPressingChangesNothing) {
    auto ruler = named<DAVORuler>("ruler", "ruler");
    eval("davoCall('davoSetElementLayout', ruler, 0, 0, 100, 10)");
    auto layer = ruler->backgroundLayer();
    eval("davoCall('davoSetElementBackgroundGradient', ruler, 'left_right', 0xff0000, 0x0000ff, 1, 1)");
    EXPECT_TRUE(hasGradient(*ruler->view()));
    EXPECT_EQ(ruler->backgroundGradientEndColor()->blue(), 1);
    // The direction 'left_right' reads back as 1.
    EXPECT_EQ(ruler->gradientDirection(), 1);
    eval("davoCall('davoSetElementBackgroundColor', ruler, 0x00ff00, 1)");
    // A plain colour takes the gradient layer away and goes into the shape's fill. The view's own
    // backgroundColor stays null, as checked further down.
    EXPECT_FALSE(hasGradient(*ruler->view()));
    EXPECT_EQ(layer->fillColor()->green(), 1);

    auto before = layer->fillColor();
    eval(R"(davoCall('davoSetElementOnClickBackgroundColor', ruler, 0xff0000, 1);
            davoCall('davoSetElementOnClickBackgroundGradient', ruler, 'left_right', 0xff0000, 0x0000ff, 1, 1);
            davoCall('davoSetElementOnClick', ruler, record('click'));)");
    // Storing a colour and a gradient for clicks must leave the present look alone, so the fill
    // has to be the very same object as before.
    EXPECT_EQ(layer->fillColor(), before);
    EXPECT_FALSE(hasGradient(*ruler->view()));
    EXPECT_EQ(ruler->view()->backgroundColor(), nullptr);

    EXPECT_TRUE(AppDriver::tapView(ruler->view()));
    EXPECT_EQ(calls(), "click()");
    eval("davoCall('davoSetElementEnabled', ruler, false)");
    AppDriver::tapView(ruler->view());
    // There is still one click, so the tap on the disabled ruler added none.
    EXPECT_EQ(calls(), "click()");
}

TEST_F(RulerCheckboxImageTest, ACheckboxSitsRightOfItsPlaceAndReportsOnlyTheUsersChanges) {
    auto checkbox = named<DAVOCheckbox>("checkbox", "box");
    ASSERT_TRUE(checkbox);
    // Before a layout the label is 200 wide, and the switch starts 10 points after it, at 210.
    EXPECT_EQ(checkbox->label()->frame(), CGRect(0, 13, 200, 25));
    // A switch keeps its own size whatever frame it is made with.
    EXPECT_EQ(checkbox->switchView()->frame(), CGRect(CGPoint(210, 13), UISwitchDefaultSize));
    eval("davoCall('davoSetElementLayout', box, 10, 5.7, 150, 40)");
    // The view lands 22 points right of the x that was asked for, 10 + 22 = 32, and y = 5.7 is cut
    // to 5.
    EXPECT_EQ(checkbox->view()->frame(), CGRect(32, 5, 150, 40));
    EXPECT_EQ(checkbox->label()->frame(), CGRect(0, 13, 0, 25));
    // The layout leaves the label with no width, and the switch again starts 10 points after the
    // label's end. Setting the frame later does change the switch's size, unlike the frame it is
    // made with.
    EXPECT_EQ(checkbox->switchView()->frame(), CGRect(10, 0, 0, 25));

    eval("davoCall('davoSetElementOnClick', box, record('click'))");
    EXPECT_EQ(evalString("davoCall('davoSetElementValue', box, true)"), "true");
    EXPECT_TRUE(checkbox->switchView()->isOn());
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', box)"), "true");
    // Setting the value from a script moves the switch but does not run the click handler; the
    // user's toggle just below does.
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(checkbox->switchView()->toggleAsUser());
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', box)"), "false");
    EXPECT_EQ(calls(), "click()");

    struct Case {
        const char* script;
        bool on;
    };
    // Text follows the rules of NSString's boolValue: leading zeros are skipped, then Y, T or a
    // digit from 1 to 9 means true. So '007' is true by its 7, while '0' has nothing left after
    // the zero. Numbers are true unless zero, and null and undefined give false. The first entry
    // names Case so that the compiler can deduce the list's element type.
    for (Case c : {Case{"'yes'", true},
                   {"'true'", true},
                   {"'1'", true},
                   {"'007'", true},
                   {"'no'", false},
                   {"'0'", false},
                   {"''", false},
                   {"3", true},
                   {"0", false},
                   {"null", false},
                   {"undefined", false}}) {
        eval(std::string("davoCall('davoSetElementValue', box, ") + c.script + ")");
        EXPECT_EQ(checkbox->switchView()->isOn(), c.on) << c.script;
        EXPECT_EQ(checkbox->switchView()->isSelected(), c.on) << c.script;
    }
    // The handler has still run just once, for the user's toggle and not for the values set in the
    // loop.
    EXPECT_EQ(calls(), "click()");

    eval("davoCall('davoSetElementEnabled', box, false)");
    EXPECT_EQ(checkbox->view()->alpha(), 0.5);
    // toggleAsUser tells whether the change went through, and a disabled checkbox refuses it.
    EXPECT_FALSE(checkbox->switchView()->toggleAsUser());
    eval("davoCall('davoSetElementEnabled', box, true); davoCall('davoSetElementText', box, 'Billable')");
    EXPECT_EQ(checkbox->view()->alpha(), 1);
    EXPECT_EQ(checkbox->label()->text(), "Billable");
}

TEST_F(RulerCheckboxImageTest, GifPathsPlayAsKeyFramesAndOtherPathsShowStill) {
    auto image = named<DAVOImage>("image", "img");
    ASSERT_TRUE(image);
    // Looks the animation up afresh at each call, so it can be asked again after every new
    // picture. Null means that none is on the layer.
    auto contents = [&] {
        return image->imageView()->layer()->animationForKey<CAKeyframeAnimation>("contents");
    };

    // ".GIF" is not ".gif": a still picture from the documents.
    writeDocument("pics/still.GIF", gifBytes({10}));
    // The file holds real GIF data, so the still picture shows that the spelling of the path
    // decides and not the content.
    eval("davoCall('davoSetElementImage', img, 'pics/still.GIF')");
    EXPECT_TRUE(image->imageView()->image());
    EXPECT_FALSE(contents());

    // ".gif" in a folder name plays the file.
    writeDocument("anim.gif/frames", gifBytes({10, 20, 10}, 2));
    eval("davoCall('davoSetElementImage', img, 'anim.gif/frames')");
    auto animation = contents();
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->keyPath(), "contents");
    EXPECT_EQ(animation->calculationMode(), kCAAnimationDiscrete);
    EXPECT_EQ(animation->values().size(), 3u);
    // A key time is a frame's start divided by the whole duration. GIF delays count hundredths of
    // a second, so 10, 20 and 10 make 0.4 seconds, and the frames start at 0, 0.1 / 0.4 = 0.25 and
    // 0.3 / 0.4 = 0.75.
    EXPECT_EQ(animation->keyTimes(), (std::vector<float>{0, 0.25f, 0.75f}));
    EXPECT_NEAR(animation->duration(), 0.4, 1e-9);
    EXPECT_EQ(animation->repeatCount(), 2);
    EXPECT_FALSE(animation->isRemovedOnCompletion());
    EXPECT_EQ(image->defaultImage(), "anim.gif/frames");

    // No loop count plays forever; a frame without a delay counts as 0 and is logged.
    writeDocument("forever.gif", gifBytes({10, std::nullopt}));
    markLog();
    eval("davoCall('davoSetElementImage', img, 'forever.gif')");
    EXPECT_EQ(contents()->repeatCount(), CAAnimationRepeatForever);
    // The second frame adds nothing to the total of 0.1 seconds, so it starts at 0.1 / 0.1 = 1,
    // the very end.
    EXPECT_EQ(contents()->keyTimes(), (std::vector<float>{0, 1}));
    EXPECT_TRUE(logged("DAVO iOS Error: Couldn't get duration from frame #1, setting duration to 0 second."));

    // All delays 0: the first frame, still.
    writeDocument("zero.gif", gifBytes({0, 0}));
    // The endless animation of forever.gif could otherwise still be on the layer and be taken for
    // one that zero.gif added.
    image->imageView()->layer()->removeAllAnimations();
    eval("davoCall('davoSetElementImage', img, 'zero.gif')");
    // With a total duration of 0 there is nothing to divide the start times by, so a still picture
    // takes the animation's place.
    EXPECT_FALSE(contents());
    ASSERT_TRUE(image->imageView()->image());
    EXPECT_EQ(image->imageView()->image()->bitmap()->pixel(0, 0)[0], 255);  // red, the first frame

    // A frame without properties stops the loading: no animation.
    writeDocument("undrawable.gif", gifBytesWithUndrawableSecondFrame());
    image->imageView()->layer()->removeAllAnimations();
    markLog();
    eval("davoCall('davoSetElementImage', img, 'undrawable.gif')");
    EXPECT_TRUE(logged("DAVO iOS Error: Couldn't get properties from frame #1. Aborting GIF loading."));
    // Frame #0 must not be reported, which shows that loading got past the first frame and stopped
    // at the second.
    EXPECT_FALSE(logged("DAVO iOS Error: Couldn't get properties from frame #0. Aborting GIF loading."));
    EXPECT_FALSE(contents());

    writeDocument("broken.gif", "not a gif");
    eval("davoCall('davoSetElementImage', img, 'broken.gif')");
    EXPECT_EQ(countLogged("Couldn't load GIF with providen data."), 1);
    // A web address holding ".gif" is read as a file: nothing there.
    eval("davoCall('davoSetElementImage', img, 'https://example.test/a.gif')");
    // The count goes on from the broken file above, so 2 means that the web address added one more
    // failure.
    EXPECT_EQ(countLogged("Couldn't load GIF with providen data."), 2);

    eval("davoCall('davoSetElementImage', img, '')");
    // An empty path clears the picture.
    EXPECT_FALSE(image->imageView()->image());
}

TEST_F(RulerCheckboxImageTest, AWebImageShowsTheFailImageUntilItArrives) {
    LocalHTTPServer server;
    // The web picture is 4x2 and the fail image 1x1, so the size alone tells which of them is
    // showing.
    auto png = *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(4, 2)));
    server.reply("/photo.png", LocalHTTPServer::Reply(200, png, {{"Content-Type", "image/png"}}));
    writeDocument("fail.png", *UIImagePNGRepresentation(UIImage::imageWithBitmap(ImageBitmap(1, 1))));
    auto image = named<DAVOImage>("scrollableimage", "img");
    eval("davoCall('davoSetElementImage', img, '" + server.url("/photo.png") + "', 0, 'fail.png')");
    ASSERT_TRUE(image->imageView()->image());
    // This has to be read before the loop runs, while the download is still outstanding.
    EXPECT_EQ(image->imageView()->image()->size(), CGSize(1, 1));
    RunLoop::main().runUntilIdle();
    ASSERT_TRUE(image->imageView()->image());
    EXPECT_EQ(image->imageView()->image()->size(), CGSize(4, 2));
    // The download goes straight in: no content size, no content mode.
    EXPECT_EQ(image->scrollView()->contentSize(), CGSize());
    EXPECT_EQ(image->imageView()->contentMode(), UIViewContentMode::Top);

    // A local picture sizes the content and fills the page.
    eval("davoCall('davoSetElementImage', img, 'fail.png')");
    EXPECT_EQ(image->scrollView()->contentSize(), CGSize(1280, 460));
    EXPECT_EQ(image->imageView()->contentMode(), UIViewContentMode::ScaleAspectFill);
    EXPECT_TRUE(image->scrollView()->isPagingEnabled());
    EXPECT_EQ(image->scrollView()->viewForZooming(), image->imageView());
    image->scrollView()->setContentOffset({12.5, 0});
    // The value of a scrollable image is its horizontal scroll offset, written with six decimals.
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', img)"), "12.500000");
}

TEST_F(RulerCheckboxImageTest, ACircleKeepsItsRadiusAndAZoomableImageTakesTheExactSize) {
    auto circle = named<DAVOImage>("circleimage", "circle");
    eval("davoCall('davoSetElementLayout', circle, 0, 0, 40, 40)");
    // The radius is half of the 40-point side, which makes the square a circle.
    EXPECT_EQ(circle->imageView()->layer()->cornerRadius(), 20);
    markLog();
    eval("davoCall('davoSetElementBorderRadius', circle, 5)");
    EXPECT_TRUE(logged("Can't set border radius on a circle image."));
    // The command is refused with a log line, and the radius from the layout stays in place.
    EXPECT_EQ(circle->imageView()->layer()->cornerRadius(), 20);
    EXPECT_EQ(evalString("davoCall('davoGetElementValue', circle)"), "0.000000");

    auto zoomable = named<DAVOImage>("zoomableimage", "zoom");
    EXPECT_EQ(zoomable->scrollView()->maximumZoomScale(), 10);
    eval("davoCall('davoSetElementLayout', zoom, 0, 0, 100.5, 60.25)");
    // The inner image view keeps the fractions, while the outer view's frame is cut to whole
    // points, 100x60.
    EXPECT_EQ(zoomable->imageView()->frame(), CGRect(0, 0, 100.5, 60.25));
    EXPECT_EQ(zoomable->view()->frame(), CGRect(0, 0, 100, 60));

    auto plain = named<DAVOImage>("image", "plain");
    eval(
        "davoCall('davoSetElementBorderRadius', plain, 5); davoCall('davoSetElementImageMode', plain, "
        "'fill')");
    // A plain image does accept the radius command that the circle refused.
    EXPECT_EQ(plain->imageView()->layer()->cornerRadius(), 5);
    EXPECT_EQ(plain->imageView()->contentMode(), UIViewContentMode::ScaleAspectFill);
    // A mode chosen by script takes the place of the default content mode.
    EXPECT_FALSE(plain->useDefaultContentMode());
}

}  // namespace
