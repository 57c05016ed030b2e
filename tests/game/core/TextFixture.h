#pragma once

#include "engine/runtime/HeadlessEngine.h"
#include "engine/runtime/Node.h"
#include "game/core/text/TableFile.h"
#include "game/core/text/Texts.h"

#include <map>

namespace game {

// An engine with the texts and what they need, but no screens.
struct TextFixture : HeadlessEngine {
    using HeadlessEngine::HeadlessEngine;

    // Makes a language table of these rows, each written "English,Chinese".
    void SetTexts(std::map<int, std::string> rows)
    {
        std::string file = "IDX,English,Chinese\n";
        for (int row = 0; row <= rows.rbegin()->first; ++row)
            file += Format("{0},{1}\n", row, rows.try_emplace(row, ",").first->second);
        texts.LoadLanguage({"Language", file});
    }

    void SetLanguage(int language) { platform.prefs.SetInt("Language", language); }

    Texts& texts = Root().Add<Texts>();
};

}  // namespace game
