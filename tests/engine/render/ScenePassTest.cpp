#include "engine/render/ScenePass.h"

#include "engine/render/OffscreenContext.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Model.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneView.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Real drawing, through a camera that looks along z at the origin from two units away.
class ScenePassTest : public testing::Test {
protected:
    static constexpr int Size = 96;

    static Camera& AddCamera(Node& parent)
    {
        Node& node = parent.AddChild("Camera");
        node.SetLocalPosition({0, 0, -2});
        return node.Add<Camera>(Camera::Settings{.clears = false});
    }

    static Node& AddBlueSlime(Node& parent, Vec3 position = {0, -0.15f, 0})
    {
        Node& node = Instantiate("Prefab/hero/hero48", parent);
        node.SetLocalPosition(position);
        return node;
    }

    Image Draw()
    {
        m_Stats = {};
        m_Pass.DrawScreen(m_Frame, m_Stats);
        return m_Frame.Read();
    }

    glm::ivec4 Middle()
    {
        const Image image = Draw();
        const std::uint8_t* pixel = image.At(Size / 2, Size / 2);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    OffscreenContext m_Context;
    ScenePass m_Pass;
    RenderTarget m_Frame{{Size, Size}};
    DrawStats m_Stats;
    std::optional<HeadlessEngine> m_Game{std::in_place};
    Camera& m_Camera = AddCamera(m_Game->Root());
};

TEST_F(ScenePassTest, ShowsAFigureWhereItStandsWithSmoothEdgesAndSkipsItOutOfSight)
{
    Node& slime = AddBlueSlime(m_Game->Root(), {0.25f, 0.1f, 0});
    const Image image = Draw();
    EXPECT_EQ(image.At(Size * 3 / 4, Size / 4)[3], 255);
    EXPECT_EQ(image.At(Size / 4, Size / 4)[3], 0);
    EXPECT_EQ(image.At(Size * 3 / 4, Size * 3 / 4)[3], 0);
    int partlyCovered = 0;
    for (int y = 0; y < Size / 4; ++y) {
        for (int x = 0; x < Size; ++x)
            partlyCovered += image.At(x, y)[3] % 255 != 0;
    }
    EXPECT_GT(partlyCovered, 10);

    const int callsInSight = m_Stats.drawCalls;
    slime.SetLocalPosition({5, 0, 0});
    Draw();
    EXPECT_EQ(callsInSight - m_Stats.drawCalls, 2);
}

TEST_F(ScenePassTest, PosesFlashesAndGreysAModel)
{
    const Node& slime = AddBlueSlime(m_Game->Root());
    const glm::ivec4 plain = Middle();
    EXPECT_GT(plain.b, plain.r + 50);

    slime.Get<Model>()->SetGrey(true);
    EXPECT_NEAR(Middle().b, Middle().r, 30);
    slime.Get<Model>()->Flash();
    EXPECT_GT(Middle().r, 200);

    m_Game->Run(1);
    slime.Get<ClipPlayer>()->Play("Attack");
    const Image start = Draw();
    m_Game->Run(0.4);
    EXPECT_NE(Draw().pixels, start.pixels);
}

TEST_F(ScenePassTest, DrawsParticlesByTheirOrder)
{
    const auto addDisc = [&](Color color) -> ParticleSystem& {
        const Emitter disc{.shape = SpriteShape::Disc, .color = color, .glow = 0, .core = 0};
        return m_Game->Root().AddChild("Disc").Add<ParticleSystem>(
            std::make_shared<ParticleSystem::Settings>(ParticleSystem::Settings{.emitters = {disc}}));
    };
    ParticleSystem& red = addDisc(Rgb(0xff0000));
    addDisc(Rgb(0x00ff00));
    EXPECT_EQ(Middle(), glm::ivec4(0, 255, 0, 255));
    red.SetDrawOrder(5);
    EXPECT_EQ(Middle(), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(m_Stats.drawCalls, 1);
}

TEST_F(ScenePassTest, DrawsAViewApartFromTheScreen)
{
    Node& popup = m_Game->Root().AddChild("Popup");
    popup.Add<SceneView>();
    AddBlueSlime(popup);
    const Camera& camera = AddCamera(popup);

    EXPECT_EQ(Middle().a, 0);
    m_Pass.DrawView(camera, {Size, Size}, m_Stats);
    EXPECT_GT(m_Stats.triangles, 100);
    EXPECT_EQ(m_Frame.Read().At(Size / 2, Size / 2)[3], 0);
}

TEST_F(ScenePassTest, FreesTheModelsOfAnEngineThatIsGone)
{
    AddBlueSlime(m_Game->Root());
    AddBlueSlime(m_Game->Root());
    Draw();
    EXPECT_EQ(m_Pass.ModelCount(), 1u);
    m_Game.emplace();
    Draw();
    EXPECT_EQ(m_Pass.ModelCount(), 0u);
}

}  // namespace
}  // namespace engine
