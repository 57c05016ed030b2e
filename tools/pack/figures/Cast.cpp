/*
 * Builds figures and their clips from recipe statements. The constructor hands the statements to
 * the shape library and sorts what comes back into motions, kept by name, and figures, whose
 * meshes are built at once. Joint names in motions are checked last, when the joints of the whole
 * cast are known. Animate looks motions up by name after that, so a recipe may name a motion that
 * is written further down.
 */
#include "pack/figures/Cast.h"

#include <fmt/core.h>

#include <algorithm>

namespace pack {
namespace {

constexpr std::size_t MostJoints = 24;  // what the skinning shader has room for

Role RoleOf(const Statement& source)
{
    if (source.kind == "hero")
        return Role::Hero;
    if (source.kind == "monster")
        return Role::Monster;
    if (source.kind != "fairy")
        source.Fail(fmt::format("expected a hero, monster, fairy, motion or part, found '{}'", source.kind));
    return Role::Fairy;
}

void CheckMesh(const Figure& figure)
{
    const Mesh& mesh = figure.mesh;
    if (mesh.triangles.empty())
        figure.source.Fail("this figure has no shapes");
    if (mesh.joints.size() > MostJoints)
        figure.source.Fail(fmt::format("this figure has {} joints; {} is the most", mesh.joints.size(), MostJoints));
    if (std::ranges::any_of(mesh.triangles,
                            [](const Triangle& triangle) { return triangle.material != Material::Toon; }))
        figure.source.Fail("a figure is all toon, so that it costs two draw calls");
}

}  // namespace

std::string Figure::Path() const
{
    // Monsters share the folder and the numbers of heroes: monster 5 is "hero/hero5". A hero and a
    // monster of one number therefore clash, and AddFigure refuses the second.
    return fmt::format("{0}/{0}{1}", role == Role::Fairy ? "fairy" : "hero", number);
}

std::string Figure::ModelPath() const
{
    return fmt::format("Models/{}.glb", Path());
}

Cast::Cast(std::vector<Statement> recipes)
{
    for (const Statement& statement : m_Shapes.Add(std::move(recipes))) {
        if (statement.kind != "motion")
            AddFigure(statement, RoleOf(statement));
        else if (!m_Motions.emplace(statement.Name(), statement).second)
            statement.Fail(fmt::format("there already is a motion '{}'", statement.Name()));
    }

    // One set for the whole cast, since a motion serves figures with different joints. A name
    // passes if at least one figure has it.
    std::set<std::string> joints;
    for (const Figure& figure : m_Figures) {
        for (const Joint& joint : figure.mesh.joints)
            joints.insert(joint.name);
    }
    for (const auto& [name, motion] : m_Motions)
        Motion::CheckJoints(motion, joints);
}

void Cast::AddFigure(const Statement& source, Role role)
{
    const Statement header = source.Expanded(m_Shapes.Globals());
    if (header.words.size() != 2)
        header.Fail(fmt::format("expected '{} <row> <name>'", header.kind));
    // The group carries the header's "fine" to the shapes inside, with 1 where the header gives
    // none.
    const Statement whole{.kind = "group",
                          .attributes = {{"fine", header.Text("fine", "1")}},
                          .children = source.children,
                          .where = source.where};
    Figure figure{
        .role = role,
        .number = static_cast<int>(header.ParseNumbers(header.words[0]).front()),
        .name = header.words[1],
        .scale = header.Number("size", 1),
        .mesh = m_Shapes.Build({&whole, 1}, header.attributes),
        .source = header,
    };
    if (std::ranges::any_of(m_Figures, [&](const Figure& other) { return other.Path() == figure.Path(); }))
        header.Fail(fmt::format("row {} already has a figure", figure.number));
    figure.mesh.Bind("Root", {});
    // The size goes into the mesh itself, so later measures of it are already scaled. The factor
    // also stays in the figure, because Bake needs it for the offsets of joints.
    figure.mesh.Transform(Placement({}, {}, glm::vec3{figure.scale}));
    CheckMesh(figure);
    m_Figures.push_back(std::move(figure));
}

// Extends `motion` by the one of that name, after all that that one is like.
void Cast::Teach(Motion& motion, const Statement& user, const std::string& name) const
{
    // Runs from the named motion to its remotest ancestor. If axe is like sword and sword is like
    // base, the list is axe, sword, base. An empty name gives an empty list and teaches nothing.
    std::vector<const Statement*> lineage;
    for (std::string next = name; !next.empty(); next = lineage.back()->Text("like", "")) {
        const Statement& asker = lineage.empty() ? user : *lineage.back();
        if (!m_Motions.contains(next))
            asker.Fail(fmt::format("unknown motion '{}'", next));
        // A chain without repeats can't be longer than the number of motions, so with three
        // motions a fourth entry proves a circle.
        if (lineage.size() == m_Motions.size())
            asker.Fail("this motion is like itself");
        lineage.push_back(&m_Motions.at(next));
    }
    // Goes backwards, base before sword before axe, so that the nearer motion overrides what it
    // inherits.
    std::for_each(lineage.rbegin(), lineage.rend(), [&](const Statement* source) { motion.Extend(*source); });
}

std::vector<Clip> Cast::Animate(const Figure& figure, float hitDelay) const
{
    Motion motion;
    Teach(motion, figure.source, figure.source.Text("motion"));
    // The manner comes second and so wins over the motion wherever both set the same thing. A
    // figure may do without one.
    Teach(motion, figure.source, figure.source.Text("manner", ""));

    std::vector<Clip> clips;
    // Bake refuses a clip that the motion lacks, so a figure needs these seven between its motion
    // and manner. Just "Attack" has its time stretched; the others keep the times as written.
    for (const std::string name : {"Idle", "Ready", "Walk", "Attack", "Skill1", "Skill2", "Dead"})
        clips.push_back(
            motion.Bake(name, figure.mesh, figure.scale, name == "Attack" ? std::optional{hitDelay} : std::nullopt));
    return clips;
}

}  // namespace pack
