#pragma once

#include <functional>

namespace engine {

class Node;
class XmlElement;

// Gives a node one copy of a component.
using ComponentMaker = std::function<void(Node&)>;

// Reads one of the component elements of docs/scenes.md. Throws ContentError.
ComponentMaker ReadComponent(const XmlElement& element);
ComponentMaker ReadParticles(const XmlElement& element);
ComponentMaker ReadAnimator(const XmlElement& element);

}  // namespace engine
