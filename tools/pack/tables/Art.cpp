/*
 * Goes through the source sheets and notes in job.needs which sprites, textures, prefabs and
 * effects their rows call for. Most pictures are numbered by the row's position, so moving a row
 * also changes the picture it asks for. NoteArt runs three passes that do not depend on each
 * other.
 */
#include "pack/tables/Job.h"

namespace pack::tables {

namespace {

// Each temple has a plain effect and a grand one.
constexpr int EffectsPerTemple = 2;

void NoteGoods(Job& job)
{
    for (const Record& item : job.sources["Item"])
        job.needs.Sprite(item, "Item", item.Position());
    // Shards are numbered on from the last item, so both share one set of sprites: with 40 items,
    // the first ownable hero's shard is sprite 40.
    for (const Record* hero : job.goods.Heroes())
        job.needs.Sprite(*hero, "Item", job.goods.Shard(*hero));

    // Counts family and grade pairs, so a family with three grades asks for three sprites in a
    // row.
    int type = 0;
    for (const ArtifactType& artifact : job.goods.Artifacts())
        job.needs.Sprite(*artifact.family, "Artifact", type++);

    for (const Record& fairy : job.sources["FairyAlbum"]) {
        job.needs.Texture(fairy, "fairy", fairy.Position());
        job.needs.Texture(fairy, "fairyS", fairy.Position());
    }
}

void NoteStores(Job& job)
{
    // The number comes from a column, so several offers may share one picture.
    for (const char* store : {"Store_Normal", "Store_Daily"}) {
        for (const Record& offer : job.sources[store])
            job.needs.Texture(offer, "Store", offer.Count("picture"));
    }
}

void NotePlaces(Job& job)
{
    for (const Record& episode : job.sources["Episode"]) {
        job.needs.Prefab(episode, "episode", episode.Position());
        job.needs.Prefab(episode, "boss", episode.Position());
    }
    for (const Record& town : job.sources["Exploration"])
        job.needs.Sprite(town, "Town", town.Position());

    // Numbered by the raid's name, so its rows of different difficulty ask for the same image.
    const Sheet& raids = job.sources["Raid"];
    const std::vector<std::string_view> raidNames = raids.Values("raid");
    for (const Record& raid : raids)
        job.needs.Sprite(raid, "Boss_Image", raid.Choice("raid", raidNames));

    for (const Record& temple : job.sources["Temple"]) {
        job.needs.Sprite(temple, "UserSkill", temple.Position());
        job.needs.Texture(temple, "UserSkill", temple.Position());
        // Temple 2 asks for effects 4 and 5.
        for (int effect = 0; effect < EffectsPerTemple; ++effect)
            job.needs.Effect(temple, "UserSkill", temple.Position() * EffectsPerTemple + effect);
    }
}

}  // namespace

void NoteArt(Job& job)
{
    NoteGoods(job);
    NoteStores(job);
    NotePlaces(job);
}

}  // namespace pack::tables
