#pragma once

// The direction a view's content priorities and a stack's arrangement work along.
enum class UILayoutConstraintAxis { Horizontal, Vertical };
