/*
 * Writes one XML source into a temporary folder, runs the prefab step on it and looks at the
 * prefab P that comes out, or at the error. Templates are expanded while packing, so the result
 * holds plain nodes with their values filled in.
 */
#include "pack/prefabs/PrefabStep.h"

#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "pack/Context.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::HasSubstr;

// Packs a source file whose second line is `body`, and gives the prefab "P".
std::string Pack(const std::string& body)
{
    const engine::TemporaryFolder folder;
    EXPECT_TRUE(
        engine::WriteFileAtomically(folder.Path() + "/content/scenes/a.xml", "<prefabs>\n" + body + "</prefabs>"));
    Context context(folder.Path(), folder.Path() + "/package");
    PrefabStep().run(context);
    // A prefab that was not written reads as an empty string, which then fails the caller's
    // substring check.
    return engine::ReadFile(folder.Path() + "/package/P.xml").value_or("");
}

TEST(PrefabStepTest, ExpandsTemplatesWithinTemplates)
{
    // The templates may stand after their use. In "$side0" the parameter is side, so Hero gives
    // Hero0. The second slot's x="5" beats the template's default of 1, which the first slot
    // keeps.
    const std::string prefab = Pack(R"(
        <prefab path="P"><use template="pair" side="Hero"/></prefab>
        <template name="pair"><use template="slot" id="$side0"/><use template="slot" id="$side1" x="5"/></template>
        <template name="slot" x="1"><node name="$id" position="$x 0 $x"/></template>)");

    EXPECT_THAT(prefab, HasSubstr(R"(<node name="Hero0" position="1 0 1" />)"));
    EXPECT_THAT(prefab, HasSubstr(R"(<node name="Hero1" position="5 0 5" />)"));
}

TEST(PrefabStepTest, RefusesWhatWouldBreakAtRunTime)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<prefab path="P"><use template="gone"/></prefab>)", "no template"},
        {R"(<prefab path="P"><node name="$who"/></prefab>)", "nothing is given for $who"},
        {R"(<prefab path="P"/><prefab path="P"/>)", "made twice"},
        {R"(<template name="t"><use template="t"/></template><prefab path="P"><use template="t"/></prefab>)",
         "uses itself"},
        {R"(<prefab path="P"><model file="Gone.glb"/></prefab>)", "not in the package"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Pack(fault.first); }, testing::ThrowsMessage<ContentError>(
                                                    testing::AllOf(HasSubstr("a.xml:2:"), HasSubstr(fault.second))));
    }
}

}  // namespace
}  // namespace pack
