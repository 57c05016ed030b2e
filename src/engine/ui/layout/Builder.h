#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

class Layout;
struct Element;

// Makes the widgets of an expanded layout as a new child of `parent`, and leaves their root inactive.
// The elements must outlive them.
Layout& BuildLayout(const Element& root, Node& parent);

}  // namespace engine::ui
