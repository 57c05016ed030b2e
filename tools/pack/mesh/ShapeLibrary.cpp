/*
 * Builds one mesh from a list of statements by walking their tree. Add must come first, as it
 * stores the parts and global variables that Build looks up. A block expands each statement,
 * builds its shape and multiplies the result; a shape is a primitive, a group, a joint or a call
 * of a part, and the last three lead back to a block. A Scope is copied on the way down, so what a
 * statement sets reaches its children but not its siblings, except for `let`, which also holds for
 * the rest of its block.
 */
#include "pack/mesh/ShapeLibrary.h"

#include "pack/mesh/Primitives.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pack {
namespace {

// Stops a part that calls itself, directly or through others, before the recursion exhausts the
// stack. Honest nesting counts towards it as well.
constexpr int DeepestNesting = 40;

// What any shape may say. A part cannot use these as the names of its own parameters.
constexpr std::array<std::string_view, 15> CommonAttributes{"fine",  "outline",  "at",     "turn", "size",
                                                            "color", "material", "sides",  "wrap", "bend",
                                                            "ring",  "fan",      "repeat", "step", "spin"};
constexpr std::array<std::string_view, 3> CommonWords{"flat", "smooth", "mirror"};

bool Contains(std::span<const std::string_view> names, std::string_view name)
{
    return std::ranges::find(names, name) != names.end();
}

// The points that a shape lists, each of `fewest` to `most` numbers, smoothed as its `curve` asks.
std::vector<glm::vec4> ReadPoints(const Statement& shape, std::size_t fewest, std::size_t most, bool closed)
{
    std::vector<glm::vec4> points;
    // The point is carried from word to word, so in a tube "0,0,0,0.5 0,1,0" gives both points the
    // radius 0.5. Coordinates do not carry over, because `fewest` covers those the shape uses.
    glm::vec4 point{0, 0, 0, shape.Number("radius", 0)};  // a radius left out stays what it was
    for (const std::string& word : shape.words) {
        if (Contains(CommonWords, word))
            continue;
        const std::vector<float> numbers = shape.ParseNumbers(word);
        if (numbers.size() < fewest || numbers.size() > most)
            shape.Fail(fmt::format("'{}' is not a point of a {}", word, shape.kind));
        for (std::size_t i = 0; i < numbers.size(); ++i)
            point[static_cast<int>(i)] = numbers[i];
        // Compares positions only: a change of radius alone does not make a new point, as the path
        // would have no direction there.
        if (!points.empty() && glm::vec3{point} == glm::vec3{points.back()})
            shape.Fail(fmt::format("the point {} follows itself", word));
        points.push_back(point);
    }
    // A closed outline needs three points to enclose an area, an open line two to have a length.
    if (points.size() < (closed ? 3U : 2U))
        shape.Fail(fmt::format("too few points for a {}", shape.kind));
    return Curve(points, shape.Count("curve", 1), closed);
}

std::vector<glm::vec2> ReadFlatPoints(const Statement& shape, bool closed)
{
    const std::vector<glm::vec4> points = ReadPoints(shape, 2, 2, closed);
    // Converting to two coordinates drops z and the radius.
    return {points.begin(), points.end()};
}

// Ties a kind to its own attributes and its builder. `listsPoints` says that the words are points,
// which the builder has to check by reading them.
struct Primitive {
    std::string_view kind;
    std::array<std::string_view, 3> attributes;
    bool listsPoints;
    Mesh (*build)(const Statement& shape, int sides);
};

constexpr float UsualRoughness = 0.2F;

constexpr std::array<Primitive, 8> Primitives{{
    {"ball",
     {"cut", "arc"},
     false,
     [](const Statement& s, int sides) { return Ball(sides, s.Pair("cut", PoleToPole), s.Pair("arc", FullCircle)); }},
    {"lathe",
     {"curve", "arc"},
     true,
     [](const Statement& s, int sides) { return Lathe(ReadFlatPoints(s, false), sides, s.Pair("arc", FullCircle)); }},
    {"cone",
     {"radius", "top", "height"},
     false,
     [](const Statement& s, int sides) {
         return Cone(s.Number("radius"), s.Number("top", 0), s.Number("height"), sides);
     }},
    {"box",
     {"extent", "round"},
     false,
     [](const Statement& s, int) { return RoundedBox(s.Vector("extent", glm::vec3{1}), s.Number("round", 0)); }},
    {"tube",
     {"radius", "curve", "squash"},
     true,
     [](const Statement& s, int sides) { return Tube(ReadPoints(s, 3, 4, false), sides, s.Number("squash", 1)); }},
    {"plate",
     {"depth", "bevel", "curve"},
     true,
     [](const Statement& s, int) {
         return Extrusion(ReadFlatPoints(s, true), s.Number("depth", 0), s.Number("bevel", 0));
     }},
    {"disc",
     {"rings", "arc"},
     false,
     [](const Statement& s, int sides) { return Disc(sides, s.Count("rings", 1), s.Pair("arc", FullCircle)); }},
    {"rock",
     {"seed", "rough", "detail"},
     false,
     [](const Statement& s, int) {
         // Recipes count detail from 1 and Rock from 0, so detail=3 passes 2 and gives 20 * 4 * 4
         // = 320 faces.
         return Rock(s.Count("seed", 1), s.Number("rough", UsualRoughness), s.Count("detail", 1) - 1);
     }},
}};

// A misspelt attribute would otherwise be a silent no-op.
void CheckAttributes(const Statement& shape, std::span<const std::string_view> own)
{
    for (const auto& [name, value] : shape.attributes) {
        if (!Contains(CommonAttributes, name) && !Contains(own, name))
            shape.Fail(fmt::format("'{}' has no attribute '{}'", shape.kind, name));
    }
}

// `first` skips leading words that have another meaning, such as the name of a joint.
void CheckWords(const Statement& shape, std::size_t first = 0)
{
    for (std::size_t i = first; i < shape.words.size(); ++i) {
        if (!Contains(CommonWords, shape.words[i]))
            shape.Fail(fmt::format("'{}' does not understand '{}'", shape.kind, shape.words[i]));
    }
}

Material ReadMaterial(const Statement& shape)
{
    const auto* const found = std::ranges::find(MaterialNames, shape.Text("material"));
    if (found == MaterialNames.end())
        shape.Fail(fmt::format("unknown material '{}'", shape.Text("material")));
    // The position in the list of names is the value of the enum, so both must keep the same
    // order.
    return static_cast<Material>(found - MaterialNames.begin());
}

void Assign(const Statement& let, Variables& variables)
{
    // The whole line is expanded before its first assignment. In `let a=1 b=$a`, b gets the a of
    // an earlier line, or the line fails if there is none.
    for (const auto& [name, value] : let.Expanded(variables).attributes)
        variables[name] = value;
}

// The copies that `repeat`, `ring` and `mirror` ask for, in that order.
Mesh Multiply(Mesh mesh, const Statement& shape)
{
    const auto copy = [&](int count, const glm::vec3& step, const glm::vec3& firstTurn, const glm::vec3& spin) {
        // Empties the mesh and refills it with copies, the first of which also gets its placement.
        // A later call therefore multiplies the result of the earlier one.
        const Mesh original = std::exchange(mesh, {});
        for (int i = 0; i < count; ++i)
            mesh.Append(original, Placement(step * static_cast<float>(i), firstTurn + spin * static_cast<float>(i)));
    };
    if (shape.Has("repeat"))
        copy(shape.Count("repeat", 1), shape.Vector("step"), {}, shape.Vector("spin"));
    if (shape.Has("ring")) {
        const int count = shape.Count("ring", 1);
        const glm::vec2 fan = shape.Pair("fan", FullCircle);
        // A full ring leaves a gap after its last copy, so ring=4 turns by 90 degrees and does not
        // land on the first again. A fan has copies at both ends: ring=3 fan=-30,30 has two gaps
        // and stands at -30, 0 and 30. The minimum of 1 avoids a division by 0 for a single copy.
        const int gaps = shape.Has("fan") ? std::max(count - 1, 1) : count;
        copy(count, {}, {0, fan.x, 0}, {0, (fan.y - fan.x) / static_cast<float>(gaps), 0});
    }
    if (shape.HasWord("mirror")) {
        // Works on a copy, so the original half stays beside its mirror image.
        Mesh twin = mesh;
        twin.Mirror();
        mesh.Append(twin);
    }
    return mesh;
}

}  // namespace

// What a statement inherits from those around it.
struct ShapeLibrary::Scope {
    static constexpr int UsualSides = 8;

    Variables variables;
    Material material = Material::Toon;
    bool faceted = false;
    Gradient color{};
    int sides = UsualSides;
    float fineness = 1;
    float outline = 1;
    int depth = 0;

    Scope Inside(const Statement& shape) const
    {
        Scope inner = *this;
        if (++inner.depth > DeepestNesting)
            shape.Fail(fmt::format("'{}' contains itself", shape.kind));
        if (shape.Has("color"))
            inner.color = shape.ParseGradient(shape.Text("color"));
        if (shape.Has("material"))
            inner.material = ReadMaterial(shape);
        // `flat` wins if both words are given, and `smooth` undoes what was inherited.
        inner.faceted = shape.HasWord("flat") || (faceted && !shape.HasWord("smooth"));
        inner.sides = shape.Count("sides", sides);
        // Fineness multiplies on the way down, so fine=2 inside fine=1.5 gives 3. Sides and
        // outline replace the inherited value instead.
        inner.fineness = fineness * shape.Number("fine", 1);
        inner.outline = shape.Number("outline", outline);
        return inner;
    }

    // Facets are part of a design, so only smooth shapes are cut finer.
    int Refined(int segments) const
    {
        return faceted ? segments : std::max(1, static_cast<int>(std::lround(static_cast<float>(segments) * fineness)));
    }

    // Takes the shape by value because it rewrites the `curve` attribute.
    Mesh Build(const Primitive& primitive, Statement shape) const
    {
        CheckAttributes(shape, primitive.attributes);
        // For shapes that list points, ReadPoints goes through the words and fails on those that
        // are neither points nor common words.
        if (!primitive.listsPoints)
            CheckWords(shape);
        // The builder reads the curve from the statement, so the refined count is written back as
        // text. It must still pass the limit of Count there.
        if (shape.Has("curve"))
            shape.attributes["curve"] = std::to_string(Refined(shape.Count("curve", 1)));
        Mesh mesh = primitive.build(shape, Refined(sides));
        if (mesh.triangles.empty())
            shape.Fail(fmt::format("this {} has no surface, or its outline crosses itself", shape.kind));
        const glm::vec4 width{1, 1, 1, outline};  // toon shading reads the width of its outline from alpha
        mesh.Paint(color.bottom * width, color.top * width);
        mesh.SetMaterial(material);
        if (faceted)
            mesh.ShadeFlat();
        else
            mesh.ShadeSmooth();
        return mesh;
    }
};

std::vector<Statement> ShapeLibrary::Add(std::vector<Statement> recipe)
{
    std::vector<Statement> others;
    for (Statement& statement : recipe) {
        if (statement.kind == "let") {
            // Recipes are taken in order, so a `let` sees the global variables set before it,
            // including those of earlier calls to Add.
            Assign(statement, m_Globals);
        } else if (statement.kind == "part") {
            for (const auto& [name, value] : statement.attributes) {
                if (Contains(CommonAttributes, name))
                    statement.Fail(fmt::format("'{}' cannot name a parameter: every shape has it", name));
            }
            // The part is stored unexpanded. Its variables get their values anew at each call.
            if (!m_Parts.emplace(statement.Name(), statement).second)
                statement.Fail(fmt::format("there already is a part '{}'", statement.Name()));
        } else {
            others.push_back(std::move(statement));
        }
    }
    return others;
}

Mesh ShapeLibrary::Build(std::span<const Statement> statements, const Variables& variables) const
{
    Scope scope{.variables = variables, .material = m_Material, .faceted = m_Material == Material::Flat};
    // insert keeps entries that exist already, so the caller's variables win over global ones of
    // the same name.
    scope.variables.insert(m_Globals.begin(), m_Globals.end());
    return BuildBlock(statements, std::move(scope));
}

// The scope comes by value, so a `let` changes this copy and is forgotten at the end of the block.
Mesh ShapeLibrary::BuildBlock(std::span<const Statement> statements, Scope scope) const
{
    Mesh mesh;
    for (const Statement& statement : statements) {
        if (statement.kind == "let") {
            Assign(statement, scope.variables);
            continue;
        }
        // Expanding drops the children, so they are passed on from the original statement and
        // expanded later in the inner scope.
        const Statement shape = statement.Expanded(scope.variables);
        // A kind can come from a variable, so `$hat` with hat=none leaves the shape out, together
        // with its children.
        if (shape.kind != "none")
            mesh.Append(Multiply(BuildShape(shape, statement.children, scope), shape));
    }
    return mesh;
}

Mesh ShapeLibrary::BuildShape(const Statement& shape, std::span<const Statement> children, const Scope& outer) const
{
    const Scope scope = outer.Inside(shape);
    Mesh mesh;
    // Built-in kinds are looked up before parts, so a part cannot take the place of one.
    if (const auto* primitive = std::ranges::find(Primitives, shape.kind, &Primitive::kind);
        primitive != Primitives.end()) {
        if (!children.empty())
            shape.Fail(fmt::format("a {} cannot hold other shapes", shape.kind));
        mesh = scope.Build(*primitive, shape);
    } else if (shape.kind == "group") {
        CheckAttributes(shape, {});
        CheckWords(shape);
        mesh = BuildBlock(children, scope);
    } else if (shape.kind == "joint") {
        CheckAttributes(shape, std::array<std::string_view, 1>{"soft"});
        CheckWords(shape, 1);
        mesh = BuildBlock(children, scope);
        // The children are built by now, so a joint of this name in the mesh must lie inside this
        // one.
        if (mesh.FindJoint(shape.Name()))
            shape.Fail(fmt::format("the joint '{}' hangs from itself", shape.Name()));
        mesh.Bind(shape.Name(), {}, shape.Number("soft", 0));
    } else {
        mesh = BuildPart(shape, children, scope);
    }

    const glm::vec3 size = shape.Vector("size", glm::vec3{1});
    // The product is 0 as soon as one side is, which would flatten the shape. Negative sizes pass.
    if (size.x * size.y * size.z == 0)
        shape.Fail("a size cannot be 0");
    // The order matters: bend and wrap act on the shape at its final size but still around its own
    // origin, and only then is it turned and moved. Copies are made after that, so a ring turns
    // around the origin of the surrounding block, with `at` as its distance.
    mesh.Transform(Placement({}, {}, size));
    mesh.Bend(shape.Number("bend", 0));
    if (shape.Has("wrap"))
        mesh.Wrap(shape.Vector("wrap"));
    mesh.Transform(Placement(shape.Vector("at"), shape.Vector("turn")));
    return mesh;
}

Mesh ShapeLibrary::BuildPart(const Statement& call, std::span<const Statement> children, const Scope& scope) const
{
    const auto found = m_Parts.find(call.kind);
    if (found == m_Parts.end())
        call.Fail(fmt::format("unknown shape or part '{}'", call.kind));
    const Statement& part = found->second;

    Scope inner = scope;
    std::vector<std::string_view> parameters;
    for (const auto& [name, fallback] : part.attributes) {
        parameters.emplace_back(name);
        // Values of the call are expanded already. Defaults see the variables around the call, not
        // the other parameters: in `part tree height=2 trunk=$height`, the trunk does not get the
        // 2.
        inner.variables[name] = call.Has(name) ? call.Text(name) : part.Expand(fallback, scope.variables);
    }
    CheckAttributes(call, parameters);
    CheckWords(call);

    Mesh mesh = BuildBlock(part.children, inner);
    // Shapes written inside the call are added to the part and see its parameters, but not a `let`
    // from its body, since that block had its own copy of the scope.
    mesh.Append(BuildBlock(children, inner));
    return mesh;
}

}  // namespace pack
