/*
 * Measures one moment of a battle and writes the figures into the command's reply. Look draws the
 * frame several times through Sight, each time with a predicate that says what to leave out, and
 * Difference turns two such drawings into a mask of the pixels that changed. No frame runs between
 * the drawings, so the game stands still and the masks can be compared pixel by pixel. Leaving
 * puts back whatever a drawing hid, so the game goes on as before.
 */
#include "engine/base/Files.h"
#include "engine/device/Platform.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/Model.h"
#include "game/battle/CameraMgr.h"
#include "game/battle/UnitMgr.h"
#include "game/battle/effects/DamageEffect.h"
#include "game/battle/effects/EffectMgr.h"
#include "game/battle/effects/HitMgr.h"
#include "game/battle/effects/WorldPin.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>

// How well the player sees the party: the frame is drawn again with parts of it left out, and the pixels that
// change are the parts' own. Only the 3D picture counts; the interface lies over both drawings alike.
namespace playtest {

using namespace engine;
using namespace game;
using nlohmann::json;

float DegreesFromFace(const Unit& figure, Vec3 eye)
{
    const Vec3 forward = figure.GetNode().Forward();
    const Vec3 seen = eye - figure.GetNode().Position();
    const Vec2 a = glm::normalize(Vec2(forward.x, forward.z));
    const Vec2 b = glm::normalize(Vec2(seen.x, seen.z));
    // Rounding can bring the dot product of two unit vectors slightly above 1, where acos gives
    // NaN, hence the clamp. An eye straight behind the figure gives -1 and so 180 degrees.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)));
}

namespace {

// A pixel belongs to what was left out when some channel changes by more than this.
constexpr int Changed = 12;
// A figure turned further than this from the eye shows its back, and no face.
constexpr float BackDegrees = 120;
// Of a foe's height, roughly how wide it stands.
constexpr float FoeWidth = 0.6f;

using Mask = std::vector<bool>;

// Bounds in pixels, all four inclusive. It starts with right below left, which is what marks it as
// empty.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;

    bool IsEmpty() const { return right < left; }
    void Take(int x, int y)
    {
        // The first point must set all four sides, or the 0 that left and top start with would
        // stay in the box.
        if (IsEmpty()) {
            *this = {x, y, x, y};
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Right and bottom are given as one past the last pixel, so columns 3 to 5 come out as 3 and
    // 6. An empty box is null.
    json Describe() const { return IsEmpty() ? json(nullptr) : json{left, top, right + 1, bottom + 1}; }
};

// Hides drawables and numbers for one drawing, and puts each back as it was.
class Leaving {
public:
    Leaving() = default;
    // A copy would put everything back a second time, and perhaps too early.
    Leaving(const Leaving&) = delete;
    Leaving& operator=(const Leaving&) = delete;
    ~Leaving()
    {
        for (auto [drawable, visible] : m_Drawables)
            drawable->SetVisible(visible);
        for (auto [pin, alpha] : m_Pins)
            pin->SetAlpha(alpha);
    }

    void Out(Drawable& drawable)
    {
        // The old state is noted before it is changed. Each object may be handed over only once: a
        // second note would say hidden, and since notes are put back in order, it would win and
        // leave the object hidden.
        m_Drawables.emplace_back(&drawable, drawable.IsVisible());
        drawable.SetVisible(false);
    }
    void Out(WorldPin& pin)
    {
        m_Pins.emplace_back(&pin, pin.GetAlpha());
        pin.SetAlpha(0);
    }

private:
    std::vector<std::pair<Drawable*, bool>> m_Drawables;
    std::vector<std::pair<WorldPin*, float>> m_Pins;
};

enum class Part { Hero, Foe, Effect, World };

class Sight {
public:
    explicit Sight(Call& call) : m_Call(call), m_Size(GetPlatform().input.ScreenSize())
    {
        // Sorted once for all the drawings. The pointers are plain ones, so a Sight should not be
        // kept while the game runs on and may delete drawables.
        for (Drawable* drawable : Drawable::All())
            m_Parts.emplace_back(drawable, PartOf(drawable->GetNode()));
    }

    // Drawn with everything for which `leave` says yes left out.
    template <class Leave>
    Image Draw(Leave leave)
    {
        Leaving leaving;
        // Each predicate type needs a call operator for drawables and a field called numbers,
        // which is read apart because numbers are dimmed through their pins.
        for (auto [drawable, part] : m_Parts) {
            if (leave(*drawable, part))
                leaving.Out(*drawable);
        }
        if (leave.numbers)
            ForEachNumber([&](WorldPin& pin) { leaving.Out(pin); });
        // The picture is complete before leaving goes out of scope and shows everything again.
        return m_Call.rig.Capture(m_Size);
    }

    Mask Difference(const Image& one, const Image& other) const
    {
        // Both images must have the same size, as the mask is measured from the first alone.
        Mask mask(one.pixels.size() / Image::Channels);
        for (size_t pixel = 0; pixel < mask.size(); ++pixel) {
            // Just the first three channels count. The test is strict: a change of 12 is ignored,
            // one of 13 marks the pixel.
            for (size_t channel = 0; channel < 3; ++channel) {
                const size_t at = pixel * Image::Channels + channel;
                if (std::abs(one.pixels[at] - other.pixels[at]) > Changed)
                    mask[pixel] = true;
            }
        }
        return mask;
    }

    int Width() const { return m_Size.width; }

private:
    static Part PartOf(const Node& node)
    {
        // Effects are tested before units, so a drawable under an effect or hit node counts as an
        // effect even if a unit is also among its parents.
        if (const EffectMgr* effects = EffectMgr::Instance(); effects && node.IsBelow(effects->GetNode()))
            return Part::Effect;
        if (const HitMgr* hits = HitMgr::Instance(); hits && node.IsBelow(hits->GetNode()))
            return Part::Effect;
        if (const Unit* unit = node.GetInParents<Unit>())
            return unit->GetSide() == Side::Hero ? Part::Hero : Part::Foe;
        return Part::World;
    }

    template <class Each>
    static void ForEachNumber(Each each)
    {
        if (const EffectMgr* effects = EffectMgr::Instance()) {
            for (WorldPin* pin : effects->GetNode().GetAllInChildren<WorldPin>())
                each(*pin);
        }
    }

    Call& m_Call;
    PixelSize m_Size;
    std::vector<std::pair<Drawable*, Part>> m_Parts;
};

bool IsBody(const Drawable& drawable)
{
    return dynamic_cast<const Model*>(&drawable) != nullptr;
}

bool IsOf(const Drawable& drawable, const Unit& unit)
{
    // The unit's own node is tested apart from those below it, so a drawable that sits right on
    // the unit is found too.
    return drawable.GetNode().IsBelow(unit.GetNode()) || &drawable.GetNode() == &unit.GetNode();
}

// Leaves out one hero's body, and numbers too when asked.
struct WithoutBody {
    const Unit* hero = nullptr;
    bool numbers = false;
    bool operator()(const Drawable& drawable, Part /*part*/) const { return IsBody(drawable) && IsOf(drawable, *hero); }
};

struct WithoutEffects {
    bool numbers = true;
    bool operator()(const Drawable& /*drawable*/, Part part) const { return part == Part::Effect; }
};

// Leaves nothing out: this is the frame as the player gets it, against which the others are held.
struct Everything {
    bool numbers = false;
    bool operator()(const Drawable& /*drawable*/, Part /*part*/) const { return false; }
};

// Leaves out foes and effects but keeps the scenery. With bodies off, the heroes' models go too,
// while their other drawables stay.
struct OnlyHeroes {
    bool bodies = true;
    bool numbers = true;
    bool operator()(const Drawable& drawable, Part part) const
    {
        return part == Part::Foe || part == Part::Effect || (part == Part::Hero && !bodies && IsBody(drawable));
    }
};

// One hero alone, with or without his body: nothing, not even the scenery, stands in the way.
struct OnlyHero {
    const Unit* hero = nullptr;
    bool body = true;
    bool numbers = true;
    bool operator()(const Drawable& drawable, Part /*part*/) const
    {
        // The hero's drawables that are not models stay in both variants, so they cancel out when
        // the two drawings are compared. Without a hero, everything is left out.
        if (hero && IsOf(drawable, *hero))
            return !body && IsBody(drawable);
        return true;
    }
};

void Look(Call& call)
{
    const UnitMgr* units = UnitMgr::Instance();
    const CameraMgr* camera = CameraMgr::Instance();
    if (!units || !camera)
        throw Failure("no battle is shown");
    json& reply = call.reply;
    reply["closeUp"] = camera->IsCloseUp();
    Sight sight(call);
    // These three serve all the heroes. Each hero needs three more and the effects one, so a party
    // of four takes 16 drawings.
    const Image heroesOnly = sight.Draw(OnlyHeroes{});
    const Image bare = sight.Draw(OnlyHeroes{.bodies = false});
    const Image full = sight.Draw(Everything{});

    const Vec3 eye = camera->GetMainCamera().GetNode().Position();
    int whole = 0;
    int seen = 0;
    Box party;
    Box fight;
    json& heroes = reply["heroes"] = json::array();
    for (Unit* hero : units->GetFighting(Side::Hero)) {
        // The pixels the hero would cover if nothing stood before him: he is drawn alone with his
        // body and again without it.
        const Mask body =
            sight.Difference(sight.Draw(OnlyHero{.hero = hero}), sight.Draw(OnlyHero{.hero = hero, .body = false}));
        // Taking the body out of the full frame changes only pixels where it could be seen, so
        // what lies behind foes, effects or other heroes is missing here.
        const Mask visible = sight.Difference(full, sight.Draw(WithoutBody{.hero = hero, .numbers = false}));
        Box outline;
        int own = 0;
        int shownPixels = 0;
        for (size_t pixel = 0; pixel < body.size(); ++pixel) {
            if (!body[pixel])
                continue;
            // Pixels lie row after row: at a width of 100, pixel 250 is x 50, y 2.
            const int x = static_cast<int>(pixel) % sight.Width();
            const int y = static_cast<int>(pixel) / sight.Width();
            outline.Take(x, y);
            ++own;
            if (visible[pixel]) {
                ++shownPixels;
                party.Take(x, y);
                fight.Take(x, y);
            }
        }
        // Summed over the heroes, so a pixel where two of them overlap counts once for each.
        whole += own;
        seen += shownPixels;
        const float turned = DegreesFromFace(*hero, eye);
        // The hidden share is one less what is shown: 1500 of 2000 pixels gives 0.25. A hero with
        // no pixels of his own has height 0, a null box and a hidden share of 0, which avoids a
        // division by zero.
        heroes.push_back({{"slot", hero->GetSlotNum()},
                          {"state", static_cast<int>(hero->GetState())},
                          {"height", outline.IsEmpty() ? 0 : outline.bottom - outline.top + 1},
                          {"box", outline.Describe()},
                          {"hidden", own > 0 ? 1.0 - static_cast<double>(shownPixels) / own : 0.0},
                          {"turned", std::lround(turned)},
                          {"at", {hero->GetNode().Position().x, hero->GetNode().Position().z}},
                          {"back", turned > BackDegrees}});
    }
    // Once blows are struck, the fight is the party and its foes, whole even where they stand out of the picture.
    const bool fighting = std::ranges::any_of(
        units->GetFighting(Side::Hero), [](const Unit* hero) { return hero->GetState() >= Unit::NPCState::Find; });
    // Until then the fight's box holds the same pixels as the party's.
    if (fighting) {
        const Camera& lens = camera->GetMainCamera();
        const PixelSize size = GetPlatform().input.ScreenSize();
        const float aspect = static_cast<float>(size.width) / static_cast<float>(size.height);
        const Vec3 right = lens.GetNode().Rotation() * AxisX;
        for (const Unit* foe : units->GetFighting(Side::Enemy)) {
            const Vec3 foot = foe->GetNode().Position();
            const Vec3 head = foot + AxisY * foe->GetHeight();
            // Half the width to each side along the camera's right, so the rectangle faces the
            // viewer: a foe of height 2 reaches 0.6 each way.
            const Vec3 side = right * (foe->GetHeight() * FoeWidth / 2);
            for (const Vec3 corner : {foot - side, foot + side, head - side, head + side}) {
                // The viewport runs from -1 to 1 with y upwards, while pixels count from the top.
                // At a width of 1920, x 0 becomes 960 and x 1.5 becomes 2400, so the box may reach
                // beyond the picture. A corner without a viewport position is skipped.
                if (const auto seen = lens.WorldToViewport(corner, aspect))
                    fight.Take(static_cast<int>((seen->x + 1) / 2 * static_cast<float>(size.width)),
                               static_cast<int>((1 - seen->y) / 2 * static_cast<float>(size.height)));
            }
        }
    }
    // The party's bodies as they show with the scenery but no foes or effects. A pixel counts as
    // lost to effects only if it is in this mask and also changes when effects and numbers are
    // taken out of the full frame.
    const Mask plain = sight.Difference(heroesOnly, bare);
    int byEffects = 0;
    const Mask effects = sight.Difference(full, sight.Draw(WithoutEffects{}));
    for (size_t pixel = 0; pixel < plain.size(); ++pixel)
        byEffects += plain[pixel] && effects[pixel] ? 1 : 0;
    reply["hidden"] = whole > 0 ? 1.0 - static_cast<double>(seen) / whole : 0.0;
    reply["effects"] = whole > 0 ? static_cast<double>(byEffects) / whole : 0.0;
    reply["party"] = party.Describe();
    json& foes = reply["foes"] = json::array();
    for (const Unit* foe : units->GetFighting(Side::Enemy))
        foes.push_back({foe->GetNode().Position().x, foe->GetNode().Position().z, foe->GetHeight()});
    reply["eye"] = {eye.x, eye.y, eye.z};

    // Numbers that can still be read, and the pairs of them that lie over each other.
    std::vector<ui::Rect> numbers;
    if (const EffectMgr* shown = EffectMgr::Instance()) {
        for (const DamageEffect* number : shown->GetNode().GetAllInChildren<DamageEffect>()) {
            // A number without a footprint is not counted at all, neither by itself nor in a pair.
            if (const auto footprint = number->GetFootprints(0, 1); !footprint.empty())
                numbers.push_back(footprint.front());
        }
    }
    int overlaps = 0;
    for (size_t one = 0; one < numbers.size(); ++one) {
        // Starting after the first of the pair counts each pair once; three numbers that all lie
        // over each other make 3 overlaps.
        for (size_t other = one + 1; other < numbers.size(); ++other)
            overlaps += numbers[one].Intersect(numbers[other]).IsEmpty() ? 0 : 1;
    }
    reply["numbers"] = numbers.size();
    reply["overlaps"] = overlaps;
    reply["fight"] = fight.Describe();
    if (call.arguments.HasMore()) {
        const std::string file = call.arguments.Word();
        // The picture is the full frame, with nothing left out. A relative name counts from the
        // working directory.
        if (!WriteFileAtomically(std::filesystem::absolute(file), EncodePng(full)))
            throw Failure("cannot write " + file);
    }
}

}  // namespace

void AddSightCommands(CommandTable& commands)
{
    commands["sight"] = Look;
}

}  // namespace playtest
