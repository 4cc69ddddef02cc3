#pragma once

// The endless arena's scene number, as content/scenes/index.json lists it: the run end, the runner and the
// pause panel behave as the arena's only there.
inline constexpr int kArenaScene = 2;
