/*
 * Keeps the list of artifacts that the player owns and answers questions about them by joining
 * that list with the tables. An id names one owned piece and a type names its table row; most
 * getters turn the first into the second. Asking for an id that isn't owned throws, so callers
 * with a doubtful id should try HasArtifact first. Creating, enchanting, equipping and removing
 * are reported to the account, while adding a ready-made artifact and clearing the new marks stay
 * local.
 */
#include "game/player/AccountSync.h"
#include "game/player/PlayerMgr.h"
#include "game/tables/CSVMgr.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr int EnchantLevelsPerAwakening = 5;
// An artifact's third ability line never serves the player.
constexpr int PlayerAbilityLines = 2;

// Serves const and mutable lists alike, and the reference it returns is const or not to match.
// Don't hold on to it while artifacts are added or removed.
auto& Find(auto& artifacts, int id)
{
    const auto found = std::ranges::find(artifacts, id, &OwnedArtifact::id);
    if (found == artifacts.end())
        throw std::out_of_range("artifact " + std::to_string(id) + " is not owned");
    return *found;
}

}  // namespace

const OwnedArtifact& PlayerMgr::GetArtifact(int id) const
{
    return Find(m_Artifacts, id);
}

bool PlayerMgr::HasArtifact(int id) const
{
    return std::ranges::find(m_Artifacts, id, &OwnedArtifact::id) != m_Artifacts.end();
}

int PlayerMgr::CreateArtifactIDX() const
{
    // Among n artifacts one of the ids 0 to n must be free.
    std::vector<bool> taken(m_Artifacts.size() + 1);
    for (const OwnedArtifact& artifact : m_Artifacts) {
        // An id outside the range can't clash with the answer, so it is skipped. With ids 0, 1 and
        // 3 in use the answer is 2, which means that the id of a removed artifact can be given out
        // again.
        if (artifact.id >= 0 && artifact.id < std::ssize(taken))
            taken[artifact.id] = true;
    }
    return static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

void PlayerMgr::AddArtifact(const OwnedArtifact& artifact)
{
    // A second artifact with the same id is dropped without notice, and the first one stays as it
    // was.
    if (!HasArtifact(artifact.id))
        m_Artifacts.push_back(artifact);
}

void PlayerMgr::AddArtifact(int type, int count, int awaken)
{
    // An awakening of 0 stands for the type's own starting value from the table.
    if (awaken == 0)
        awaken = Tables().GetArtifactAwaken(type);
    for (int made = 0; made < count; ++made) {
        // Asked for anew each time round, since the id is free only until the artifact made with
        // it joins the list.
        const int id = CreateArtifactIDX();
        m_Artifacts.push_back({.id = id, .type = type, .awaken = awaken, .isNew = true});
        m_Badges.inventory = true;
        // The report reads the player state as it is called, so the artifact has to be in the list
        // by now.
        Sync().UpdateArtifact(id, ArtifactLog::Created);
    }
}

void PlayerMgr::RemoveArtifact(int id)
{
    // Reported first, while the artifact can still be found in the list.
    Sync().DeleteArtifact(id);
    std::erase_if(m_Artifacts, [id](const OwnedArtifact& artifact) { return artifact.id == id; });
}

void PlayerMgr::AddArtifactEnchant(int id, int levels)
{
    Find(m_Artifacts, id).enchant += levels;
    Sync().UpdateArtifact(id, ArtifactLog::Enchanted);
}

void PlayerMgr::SetArtifactEquip(int id, int equip)
{
    Find(m_Artifacts, id).equip = equip;
    // The equip value is an offset into the log kinds: 0 gives TakenOff and 1 the kind after it,
    // so the order of ArtifactLog has to match.
    Sync().UpdateArtifact(id, static_cast<ArtifactLog>(static_cast<int>(ArtifactLog::TakenOff) + equip));
}

void PlayerMgr::ResetArtifactAlarm()
{
    for (OwnedArtifact& artifact : m_Artifacts)
        artifact.isNew = false;
}

int PlayerMgr::GetArtifactEquipCnt() const
{
    return static_cast<int>(
        std::ranges::count_if(m_Artifacts, [](const OwnedArtifact& artifact) { return artifact.equip > 0; }));
}

int PlayerMgr::GetArtifactGrade(int id) const
{
    return Tables().GetArtifactGrade(GetArtifactType(id));
}

int PlayerMgr::GetArtifactMaxEnchant(int id) const
{
    const OwnedArtifact& artifact = GetArtifact(id);
    // Each awakening adds five levels to the type's limit: a limit of 10 with two awakenings
    // becomes 20.
    return Tables().GetArtifactMaxEnchant(artifact.type) + EnchantLevelsPerAwakening * artifact.awaken;
}

std::string PlayerMgr::GetArtifactName(int id) const
{
    return Tables().GetArtifactName(GetArtifactType(id));
}

std::string PlayerMgr::GetArtifactDescription(int id) const
{
    const OwnedArtifact& artifact = GetArtifact(id);
    return Tables().GetArtifactDescription(artifact.type, artifact.enchant, artifact.awaken);
}

int PlayerMgr::GetArtifactSellIDX(int id) const
{
    return Tables().GetArtifactSellIDX(GetArtifactType(id));
}

ArtifactTarget PlayerMgr::GetArtifactTargetType(int id) const
{
    return Tables().GetTargetType(GetArtifactType(id));
}

int PlayerMgr::GetArtifactTargetValue(int id) const
{
    return Tables().GetTargetValue(GetArtifactType(id));
}

AbilityType PlayerMgr::GetArtifactAbilityType(int id, int line) const
{
    return Tables().GetArtifactAbilityType(GetArtifactType(id), line);
}

float PlayerMgr::GetArtifactAbilityValue(int id, int line) const
{
    const OwnedArtifact& artifact = GetArtifact(id);
    return Tables().GetArtifactAbilityValue(artifact.type, line, artifact.awaken);
}

float PlayerMgr::GetArtifactAbilityAddValue(int id, int line) const
{
    const OwnedArtifact& artifact = GetArtifact(id);
    return Tables().GetArtifactAbilityAddValue(artifact.type, line, artifact.awaken);
}

float PlayerMgr::GetArtifactAbilityTotalValue(int id, int line) const
{
    const OwnedArtifact& artifact = GetArtifact(id);
    return Tables().GetArtifactAbilityTotalValue(artifact.type, artifact.enchant, line, artifact.awaken);
}

float PlayerMgr::GetEquipAbilityForPlayer(AbilityType ability) const
{
    float sum = 0;
    for (const OwnedArtifact& artifact : m_Artifacts) {
        // Only worn artifacts that are aimed at the player count; an equip of 0 means not worn.
        if (artifact.equip <= 0 || Tables().GetTargetType(artifact.type) != ArtifactTarget::Player)
            continue;
        for (int line = 0; line < PlayerAbilityLines; ++line) {
            // Both lines are added if both carry the ability.
            if (GetArtifactAbilityType(artifact.id, line) == ability)
                sum += GetArtifactAbilityTotalValue(artifact.id, line);
        }
    }
    return sum;
}

}  // namespace game
