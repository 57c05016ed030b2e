// What a login pays for its tables when all are cached, against what deciphering alone would cost if the key
// were derived for every line. Both are measured in turns, so that a busy machine weighs on them alike.

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "bench/Stopwatch.h"
#include "engine/runtime/HeadlessEngine.h"
#include "engine/runtime/Node.h"
#include "game/tables/GameTables.h"
#include "game/tables/TableLoader.h"
#include "wire/Cipher.h"
#include "wire/TableFormat.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace game;

void DecipherDerivingEachKey(const FileStore& cache, const std::string& passPhrase)
{
    for (const std::string_view name : wire::TableNames) {
        // This table's lines never go through Decrypt, so it adds nothing to the deriving time.
        if (name == wire::PlainTable)
            continue;
        const std::string file = cache.Read(name).value();
        // The Cipher is a temporary built anew for each line, which puts the key derivation inside
        // the measured time. DoNotOptimize keeps the compiler from dropping the unused result.
        for (const std::string_view line : wire::SplitLines(file))
            benchmark::DoNotOptimize(wire::Cipher(passPhrase).Decrypt(line));
    }
}

void CachedTables(benchmark::State& state)
{
    backend::Backend backend({.package = PackageFolder()}, [] { return VirtualDevice::DefaultStart; });
    // Port 0 lets the system pick a free port, so the address has to be taken from Url() once the
    // server exists.
    const backend::HttpServer server(backend, "127.0.0.1:0");
    HeadlessEngine game;
    const auto settings = nlohmann::json::parse(game.platform.package.Read("settings.json").value());
    const TableSource source{
        .server = server.Url(), .cdn = server.Url() + "tables/", .passPhrase = settings["passPhrases"]["tables"]};

    GameTables tables;
    game.Root().Add<Texts>();
    auto& loader = game.Root().Add<TableLoader>(tables);
    bool done = false;
    loader.loaded.connect([&] { done = true; });
    // Without this a failed load would leave done false and the frame loop below would never end.
    loader.failed.connect([] { throw std::runtime_error("the tables do not load"); });
    const auto load = [&] {
        // Cleared before Begin, since a true left from the previous load would end the loop before
        // its first frame.
        done = false;
        for (loader.Begin(source); !done;)
            game.engine.Frame(0);
    };
    // Untimed, and needed first: the turns below read the table files from the game's file store.
    load();

    double loading = 0;
    double deriving = 0;
    for ([[maybe_unused]] const auto turn : state) {
        const double seconds = bench::Seconds(load);
        state.SetIterationTime(seconds);
        loading += seconds;
        deriving += bench::Seconds([&] { DecipherDerivingEachKey(game.platform.files, source.passPhrase); });
    }
    // Both sums cover the same turns, so this is also the ratio of the means: 20 turns of 5 ms and
    // 50 ms give 1.0 / 0.1 = 10.
    state.counters["timesFaster"] = deriving / loading;
}

// Manual time reports just what SetIterationTime was given, which leaves the deriving pass out of
// the result.
BENCHMARK(CachedTables)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
