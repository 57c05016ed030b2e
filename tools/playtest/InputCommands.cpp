/*
 * Registers the commands that act on the game through the finger, the monkey and the auto player.
 * Each reads its arguments from left to right and leaves the check for extra words to the caller.
 */
#include "playtest/Command.h"
#include "playtest/Monkey.h"
#include "playtest/autoplay/AutoPlayer.h"

#include <nlohmann/json.hpp>

namespace playtest {

namespace {

using Kind = engine::InputEvent::Kind;

void Drag(Call& call)
{
    const std::string widget = call.arguments.Word();
    // The braces matter: they guarantee that the horizontal distance is read before the vertical
    // one, which parentheses would not.
    call.finger.Drag(widget, engine::Vec2{call.arguments.Number(), call.arguments.Number()});
}

void Hold(Call& call)
{
    const std::string widget = call.arguments.Word();
    call.finger.Hold(widget, call.arguments.Amount());
}

void Wheel(Call& call)
{
    // The widget is located first, so a covered one fails before the notches are read.
    const engine::Vec2 point = Finger::Reach(call.arguments.Word());
    call.finger.Wheel(point, static_cast<float>(call.arguments.Number()));
}

void Erase(Call& call)
{
    for (int left = call.arguments.Integer(); left > 0; --left)
        call.finger.Press(Kind::Backspace);
}

void LetMonkeyLoose(Call& call)
{
    Monkey monkey(call.rig, call.finger);
    // A fraction is cut off, so 2.9 gives two acts and 0.5 none.
    for (auto left = static_cast<int>(call.arguments.Amount()); left > 0; --left)
        monkey.Act();
}

void Play(Call& call)
{
    constexpr double SecondsInMinute = 60;
    const double minutes = call.arguments.Amount();
    // Any further word counts as lazy here, and the next check refuses all others before play
    // begins. "play 2 lazy" plays for 120 seconds.
    const bool isLazy = call.arguments.HasMore();
    if (isLazy && call.arguments.Word() != "lazy")
        throw Failure("play takes minutes, and perhaps the word lazy");
    call.player.Play(minutes * SecondsInMinute, isLazy ? AutoPlayer::Manner::Lazy : AutoPlayer::Manner::Keen);
    call.reply.update(call.player.GetDiary().Report());
}

}  // namespace

void AddInputCommands(CommandTable& commands)
{
    commands["tap"] = [](Call& call) { call.finger.Tap(call.arguments.Word()); };
    commands["drag"] = Drag;
    commands["hold"] = Hold;
    commands["wheel"] = Wheel;
    // Rest keeps inner spaces, so "type two words" enters both words.
    commands["type"] = [](Call& call) { call.finger.Type(call.arguments.Rest()); };
    commands["monkey"] = LetMonkeyLoose;
    commands["play"] = Play;
    commands["erase"] = Erase;
    commands["enter"] = [](Call& call) { call.finger.Press(Kind::Enter); };
    commands["back"] = [](Call& call) { call.finger.Press(Kind::Back); };
}

}  // namespace playtest
