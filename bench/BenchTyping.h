#pragma once

#include <memory>

class UITextView;

// Milliseconds for that many keystrokes into the view, which takes the focus for them: a
// character, then its deletion, so the text keeps its length and lines. Negative when the view
// would not take the focus or a keystroke did not arrive.
double benchTypeInto(const std::shared_ptr<UITextView>& view, int keystrokes);
