#pragma once

// How the layout engine bounds one dimension of a measurement.
enum class YGMeasureMode { Undefined, Exactly, AtMost };
