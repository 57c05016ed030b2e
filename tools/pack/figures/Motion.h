#pragma once

#include "pack/mesh/Clip.h"
#include "pack/mesh/Mesh.h"
#include "pack/mesh/Recipe.h"

#include <optional>
#include <set>

namespace pack {

// How one kind of body or weapon moves: its poses and the clips that pass through them, with all that it takes
// over from the motions it is `like`. A clip names its poses, so a weapon that brings its own wind-up and strike
// keeps the timing that all weapons share. docs/art.md describes the statements.
class Motion {
public:
    // Adds a `motion` statement on top of what is there.
    void Extend(const Statement& motion);

    // Samples a clip for the joints of a figure that is `scale` times the usual size. Given `blowAt`, a share of
    // the clip's length, time is stretched so that the key marked `blow` falls there.
    Clip Bake(const std::string& name, const Mesh& figure, float scale, std::optional<float> blowAt = {}) const;

    // Refuses a joint outside `known`. A figure may well lack a joint, but one that all figures lack is misspelt.
    static void CheckJoints(const Statement& motion, const std::set<std::string>& known);

private:
    // Values by channel: "Head" turns that joint, "Head.at" moves it and "Head.size" scales it.
    using Pose = std::map<std::string, glm::vec3>;
    struct Key;

    std::vector<Key> ReadKeys(const Statement& clip, std::optional<float> blowAt) const;
    Key ReadKey(const Statement& line, const Pose& previous) const;
    Pose Sample(const std::vector<Key>& keys, const Statement& clip, float share) const;

    Statement m_Source;
    Pose m_Stance;
    std::map<std::string, Pose> m_Poses;
    std::map<std::string, Statement> m_Clips;
    std::vector<Statement> m_Sways;
    std::set<std::string> m_Aimed;
};

}  // namespace pack
