/*
 * Pulls tokens on demand into a window that release trims from the front; firstKept_ turns
 * absolute indexes into window positions.
 */
#include "platform/html/CSSTokenStream.h"

#include <utility>

bool CSSTokenStream::atEnd(std::size_t index) {
    while (!ended_ && firstKept_ + kept_.size() <= index) {
        if (auto token = tokenizer_.nextToken())
            kept_.push_back(std::move(*token));
        else
            ended_ = true;
    }
    return index >= firstKept_ + kept_.size();
}

const CSSToken& CSSTokenStream::operator[](std::size_t index) {
    atEnd(index);
    return kept_[index - firstKept_];
}

void CSSTokenStream::release(std::size_t index) {
    // Stops once the window is empty, so firstKept_ never runs ahead of the tokens already read.
    while (firstKept_ < index && !kept_.empty()) {
        kept_.pop_front();
        ++firstKept_;
    }
}
