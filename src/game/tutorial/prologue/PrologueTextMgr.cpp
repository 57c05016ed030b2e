/*
 * Runs the subtitle lines one after another in a single named routine, which Stop can cancel at
 * any point. The playing flag rises in Play and falls either when the last line has faded or in
 * Stop; PrologueMgr waits for it before it leaves its last picture. Sound and wording each depend
 * on a manager that may be absent, and the timing stays the same without them.
 */
#include "game/tutorial/prologue/PrologueTextMgr.h"

#include "engine/ui/Label.h"
#include "game/core/ResourceMgr.h"
#include "game/core/text/Texts.h"

#include <cmath>

namespace game {

PrologueTextMgr::PrologueTextMgr(Handle<ui::Label> label, std::span<const Subtitle> lines, bool hideTextInTestMode)
    : m_Label(std::move(label)), m_Elements(lines), m_HideTextInTestMode(hideTextInTestMode)
{}

void PrologueTextMgr::Play()
{
    m_IsPlaying = true;
    m_Label->SetText("");
    StartRoutine("Lines", PlayLines());
}

void PrologueTextMgr::Stop()
{
    // The routine goes first, so that it cannot begin another line after the voice and the label
    // are cleared.
    StopRoutine("Lines");
    if (m_Voice != Murmur::None && ResourceMgr::Instance())
        Resources().StopSound(SoundGroup::Voice, static_cast<int>(m_Voice));
    m_Label->SetText("");
    m_IsPlaying = false;
}

Routine PrologueTextMgr::PlayLines()
{
    for (const Subtitle& line : m_Elements) {
        co_await Seconds(line.showDelay);
        Begin(line);
        co_await Fade(0, 1, line.showDuration);
        co_await Seconds(line.duration);
        co_await Fade(1, 0, line.hideDuration);
        m_Label->SetText("");
    }
    m_IsPlaying = false;
}

void PrologueTextMgr::Begin(const Subtitle& line)
{
    m_Voice = line.voice;
    if (ResourceMgr::Instance())
        PlayVoice(static_cast<int>(m_Voice));
    m_Label->SetText(Wording(line.text));
}

Routine PrologueTextMgr::Fade(float from, float to, float seconds)
{
    // A fade of 0 seconds skips the loop, and with it the division, and jumps to the end value.
    // With 0.5 seconds from 0 to 1, the alpha at 0.125 is 0.25.
    for (float time = 0; time < seconds; time += Time().Delta()) {
        m_Label->SetAlpha(std::lerp(from, to, time / seconds));
        co_await NextFrame();
    }
    m_Label->SetAlpha(to);
}

std::string PrologueTextMgr::Wording(TextId text) const
{
    if (text == TextId::None)
        return "";
    if (Texts::Instance())
        return GetText(text);
    return m_HideTextInTestMode ? "" : std::to_string(static_cast<int>(text));
}

}  // namespace game
