/*
 * Turns small recipes into meshes and checks their volume, bounds, colours, normals and joints, or
 * the message of the error they raise. Every test goes through Build, which makes a new library
 * each time, so no part or variable carries over from one recipe to the next. The expected numbers
 * are worked out by hand from the geometry.
 */
#include "pack/mesh/ShapeLibrary.h"

#include <gmock/gmock.h>

#include <numbers>

namespace pack {
namespace {

Mesh Build(std::string_view recipe)
{
    ShapeLibrary library{Material::Toon};
    const std::vector<Statement> shapes = library.Add(ParseRecipe(recipe, "test.recipe"));
    return library.Build(shapes);
}

// Positive when the surface is closed and faces outwards; a hole or a face turned over changes it.
float Volume(const Mesh& mesh)
{
    // Sums the signed volumes of the tetrahedra between the origin and each triangle. On a closed
    // surface what lies outside the solid cancels out.
    float volume = 0;
    for (const Triangle& triangle : mesh.triangles) {
        const auto corner = [&](int i) { return mesh.vertices[triangle.corners[i]].position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected)
{
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual[axis], expected[axis], 0.001F) << "axis " << axis;
}

// A size of -1 turns the ball inside out unless its faces are turned back, and the two plates list
// their corners in opposite directions; all must still give a positive volume. The bevelled plate
// is two frusta, each 1 deep, from 2 by 2 down to 1 by 1: 7/3 twice.
TEST(Shapes, SolidsAreClosedAndFaceOutwards)
{
    constexpr float Pi = std::numbers::pi_v<float>;
    const std::vector<std::pair<std::string, float>> cases{
        {"ball sides=64", 4 * Pi / 3},
        {"ball sides=64 size=-1,2,1", 8 * Pi / 3},
        {"cone radius=1 height=3 sides=64", Pi},
        {"lathe 0,0 1,0 1,2 0,2 sides=64", 2 * Pi},
        {"box extent=1,2,3", 6},
        {"box extent=2 round=1", 4.0F / 3},
        {"tube 0,0,0 0,0,9 radius=1 sides=64", 9.4F * Pi},
        {"plate 0,0 0,2 1,2 1,1 2,1 2,0 depth=2", 6},
        {"plate 0,0 2,0 2,2 0,2 depth=2 bevel=.5", 14.0F / 3},
        {"rock rough=0 detail=5", 4 * Pi / 3},
        {"box mirror", 2},
    };
    // The shift matters: a face whose plane holds the origin adds nothing, so the lathe's bottom
    // at y = 0 could be absent unnoticed. One percent leaves room for the flat sides of round
    // shapes.
    for (const auto& [recipe, volume] : cases)
        EXPECT_NEAR(Volume(Build(recipe + " at=3,2,1")), volume, volume / 100) << recipe;
}

TEST(Shapes, PartsTakeArgumentsAndSeeTheVariablesOfTheirUser)
{
    const Mesh mesh = Build(R"(
        let wood=#804000   # a comment
        part Post tall=1 { box extent=1,$tall*2+1,1 \
                               color=$paint }
        group at=0,0,5 { let paint=$wood+.5; Post tall=2 at=3,0,0 turn=0,0,90 })");

    // The box is 1 by 2*2+1 = 5 by 1. The quarter turn lays it along x, from 3 - 2.5 to 3 + 2.5.
    ExpectNear(mesh.Measure().min, {0.5F, -0.5F, 4.5F});
    ExpectNear(mesh.Measure().max, {5.5F, 0.5F, 5.5F});
    // Adding .5 to a colour goes half the way to white: #80 is .502, which becomes .751. Post
    // itself has no paint and finds it in the group that uses it.
    ExpectNear(mesh.vertices.front().color, {0.751F, 0.625F, 0.5F});
}

TEST(Shapes, WrappedShapesLieOnTheEllipsoidAndLookAwayFromIt)
{
    const Mesh mesh = Build("group wrap=2 { disc size=.5 at=1,1,.1 }");
    for (const Vertex& vertex : mesh.vertices) {
        // The disc must stay on the side where it was put. Its z of .1 is the height above the
        // surface, hence the radius of 2.1.
        EXPECT_GT(std::min(vertex.position.x, vertex.position.y), 0);
        ExpectNear(vertex.position, vertex.normal * 2.1F);
    }
}

// Body is outside the mirrored joint, so it stays single and is the parent of both arms. The
// hand's pivot is the sum of the chain, 2 + 1 = 3, with x negated.
TEST(Shapes, MirroredJointsBecomeTheirTwins)
{
    const Mesh mesh = Build("joint Body at=0,1,0 { joint ArmR at=2,0,0 mirror { joint HandR at=1,0,0 { box } } }");

    const Joint& hand = mesh.joints.at(mesh.FindJoint("HandL").value());
    ExpectNear(hand.pivot, {-3, 1, 0});
    EXPECT_EQ(hand.parent, mesh.FindJoint("ArmL"));
    EXPECT_EQ(mesh.joints.at(hand.parent).parent, mesh.FindJoint("Body"));
    for (const Vertex& vertex : mesh.vertices)
        EXPECT_EQ(mesh.joints.at(vertex.joint).name, vertex.position.x < 0 ? "HandL" : "HandR");
}

// A continued line still counts as a line, a fault inside a part is reported where the part is
// written, and an open brace where it was opened.
TEST(Shapes, FaultsNameTheFileAndTheLine)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"\nbal", "2: unknown shape or part 'bal'"},
        {"ball \\\n size=1\nball siez=2", "3: 'ball' has no attribute 'siez'"},
        {"part A {\n ball color=$fur }\nA", "2: unknown variable $fur"},
        {"part A { ball }\nA tall=2", "2: 'A' has no attribute 'tall'"},
        {"part A { A }\nA", "1: 'A' contains itself"},
        {"ball at=1,2", "1: 'at' takes 1 or 3 numbers"},
        {"ball at=1,x,2", "1: expected numbers"},
        {"ball color=#12345", "1: expected a colour"},
        {"tube 0,0,0,1", "1: too few points"},
        {"\ngroup {\nball", "2: this { is never closed"},
        {"ball\n}", "2: this } closes nothing"},
    };
    for (const auto& [recipe, message] : cases) {
        // A plain reference, as not every compiler lets a lambda capture a structured binding.
        const std::string& text = recipe;
        EXPECT_THAT([&] { Build(text); },
                    testing::ThrowsMessage<engine::ContentError>(testing::HasSubstr("test.recipe:" + message)));
    }
}

}  // namespace
}  // namespace pack
