#include "engine/base/Files.h"
#include "engine/base/TemporaryFolder.h"
#include "engine/ui/draw/SpriteAtlas.h"
#include "pack/Context.h"
#include "pack/tables/TableStep.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace pack {
namespace {

using engine::ui::SpriteAtlas;

// A package with the names of the real one, from which something can be taken away.
class ResourceCheck : public testing::Test {
protected:
    ResourceCheck()
    {
        for (const std::string& file : engine::ListFiles(engine::PackageFolder()))
            m_Context.Write(file, "");
        // This must follow the loop, which has just written the index as an empty file like the
        // others. The check needs its real content to know the sprites.
        m_Context.Write(SpriteAtlas::IndexPath, m_Index);
    }

    std::string PathOf(const std::string& file) const { return m_Folder.Path() + '/' + file; }

    // An empty string means that no ContentError was thrown; other exceptions pass through and
    // fail the test.
    std::string Complaint()
    {
        try {
            ResourceCheckStep().run(m_Context);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

    engine::TemporaryFolder m_Folder;
    Context m_Context{".", m_Folder.Path()};
    std::string m_Index = engine::ReadFile(engine::PackageFolder() + '/' + SpriteAtlas::IndexPath).value();
};

TEST_F(ResourceCheck, BlamesTheRowThatNeedsAMissingFile)
{
    // The untouched package must pass first, or a later complaint could have another cause.
    ASSERT_EQ(Complaint(), "");
    const std::map<std::string, std::string> tableByFile{{"Prefab/hero/hero95.xml", "Hero"},
                                                         {"Prefab/boss/boss9.xml", "Episode"},
                                                         {"Prefab/effect/skilleffect14.xml", "Skill"},
                                                         {"Textures/Store/Store18.png", "Store_Normal"},
                                                         {"Sounds/Voice7.wav", "Hero"}};
    for (const auto& [file, table] : tableByFile) {
        std::filesystem::rename(PathOf(file), PathOf("aside"));
        EXPECT_THAT(Complaint(), testing::MatchesRegex("content/tables/" + table + ".csv:[0-9]+: .*'" + file + "'"));
        std::filesystem::rename(PathOf("aside"), PathOf(file));
    }
}

TEST_F(ResourceCheck, BlamesTheRowThatNeedsAMissingSprite)
{
    // The entry becomes "NoArtifact139 ", so the old name is gone while the rest of the index
    // stays readable.
    m_Context.Write(SpriteAtlas::IndexPath, m_Index.insert(m_Index.find("Artifact139 "), "No"));
    EXPECT_THAT(Complaint(), testing::MatchesRegex("content/tables/Artifact.csv:[0-9]+: .*'Artifact139'"));
}

}  // namespace
}  // namespace pack
