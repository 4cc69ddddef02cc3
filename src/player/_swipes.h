#pragma once

// The pending gesture of the touch panel; only up, down and nothing are acted upon by the runner.
enum class _swipes : int { right = 0, left = 1, up = 2, down = 3, nothing = 4 };
