#include "game/battle/effects/EffectMgr.h"

#include "engine/device/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/Layers.h"
#include "game/core/ResourceMgr.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr float SparkScatter = 0.15f;
constexpr float NumberHeight = 0.35f;
constexpr float VanishSeconds = 0.15f;

// A new number may stand so many halves of its own width to either side, and of its height lower or higher up.
constexpr int SideSteps = 4;
constexpr int DownSteps = 1;
constexpr int UpSteps = 5;
// Two numbers are compared at moments this far apart, for as long as the new one can be read.
constexpr float LookAheadStep = 0.05f;
constexpr int MostLooksAhead = 40;
// Space kept free between two numbers, on the canvas.
constexpr float NumberGap = 4;

float Area(const ui::Rect& rect)
{
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

// Nearest first, so that a number strays no further from its unit than it must.
std::vector<Vec2> RoomSteps()
{
    std::vector<Vec2> steps;
    for (int up = -DownSteps; up <= UpSteps; ++up) {
        for (int side = -SideSteps; side <= SideSteps; ++side)
            steps.emplace_back(side, up);
    }
    std::ranges::stable_sort(steps, {}, [](Vec2 step) { return glm::dot(step, step); });
    return steps;
}

const std::vector<Vec2> RoomOrder = RoomSteps();

}  // namespace

PooledEffect* EffectMgr::Play(Pool<PooledEffect>& pool, std::string_view kind, int number, Vec3 position)
{
    if (number < 0)
        return nullptr;
    PooledEffect* effect = pool.Take(number, [&] {
        Node* copy = ResourceMgr::GetPrefab("effect", kind, number, GetNode());
        return copy ? &copy->Add<PooledEffect>() : nullptr;
    });
    if (effect)
        effect->Set(position);
    return effect;
}

void EffectMgr::CreateSkillEffect(const Node& target, int number)
{
    if (const PooledEffect* effect = Play(m_SkillEffects, "skill", number, target.Position()))
        effect->GetNode().SetLayerRecursively(Layer::Caster);
}

void EffectMgr::CreateUserSkillEffect(int number)
{
    Play(m_UserSkillEffects, "UserSkill", number, BattleCamera().GetMainRig().Position());
}

void EffectMgr::CreateHitEffect(const Node& target, int number)
{
    const auto scatter = [] { return Dice().Range(-SparkScatter, SparkScatter); };
    Play(m_HitEffects, "hit", number, target.Position() + Vec3{scatter(), scatter(), scatter()});
}

void EffectMgr::CreateDieEffect(const Node& target)
{
    Play(m_DieEffects, "die", 0, target.Position());
}

void EffectMgr::CreateDamageEffect(const Node& target, NumberKind kind, const std::string& text)
{
    DamageEffect* number = m_DamageEffects.Take(static_cast<int>(kind),
                                                [&] { return &GetNode().AddChild("Number").Add<DamageEffect>(kind); });
    number->Set(target.Position() + AxisY * NumberHeight, text);
    number->MoveAside(FindRoom(*number));
}

// Those shown rise as the new one does, so they are compared along the whole of its short life; where no
// place is free, it takes the one where it covers least. Off the screen counts as covered.
Vec2 EffectMgr::FindRoom(const DamageEffect& number) const
{
    const std::vector<ui::Rect> own = number.GetFootprints(LookAheadStep, MostLooksAhead);
    if (own.empty())
        return Vec2(0);
    const Vec2 step = own.back().Size() / 2.f;
    ui::Rect reach = own.front();
    for (const ui::Rect& footprint : own)
        reach = {glm::min(reach.min, footprint.min), glm::max(reach.max, footprint.max)};
    reach = {reach.min - step * Vec2(SideSteps, DownSteps) - NumberGap,
             reach.max + step * Vec2(SideSteps, UpSteps) + NumberGap};

    std::vector<std::vector<ui::Rect>> others;
    m_DamageEffects.ForEachTaken([&](const DamageEffect& other) {
        if (&other == &number)
            return;
        std::vector<ui::Rect> theirs = other.GetFootprints(LookAheadStep, static_cast<int>(own.size()));
        if (std::ranges::any_of(theirs,
                                [&](const ui::Rect& footprint) { return Area(footprint.Intersect(reach)) > 0; }))
            others.push_back(std::move(theirs));
    });

    const ui::Rect screen = ui::Canvas::Current().GetScreen();
    Vec2 best(0);
    float leastCovered = std::numeric_limits<float>::max();
    for (const Vec2 tried : RoomOrder) {
        const Vec2 aside = tried * step;
        float covered = 0;
        for (size_t look = 0; look < own.size() && covered < leastCovered; ++look) {
            const ui::Rect mine{own[look].min + aside - NumberGap, own[look].max + aside + NumberGap};
            covered += Area(mine) - Area(mine.Intersect(screen));
            for (const std::vector<ui::Rect>& theirs : others) {
                if (look < theirs.size())
                    covered += Area(mine.Intersect(theirs[look]));
            }
        }
        if (covered < leastCovered) {
            leastCovered = covered;
            best = aside;
        }
        if (covered <= 0)
            break;
    }
    return best;
}

void EffectMgr::LayToRest(Node& model, float seconds)
{
    const Vec3 position = model.Position();
    const Quat rotation = model.Rotation();
    model.SetParent(GetNode());
    model.SetPosition(position);
    model.SetRotation(rotation);

    auto& vanish = model.Add<ui::Tween>(ui::Tween::Settings{.property = ui::Tween::Property::Scale,
                                                            .from = Vec3(1),
                                                            .to = Vec3(0),
                                                            .duration = VanishSeconds,
                                                            .delay = seconds - VanishSeconds,
                                                            .realTime = false});
    vanish.OnFinished([&model] { model.Destroy(); });
    vanish.Restart();
}

}  // namespace game
