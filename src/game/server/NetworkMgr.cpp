/*
 * Runs the request queue. Send and SendWithoutAccount seal a request and queue it; Poll takes the
 * front entry, waits for its transfer under a time limit, and lets Receive decrypt and check the
 * reply before its handler runs. A ReplyError or a timeout ends in Fail, which restarts the game.
 * StartPost has to be called before anything queued is sent, and it drops whatever was queued
 * earlier.
 */
#include "game/server/NetworkMgr.h"

#include "engine/base/Log.h"
#include "engine/device/Platform.h"
#include "game/core/ConfigMgr.h"
#include "game/core/OneButtonMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/SceneName.h"
#include "game/core/Settings.h"
#include "game/core/SystemMgr.h"
#include "game/core/WaitingMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/server/ReplyData.h"
#include "game/server/Request.h"
#include "game/server/TitleUIMgr.h"
#include "text/title.h"
#include "wire/CryptUtil.h"
#include "wire/Envelope.h"

namespace game {

namespace {

constexpr std::string_view PollRoutine = "Post";
constexpr std::string_view TimeOutRoutine = "TimeOut";
constexpr double TimeOutSeconds = 20;

void Fail(const std::string& reason)
{
    LogWarning(reason);
    WaitingMgr::Instance()->Close();
    System().Restart();
}

}  // namespace

void NetworkMgr::Awake()
{
    // Holds back quitting until the queued posts have been answered, so that late changes still
    // reach the server.
    System().DelayQuitWhile([this] { return IsSending(); });
    Player().SetSync(*this);
    Listen(System().restarting, this, &NetworkMgr::OnRestart);
}

void NetworkMgr::OnRestart()
{
    // VideoAdMgr reads this flag too: once it is cleared, a video that ends pays nothing.
    Player().SetCheckTime(false);
    StopPost();
}

void NetworkMgr::StartPost()
{
    StopPost();
    m_DataList.clear();
    StartRoutine(PollRoutine, Poll());
}

void NetworkMgr::StopPost()
{
    // The time limit has to stop along with the poll, or it would later restart the game over a
    // request that was given up.
    StopRoutine(PollRoutine);
    StopRoutine(TimeOutRoutine);
}

bool NetworkMgr::IsSending() const
{
    // Entries can remain after StopPost. Without the check on the poll they would count as being
    // sent and hold back quitting for good.
    return !m_DataList.empty() && IsRoutineRunning(PollRoutine);
}

void NetworkMgr::Send(Request request)
{
    request.members["IDX"] = Player().GetIDX();
    SendWithoutAccount(std::move(request));
}

void NetworkMgr::SendWithoutAccount(Request request)
{
    request.members["Server"] = Prefs().GetLoginServer();
    request.members["UUID"] = GetPlatform().device.Identifier();
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw on it.
    const std::string text = request.members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    AddDatatList(std::make_shared<const Data>(Data{
        .url = std::string(request.endpoint),
        .form = wire::CryptUtil::AESEncryptString(text, GetSettings().passPhrases.envelope),
        .function = std::move(request.key),
        .onFinished = request.onFinished,
    }));
}

void NetworkMgr::AddDatatList(DataPtr request)
{
    // A newer request with the same key replaces the queued one and goes to the back: with Exp and
    // Stage queued, another Exp leaves Stage, Exp. Requests without a key are all kept.
    if (!request->function.empty())
        std::erase_if(m_DataList, [&](const DataPtr& queued) { return queued->function == request->function; });
    m_DataList.push_back(std::move(request));
}

void NetworkMgr::RemoveDataList(const DataPtr& request)
{
    // Removes by identity instead of popping the front, because the request in flight may have
    // been replaced meanwhile. In that case nothing matches, and the newer request stays queued.
    std::erase(m_DataList, request);
}

HttpTransferPtr NetworkMgr::Transmit(const Data& request)
{
    StartRoutine(TimeOutRoutine, TimeOut());
    return GetPlatform().http.Post(Config().GetIP() + request.url, {{std::string(wire::EnvelopeField), request.form}});
}

Routine NetworkMgr::Poll()
{
    // Waiting a frame on each round keeps an empty queue from spinning, and also separates one
    // request from the next.
    for (;; co_await NextFrame()) {
        if (m_DataList.empty())
            continue;
        // This shared pointer keeps the request alive even if a newer one with its key takes it
        // out of the queue during the transfer.
        const DataPtr request = m_DataList.front();
        const HttpTransferPtr transfer = Transmit(*request);
        co_await Until([&] { return transfer->done; });
        StopRoutine(TimeOutRoutine);

        try {
            Receive(*request, *transfer);
            // Only an accepted or turned-away reply gets here. After a ReplyError the entry stays
            // in the queue until StartPost clears it.
            RemoveDataList(request);
        } catch (const ReplyError& error) {
            Fail(request->url + " failed: " + error.what());
        }
    }
}

// At play speed 2 it waits 40 game seconds, which pass in 20 real ones; a speed below 1 counts as
// 1.
Routine NetworkMgr::TimeOut()
{
    // Game time runs at the game speed, so this is the same real wait at any speed.
    co_await Seconds(TimeOutSeconds * std::max(Player().GetPlaySpeed(), 1.0F));
    Fail("the server did not answer in time");
}

void NetworkMgr::Receive(const Data& request, const HttpTransfer& transfer)
{
    if (!transfer.error.empty())
        throw ReplyError(transfer.error);
    const nlohmann::json parsed =
        ParseReply(wire::CryptUtil::AESDecryptString(transfer.body, GetSettings().passPhrases.envelope).value_or(""));
    const ReplyData reply(parsed);
    // Check comes before the handler because it can turn the player away or throw, and then the
    // data must not be applied.
    if (reply.Has("Check") && Check(reply["Check"]) && request.onFinished != nullptr)
        (this->*request.onFinished)(reply["Data"]);
}

// The order sets which reason wins: maintenance, then an outdated game, then the account's own
// state. With version 5 installed and 6 demanded, the player is sent to update even if the account
// is blocked. True means that the handler may run.
bool NetworkMgr::Check(const ReplyData& check)
{
    const auto quit = [] { System().Quit(); };
    const std::string user = check["User"].TextOrEmpty();
    if (check["Maintenance"].Int() == 1)
        TurnAway(Text::UnderMaintenance, quit);
    else if (SystemMgr::GetVersion() < check["Version"].Int())
        TurnAway(Text::UpdateRequired, &TitleUIMgr::Version);
    else if (user == "Error")
        throw ReplyError("the server refused it");
    else if (user == "Block")
        TurnAway(Text::AccountBlocked, quit);
    else if (user == "Overlap")
        SystemMgr::QuitAtOnce();
    else
        return true;
    return false;
}

// Only the title explains why the game cannot go on; from anywhere else the game first goes there.
void NetworkMgr::TurnAway(TextId reason, Callback onClose)
{
    if (System().GetSceneName() != SceneName::Title) {
        System().Restart();
        return;
    }
    // Polling stops before the message opens, so nothing more is sent while the player reads it.
    StopPost();
    WaitingMgr::Instance()->Close();
    ShowMessage(reason, std::move(onClose));
}

}  // namespace game
