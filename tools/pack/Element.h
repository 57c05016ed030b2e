#pragma once

#include "engine/base/XmlElement.h"

namespace pack {

using Element = engine::XmlElement;

}  // namespace pack
