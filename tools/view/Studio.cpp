/*
 * Places subjects as nodes under the root of a headless engine, runs its frames until each subject
 * has lived as long as its time says, then captures the picture. Shoot empties the root before it
 * stages anything, so nothing from an earlier picture is left in the next. Duration loads into the
 * same root, and its node stays there until the next Shoot.
 */
#include "view/Studio.h"

#include "engine/base/ContentError.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Model.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneView.h"

#include <algorithm>

namespace view {

using namespace engine;

// Members are made in this order and destroyed in reverse, so the context is there before the
// renderer and the engine and outlives both.
struct Studio::Equipment {
    OffscreenContext context;
    Renderer renderer;
    HeadlessEngine headless;

    explicit Equipment(const std::string& packageFolder) : headless(packageFolder) {}
};

namespace {

Node& Load(const std::string& path, Node& parent)
{
    if (!path.ends_with(".glb"))
        return Instantiate(path, parent);
    Node& node = parent.AddChild(path);
    node.Add<ClipPlayer>(node.Add<Model>(path), std::vector<std::string>());
    return node;
}

// The player may sit on the node itself, as Load puts it for a .glb, or further down in a prefab.
// A missing player and an unknown clip give the same error.
ClipPlayer& PlayerOf(const Node& node, const Subject& subject)
{
    auto* player = node.GetInChildren<ClipPlayer>();
    if (!player || !player->Has(subject.clip))
        throw ContentError({subject.path}, "has no clip " + subject.clip);
    return *player;
}

void Place(const Subject& subject, Node& parent)
{
    Node& node = Load(subject.path, parent);
    node.SetLocalPosition(subject.position);
    node.SetLocalRotation(FromEuler({0, subject.yaw, 0}));
    // Position and rotation are replaced, but the scale is multiplied: a prefab with a scale of 2
    // and a subject's scale of 1.5 gives 3.
    node.SetLocalScale(node.LocalScale() * subject.scale);
    if (!subject.clip.empty())
        PlayerOf(node, subject).Play(subject.clip);

    // Only a player on the top node counts, which each .glb has from Load.
    const bool isFigure = node.Get<ClipPlayer>() != nullptr;
    for (ParticleSystem* particles : node.GetAllInChildren<ParticleSystem>()) {
        particles->GetNode().SetActive(true);
        particles->SetVisible(subject.withGlow || !isFigure);
        particles->Play();
    }
}

void Wait(double seconds)
{
    // Time passes in steps no longer than LongestFrame. If that were 0.1, a wait of 0.25 would
    // take three frames; a wait of 0 takes none.
    for (; seconds > 0; seconds -= GameTime::LongestFrame)
        Engine::Current().Frame(std::min(seconds, GameTime::LongestFrame));
}

// Each subject comes on as long before the picture is taken as its time says.
void Stage(std::vector<Subject> subjects, Node& parent)
{
    // Longest time first. With times 3 and 1, the first is placed and 2 seconds pass, then the
    // second is placed and 1 more passes, so both reach their time together.
    std::ranges::stable_sort(subjects, std::greater(), &Subject::time);
    for (size_t i = 0; i < subjects.size(); ++i) {
        Place(subjects[i], parent);
        Wait(subjects[i].time - (i + 1 < subjects.size() ? subjects[i + 1].time : 0));
    }
}

void AddCamera(const Shot& shot, Node& parent)
{
    Node& node = parent.AddChild("Camera");
    node.SetLocalRotation(FromEuler({shot.pitch, shot.yaw, 0}));
    // Steps back from the target against the view: at yaw and pitch 0 and a distance of 2, the
    // camera stands 2 below the target's z.
    node.SetLocalPosition(shot.target - node.Forward() * shot.distance);
    node.Add<Camera>(Camera::Settings{.fieldOfView = shot.fov,
                                      .farthest = Camera::Settings().farthest + shot.distance,
                                      .clears = !shot.transparent,
                                      .layers = {"Default", "Character", "InGame"}});
}

}  // namespace

Studio::Studio(const std::string& packageFolder) : m_Equipment(std::make_unique<Equipment>(packageFolder)) {}

Studio::~Studio() = default;

Image Studio::Shoot(const Shot& shot)
{
    Node& root = m_Equipment->headless.Root();
    root.DestroyChildren();
    Stage(shot.subjects, root);
    for (SceneView* view : root.GetAllInChildren<SceneView>())
        view->SetEnabled(false);  // so that its camera draws to the screen
    // Asked only after staging, since a subject may bring its own camera. The shot's angles,
    // distance, field of view and transparency then have no effect.
    if (!Camera::Main())
        AddCamera(shot, root);
    return m_Equipment->renderer.Capture(shot.size);
}

float Studio::Duration(const Subject& subject)
{
    const Node& node = Load(subject.path, m_Equipment->headless.Root());
    if (!subject.clip.empty())
        return PlayerOf(node, subject).Length(subject.clip);
    const auto* particles = node.GetInChildren<ParticleSystem>();
    // An endless duration is not finite and gives 1, as does a subject without particles.
    return particles && std::isfinite(particles->Duration()) ? particles->Duration() : 1;
}

const DrawStats& Studio::Stats() const
{
    return m_Equipment->renderer.Stats();
}

// Needs at least one picture and one column; the first picture sets the cell size. Ten pictures in
// 4 columns take (10 + 3) / 4 = 3 rows, and the last, index 9, lands in column 1 of row 2. Three
// pictures in 8 columns make a sheet only 3 wide.
Image ContactSheet(const std::vector<Image>& pictures, int columns)
{
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    columns = std::min(columns, count);
    Image sheet(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i)
        sheet.Paste(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}

}  // namespace view
