/*
 * Runs a step when its inputs, an earlier step's fingerprint or its outputs in the package have
 * changed, and skips it otherwise. Update compares a fresh fingerprint with the stamp of the last
 * run, marks the stamp unfinished, runs the step, removes outputs it no longer makes and writes
 * the new stamp. Steps must be updated in order, since a fingerprint takes in those of the steps
 * named in after.
 */
#include "pack/Packer.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "pack/Context.h"

#include <algorithm>
#include <filesystem>

namespace pack {

namespace {

struct Stamp {
    std::string fingerprint;
    std::set<std::string> outputs;
};

// A stamp has the fingerprint on its first line and one output path on each further line. An
// unreadable stamp is not an error, as a step that has never run has none.
Stamp ReadStamp(const std::string& path)
{
    const std::string text = engine::ReadFile(path).value_or("");
    const auto lines = engine::Split(text, '\n');
    Stamp stamp{std::string(lines.front())};
    for (size_t line = 1; line < lines.size(); ++line)
        stamp.outputs.emplace(lines[line]);
    return stamp;
}

void WriteStamp(const std::string& path, const Stamp& stamp)
{
    std::string text = stamp.fingerprint;
    for (const std::string& output : stamp.outputs)
        text += '\n' + output;
    if (!engine::WriteFileAtomically(path, text))
        throw ContentError({path}, "cannot be written");
}

}  // namespace

Packer::Packer(std::string sourceFolder, std::string packageFolder)
    : m_SourceFolder(std::move(sourceFolder)), m_PackageFolder(std::move(packageFolder))
{}

bool Packer::Update(const Step& step)
{
    // Stored even if the step is then skipped, because later steps look it up.
    const std::string& fingerprint = m_Fingerprints[step.name] = Fingerprint(step);
    const std::string stampPath = m_PackageFolder + "/.stamps/" + step.name;
    const Stamp old = ReadStamp(stampPath);

    Context context(m_SourceFolder, m_PackageFolder);
    const auto isPacked = [&](const std::string& output) { return context.IsPacked(output); };
    if (old.fingerprint == fingerprint && std::ranges::all_of(old.outputs, isPacked))
        return false;

    // A step that fails half way must run again even if its inputs go back to what they were.
    WriteStamp(stampPath, {"unfinished", old.outputs});
    step.run(context);
    // If the last run made a.wav and b.wav and this one b.wav and c.wav, a.wav is removed. The
    // unfinished stamp keeps the old list, so this still works after a failed run.
    for (const std::string& output : old.outputs) {
        if (!context.Written().contains(output))
            std::filesystem::remove(m_PackageFolder + '/' + output);
    }
    WriteStamp(stampPath, {fingerprint, context.Written()});
    return true;
}

std::string Packer::Fingerprint(const Step& step) const
{
    std::string everything;
    for (const std::string& earlier : step.after) {
        const auto found = m_Fingerprints.find(earlier);
        if (found == m_Fingerprints.end())
            throw std::logic_error("step " + step.name + " must be listed after step " + earlier);
        everything += found->second;
    }
    for (const std::string& input : step.inputs) {
        const std::string path = m_SourceFolder + '/' + input;
        // An input may be a file or a folder. File names go in along with the contents, so that a
        // rename counts as a change.
        everything += engine::ReadFile(path).value_or("");
        for (const std::string& file : engine::ListFiles(path))
            everything += file + engine::ReadFile(path + '/' + file).value_or("");
    }
    return std::to_string(std::hash<std::string>()(everything));
}

}  // namespace pack
