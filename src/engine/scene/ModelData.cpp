/*
 * Turns clips into poses and poses into matrices. Sample starts from the rest pose and lets Apply
 * overwrite what the clip's channels key; BlendPoses can mix two such poses, and Place chains the
 * result from parent to child.
 */
#include "engine/scene/ModelData.h"

#include <algorithm>

namespace engine {
namespace {

Quat ToQuat(Vec4 value)
{
    // The quaternion takes w first, while a key holds it last.
    return {value.w, value.x, value.y, value.z};
}

void Apply(const ClipChannel& channel, float time, NodePose& pose)
{
    const std::vector<float>& times = channel.times;
    const size_t passed = std::ranges::upper_bound(times, time) - times.begin();
    // With keys at 0, 1 and 2, a time of 1.5 has passed two, so it mixes keys 1 and 2 by half.
    // Before the first key or past the last, both indices meet and that key holds.
    const size_t before = passed == 0 ? 0 : passed - 1;
    const size_t after = channel.stepped ? before : std::min(passed, times.size() - 1);
    const float share = before == after ? 0 : (time - times[before]) / (times[after] - times[before]);
    const Vec4 from = channel.values[before];
    const Vec4 to = channel.values[after];

    switch (channel.property) {
        using enum ClipChannel::Property;
    case Position: pose.position = glm::mix(from, to, share); break;
    case Rotation: pose.rotation = glm::slerp(ToQuat(from), ToQuat(to), share); break;
    case Scale: pose.scale = glm::mix(from, to, share); break;
    }
}

}  // namespace

const Clip* ModelData::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : &*found;
}

Pose ModelData::Sample(const Clip& clip, float time) const
{
    Pose pose = restPose;
    for (const ClipChannel& channel : clip.channels)
        Apply(channel, time, pose[channel.node]);
    return pose;
}

std::vector<Mat4> ModelData::Place(const Pose& pose) const
{
    std::vector<Mat4> places(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Mat4 local = Compose(pose[i].position, pose[i].rotation, pose[i].scale);
        // A parent comes earlier in the list, so its place is already worked out.
        places[i] = nodes[i].parent < 0 ? local : places[nodes[i].parent] * local;
    }
    return places;
}

// Both poses must have as many nodes, as `to` is read by the indices of `from`.
Pose BlendPoses(Pose from, const Pose& to, float share)
{
    for (size_t i = 0; i < from.size(); ++i) {
        from[i] = {glm::mix(from[i].position, to[i].position, share),
                   glm::slerp(from[i].rotation, to[i].rotation, share), glm::mix(from[i].scale, to[i].scale, share)};
    }
    return from;
}

}  // namespace engine
