/*
 * Turns the statements of a motion into sampled joint tracks. Extend gathers stances, poses,
 * clips, sways and aims, later statements over earlier ones. Bake then reads a clip's keys, moves
 * them if the blow must land at a given time, picks the sample times, and blends the neighbouring
 * keys at each of them with the sways on top. Until the tracks are written, a pose is a map of
 * channels in Euler angles, offsets and sizes, in which a missing channel means rest.
 */
#include "pack/figures/Motion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr float SamplesPerSecond = 30;

using Channels = std::map<std::string, glm::vec3>;

enum class Ease { Smooth, Fast, Slow };

// Maps 0 to 0 and 1 to 1 in each case. Halfway, Fast has covered 0.25 and arrives at its highest
// speed, as a strike should; Slow has covered 0.75 and settles; Smooth is at 0.5.
float Eased(Ease ease, float share)
{
    if (ease == Ease::Fast)
        return share * share;
    if (ease == Ease::Slow)
        return share * (2 - share);
    return glm::smoothstep(0.0F, 1.0F, share);
}

glm::vec3 ValueOf(const Channels& channels, const std::string& name)
{
    const auto found = channels.find(name);
    // Rest is size 1, but no turn and no offset.
    return found != channels.end() ? found->second : glm::vec3{name.ends_with(".size") ? 1.0F : 0.0F};
}

glm::vec3 Mirrored(std::string_view property, const glm::vec3& value)
{
    if (property == ".size")
        return value;
    // Mirrors left and right, across x. An offset flips its x, while a turn keeps its angle about
    // x and flips the other two: 10 20 30 becomes 10 -20 -30.
    return value * (property == ".at" ? glm::vec3{-1, 1, 1} : glm::vec3{1, -1, -1});
}

// The attributes that begin with a capital are channels. "Arm*" stands for ArmR and, mirrored, ArmL.
Channels ReadChannels(const Statement& line)
{
    Channels channels;
    for (const auto& [name, text] : line.attributes) {
        if (std::isupper(static_cast<unsigned char>(name[0])) == 0)
            continue;
        // "ArmL.at" splits into "ArmL" and ".at". A name without a dot is all joint, and its empty
        // property means the turn.
        const std::string joint = name.substr(0, name.find('.'));
        const std::string property = name.substr(joint.size());
        if (!property.empty() && property != ".at" && property != ".size")
            line.Fail(fmt::format("a joint has no '{}'", property));
        const glm::vec3 value = line.Vector(name);
        if (!joint.ends_with('*')) {
            channels[name] = value;
            continue;
        }
        const std::string_view pair{joint.data(), joint.size() - 1};
        channels[fmt::format("{}R{}", pair, property)] = value;
        channels[fmt::format("{}L{}", pair, property)] = Mirrored(property, value);
    }
    return channels;
}

void Overlay(Channels& channels, const Channels& top)
{
    for (const auto& [name, value] : top)
        channels[name] = value;
}

// A sway makes a whole number of swings in a clip, so that the clip can loop.
void AddSway(Channels& pose, const Statement& sway, float length, float share)
{
    // A rate of 1.2 over a clip of 2 seconds makes 2.4 swings, rounded to 2. Less than one is
    // raised to one, also where no rate is given.
    const float swings = std::max(1.0F, std::round(sway.Number("rate", 0) * length));
    const float angle = (share * swings - sway.Number("lag", 0)) * std::numbers::pi_v<float>;
    // Both forms repeat once per swing. A bounce stays on the positive side, while a plain sway
    // goes to both sides. The lag is a share of one swing.
    const float amount = sway.HasWord("bounce") ? std::abs(std::sin(angle)) : std::sin(2 * angle);
    for (const auto& [name, value] : ReadChannels(sway))
        pose[name] = ValueOf(pose, name) + value * amount;
}

}  // namespace

struct Motion::Key {
    float share = 0;  // of the clip's length
    Pose pose;
    Ease ease = Ease::Smooth;  // of the way here
    bool isBlow = false;
};

// Stances and poses merge channel by channel, a clip of the same name is replaced whole, and sways
// and aims add up. The last statement given becomes the one that later faults name.
void Motion::Extend(const Statement& motion)
{
    m_Source = motion;
    for (const Statement& line : motion.children) {
        if (line.kind == "stance")
            Overlay(m_Stance, ReadChannels(line));
        else if (line.kind == "pose")
            Overlay(m_Poses[line.Name()], ReadChannels(line));
        else if (line.kind == "clip")
            m_Clips[line.Name()] = line;
        else if (line.kind == "sway")
            m_Sways.push_back(line);
        else if (line.kind == "aim")
            m_Aimed.insert(line.words.begin(), line.words.end());
        else
            line.Fail(fmt::format("a motion has no '{}'", line.kind));
    }
}

void Motion::CheckJoints(const Statement& motion, const std::set<std::string>& known)
{
    for (const Statement& line : motion.children) {
        // Goes down into the keys and sways inside clips. A starred channel has been split by
        // then, so both its right and its left joint must be known.
        CheckJoints(line, known);
        for (const auto& [name, value] : ReadChannels(line)) {
            if (const std::string joint = name.substr(0, name.find('.')); !known.contains(joint))
                line.Fail(fmt::format("no figure has a joint '{}'", joint));
        }
    }
}

Motion::Key Motion::ReadKey(const Statement& line, const Pose& previous) const
{
    Key key{.share = line.ParseNumbers(line.Name()).front(), .pose = m_Stance};
    // The words work from left to right. "same" replaces the whole pose gathered so far, so a pose
    // named before it is lost; one named after it is laid on top. Channels on the line itself come
    // last and win.
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        const std::string& word = line.words[i];
        if (word == "fast" || word == "slow")
            key.ease = word == "fast" ? Ease::Fast : Ease::Slow;
        else if (word == "blow")
            key.isBlow = true;
        else if (word == "same")
            key.pose = previous;
        else if (m_Poses.contains(word))
            Overlay(key.pose, m_Poses.at(word));
        else
            line.Fail(fmt::format("the motion '{}' has no pose '{}'", m_Source.Name(), word));
    }
    Overlay(key.pose, ReadChannels(line));
    return key;
}

std::vector<Motion::Key> Motion::ReadKeys(const Statement& clip, std::optional<float> blowAt) const
{
    std::vector<Key> keys;
    for (const Statement& line : clip.children) {
        if (line.kind == "sway")
            continue;
        if (line.kind != "key")
            line.Fail(fmt::format("a clip has no '{}'", line.kind));
        Key key = ReadKey(line, keys.empty() ? m_Stance : keys.back().pose);
        // Equal times are refused too, because Sample divides by the time between two keys.
        if (key.share < 0 || key.share > 1 || (!keys.empty() && key.share <= keys.back().share))
            line.Fail("the times of keys must rise from 0 to 1");
        keys.push_back(std::move(key));
    }
    // From here on there are at least two keys, the first at 0 and the last at 1; Sample relies on
    // that. An end that the clip leaves open is filled with the stance.
    if (keys.empty() || keys.front().share > 0)
        keys.insert(keys.begin(), {.share = 0, .pose = m_Stance});
    if (keys.back().share < 1)
        keys.push_back({.share = 1, .pose = m_Stance});
    if (!blowAt)
        return keys;

    const auto blow = std::ranges::find_if(keys, &Key::isBlow);
    // A blow at either end would make one of the divisions below a division by zero.
    if (blow == keys.end() || blow == keys.begin() || blow + 1 == keys.end())
        clip.Fail("a key inside this clip must be marked 'blow'");
    const float written = blow->share;
    // Stretches both sides of the blow separately, so the ends stay at 0 and 1. With the blow
    // moved from 0.5 to 0.45, a key at 0.25 goes to 0.225 and one at 0.75 to 0.725.
    for (Key& key : keys)
        key.share =
            key.share <= written ? key.share / written * *blowAt : 1 - (1 - key.share) / (1 - written) * (1 - *blowAt);
    return keys;
}

Motion::Pose Motion::Sample(const std::vector<Key>& keys, const Statement& clip, float share) const
{
    // Leaving out the first and last key from the search keeps a key before the one found and
    // falls back on the last key, so both neighbours exist for shares from 0 to 1.
    const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const Key& key) { return key.share >= share; });
    const Key& from = *(to - 1);
    const float blend = Eased(to->ease, (share - from.share) / (to->share - from.share));

    Pose pose = from.pose;
    // Collects the channels of both keys; the values are worked out below. A channel that just one
    // key has blends from or to rest.
    Overlay(pose, to->pose);
    for (auto& [name, value] : pose)
        value = ValueOf(from.pose, name) + (ValueOf(to->pose, name) - ValueOf(from.pose, name)) * blend;

    const float length = clip.Number("length");
    for (const Statement& line : clip.children) {
        if (line.kind == "sway")
            AddSway(pose, line, length, share);
    }
    // "still" silences the sways of the motion, but not those written in the clip itself.
    if (!clip.HasWord("still")) {
        for (const Statement& sway : m_Sways)
            AddSway(pose, sway, length, share);
    }
    return pose;
}

Clip Motion::Bake(const std::string& name, const Mesh& figure, float scale, std::optional<float> blowAt) const
{
    if (!m_Clips.contains(name))
        m_Source.Fail(fmt::format("the motion '{}' has no clip '{}'", m_Source.Name(), name));
    const Statement& source = m_Clips.at(name);
    const float length = source.Number("length");
    if (length <= 0)
        source.Fail("a clip needs a length above 0");
    const std::vector<Key> keys = ReadKeys(source, blowAt);

    // Every key is a sample, or a fast strike would lose its extreme.
    std::vector<float> shares{0};
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Keys 0.1 apart in a clip of 1.5 seconds span 4.5 samples, so they get 5 steps. The last
        // step lands exactly on the later key, and the next stretch starts one step after it.
        const float steps = std::ceil((keys[i].share - keys[i - 1].share) * length * SamplesPerSecond);
        for (int step = 1; step <= static_cast<int>(steps); ++step)
            shares.push_back(std::lerp(keys[i - 1].share, keys[i].share, static_cast<float>(step) / steps));
    }

    Clip clip{.name = name, .tracks = std::vector<std::vector<JointPose>>(figure.joints.size())};
    for (const float share : shares) {
        clip.times.push_back(share * length);
        const Pose pose = Sample(keys, source, share);
        for (std::size_t i = 0; i < figure.joints.size(); ++i) {
            const Joint& joint = figure.joints[i];
            glm::quat rotation = engine::FromEuler(ValueOf(pose, joint.name));
            // The turn of an aimed joint doesn't add to that of its parent, so the parent's is
            // taken out first. With a parent at 40 degrees and the joint at 10 about the same
            // axis, the track holds -30. Turns further up the chain still carry it along.
            if (m_Aimed.contains(joint.name) && joint.parent != NoJoint)
                rotation = glm::inverse(engine::FromEuler(ValueOf(pose, figure.joints[joint.parent].name))) * rotation;
            // Offsets grow with the figure, as its mesh did; turns and sizes are the same at any
            // scale.
            clip.tracks[i].push_back(
                {ValueOf(pose, joint.name + ".at") * scale, rotation, ValueOf(pose, joint.name + ".size")});
        }
    }
    return clip;
}

}  // namespace pack
