#pragma once

// OpenGL ES 3.0 and nothing later, so that a phone could run the same code. For sources only.
#include <GLES3/gl3.h>
