#pragma once

// How a bar is drawn.
enum class UIBarStyle { Default, Black, BlackTranslucent };
