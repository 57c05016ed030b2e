/*
 * Adds a posed copy of a model to the draw list, loading the model's data when it is first needed
 * and fading out a flash.
 */
#include "engine/scene/Model.h"

#include "engine/base/ContentError.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ClipPlayer.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float FlashSeconds = 0.15f;
constexpr float FlashStrength = 0.4f;

}  // namespace

const std::shared_ptr<const ModelData>& Model::Data() const
{
    if (!m_Data)
        m_Data = LoadModel(m_File);
    return m_Data;
}

void Model::Draw(const Mat4& transform, DrawList& list) const
{
    // Data() must come first: it fills m_Data, which the draw entry and FindPart use directly.
    const ModelData& data = *Data();
    const auto* player = GetNode().Get<ClipPlayer>();
    // The flash fades evenly: 0.075 seconds after it began half is left, which gives a strength of
    // 0.2.
    const float flashLeft = m_SinceFlash ? std::max(1 - m_SinceFlash->Elapsed() / FlashSeconds, 0.0f) : 0;
    list.models.push_back({.data = m_Data,
                           .transform = transform,
                           .places = data.Place(player ? player->CurrentPose() : data.restPose),
                           .onlyNode = FindPart(),
                           .tint = m_Tint,
                           .flash = flashLeft * FlashStrength,
                           .grey = m_Grey});
}

// No part name means the whole model; an unknown name throws at drawing.
std::optional<int> Model::FindPart() const
{
    if (m_Part.empty())
        return std::nullopt;
    const auto found = std::ranges::find(m_Data->nodes, m_Part, &ModelNode::name);
    if (found == m_Data->nodes.end())
        throw ContentError({m_File}, "has no node named " + m_Part);
    return static_cast<int>(found - m_Data->nodes.begin());
}

}  // namespace engine
