#pragma once

class FloatingActionButton;

// Hears taps on a floating action button.
class FloatingActionButtonDelegate {
public:
    virtual ~FloatingActionButtonDelegate() = default;
    virtual void floatingActionButtonTapped(FloatingActionButton& button) = 0;
};
