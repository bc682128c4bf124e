#pragma once

// The host of a comment composer, told when the composer's text height has changed.
class ChatReportCommentViewDelegate {
public:
    virtual ~ChatReportCommentViewDelegate() = default;
    virtual void commentViewHeightDidChange() = 0;
};
