/*
 * Draws one stage of a draw list in three steps: it collects a job for each visible part, sorts
 * the jobs by paint and distance, and draws them while changing shaders as seldom as that order
 * allows. Geometry is uploaded the first time a model is seen and shaders are made at first use;
 * both stay in maps. Jobs hold bare pointers into the list and the uploaded models, so they live
 * no longer than one Draw.
 */
#include "engine/render/ModelPainter.h"

#include "engine/render/Gl.h"
#include "engine/scene/ModelData.h"

#include <glm/gtc/matrix_access.hpp>

#include <algorithm>

namespace engine {

// One draw call.
struct ModelPainter::Job {
    // First sort key, in the order of the enum: outlines come after all toon parts.
    ModelPaint paint;
    float distance;
    const ModelDraw* model;
    const ModelPart* part;
    const Geometry* geometry;
};

namespace {

// Figures are lit from over the viewer's left shoulder, so that their faces read from every side.
const Vec3 FigureLight = glm::normalize(Vec3(-0.55f, 0.5f, -0.67f));

ModelPaint PaintOf(Shading shading)
{
    switch (shading) {
    case Shading::Toon: return ModelPaint::Toon;
    case Shading::Flat: return ModelPaint::Flat;
    case Shading::Unlit: return ModelPaint::Unlit;
    default: return ModelPaint::Glow;
    }
}

// A skinned part's own node has no say in where it is drawn.
Mat4 TransformOf(const ModelDraw& model, const ModelPart& part)
{
    return part.skinned ? model.transform : model.transform * model.places[part.node];
}

bool InSight(const ModelPart& part, const Mat4& toClip)
{
    const Vec3 centre = (part.bounds.low + part.bounds.high) / 2.0f;
    const Vec3 size = part.bounds.high - part.bounds.low;
    // For bounds of size 3, 4, 0 a rigid part reaches 1.5, 2, 0 from its centre, a skinned one 5
    // along each axis.
    const Vec3 reach = part.skinned ? Vec3(glm::length(size)) : size / 2.0f;  // a pose may leave the bounds
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            // A point is in sight when -w <= x <= w, and likewise for y and z. Adding or
            // subtracting a row of the matrix to its last row gives each such limit as a plane in
            // the part's own space, so the box need not be transformed.
            const Vec4 plane = glm::row(toClip, 3) + side * glm::row(toClip, axis);
            // The right side is the furthest the box extends towards the plane's inner side. With
            // the centre at -3, a reach of 2 is out of sight and one of 4 is not. A box near a
            // corner of the view may pass although it is outside.
            if (glm::dot(plane, Vec4(centre, 1)) < -glm::dot(glm::abs(Vec3(plane)), reach))
                return false;
        }
    }
    return true;
}

void SetCommonUniforms(const Shader& shader, ModelPaint paint, const DrawList& list, const Mat4& projection)
{
    const Atmosphere& air = list.atmosphere;
    shader.Set("viewProjection", projection * glm::inverse(list.eye));
    // FigureLight is given relative to the viewer, so the eye's rotation turns it into world
    // space; the sun is there already.
    shader.Set("sun", glm::normalize(paint == ModelPaint::Toon ? glm::mat3(list.eye) * FigureLight : air.sun));
    shader.Set("light", Vec3(air.light));
    shader.Set("shade", Vec3(air.shade));
    shader.Set("fogColor", Vec3(air.fog));
    shader.Set("fogRange", Vec2(air.fogStart, air.fogEnd));
}

void SetModelUniforms(const Shader& shader, const ModelDraw& model, const ModelPart& part)
{
    shader.Set("tint", model.tint);
    shader.Set("flash", model.flash);
    shader.Set("grey", model.grey ? 1.0f : 0.0f);
    if (!part.skinned) {
        shader.Set("model", TransformOf(model, part));
        return;
    }
    std::vector<Vec4> rows;
    for (const Joint& joint : model.data->joints) {
        const Mat4 placing = model.transform * model.places[joint.node] * joint.inverseBind;
        // The fourth row of such a placing is 0, 0, 0, 1, so three are sent. The shader finds
        // joint 5 at rows 15 to 17.
        for (int row = 0; row < 3; ++row)
            rows.push_back(glm::row(placing, row));
    }
    shader.Set("jointRows", rows);
}

void CullFor(ModelPaint paint)
{
    if (paint == ModelPaint::Glow) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    // An outline is the part swollen along its outward vectors; with only its back faces drawn, it
    // shows as a rim and does not cover the part.
    glCullFace(paint == ModelPaint::Outline ? GL_FRONT : GL_BACK);
}

}  // namespace

void ModelPainter::Draw(const DrawList& list, const Mat4& projection, Stage stage, DrawStats& stats)
{
    const Mat4 viewProjection = projection * glm::inverse(list.eye);
    std::vector<Job> jobs;
    for (const ModelDraw& model : list.models)
        AddJobs(model, viewProjection, stage, jobs);

    // Solid things go near to far, so that what is hidden is not shaded; the others far to near.
    std::ranges::stable_sort(jobs, {}, [stage](const Job& job) {
        return std::pair(job.paint, stage == Stage::Solid ? job.distance : -job.distance);
    });

    const Shader* inUse = nullptr;
    for (const Job& job : jobs) {
        const Shader& shader = ShaderFor(job.paint, job.part->skinned);
        // Common uniforms and culling are set again only when the shader changes. Skinned and
        // rigid parts of one paint have different shaders, so they can alternate within a paint.
        if (std::exchange(inUse, &shader) != &shader) {
            shader.Use();
            SetCommonUniforms(shader, job.paint, list, projection);
            CullFor(job.paint);
        }
        SetModelUniforms(shader, *job.model, *job.part);
        job.geometry->Draw(stats);
    }
    glDisable(GL_CULL_FACE);
}

void ModelPainter::ForgetUnloadedModels()
{
    // Erasing an entry deletes its OpenGL objects, so the context must be current here.
    std::erase_if(m_Uploaded, [](const auto& entry) { return entry.first.expired(); });
}

void ModelPainter::AddJobs(const ModelDraw& model, const Mat4& viewProjection, Stage stage, std::vector<Job>& jobs)
{
    const std::vector<Geometry>& geometries = Upload(model.data);
    // Upload makes one geometry for each part, in the same order, so one index serves both lists.
    for (size_t i = 0; i < geometries.size(); ++i) {
        const ModelPart& part = model.data->parts[i];
        // Without an onlyNode the part's own node stands in for it, and the comparison lets every
        // node through.
        if (part.translucent != (stage == Stage::Translucent) || model.onlyNode.value_or(part.node) != part.node)
            continue;
        const Mat4 toClip = viewProjection * TransformOf(model, part);
        if (!InSight(part, toClip))
            continue;
        // Under a perspective projection, w is the depth in front of the eye.
        const float distance = (toClip * Vec4((part.bounds.low + part.bounds.high) / 2.0f, 1)).w;
        jobs.push_back({PaintOf(part.shading), distance, &model, &part, &geometries[i]});
        if (part.shading == Shading::Toon)
            jobs.push_back({ModelPaint::Outline, distance, &model, &part, &geometries[i]});
    }
}

const std::vector<Geometry>& ModelPainter::Upload(const std::shared_ptr<const ModelData>& data)
{
    // Ordering by owner keeps an entry's place in the map after its model has expired, and a new
    // model at the same address is not taken for the old one. Map entries do not move, so geometry
    // pointers in earlier jobs survive this insertion.
    const auto [entry, isNew] = m_Uploaded.try_emplace(data);
    std::vector<Geometry>& geometries = entry->second;
    if (!isNew)
        return geometries;

    using enum VertexField::Type;
    for (const ModelPart& part : data->parts) {
        // The order of the fields gives locations 0 to 5, which the vertex shader declares.
        geometries.push_back(Geometry(sizeof(ModelVertex), {{offsetof(ModelVertex, position), 3},
                                                            {offsetof(ModelVertex, normal), 3},
                                                            {offsetof(ModelVertex, outward), 3},
                                                            {offsetof(ModelVertex, color), 4, UnitByte},
                                                            {offsetof(ModelVertex, joints), 4, Byte},
                                                            {offsetof(ModelVertex, weights), 4}}));
        geometries.back().SetTriangles(std::as_bytes(std::span(part.vertices)), part.indices);
    }
    return geometries;
}

const Shader& ModelPainter::ShaderFor(ModelPaint paint, bool skinned)
{
    const std::pair key(paint, skinned);
    if (!m_Shaders.contains(key))
        m_Shaders.emplace(key, MakeModelShader(paint, skinned));
    return m_Shaders.at(key);
}

}  // namespace engine
