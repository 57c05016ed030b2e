#pragma once

#include "engine/scene/Drawable.h"
#include "engine/scene/Stopwatch.h"

namespace engine {

// Shows a model file at its node, posed by the node's ClipPlayer if there is one. The file is read
// when it is first needed, so scenery that is never drawn is never loaded.
class Model : public Drawable {
public:
    // With a `part`, only the meshes of the model's node of that name are drawn.
    explicit Model(std::string file, std::string part = {}) : m_File(std::move(file)), m_Part(std::move(part)) {}

    const std::shared_ptr<const ModelData>& Data() const;

    void SetTint(Color tint) { m_Tint = tint; }
    void SetGrey(bool grey) { m_Grey = grey; }

    // Lights up white for a moment, as when it is hit.
    void Flash() { m_SinceFlash.emplace(); }

    void Draw(const Mat4& transform, DrawList& list) const override;

private:
    std::optional<int> FindPart() const;

    std::string m_File;
    std::string m_Part;
    mutable std::shared_ptr<const ModelData> m_Data;
    Color m_Tint = White;
    bool m_Grey = false;
    std::optional<Stopwatch> m_SinceFlash;
};

}  // namespace engine
