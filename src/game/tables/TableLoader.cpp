/*
 * Runs a table load as a chain of routines: the list is fetched and decrypted, then each listed
 * table is compared with its checksum, downloaded if they differ, and parsed from the data folder.
 * Errors rise as ContentError to LoadCSV, which turns them into the failed signal. The steps share
 * the source and the list through members, so the list has to arrive before the loop over it
 * begins.
 */
#include "game/tables/TableLoader.h"

#include "engine/base/ContentError.h"
#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "engine/runtime/Engine.h"
#include "game/core/text/TableFile.h"
#include "game/tables/GameTables.h"
#include "wire/CryptUtil.h"
#include "wire/Encoding.h"
#include "wire/Envelope.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr std::string_view LoadRoutine = "LoadCSV";
constexpr const char* ListEndpoint = "SelectCSV.php";
constexpr double TimeOutSeconds = 20;

// The name becomes a path in the data folder, so it must not be able to lead anywhere else.
bool IsSafeName(std::string_view name)
{
    // Neither a dot nor a slash passes: Ep_Zone is accepted, Ep.Zone is refused, and so is an
    // empty name.
    return !name.empty() && std::ranges::all_of(name, [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '_';
    });
}

HttpTransferPtr RequestList(const TableSource& source)
{
    const nlohmann::json request{{"Server", source.loginServer}, {"Table", "T_CSVCheckSum"}};
    const std::string sealed = wire::CryptUtil::AESEncryptString(request.dump(), source.passPhrase);
    return GetPlatform().http.Post(source.server + ListEndpoint, {{std::string(wire::EnvelopeField), sealed}});
}

}  // namespace

void TableLoader::Begin(TableSource source)
{
    // Stored before the routine starts, since its first step already reads the source.
    m_Source = std::move(source);
    StartRoutine(LoadRoutine, LoadCSV());
}

void TableLoader::Cancel()
{
    StopRoutine(LoadRoutine);
}

// Each table is replaced as soon as it is read, and nothing is rolled back: if the third of five
// fails, the first two are new and the rest stay as they were.
Routine TableLoader::LoadCSV()
{
    try {
        co_await FetchList();
        listed();
        for (const Listing& table : m_CSVList) {
            if (!CheckCSV(table))
                co_await Download(table.name);
            co_await ReadCached(table.name);
        }
    } catch (const ContentError& error) {
        LogWarning(Format("The tables could not be loaded: {0}", error.what()));
        failed();
        co_return;
    }
    loaded();
}

Routine TableLoader::FetchList()
{
    const HttpTransferPtr transfer = RequestList(m_Source);
    co_await Await(transfer, ListEndpoint);
    m_CSVList = ReadList(transfer->body);
}

Routine TableLoader::Download(std::string name)
{
    const HttpTransferPtr transfer = GetPlatform().http.Get(m_Source.cdn + name);
    co_await Await(transfer, name);
    if (!GetPlatform().files.Write(name, transfer->body))
        throw ContentError({name}, "cannot be written to the data folder");
}

Routine TableLoader::ReadCached(std::string name)
{
    FileStore& cache = GetPlatform().files;
    const HttpTransferPtr transfer = GetPlatform().http.Get(cache.AddressOf(name));
    try {
        co_await Await(transfer, name);
        m_Tables.LoadTable({name, transfer->body, m_Source.passPhrase, m_Source.edition});
    } catch (const ContentError&) {
        // Dropping the copy makes the next load download it again. If it stayed with a matching
        // checksum, CheckCSV would accept it and each load would fail at the same table.
        cache.Remove(name);
        throw;
    }
}

Routine TableLoader::Await(HttpTransferPtr transfer, std::string what)
{
    // The deadline is set once and covers the whole transfer, however steadily data comes in.
    const double deadline = Time().Now() + TimeOutSeconds;
    co_await Until([&] { return transfer->done || Time().Now() >= deadline; });
    if (!transfer->done)
        throw ContentError({what}, "did not arrive in time");
    if (!transfer->error.empty())
        throw ContentError({what}, transfer->error);
}

std::vector<TableLoader::Listing> TableLoader::ReadList(const std::string& reply) const
{
    const std::string text = wire::CryptUtil::AESDecryptString(reply, m_Source.passPhrase).value_or("");
    // With exceptions off, text that is not JSON yields a discarded value. A find in that reaches
    // the end, so it is refused by the check below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    const auto entries = document.find("Data");
    if (entries == document.end() || !entries->is_array())
        throw ContentError({ListEndpoint}, "the reply is no list of tables");

    std::vector<Listing> list;
    for (const nlohmann::json& entry : *entries) {
        const auto name = entry.find("CSV");
        const auto checkSum = entry.find("CheckSum");
        // Entries count from 1. A bad entry throws, so the list's size is the number of entries
        // before this one.
        const SourceLine where{ListEndpoint, static_cast<int>(list.size()) + 1};
        if (name == entry.end() || !name->is_string() || checkSum == entry.end() || !checkSum->is_string())
            throw ContentError(where, "the entry lacks a name or a checksum");

        Listing table{*name, *checkSum};
        if (!IsSafeName(table.name))
            throw ContentError(where, Format("{0} is no name for a table", name->dump()));
        if (std::ranges::count(list, table.name, &Listing::name) > 0)
            throw ContentError(where, Format("{0} is listed twice", table.name));
        list.push_back(std::move(table));
    }
    return list;
}

bool TableLoader::CheckCSV(const Listing& table)
{
    const auto cached = GetPlatform().files.Read(table.name);
    // The comparison is exact, so the list must write its checksums in the same letter case as
    // Md5Hex.
    return cached && wire::Md5Hex(*cached) == table.checkSum;
}

}  // namespace game
