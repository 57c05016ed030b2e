#pragma once

#include <string>

namespace engine {

class Node;
class XmlElement;

// Paths are those of the package without ".xml", such as "Prefab/hero/hero5" or "Scenes/Stage". Each
// file is read once in a launch; one that is missing or faulty throws ContentError.

bool PrefabExists(const std::string& path);

// Makes a copy of the prefab as a new child of `parent`. Its components are switched on once it is whole.
Node& Instantiate(const std::string& path, Node& parent);

// Gives an existing node the prefab's components and children. This is how a scene's root is filled.
void InstantiateInto(const std::string& path, Node& node);

// Reads a <prefab> or <scene> element as Instantiate would, only to find its faults.
void CheckPrefab(const XmlElement& root);

}  // namespace engine
