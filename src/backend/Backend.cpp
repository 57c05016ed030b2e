/*
 * Takes a request by its path to a table file, a list or a game endpoint, and turns what goes
 * wrong on the way into a reply. A game request is deciphered, counted against its account, run in
 * one transaction and answered in an enciphered envelope. Refusals end inside that envelope, with
 * status 200 and a mark in its "Check" part, while other exceptions travel up to Handle and become
 * status 500. The content is fixed once it is loaded; the configuration is replaced as a whole, so
 * that a request keeps the one it began with.
 */
#include "backend/Backend.h"

#include "backend/AccountGate.h"
#include "backend/Dice.h"
#include "backend/RefusalLog.h"
#include "backend/endpoints/Endpoints.h"
#include "wire/CryptUtil.h"
#include "wire/Envelope.h"
#include "wire/TableFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <stop_token>
#include <thread>

namespace backend {
namespace {

using Endpoint = void (*)(Call&);

// The path must match a key exactly, case included, and Route lets only POST through to these.
const std::map<std::string_view, Endpoint> Endpoints{
    {"/CheckColosseum.php", CheckColosseum},
    {"/CheckCoupon.php", CheckCoupon},
    {"/DeleteTable.php", DeleteTable},
    {"/InsertMail.php", InsertMail},
    {"/InsertTable.php", InsertTable},
    {"/Login.php", Login},
    {"/Out.php", Out},
    {"/ResetHero.php", ResetHero},
    {"/ResetResource.php", ResetResource},
    {"/SelectGacha.php", SelectGacha},
    {"/SelectMail.php", SelectMail},
    {"/SelectOpponent.php", SelectOpponent},
    {"/SelectRanking.php", SelectRanking},
    {"/UpdateArtifact.php", UpdateArtifact},
    {"/UpdateColosseum.php", UpdateColosseum},
    {"/UpdateFairy.php", UpdateFairy},
    {"/UpdateHero.php", UpdateHero},
    {"/UpdateMail.php", UpdateMail},
    {"/UpdateTable.php", UpdateTable},
    {"/UpsertResource.php", UpsertResource},
    {"/UpsertTable.php", UpsertTable},
};

constexpr std::string_view ServerListPath = "/serverlist";
constexpr std::string_view ChecksumsPath = "/SelectCSV.php";
constexpr std::string_view TablesPath = "/tables/";

const Response NotFound{Status::NotFound, "There is nothing at this address.\n"};
const Response WrongMethod{Status::MethodNotAllowed, "This address does not take that method.\n"};
const Response Unreadable{Status::BadRequest, "The form field Data does not hold an enciphered request.\n"};
// Past the turn of a second, so that the second is surely over when the log looks.
constexpr auto TickLateBy = std::chrono::milliseconds(5);

const Response Failed{Status::InternalError, "The server has failed; see its log.\n"};

// Anything but an object when the body is of no use.
Json Open(std::string_view body, std::string_view passPhrase)
{
    // The last argument turns exceptions off: text that is not JSON gives a discarded value, for
    // which the callers' is_object and contains are false.
    return Json::parse(wire::OpenRequest(body, passPhrase).value_or(""), nullptr, false);
}

Response Sealed(const Json& reply, std::string_view passPhrase)
{
    // dump throws on a string that is not valid UTF-8, and Handle then answers with Failed.
    return {.body = wire::CryptUtil::AESEncryptString(reply.dump(), passPhrase)};
}

void LogToStandardError(std::string_view line)
{
    std::fputs(fmt::format("evermarch-server: {}\n", line).c_str(), stderr);
}

}  // namespace

// Finds what a request asks for, and wraps a game endpoint in its envelope, its checks and its transaction.
class Backend::Router {
public:
    Router(Options options, Clock clock)
        : m_Content(LoadContent(options.package)),
          m_Clock(std::move(clock)),
          m_Refusals(options.log ? std::move(options.log) : LogToStandardError),
          m_Dice(options.seed ? *options.seed : std::random_device()()),
          m_Gate(options.requestsPerAccount)
    {
        // The coupons are checked against m_Content, which the initializers have loaded by now.
        // The thread comes last because it uses m_Refusals at once, and a bad coupon or database
        // throws before it starts.
        Configure(std::move(options.config));
        m_Database = OpenDatabase(options.database, options.store);
        m_Ticking = std::jthread([this](const std::stop_token& stop) { Tick(stop); });
    }

    void Configure(Config config)
    {
        // Stricter than IsSound, which lets an amount of 0 pass: a coupon must give something.
        const auto isGift = [this](const Reward& reward) { return reward.amount > 0 && m_Content.IsSound(reward); };
        for (const auto& [code, coupon] : config.coupons)
            if (coupon.rewards.empty() || coupon.rewards.size() > Coupon::MostRewards ||
                !std::ranges::all_of(coupon.rewards, isGift))
                throw std::runtime_error("a coupon must hold one to three rewards that the game knows");

        // All checks are done by now, so a throw above leaves the old configuration in force. A
        // new object takes its place rather than changing it, since requests under way still read
        // the old one through their own pointers.
        const std::scoped_lock lock(m_ConfigMutex);
        m_Config = std::make_shared<const Config>(std::move(config));
    }

    void LogRefusal(std::string_view kind, std::string_view address) { m_Refusals.Refused(kind, address); }

    // Faults are logged as refusals are, within a budget of their own, so that a database that has gone away
    // does not fill the disk.
    Response Handle(const Request& request)
    {
        try {
            return Route(request);
        } catch (const std::exception& error) {
            // The error's own text goes to the log alone; the client gets the fixed one.
            m_Refusals.Failed(fmt::format("a request failed: {}", error.what()));
            return Failed;
        }
    }

private:
    // The log's counts of a second are written as soon as it is over, not when the next refusal comes.
    void Tick(const std::stop_token& stop)
    {
        // Guards no data: the condition variable needs a lock to wait on, and this thread alone
        // uses it.
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            // At 12.300 s this gives 13.005 s, and waking then gives 14.005 s, so there is one
            // tick for each second.
            const auto next = std::chrono::floor<std::chrono::seconds>(RefusalLog::Clock::now()) +
                              std::chrono::seconds(1) + TickLateBy;
            // The condition never holds, so a spurious wake goes back to waiting; only the time or
            // a stop request ends the wait, and a stop need not wait for the second to pass.
            wake.wait_until(lock, stop, next, [] { return false; });
            if (!stop.stop_requested())
                m_Refusals.Tick();
        }
    }

    Response Route(const Request& request)
    {
        // Comes before any deciphering or parsing, so that a large body costs next to nothing. A
        // body of exactly 16384 bytes still passes.
        if (request.body.size() > LargestBody)
            return TooLarge();

        const bool isGet = request.method == "GET";
        const bool isPost = request.method == "POST";
        // The path is looked up before the method is judged: a known path with the wrong method
        // gives 405, an unknown path 404 whatever its method.
        if (const auto endpoint = Endpoints.find(request.path); endpoint != Endpoints.end())
            return isPost ? Serve(endpoint->second, request) : WrongMethod;
        if (request.path == ChecksumsPath)
            return isPost ? ListChecksums(request.body) : WrongMethod;
        if (request.path == ServerListPath)
            return isGet ? ListServers(request.baseUrl) : WrongMethod;
        if (request.path.starts_with(TablesPath))
            return isGet ? Download(request.path.substr(TablesPath.size())) : WrongMethod;
        return NotFound;
    }

    // Builds older than the listed version take the live addresses. This server is its own test server too.
    Response ListServers(std::string_view baseUrl) const
    {
        // Drops the slashes at the end, since each path added below begins with one: "host//"
        // becomes "host". With nothing but slashes, or nothing at all, npos + 1 wraps to 0 and the
        // origin is empty.
        const std::string origin(baseUrl.substr(0, baseUrl.find_last_not_of('/') + 1));
        const auto both = [&origin](std::string_view path) {
            return Json{{"Live", origin + std::string(path)}, {"Test", origin + std::string(path)}};
        };
        // One above the package's own version, so that builds of that version count as older: a
        // package of version 7 lists 8.
        const Json list{{"Version", m_Content.version + 1},
                        {"IP", both("/")},
                        {"CDN", both(TablesPath)},
                        {"Channel", m_Content.Channels()}};
        return {.body = list.dump()};
    }

    // Answered during maintenance too: the game needs its texts to say so.
    Response ListChecksums(std::string_view body) const
    {
        const Json request = Open(body, m_Content.tablesPassPhrase);
        // The order matters: operator[] on a const object must not be given a key that is absent.
        if (!request.contains("Table") || request["Table"] != "T_CSVCheckSum")
            return Unreadable;

        Json reply;
        // The result of find needs no test, as LoadContent has stored a table under each of these
        // names.
        for (const std::string_view name : wire::TableNames)
            reply["Data"].push_back({{"CSV", name}, {"CheckSum", m_Content.tables.find(name)->second.checksum}});
        return Sealed(reply, m_Content.tablesPassPhrase);
    }

    Response Download(std::string_view name) const
    {
        // The name is only a key into the tables loaded at the start and never becomes part of a
        // file path, so a name such as "../x" is simply not found.
        const auto table = m_Content.tables.find(name);
        return table == m_Content.tables.end() ? NotFound : Response{.body = table->second.bytes};
    }

    Response Serve(Endpoint endpoint, const Request& request)
    {
        const Json members = Open(request.body, m_Content.envelopePassPhrase);
        if (!members.is_object())
            return Unreadable;

        // Held for the whole request, so that the "Check" part and the endpoint go by the same
        // configuration even if Configure runs meanwhile.
        const std::shared_ptr<const Config> config = CurrentConfig();
        Json reply{{"Check", {{"Maintenance", config->maintenance ? 1 : 0}, {"Version", config->lowestVersion}}}};
        // The game answers "Error" by going back to its title and logging in again a few seconds later.
        const auto refuse = [&](std::string_view reason) {
            m_Refusals.Refused(fmt::format("{}: {}", request.path, reason), request.from);
            reply["Check"]["User"] = "Error";
        };
        try {
            if (!config->maintenance) {
                // Lives until the end of this block, past Run, so the account's place is given
                // back only once the transaction is over, and also when Run throws.
                const std::optional<AccountGate::Pass> pass = Enter(endpoint, members);
                if (!pass)
                    throw Refusal("the account has as many requests under way as it may");
                // "Data" is set only after Run has returned, so a refused request's reply carries
                // none of what its endpoint had begun to write.
                Json data = Run(endpoint, members, *config);
                reply["Data"] = std::move(data);
            }
        } catch (const TurnedAway& turnedAway) {
            // Not logged, unlike a refusal. With no user given, the maintenance flag or the lowest
            // version already in the reply has to tell the reason.
            if (!turnedAway.user.empty())
                reply["Check"]["User"] = turnedAway.user;
        } catch (const Refusal& refusal) {
            refuse(refusal.what());
        } catch (const Busy& busy) {
            refuse(busy.what());
        }
        return Sealed(reply, m_Content.envelopePassPhrase);
    }

    // An account is known by its number, and at login by the id it signs in with. A request that names neither
    // well is refused all the same when it is read.
    std::optional<AccountGate::Pass> Enter(Endpoint endpoint, const Json& members)
    {
        // Stays empty when the request names no account in a usable way; all such requests share
        // one bound.
        std::string key;
        if (endpoint == Login) {
            const auto type = members.find("Type");
            const auto id = members.find("ID");
            // The line break keeps the two parts apart: "a" with "bc" and "ab" with "c" give
            // different keys. A login is therefore counted apart from the same account's numbered
            // requests.
            if (type != members.end() && id != members.end() && type->is_string() && id->is_string())
                key = fmt::format("{}\n{}", type->get_ref<const std::string&>(), id->get_ref<const std::string&>());
        } else if (const auto id = members.find("IDX"); id != members.end() && id->is_number()) {
            key = fmt::format("{}", id->get<double>());  // 7 and 7.0 are one account
        }
        if (!m_Gate.Enter(key))
            return std::nullopt;
        // Made only after the gate has let the request in, because its destructor takes one off
        // the count; a pass for a refused request would give back another's place.
        return AccountGate::Pass(m_Gate, std::move(key));
    }

    Json Run(Endpoint endpoint, const Json& members, const Config& config)
    {
        Json data;
        m_Database->Transact([&](Transaction& db) {
            // The reply and the fields are set up inside the function, so that each run of it
            // starts afresh, with no data or taken names of an earlier one.
            data = Json::object();
            Call call{db, m_Content, config, m_Dice, m_Clock(), Fields(members, m_Content), data};
            // Accepted from each endpoint's request but used by none; without this,
            // RequireNoOthers would refuse a request that holds it.
            call.fields.Skip(Integer("Server"));
            // Must come before the endpoint, which relies on the account being known and locked. A
            // login names its account by sign-in id instead of number.
            if (endpoint != Login)
                Identify(call);
            endpoint(call);
            // Only after the endpoint is it known which members were asked for. It stays inside
            // the transaction so that a Refusal here ends the request without the endpoint's
            // changes.
            call.fields.RequireNoOthers();
        });
        return data;
    }

    std::shared_ptr<const Config> CurrentConfig()
    {
        // Guards the pointer, not the object: the copy keeps the configuration alive after the
        // lock is gone, and a const object can be read by many threads.
        const std::scoped_lock lock(m_ConfigMutex);
        return m_Config;
    }

    const Content m_Content;
    const Clock m_Clock;
    RefusalLog m_Refusals;
    Dice m_Dice;
    AccountGate m_Gate;
    std::unique_ptr<Database> m_Database;
    std::mutex m_ConfigMutex;
    std::shared_ptr<const Config> m_Config;
    std::jthread m_Ticking;  // last, so that it ends first
};

Backend::Backend(Options options, Clock clock)
    : m_Router(std::make_unique<Router>(std::move(options), std::move(clock)))
{}

// Defined here because unique_ptr can delete a Router only where the type is complete.
Backend::~Backend() = default;

Response Backend::Handle(const Request& request)
{
    return m_Router->Handle(request);
}

void Backend::LogRefusal(std::string_view kind, std::string_view address)
{
    m_Router->LogRefusal(kind, address);
}

void Backend::Configure(Config config)
{
    m_Router->Configure(std::move(config));
}

}  // namespace backend
