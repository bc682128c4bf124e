/*
 * Fills a ReportControllerHistoryCommentCell with message fragments and checks the resulting text,
 * link buttons and images. Taps reach the script functions onLink and onAttachment, which append
 * to the list `calls`; the tests read it joined by '|'. That list grows throughout a test, so a
 * later expectation still contains the earlier taps. Images answer taps only after they have
 * loaded, which the tests bring about themselves by handing over a bitmap or reporting a download.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "app/report/ReportControllerHistoryCommentCell.h"
#include "app/runtime/DownloadManager.h"
#include "app/uikit/UIColorTallyvane.h"
#include "platform/engines/imaging/ImageBitmap.h"
#include "platform/engines/imaging/ImageCodec.h"
#include "platform/foundation/NSURL.h"
#include "platform/html/HTMLLazyImageView.h"
#include "platform/html/HTMLLinkButton.h"
#include "platform/html/HTMLTextContentView.h"
#include "platform/uikit/NSParagraphStyle.h"
#include "platform/uikit/UIColor.h"
#include "platform/uikit/UIFont.h"
#include "platform/uikit/UIImage.h"
#include "platform/uikit/UIImageView.h"
#include "platform/uikit/UIStackView.h"
#include "tests/report/HistoryCellFixture.h"
#include "tests/support/DownloadReport.h"
#include "tests/support/GIFBytes.h"

using Cell = ReportControllerHistoryCommentCell;

// Keeps one comment cell in the fixture's window, and the tests configure it repeatedly as a table
// would.
class HistoryCommentCellTest : public HistoryCellFixture {
protected:
    void SetUp() override {
        HistoryCellFixture::SetUp();
        cell = showCell<Cell>("ReportControllerHistoryCommentCell");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // cell without checking it.
        ASSERT_NE(cell, nullptr);
    }

    // Passes both script callbacks each time and then drains the run loop, so work queued by the
    // cell is done before a test looks. A test that needs missing callbacks calls the cell
    // directly.
    void configure(const Value::Array& message, bool grouped = false,
                   const Value::Array& person = {fragment({{"text", "Ann"}})}) {
        cell->configure(message, person, function("onLink"), grouped, function("onAttachment"));
        RunLoop::main().runUntilIdle();
    }
    void configureHTML(const std::string& html, bool grouped = false) {
        configure({fragment({{"html", html}})}, grouped);
    }

    const NSMutableAttributedString& content() { return cell->htmlTextView()->attributedString(); }
    // Gives null both for an index past the end and for a view of another type. The index counts
    // custom views of every kind together.
    template <class View>
    std::shared_ptr<View> customView(std::size_t index = 0) {
        const auto& views = cell->htmlTextView()->customViews();
        return index < views.size() ? std::dynamic_pointer_cast<View>(views[index]) : nullptr;
    }

    std::shared_ptr<Cell> cell;
};

TEST_F(HistoryCommentCellTest, PlainTextOrHTMLBecomesTheCommentWithItsLineHeight) {
    // The empty "html" falls back to "text". The person fragment without a text is skipped, so
    // "First " and "Last" join to "First Last".
    configure({fragment({{"html", ""}, {"text", "Hi there"}})}, false,
              {fragment({{"text", "First "}}), fragment({{"other", 1}}), fragment({{"text", "Last"}})});
    EXPECT_EQ(cell->personLabel()->text(), "First Last");
    EXPECT_EQ(content().string(), "Hi there");
    auto font = std::any_cast<std::shared_ptr<UIFont>>(content().attributeAtIndex(NSFontAttributeName, 3));
    EXPECT_EQ(font->pointSize(), 14);
    auto colour = std::any_cast<std::shared_ptr<UIColor>>(
        content().attributeAtIndex(NSForegroundColorAttributeName, 3));
    EXPECT_TRUE(colour->isEqual(*UIColorTallyvane::textBody()));
    // Index 7 is the last character of "Hi there", so the paragraph style is shown to reach the
    // end of the text.
    auto paragraph =
        std::any_cast<NSParagraphStyle>(content().attributeAtIndex(NSParagraphStyleAttributeName, 7));
    EXPECT_EQ(paragraph.lineHeightMultiple, 1.33);

    // HTML wins over the text beside it, and only the first fragment is used: neither "ignored"
    // nor "second" appears.
    configure(
        {fragment({{"html", "<b>Bold</b> news"}, {"text", "ignored"}}), fragment({{"text", "second"}})});
    EXPECT_EQ(content().string(), "Bold news");
    paragraph = std::any_cast<NSParagraphStyle>(content().attributeAtIndex(NSParagraphStyleAttributeName, 0));
    EXPECT_EQ(paragraph.lineHeightMultiple, 1.33);
    EXPECT_EQ(paragraph.alignment, NSTextAlignment::Natural);  // the HTML's paragraph style is replaced
    EXPECT_FALSE(cell->avatarImageView()->isHidden());
    EXPECT_FALSE(cell->historyDetailsView()->isHidden());

    configure({}, true);
    EXPECT_EQ(content().string(), "Bold news");  // an empty message leaves the text
    EXPECT_TRUE(cell->isGrouped());
    EXPECT_TRUE(cell->avatarImageView()->isHidden());
    EXPECT_TRUE(cell->historyDetailsView()->isHidden());

    // Neither text nor HTML: logged, and the grouped state stays as it was.
    configure({fragment({{"html", ""}})}, false, {});
    EXPECT_TRUE(logged("Report history message fragment is missing required field of 'text' or/and 'html'."));
    // The person is updated even though the message is rejected: the empty list clears the "Ann"
    // of the call before.
    EXPECT_EQ(cell->personLabel()->text(), "");
    EXPECT_TRUE(cell->isGrouped());
    EXPECT_TRUE(cell->avatarImageView()->isHidden());
}

TEST_F(HistoryCommentCellTest, LinkButtonsHandTheScriptTheirAbsoluteAddress) {
    configureHTML(R"(See <a href="https://example.invalid/r/1?x=1">the report</a>.)");
    auto button = customView<HTMLLinkButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->minimumHitSize(), (CGSize{25, 25}));
    EXPECT_FALSE(button->GUID().empty());
    tapView(button);
    EXPECT_EQ(calls(), "link:https://example.invalid/r/1?x=1");

    // Without a callback a tap does nothing.
    cell->configure({fragment({{"html", R"(<a href="https://example.invalid/2">x</a>)"}})}, {}, Value(),
                    false, Value());
    tapView(customView<HTMLLinkButton>());
    // The list still holds just the entry of the first tap, so the second one added nothing.
    EXPECT_EQ(calls(), "link:https://example.invalid/r/1?x=1");
}

TEST_F(HistoryCommentCellTest, StillImagesBecomeTappableOnceTheirSizeIsKnown) {
    // The spacing follows the grouped state of the comment configured before.
    auto spacing = cell->historyDetailsStackView()->spacing();
    configure({fragment({{"text", "grouped"}})}, true);
    configureHTML(R"(<img src="https://example.invalid/a.png">)", true);
    ASSERT_NE(customView<HTMLLazyImageView>(), nullptr);
    EXPECT_EQ(cell->historyDetailsStackView()->spacing(), spacing);
    // This comment only sets the grouped state back. Without it the images below would still
    // follow the grouped comment above and the spacing would not become 6.
    configure({fragment({{"text", "not grouped"}})});

    // The first image names a separate source for its attachment. The second has an empty one, so
    // its own src address has to serve instead.
    configureHTML(
        R"(<img src="https://example.invalid/a.png" data-tallyvane-source="https://example.invalid/r/9">)"
        R"(<img src="https://example.invalid/b.png" data-tallyvane-source="">)");
    EXPECT_EQ(cell->historyDetailsStackView()->spacing(), 6);
    auto first = customView<HTMLLazyImageView>(0);
    auto second = customView<HTMLLazyImageView>(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->url()->absoluteString(), "https://example.invalid/a.png");
    EXPECT_TRUE(first->shouldShowProgressiveDownload());
    tapView(first);
    EXPECT_EQ(calls(), "");  // no size yet: not tappable

    // The bitmaps are handed over directly in place of a download. The width is limited to 175:
    // 300 shrinks to it, while 60 is below it and stays.
    first->didLoadImage(UIImage::imageWithBitmap(ImageBitmap(300, 100)));
    second->didLoadImage(UIImage::imageWithBitmap(ImageBitmap(60, 40)));
    EXPECT_EQ(first->frame().size.width, 175);
    EXPECT_EQ(second->frame().size.width, 60);
    RunLoop::main().runUntilIdle();
    tapView(first);
    tapView(second);
    EXPECT_EQ(calls(), "attachment:https://example.invalid/r/9|attachment:https://example.invalid/b.png");
}

TEST_F(HistoryCommentCellTest, GIFsLoadAsAnimatedImagesAndAnswerTapsOnceLoaded) {
    writeDocument("downloads/a.gif", gifBytes({10, 10}));
    // The upper-case ending checks that a GIF is recognised whatever the case of its extension.
    const std::string address = "https://example.invalid/pics/A.GIF";
    configureHTML(R"(<img src=")" + address + R"(" width="400" height="100">)");
    auto gif = customView<UIImageView>();
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<HTMLLazyImageView>(gif), nullptr);
    // The HTML asks for a width of 400, but the limit of 175 applies before anything has loaded.
    EXPECT_LE(gif->frame().size.width, 175);
    tapView(gif);
    EXPECT_EQ(calls(), "");

    // Reports the download as successful with the file written at the start, which therefore has
    // to exist by now.
    reportDownload(address, true, "downloads/a.gif");
    RunLoop::main().runUntilIdle();
    ASSERT_NE(gif->image(), nullptr);
    // More than one frame shows that the GIF was decoded as an animation and not as a still
    // picture.
    EXPECT_GT(gif->image()->images().size(), 1u);
    tapView(gif);
    EXPECT_EQ(calls(), "attachment:" + address);
}

TEST_F(HistoryCommentCellTest, OnlyWebImagesGetAViewSoNoFileOfTheDeviceIsRead) {
    // The file really exists, so an absent view below cannot be explained by a missing file.
    writeDocument("receipt.jpg", *ImageCodec::encodeJPEG(ImageBitmap(8, 8), 0.8));
    // The last source has a web scheme but no host, so checking the scheme alone would not be
    // enough.
    for (const char* source : {"file:///etc/hosts", "receipt.jpg", "/etc/hosts",
                               "ftp://example.invalid/a.png", "https:relative.png"}) {
        SCOPED_TRACE(source);
        configureHTML(std::string(R"(<img src=")") + source + R"(">)");
        EXPECT_TRUE(cell->htmlTextView()->customViews().empty());
    }
    // Besides showing no view, the cell must not have asked the download manager for the local
    // name.
    EXPECT_EQ(DownloadManager::shared().waitingHandlerCount("receipt.jpg"), 0u);
}

TEST_F(HistoryCommentCellTest, ARecogniserWithoutAddressesIsLogged) {
    // The attachment callback is set, so only the missing address can keep the script from being
    // called.
    cell->configure({}, {}, function("onLink"), false, function("onAttachment"));
    // The handler is called directly with a new recogniser that was given no address.
    cell->attachmentTapWithSender(std::make_shared<Cell::AttachmentTapGestureRecognizer>());
    EXPECT_TRUE(logged("Found missing url when tapping on attachment"));
    EXPECT_EQ(calls(), "");
}
