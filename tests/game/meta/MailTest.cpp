/*
 * Sends mail through the network layer, opens the mailbox as a player would, and checks what is
 * paid, what stays in the list and what disappears. Tests insert their mail before the box is
 * opened, so that its answer contains them, and mostly work on row 0, since the next mail moves up
 * when one is taken. Boxes, plain notices, expired mail and late or repeated answers each have
 * rules of their own.
 */
#include "game/meta/MetaFixture.h"
#include "text/meta.h"

namespace game {
namespace {

class Mailbox : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        // Clears out whatever a new account finds in its box, so the rows a test counts are those
        // of its own mail.
        Run("tap StageUI/Mail\ndrain\ntap ClaimAll\nback\nback");
    }
    void OpenWith(const std::vector<RewardColumns>& attachments)
    {
        for (const auto& [type, id, count] : attachments)
            Network().InsertMail(Text::QuestMailTitle, Text::QuestMailBody, type, id, count);
        Run("drain\ntap StageUI/Mail\ndrain\nwait 0.2");
    }
    void ReceiveFirst() { Run("tap List/0/Receive\ntap Message/Popup/Window/Ok"); }
};

TEST_F(Mailbox, EveryKindIsPaidOnceAndKept)
{
    using enum RewardType;
    OpenWith({{Item, ItemId::Stone, 7}, {Hero, 14, 1}, {Artifact, 3, 2}, {BattleSpeed, 3, 600}, {Experience, 0, 5}});
    // Four of the five are taken here. The experience mail is received separately, without an Ok
    // to tap, so that the points can be read just before and after it.
    for (int mail = 0; mail < 4; ++mail)
        ReceiveFirst();
    const int exp = Player().GetExp();
    Run("tap List/0/Receive");
    EXPECT_EQ(Player().GetExp(), exp + 5);

    // The amounts are read after a new login, so they show what was kept, and the empty box shows
    // that no mail is left to be paid again.
    Run("drain\naway 5\nlogin\nback\ntap StageUI/Mail\nuntil Empty 5");
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 7);
    EXPECT_TRUE(Player().HasHero(14));
    EXPECT_EQ(Player().GetArtifactCnt(), 2);
    EXPECT_EQ(Player().GetBoughtPlaySpeed(), 3);
}

TEST_F(Mailbox, BoxesAreOpenedOneByOneAndNoneForEver)
{
    // Receiving opens one box and lowers the count, 2 to 1, which the reopened list shows. The
    // second press uses up that mail, and the third removes the one with a count of 0, which would
    // otherwise stay in the list.
    OpenWith({{RewardType::RewardBox, 0, 2}, {RewardType::RewardBox, 0, 0}});
    ReceiveFirst();
    Run("back\ntap StageUI/Mail\ndrain\nwait 0.2\nreads 0/Reward/Amount 1");
    ReceiveFirst();
    ReceiveFirst();
    Run("back\ntap StageUI/Mail\nuntil Empty 5");
}

// A box pays whatever it draws, an artifact as well as an item.
TEST_F(Mailbox, ABoxOfArtifactsPaysTheOneItDraws)
{
    constexpr int RelicChest = 3;
    // The count of artifacts proves the payment only if every possible prize is one, so the table
    // is checked first.
    for (const RewardGroup& prize : Tables().GetRewardGroup(RelicChest))
        ASSERT_EQ(prize.type, RewardType::Artifact);
    const int before = Player().GetArtifactCnt();
    OpenWith({{RewardType::RewardBox, RelicChest, 1}});
    ReceiveFirst();
    EXPECT_EQ(Player().GetArtifactCnt(), before + 1);
}

TEST_F(Mailbox, ClaimingAllLeavesOnlyTheBoxes)
{
    OpenWith({{RewardType::None, 0, 0}, {RewardType::RewardBox, 0, 3}, {RewardType::Item, ItemId::Stone, 9}});
    Run("tap List/0/Receive\nreads Plain/Info Received!\ngone Prize 0");
    Run("tap Message/Popup/Window/Ok");
    EXPECT_TRUE(Shows("List/2")) << "reading a notice does not delete it";

    // Three rows become one: the notice and the stones go, and the box keeps its count of 3. With
    // only boxes left, another press opens no message.
    Run("tap ClaimAll\nback\nreads 0/Reward/Amount 3\ngone List/1 0");
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 9);
    Run("tap ClaimAll\ngone Message 0");
}

TEST_F(Mailbox, ExpiredMailGoesUnpaidAndALateReplyIsDropped)
{
    OpenWith({{RewardType::Item, ItemId::Stone, 9}});
    Run("clock 2700000\nuntil Empty 2\nback");
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 0);

    Network().InsertMail(Text::QuestMailTitle, Text::QuestMailBody, RewardType::Item, ItemId::Stone, 1);
    // The box is closed before its delayed answer comes. On reopening, that answer must not have
    // filled the list; the row appears only with the answer to the new request.
    Run("drain\ndelay 2\ntap StageUI/Mail\nback\ndrain\ntap StageUI/Mail\ngone List/0 0\nuntil List/0 5");
}

// Mail below the rows in sight is not drawn, so nothing has yet noticed that it expired.
TEST_F(Mailbox, ClaimingAllPaysNoExpiredMail)
{
    constexpr int Mails = 20;
    OpenWith(std::vector<RewardColumns>(Mails, {RewardType::Item, ItemId::Stone, 1}));
    Run("clock 2700000\ntap ClaimAll\nwait 0.5");
    EXPECT_EQ(Player().GetResource(ItemId::Stone), 0);
    Run("until Empty 2\ngone Message 0");
}

// An answer that comes while the box shows an earlier one takes its place: added to it, every mail would be listed,
// and paid, twice.
TEST_F(Mailbox, ASecondAnswerForTheOpenBoxListsEachMailOnce)
{
    OpenWith({{RewardType::Item, ItemId::Stone, 9}});
    ASSERT_TRUE(Shows("List/0"));
    Network().SelectMail();
    Run("drain\nwait 0.2");
    EXPECT_TRUE(Shows("List/0"));
    EXPECT_FALSE(Shows("List/1"));
}

TEST_F(Mailbox, ASpeedBelowTheBoughtOneIsTakenAwayUnpaid)
{
    // The mail offers a longer time at a lower speed, 3600 at 2 against 600 at 3. Neither the
    // speed nor its end may change, yet the mail goes.
    Player().GrantSpeed(3, 600);
    const double end = Player().GetPlaySpeedTime();
    OpenWith({{RewardType::BattleSpeed, 2, 3600}});
    ReceiveFirst();
    EXPECT_EQ(Player().GetBoughtPlaySpeed(), 3);
    EXPECT_EQ(Player().GetPlaySpeedTime(), end);
    Run("until Empty 1");
}

}  // namespace
}  // namespace game
