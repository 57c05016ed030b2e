#include "game/stage/march/TutorialCues.h"

#include "game/core/Guide.h"
#include "game/player/PlayerMgr.h"

namespace game {

namespace {

struct Cue {
    int stage = 0;
    int rebirths = 0;
    Script script{};
};

using enum Script;

// Of a stage's scripts that are due, the first one listed plays.
constexpr auto Cues = std::to_array<Cue>({
    {0, 0, LvUp},    {0, 0, Party},         {0, 0, Fairy},   {0, 0, Attendance}, {9, 0, Boss},
    {10, 0, LvUpB},  {10, 0, PartyB},       {10, 0, GachaB}, {10, 0, Gacha},     {10, 0, BossClear},
    {14, 0, Temple}, {50, 0, Resurrection}, {0, 1, GachaC},  {0, 1, Achieve},    {0, 1, ResurrectionB},
    {0, 2, Dungeon}, {0, 3, Raid},          {0, 4, Tower},   {0, 5, Colosseum},
});

// The script that teaches the player to buy a skill is of no use to one who has bought it.
bool IsNeedless(Script script)
{
    constexpr int TaughtSkill = 6;
    return script == ResurrectionB && Player().GetPlayerSkillEnchant(PlayerMgr::GetPlayerSkillIDX(TaughtSkill)) > 0;
}

}  // namespace

void CueTutorials()
{
    for (const Cue& cue : Cues) {
        if (cue.stage != Player().GetStageFull() || cue.rebirths != Player().GetResurrection())
            continue;
        if (IsNeedless(cue.script))
            Guide::Get().Skip(cue.script);
        else
            Guide::Get().Check(cue.script);
    }
}

}  // namespace game
