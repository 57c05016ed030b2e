/*
 * Checks the reading of binary glTF files, the playing of their clips and the release of models
 * that are no longer used. The files are built in memory from one JSON text and one block of
 * floats, and a test can swap a piece of the text to damage them. The clip tests write such a file
 * into the package, run the game and read the result from what the camera would draw, not from the
 * player itself.
 */
#include "engine/scene/SceneFixture.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ClipPlayer.h"
#include "engine/scene/Model.h"

namespace engine {
namespace {

// One triangle on a node turned a quarter about y. "Walk" and "Attack" both move it from x = 0 to x = 4 in 2 s.
constexpr std::string_view TriangleJson = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0, "rotation": [0, 0.70710678, 0, 0.70710678]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"name": "toon", "pbrMetallicRoughness": {"baseColorFactor": [0.216, 0, 1, 1]}}],
    "buffers": [{"byteLength": 68}], "bufferViews": [{"buffer": 0, "byteLength": 68}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                  {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "type": "VEC3", "count": 2}],
    "animations": [
        {"name": "Walk", "samplers": [{"input": 1, "output": 2}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
        {"name": "Attack", "samplers": [{"input": 1, "output": 2}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";

// Builds a whole .glb file, with the first `from` in the JSON replaced by `to`. With the empty
// defaults, `find` gives 0 and nothing changes. A `from` that does not occur makes `replace` throw
// `std::out_of_range`.
std::string Triangle(std::string_view from = {}, std::string_view to = {})
{
    // Nine floats of corners, two key times and two translations: 17 floats or 68 bytes. The byte
    // offsets 36 and 44 in the JSON point at the times and the translations, so the order must
    // stay.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2, 0, 0, 0, 4, 0, 0};
    std::string json(TriangleJson);
    json.replace(json.find(from), from.size(), to);
    // Chunks must be a multiple of 4 bytes long, and a JSON chunk is filled up with spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) {
        return std::string(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The length 4 is given because a plain literal would end at its zero byte.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The total length counts the 12 bytes of this header too.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(GltfTest, MirrorsIntoOurSpaceAndGivesScreenColours)
{
    const ModelData model = ReadGltf(Triangle(), "t.glb");
    const ModelVertex& vertex = model.parts.at(0).vertices.at(1);

    EXPECT_THAT(vertex.position, IsAt(Vec3(-1, 0, 0)));
    // The file's quarter turn takes (1, 0, 0) to (0, 0, -1). Mirroring x leaves that as it is, so
    // vertex and rotation must both be mirrored to agree.
    EXPECT_THAT(Vec3(model.Place(model.restPose)[0] * Vec4(vertex.position, 1)), IsAt(Vec3(0, 0, -1)));
    EXPECT_THAT(vertex.outward, IsAt(Vec3(0, 0, 1)));
    // Linear 0.216 is about 0.502 on the sRGB curve, which gives 128 of 255. Scaling it directly
    // would give 55.
    EXPECT_EQ(vertex.color, glm::u8vec4(128, 0, 255, 255));
}

TEST(GltfTest, RefusesDamagedFiles)
{
    // In turn: a cut file, 30 corners where the buffer holds fewer, another material name, an
    // accessor that does not exist, a node that is its own child, and three output values for two
    // key times.
    for (const std::string& bytes :
         {Triangle().substr(0, 100), Triangle(R"("count": 3)", R"("count": 30)"), Triangle("toon", "chrome"),
          Triangle(R"("POSITION": 0)", R"("POSITION": 7)"), Triangle(R"("mesh": 0)", R"("children": [0])"),
          Triangle(R"("output": 2)", R"("output": 0)")})
        EXPECT_THROW(ReadGltf(bytes, "t.glb"), ContentError);
}

class ClipTest : public SceneFixture {
protected:
    ModelDraw Drawn() const { return Camera::Main()->Look().models.at(0); }
    // Column 3 of the matrix is the translation. Its x is negated because reading mirrors the
    // file's x axis.
    float Travelled() const { return -Drawn().places[0][3].x; }

    Node& m_Node = Launch(R"(<camera/><model file="t.glb"/><clips play="Walk"/>)", {{"t.glb", Triangle()}});
    ClipPlayer& m_Player = *m_Node.Get<ClipPlayer>();
};

TEST_F(ClipTest, LoopsOrHoldsInGameTime)
{
    // The clip moves 2 units a second, so 2.5 s is 0.5 s into the second round, at x = 1.
    m_Game->Run(2.5);
    EXPECT_NEAR(Travelled(), 1, 0.01);
    EXPECT_TRUE(m_Player.IsPlaying("Walk"));

    m_Player.Play("Attack");
    Time().SetScale(3);
    // 0.5 s at scale 3 is 1.5 s of the clip, so x = 3. The next 0.5 s passes the end at 2 s, where
    // "Attack" holds x = 4 and no longer counts as playing.
    m_Game->Run(0.5);
    EXPECT_NEAR(Travelled(), 3, 0.01);
    EXPECT_TRUE(m_Player.IsPlaying("Attack"));
    m_Game->Run(0.5);
    EXPECT_NEAR(Travelled(), 4, 0.01);
    EXPECT_FALSE(m_Player.IsPlaying("Attack"));
}

TEST_F(ClipTest, CrossFadesFromTheClipThatGoesOnRunning)
{
    m_Game->Run(1);
    m_Player.CrossFade("Attack", 1);
    m_Game->Run(0.25);
    // "Walk" has gone on to 1.25 s, where x = 2.5, and "Attack" is at 0.25 s, where x = 0.5. A
    // quarter of the fade is over, so the sum is 2.0.
    EXPECT_NEAR(Travelled(), 0.75 * 2.5 + 0.25 * 0.5, 0.01);
}

TEST_F(ClipTest, ReportsAMissingClipAndPlaysOn)
{
    m_Player.Play("Dance");
    EXPECT_TRUE(m_Player.IsPlaying("Walk"));
    EXPECT_EQ(m_Player.Length("Dance"), 0);
    EXPECT_EQ(m_Player.Length("Walk"), 2);
    // Two calls asked for "Dance", but it is listed once.
    EXPECT_EQ(m_Game->engine.Missing().size(), 1u);
}

TEST_F(ClipTest, AFlashDiesAway)
{
    m_Node.Get<Model>()->Flash();
    EXPECT_GT(Drawn().flash, 0.3f);
    m_Game->Run(0.3);
    EXPECT_EQ(Drawn().flash, 0);
}

// A model that a survivor shows stays. One that only a unit of the scene being left used stays for the next
// scene, which mostly wants it too, and goes at the load after that.
TEST_F(SceneFixture, LetsGoOfTheModelsThatNoSceneUses)
{
    Launch("", {{"shown.glb", Triangle()}, {"fallen.glb", Triangle()}});
    Scenes().Register("Next", [](Node&) {});
    const auto loadScene = [this] {
        Scenes().LoadAsync("Next");
        m_Game->RunFrames(1);
    };
    const auto shown = Scenes().Survivors().AddChild("Popup").Add<Model>("shown.glb").Data();
    Node& unit = m_Game->Root().AddChild("Unit");
    // A weak pointer, since a shared one would itself keep the model alive.
    const std::weak_ptr<const ModelData> fallen = unit.Add<Model>("fallen.glb").Data();
    unit.Destroy();
    m_Game->RunFrames(1);

    loadScene();
    EXPECT_FALSE(fallen.expired());
    loadScene();
    EXPECT_TRUE(fallen.expired());
    // `shown` still holds the first object, so an equal pointer means that the file was not read
    // again.
    EXPECT_EQ(LoadModel("shown.glb"), shown);
    EXPECT_NE(LoadModel("fallen.glb"), nullptr);
}

}  // namespace
}  // namespace engine
