/*
 * Adds the commands that trouble the game from the server's side: a faulty or slow network, a
 * changed server config, another phone, and a second login. Each handler reads its words from the
 * call in order and acts through the rig. A word that is not known throws Failure with the choices
 * that are.
 */
#include "game/core/ConfigMgr.h"
#include "game/core/PrefsMgr.h"
#include "game/core/Settings.h"
#include "playtest/Command.h"
#include "wire/CryptUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace playtest {

namespace {

void Spoil(Call& call)
{
    using enum TestNetwork::Fault;
    static const std::map<std::string, TestNetwork::Fault> faults{
        {"none", None}, {"cut", Cut}, {"lose-reply", LoseReply}, {"hang", Hang}, {"garble", Garble}};

    const auto fault = faults.find(call.arguments.Word());
    if (fault == faults.end())
        throw Failure("the fault is one of none, cut, lose-reply, hang and garble");
    // The count must be read before the last word, since each read takes the next argument. "spoil
    // cut 2 Login" gives Cut, 2 and "Login"; without a count the fault stays for as many requests
    // as an int can hold.
    const int count = call.arguments.HasMore() ? call.arguments.Integer() : std::numeric_limits<int>::max();
    call.rig.GetNetwork().Spoil(fault->second, count, call.arguments.HasMore() ? call.arguments.Word() : "");
}

void Delay(Call& call)
{
    // Turned from seconds into whole frames, cut off and not rounded: 0.5 becomes 30 and 0.01
    // becomes 0.
    call.rig.GetNetwork().SetDelay(static_cast<int>(call.arguments.Amount() * Rig::FramesPerSecond));
}

void Server(Call& call)
{
    Arguments& arguments = call.arguments;
    call.rig.Configure([&](backend::Config& config) {
        const std::string what = arguments.Word();
        if (what == "normal") {
            // Wipes all earlier changes, coupons and blocked numbers included; the other words add
            // to what is already set.
            config = {};
        } else if (what == "maintenance") {
            config.maintenance = true;
        } else if (what == "version") {
            config.lowestVersion = arguments.Integer();
        } else if (what == "block") {
            config.blocked.insert(arguments.Integer());
        } else if (what == "coupon") {
            backend::Coupon& coupon = config.coupons[arguments.Word()];
            // A braced list is evaluated from left to right, so the three integers are read in the
            // order they are typed. Naming the same coupon again adds another reward to it.
            coupon.rewards.push_back(
                {backend::RewardType{arguments.Integer()}, arguments.Integer(), arguments.Integer()});
        } else {
            throw Failure("the server knows normal, maintenance, version, block and coupon");
        }
    });
}

// Logs in to the same account from another phone, while the game goes on.
void Intrude(Call& call)
{
    using namespace game;
    const nlohmann::json login{{"Server", Prefs().GetLoginServer()},
                               {"Version", GetSettings().version},
                               {"UUID", "another-phone"},
                               {"Type", Prefs().GetLoginType()},
                               {"ID", Prefs().GetLoginID()}};
    const std::string sealed = wire::CryptUtil::AESEncryptString(login.dump(), GetSettings().passPhrases.envelope);
    const HttpTransferPtr transfer = GetPlatform().http.Post(Config().GetIP() + "Login.php", {{"Data", sealed}});
    // The game runs on for up to a second of its own time meanwhile. Only the end of the transfer
    // is looked at, not what the answer says.
    if (!call.rig.RunUntil([&] { return transfer->done; }, 1))
        throw Failure("the other phone got no answer");
}

void Device(Call& call)
{
    const std::string name = call.arguments.HasMore() ? call.arguments.Word() : "";
    // The name becomes part of a folder's path, where a slash or dots would lead elsewhere. An
    // empty name passes and means the first phone. The letter is unsigned because isalnum is
    // undefined for negative values.
    if (!std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter); }))
        throw Failure("a device's name is letters and digits");
    call.rig.SwitchDevice(name);
}

}  // namespace

void AddServerCommands(CommandTable& commands)
{
    commands["spoil"] = Spoil;
    commands["delay"] = Delay;
    commands["server"] = Server;
    commands["device"] = Device;
    commands["intrude"] = Intrude;
}

}  // namespace playtest
