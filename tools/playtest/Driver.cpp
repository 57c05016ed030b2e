/*
 * Carries out playtest commands line by line and answers each with JSON. Execute strips the
 * comment, looks up the first word and hands the others to the command, whose Failure becomes an
 * error reply; Run turns such a reply back into a Failure and stops.
 */
#include "playtest/Driver.h"

#include "engine/base/Strings.h"

#include <nlohmann/json.hpp>

namespace playtest {

namespace {

// A '#' starts a comment at the start of a line or after a space, but not between quotes.
std::string_view WithoutComment(std::string_view line)
{
    bool quoted = false;
    for (size_t at = 0; at < line.size(); ++at) {
        // Each quote flips the state, so the # in "a #b" is kept, and an unclosed quote protects
        // the remainder of the line.
        quoted ^= line[at] == '"';
        if (line[at] == '#' && !quoted && (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t'))
            return line.substr(0, at);
    }
    return line;
}

}  // namespace

Driver::Driver(const RigOptions& options) : m_Rig(options)
{
    AddInputCommands(m_Commands);
    AddLookCommands(m_Commands);
    AddTimeCommands(m_Commands);
    AddServerCommands(m_Commands);
    AddAccountCommands(m_Commands);
    AddTutorialCommands(m_Commands);
    AddSightCommands(m_Commands);
}

Driver::Outcome Driver::Execute(std::string_view line)
{
    line = engine::Trim(WithoutComment(line));
    if (line.empty())
        return {};

    nlohmann::json reply = {{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = m_Commands.find(name);
        if (command == m_Commands.end())
            throw Failure("there is no command " + name);
        Call call{m_Rig, m_Finger, m_Player, arguments, reply};
        command->second(call);
        // Left-over words are found only after the command has run, so its effects remain although
        // the reply is an error.
        arguments.ExpectEnd();
    } catch (const Failure& failure) {
        // Replaces the whole reply, including what the command had already put in. Exceptions of
        // other types pass through to the caller.
        reply = {{"ok", false}, {"command", line}, {"error", failure.what()}};
    }
    // Invalid UTF-8 is replaced, because by default dump would throw on it.
    return {reply["ok"], reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

void Driver::Run(std::string_view script)
{
    for (const std::string_view line : engine::Split(script, '\n')) {
        if (const Outcome outcome = Execute(line); !outcome.ok)
            throw Failure(outcome.reply);
    }
}

}  // namespace playtest
