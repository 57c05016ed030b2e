/*
 * Plays a scripted session through a driver with a quiet server, keeps the plain text of the
 * traffic it sees, and feeds damaged copies of it back to the parsers. The constructor does the
 * recording: Record sorts tables, requests and replies into sample maps keyed by kind. A Try
 * method then takes a kind and a sample of it, has m_Mutator damage the text, stores the result in
 * m_Input before anything parses it, and adds to m_Accepted if it is taken. It needs at least one
 * recorded kind in its map.
 */
#include "fuzz/Fuzzer.h"

#include "engine/base/ContentError.h"
#include "game/core/Settings.h"
#include "game/core/text/TableFile.h"
#include "game/player/PlayerMgr.h"
#include "game/server/LoginFill.h"
#include "game/server/NetworkMgr.h"
#include "game/tables/CSVMgr.h"
#include "wire/CryptUtil.h"
#include "wire/Envelope.h"
#include "wire/TableFormat.h"

#include <nlohmann/json.hpp>

namespace fuzz {

using namespace game;

namespace {

constexpr std::string_view Preparation = R"(
    server coupon FUZZFUZZFUZZFUZZ 0 2 100
    login
    party 0 1 2 3
    give item 0 100000
    give item 2 1e15
    give item 3 100000
    give artifact 5 3
    give rebirths 6
    monkey 1500
    kill
    login)";
constexpr int GachaDraws = 11;
constexpr int BrokenEnvelopeOdds = 10;

void AskForEverything()
{
    Network().InsertMail(TextId{0}, TextId{0}, RewardType::Item, ItemId::Gold, 1);
    Network().SelectMail();
    Network().SelectRanking(RankingType{});
    Network().SelectOpponent(OpponentList{});
    Network().UpdateGacha(1, GachaDraws);
    // The code must match the one in the first command of Preparation.
    Network().CheckCoupon("FUZZFUZZFUZZFUZZ");
}

void FillFreshPlayer(const ReplyData& data)
{
    Player().SetArray();
    FillPlayer(Player(), data);
    Network().StartPost();  // drops what the fill has queued
}

// By the endpoint whose reply each reads.
const std::map<std::string, std::function<void(const ReplyData&)>> ReplyParsers{
    {"Login.php", FillFreshPlayer},         {"SelectMail.php", ParseMailbox}, {"SelectRanking.php", ParseRanking},
    {"SelectOpponent.php", ParseOpponents}, {"SelectGacha.php", ParseGacha},  {"CheckCoupon.php", ParseCouponRewards},
};

std::string Decipher(std::string_view text)
{
    return wire::CryptUtil::AESDecryptString(text, GetSettings().passPhrases.envelope).value_or("");
}

}  // namespace

Fuzzer::Fuzzer(std::uint64_t seed) : m_Driver({.seed = seed, .quietServer = true}), m_Mutator(seed)
{
    // Must come before the play below, or its traffic would not be recorded. The callback holds
    // this, so the fuzzer must stay at one address from here on.
    m_Driver.GetRig().GetNetwork().Watch(std::bind_front(&Fuzzer::Record, this));
    m_Driver.Run(Preparation);
    AskForEverything();
    m_Driver.Run("drain");
}

void Fuzzer::TryTable()
{
    const auto& [name, texts] = AnyKind(m_Tables);
    m_Input = m_Mutator.Table(texts.front());
    const TableFile file{.name = name, .text = m_Input, .edition = 1};
    try {
        if (name == wire::PlainTable)
            Texts::Instance()->LoadLanguage(file);
        else
            Tables().LoadTable(file);
        // Reached when the loader threw nothing. A ContentError counts as a refusal; any other
        // exception leaves for the caller, with m_Input still holding the text.
        ++m_Accepted;
    } catch (const ContentError&) {
    }
}

void Fuzzer::TryReply()
{
    const auto& [endpoint, replies] = AnyKind(m_Replies);
    m_Input = m_Mutator.Json(m_Mutator.GetRandom().Pick(replies));
    try {
        const nlohmann::json reply = ParseReply(m_Input);
        // The lookup cannot miss, because Record keeps replies just for endpoints that
        // ReplyParsers contains.
        ReplyParsers.at(endpoint)(ReplyData(reply)["Data"]);
        ++m_Accepted;
    } catch (const ReplyError&) {
    }
}

void Fuzzer::TryRequest()
{
    const auto& [kind, requests] = AnyKind(m_Requests);
    m_Input = m_Mutator.Json(m_Mutator.GetRandom().Pick(requests));
    // Sealed after the damage, so that the server can open the envelope and reach the damaged
    // JSON. The sealed text itself is damaged now and then, to try the opening too.
    std::string body = wire::SealRequest(m_Input, GetSettings().passPhrases.envelope);
    if (m_Mutator.GetRandom().Range(0, BrokenEnvelopeOdds) == 0)
        body = m_Mutator.Bytes(body);

    // The part of the kind before the blank is the endpoint: "Login.php account" would give
    // "/Login.php".
    const std::string path = '/' + kind.substr(0, kind.find(' '));
    const backend::Response response = m_Driver.GetRig().GetBackend().Handle({"POST", path, body, "http://fuzz/"});
    if (response.status >= backend::Status::InternalError)
        throw std::runtime_error(kind + " failed inside the server");
    // Adds 1 or 0. An Ok status is not enough: a reply whose text holds "User" in quotes is not
    // counted.
    m_Accepted +=
        response.status == backend::Status::Ok && Decipher(response.body).find("\"User\"") == std::string::npos;
}

void Fuzzer::Record(const std::string& url, const engine::HttpForm* form, const engine::HttpTransfer& answer)
{
    const std::string name = url.substr(url.rfind('/') + 1);
    if (std::ranges::count(wire::TableNames, name) > 0) {
        std::string& text = m_Tables[name].emplace_back();
        for (const std::string_view line : wire::SplitLines(answer.body))
            text += wire::UnpackLine(name, line, GetSettings().passPhrases.tables).value() + '\n';
    }

    // A withdrawal would leave no account for the other requests to work on.
    const auto request = nlohmann::json::parse(form ? Decipher(form->front().second) : "", nullptr, false);
    if (!request.is_object() || name == "Out.php")
        return;
    m_Requests[name + ' ' + request.value("Table", "")].push_back(request.dump());
    if (ReplyParsers.contains(name))
        m_Replies[name].push_back(Decipher(answer.body));
}

// Chooses among the keys, not the samples: with 40 texts under one key and 1 under another, both
// keys have the same chance. The map must not be empty.
const Fuzzer::Samples::value_type& Fuzzer::AnyKind(const Samples& samples)
{
    return *std::next(samples.begin(), m_Mutator.GetRandom().Range(0, static_cast<int>(samples.size())));
}

}  // namespace fuzz
