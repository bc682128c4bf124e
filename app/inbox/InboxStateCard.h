#pragma once

#include <memory>

class UIButton;
class UIImageView;
class UILabel;
class UIScrollView;
class UIView;
class Value;
class WKWebView;

// The card the inbox shows in place of its tasks, in the empty, offline and unvalidated states:
// a picture (or the media panel of a podcast) over a title and a message on a white card, with a
// "Show Hidden Tasks" button below it. Hidden until one of the states shows it. Main thread only.
class InboxStateCard {
public:
    InboxStateCard();

    // The whole card, button included.
    const std::shared_ptr<UIView>& view() const { return view_; }
    // A plain button until set-up puts the page's one in its place.
    const std::shared_ptr<UIButton>& showHiddenTasksButton() const { return showHiddenTasksButton_; }
    const std::shared_ptr<UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<UILabel>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<WKWebView>& podcastWebView() const { return podcastWebView_; }
    // Whether the empty state takes new content the next time it shows: at first, and after a
    // pull to refresh.
    bool shouldRefresh() const { return shouldRefresh_; }
    void setShouldRefresh(bool value) { shouldRefresh_ = value; }

    // Lays the card out at the top of the scroll view and centred in it, with the button below it.
    void setUp(const std::shared_ptr<UIScrollView>& scrollView,
               std::shared_ptr<UIButton> showHiddenTasksButton);

    // The card shows, with its button or without.
    void show(bool withShowHiddenTasksButton);
    // The empty state's content: "imageName", "title", "message" and, when it plays, "podcast_url"
    // (played in the media panel in place of the picture). Taken only when the card is to
    // refresh or "forceRefresh" is true, and only when all three are there.
    void fillEmptyState(const Value& arguments);
    // The offline state's content: "title" and "message" under the offline picture.
    void fillOfflineState(const Value& arguments);
    // Asks the user to validate the account by signing in again.
    void fillUnvalidatedState();

private:
    std::shared_ptr<UIView> view_;
    std::shared_ptr<UIButton> showHiddenTasksButton_;
    std::shared_ptr<UIImageView> imageView_;
    std::shared_ptr<UILabel> titleLabel_;
    std::shared_ptr<UILabel> messageLabel_;
    std::shared_ptr<WKWebView> podcastWebView_;
    bool shouldRefresh_ = true;
};
