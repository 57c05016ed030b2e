/*
 * Keeps two event lists, so that events pushed during a frame wait for the next.
 */
#include "engine/device/Input.h"

#include <algorithm>

namespace engine {

void Input::BeginFrame()
{
    // Clearing before the swap leaves an empty list for new events and reuses its memory.
    m_Current.clear();
    m_Current.swap(m_Arriving);
}

bool Input::BackPressed() const
{
    return std::ranges::count(m_Current, InputEvent::Kind::Back, &InputEvent::kind) > 0;
}

}  // namespace engine
