#pragma once

#include "engine/base/ContentError.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/scene/Prefab.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>

namespace engine {

// An engine whose package holds only the files that a test gives it.
class SceneFixture : public testing::Test {
protected:
    // Makes a copy of a prefab whose root holds `body`.
    Node& Launch(const std::string& body, std::map<std::string, std::string> files = {})
    {
        files["Test.xml"] = "<prefab>\n" + body + "</prefab>";
        for (const auto& [path, bytes] : files)
            EXPECT_TRUE(WriteFileAtomically(m_Package.Path() + '/' + path, bytes));
        m_Game.emplace(m_Package.Path());
        return Instantiate("Test", m_Game->Root());
    }

    TemporaryFolder m_Package;
    std::optional<HeadlessEngine> m_Game;
};

MATCHER_P(IsAt, expected, "")
{
    *result_listener << "is at " << arg.x << ' ' << arg.y << ' ' << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

}  // namespace engine
