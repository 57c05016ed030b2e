/*
 * Writes the player's place in the current episode into a display's labels, marks, cursor and
 * trail.
 */
#include "game/stage/hub/EpisodeSign.h"

#include "engine/ui/Widgets.h"
#include "game/core/text/Texts.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"
#include "text/common.h"

namespace game {

void FillEpisodeSign(const ui::Layout& display)
{
    display.Get<ui::Label>("Episode/Name")->SetText(Tables().GetEpisodeName(Player().GetEpisodeInTable()));
    // Stages are counted from 0 and shown from 1.
    display.Get<ui::Label>("Episode/Stage")->SetText(Format("{0}\n{1}", Text::Stage, Player().GetStageFull() + 1));

    const int reached = Player().GetStageInEpisode();
    const auto marks = display.GetAll<ui::Sprite>("Episode/Mark");
    // With ten stages and 3 reached, marks 0 to 2 are passed, the cursor stands on mark 3 and the
    // trail fills 3/9, so the last mark means a full trail.
    for (int mark = 0; mark < reached; ++mark)
        marks.at(mark)->SetSprite("Stage_passed");
    display.Get("Episode/Cursor")->SetPosition(marks.at(reached)->GetPosition());
    display.Get<ui::Sprite>("Episode/Trail")->SetFillAmount(static_cast<float>(reached) / (StagesPerEpisode - 1));
}

}  // namespace game
