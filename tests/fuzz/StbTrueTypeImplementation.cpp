// The rasteriser compiled from its header into the font fuzz target, so that the fuzzer's coverage and
// the sanitizers reach into it (the game links the system's build of the same header).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
