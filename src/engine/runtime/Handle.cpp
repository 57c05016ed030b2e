/*
 * Turns the use of an empty handle into a std::logic_error that names the place.
 */
#include "engine/runtime/Handle.h"

#include <stdexcept>
#include <string>

namespace engine {

void ThrowEmptyHandle(const char* where)
{
    throw std::logic_error(std::string("an empty handle was used: ") + where);
}

}  // namespace engine
