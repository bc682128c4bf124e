/*
 * Checks by counting allocations that views given a picture, a press or a tap action free their
 * memory when they go. Each case creates a view through a counting allocator, lets a helper attach
 * state to it, waits for pending work, drops the only strong reference it holds and expects a
 * count of zero. Counting blocks is stricter than watching a weak pointer expire: a leftover weak
 * reference lets the view be destroyed but still keeps its block allocated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/uikit/CustomOnPressViewDelegate.h"
#include "app/uikit/UIButtonImageLoading.h"
#include "app/uikit/UIImageViewLoading.h"
#include "app/uikit/UIViewCustomOnPress.h"
#include "app/uikit/UIViewTallyvane.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/RunLoop.h"
#include "platform/uikit/UIButton.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "tests/support/DownloadReport.h"
#include "tests/support/ScriptFixture.h"

// The state a view takes on (a requested picture, a press, a tap action) lives on the view: once
// the view goes, nothing keeps its memory, so a list that rebuilds its rows leaves no dead rows
// between the memory it frees.
namespace {
// Counts the memory blocks made through it that are still allocated.
template <class T>
struct CountingAllocator {
    using value_type = T;
    // The counter belongs to the test and is only pointed to, so it must outlive every copy of the
    // allocator, including the one stored with the view.
    explicit CountingAllocator(int* live) : live(live) {}
    // The standard library rebinds the allocator to its own internal block type, and the converted
    // copy must go on counting in the same place.
    template <class U>
    CountingAllocator(const CountingAllocator<U>& other) : live(other.live) {}
    T* allocate(std::size_t n) {
        ++*live;
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        --*live;
        std::allocator<T>().deallocate(p, n);
    }
    template <class U>
    bool operator==(const CountingAllocator<U>& other) const {
        return live == other.live;
    }
    int* live;
};

template <class V>
std::shared_ptr<UIView> counted(int* live) {
    // allocate_shared puts the object and its reference counts in one block, so the count stays at
    // 1 as long as any strong or weak reference remains.
    return std::allocate_shared<V>(CountingAllocator<V>(live));
}

class Delegate : public CustomOnPressViewDelegate {
public:
    void customViewPressed(const std::shared_ptr<UIView>&) override {}
};

}  // namespace

class ViewStateLifetimeTest : public ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        writeDocument("photo.png", *ImageCodec::encodePNG(ImageBitmap(30, 20)));
    }
};

TEST_F(ViewStateLifetimeTest, AGoneViewLeavesNoMemoryBehind) {
    const std::string remote = "https://img.example.com/ViewStateLifetime/a.png";
    auto delegate = std::make_shared<Delegate>();
    struct Case {
        const char* name;
        // A plain function pointer is enough, because each instance of counted returns the base
        // type; the actions below cast back to the type that was made.
        std::shared_ptr<UIView> (*make)(int* live);
        std::function<void(const std::shared_ptr<UIView>&)> takeOn;
    };
    const Case cases[] = {
        {"button picture", counted<UIButton>,
         [](const std::shared_ptr<UIView>& view) {
             auto button = std::static_pointer_cast<UIButton>(view);
             UIButtonImageLoading::setImage(button, "photo.png", UIControlStateNormal, nullptr);
             UIButtonImageLoading::setImage(button, "photo.png", UIControlStateSelected, nullptr);
             // Checks that the state was really attached. Without this the case could pass because
             // there was nothing to release. Two control states are used, so the button holds more
             // than one request.
             ASSERT_EQ(UIButtonImageLoading::requestedImagePath(button, UIControlStateSelected), "photo.png");
         }},
        {"image view picture", counted<UIImageView>,
         [](const std::shared_ptr<UIView>& view) {
             auto imageView = std::static_pointer_cast<UIImageView>(view);
             UIImageViewLoading::loadImage(imageView, "photo.png", false, false, nullptr);
             ASSERT_EQ(UIImageViewLoading::requestedImagePath(imageView), "photo.png");
         }},
        {"press", counted<UIView>,
         [&delegate](const std::shared_ptr<UIView>& view) {
             UIViewCustomOnPress::addCustomOnPress(view, delegate);
             UIViewCustomOnPress::handleCustomTap(view, nullptr);
             ASSERT_EQ(UIViewCustomOnPress::customOnPressViewDelegate(view), delegate);
         }},
        {"tap action", counted<UIView>,
         [](const std::shared_ptr<UIView>& view) { UIViewTallyvane::addTouchUpInsideAction(view, [] {}); }},
    };
    for (const Case& c : cases) {
        int live = 0;
        auto view = c.make(&live);
        c.takeOn(view);
        RunLoop::main().advance(1);  // animations and the press's reset are over
        view.reset();
        // Queued closures may still refer to the view, so the loop is drained before counting.
        RunLoop::main().runUntilIdle();
        EXPECT_EQ(live, 0) << c.name;
    }

    // A download still running holds the view weakly until it is reported, then lets go.
    int live = 0;
    auto imageView = std::static_pointer_cast<UIImageView>(counted<UIImageView>(&live));
    UIImageViewLoading::loadImage(imageView, remote, false, false, nullptr);
    ASSERT_EQ(UIImageViewLoading::requestedImagePath(imageView), remote);
    imageView.reset();
    // The report arrives when the view is already gone, so handling it must cope with an expired
    // reference and then drop it; only then can the count reach zero.
    reportDownload(remote, true, "photo.png");
    RunLoop::main().runUntilIdle();
    EXPECT_EQ(live, 0);
}
