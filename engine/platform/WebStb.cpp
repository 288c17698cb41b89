// The stb implementations the engine uses (font baking, PNG writing), compiled into the
// web build: the desktop links Debian's libstb instead.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#include <stb_truetype.h>
