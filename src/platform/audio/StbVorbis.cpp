// stb's Ogg Vorbis decoder, compiled from its header here, alone, so that the fuzz build instruments it and
// the sanitizer builds can leave out the one check it fails by design (see CMakeLists.txt).
#include <stb_vorbis.h>
