#pragma once

#include "engine/render/Geometry.h"
#include "engine/render/ModelShaders.h"
#include "engine/scene/DrawList.h"

#include <map>

namespace engine {

struct ModelPart;

// Draws the models of a draw list, leaving out the parts that are out of sight. It keeps a copy of
// each model on the graphics card for as long as the model itself is loaded.
class ModelPainter {
public:
    enum class Stage { Solid, Translucent };

    void Draw(const DrawList& list, const Mat4& projection, Stage stage, DrawStats& stats);

    void ForgetUnloadedModels();
    size_t ModelCount() const { return m_Uploaded.size(); }

private:
    struct Job;

    const std::vector<Geometry>& Upload(const std::shared_ptr<const ModelData>& data);
    const Shader& ShaderFor(ModelPaint paint, bool skinned);
    void AddJobs(const ModelDraw& model, const Mat4& viewProjection, Stage stage, std::vector<Job>& jobs);

    std::map<std::weak_ptr<const ModelData>, std::vector<Geometry>, std::owner_less<>> m_Uploaded;
    std::map<std::pair<ModelPaint, bool>, Shader> m_Shaders;
};

}  // namespace engine
