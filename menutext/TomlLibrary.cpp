// toml++'s compiled part, once for the whole program (every other file
// includes its declarations only).
#define TOML_IMPLEMENTATION
#include "menutext/Toml.h"
