// The picture decoder compiled from its header into the picture fuzz target, so that the fuzzer's coverage
// and the sanitizers reach into it (the game links the system's build of the same header).
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
