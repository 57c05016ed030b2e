/*
 * Runs every topic over one Job, which carries the sheets, tables, wording and noted needs from
 * topic to topic. The tables step packs the resulting texts and writes them for the server. The
 * resource check repeats the same run with a Job of its own, but uses only the needs it gathered.
 */
#include "pack/tables/TableStep.h"

#include "pack/Context.h"
#include "pack/sprites/SpriteSteps.h"
#include "pack/tables/Job.h"
#include "pack/text/TextCatalog.h"
#include "wire/TableFormat.h"

#include <nlohmann/json.hpp>

namespace pack {

namespace {

const std::string SettingsFile = "content/settings.json";

void PackTopics(tables::Job& job)
{
    using namespace tables;
    // The order matters: PackZones reads the size of the Tower table, so the topic that fills it
    // must run earlier.
    for (const auto topic : {PackHeroes, PackSkills, PackItems, PackArtifacts, PackBattles, PackZones, PackProgress,
                             PackGoals, PackRewards, PackStores, NoteArt, CheckTutorial, CheckEconomy})
        topic(job);
}

void PackTables(Context& context)
{
    TextCatalog texts = ReadTexts(context.SourceFolder());
    const auto plain = BuildTables([&context](const std::string& path) { return context.Read(path); }, texts);
    const std::string passPhrase = nlohmann::json::parse(context.Read(SettingsFile)).at("passPhrases").at("tables");
    for (const auto& [name, text] : plain)
        context.Write("Server/tables/" + name, wire::PackTable(name, text, passPhrase));
}

void CheckResources(Context& context)
{
    TextCatalog texts = ReadTexts(context.SourceFolder());
    tables::Job job([&context](const std::string& path) { return context.Read(path); }, texts);
    PackTopics(job);
    job.needs.RequireAll(context, ReadPackedAtlas(context));
}

}  // namespace

std::map<std::string, std::string> BuildTables(const tables::FileReader& read, TextCatalog& texts)
{
    tables::Job job(read, texts);
    PackTopics(job);

    std::map<std::string, std::string> plain;
    // The language table must be taken after PackTopics, because Wording::Row appends composed
    // descriptions to the catalogue during the run, and other tables refer to those rows.
    for (const std::string_view name : wire::TableNames)
        plain.emplace(name, name == wire::PlainTable ? texts.LanguageFile() : job.tables[std::string(name)].Text());
    return plain;
}

Step TableStep()
{
    // The packing code is listed beside the content, since a change in either can change the
    // tables.
    return {.name = "tables",
            .inputs = {tables::SourceFolder, tables::NewAccountFile, TextFolder, SettingsFile, "tools/pack/tables",
                       "tools/pack/text", "tools/pack/Sheet.cpp", "tools/pack/figures/Timing.h"},
            .run = PackTables};
}

Step ResourceCheckStep()
{
    return {.name = "resources",
            .after = {"tables", "sound", "figures", "portraits", "scenery", "prefabs", "sprites", "textures", "skills"},
            .run = CheckResources};
}

}  // namespace pack
