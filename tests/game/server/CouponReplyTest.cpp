/*
 * Sends one coupon code repeatedly while the server link's reply is altered, and checks the
 * message box and the waiting popup after each answer.
 */
#include "game/core/OneButtonMgr.h"
#include "game/server/AccountTest.h"
#include "text/title.h"

#include <optional>

namespace game {

namespace {

using CouponReply = AccountTest;

}  // namespace

// A refused code says why by the server's number; a number that the game does not know says nothing. The
// waiting ends whatever the answer.
TEST_F(CouponReply, EachRefusalNumberHasItsMessageAndTheWaitingEndsInEveryCase)
{
    struct Case {
        json reply;
        std::optional<TextId> message;
    };
    for (const Case& test :
         {Case{{{"Result", "Failed"}, {"Error", "0"}}, Text::CouponInvalid},
          Case{{{"Result", "Failed"}, {"Error", "1"}}, Text::CouponExpired},
          Case{{{"Result", "Failed"}, {"Error", "2"}}, Text::CouponInvalid},
          Case{{{"Result", "Failed"}, {"Error", "3"}}, Text::CouponUsed},
          Case{{{"Result", "Failed"}, {"Error", "4"}}, std::nullopt}, Case{{{"Result", "Failed"}}, std::nullopt},
          Case{{{"Result", "Later"}, {"Error", "1"}}, std::nullopt}, Case{json::object(), std::nullopt}}) {
        SCOPED_TRACE(test.reply.dump());
        // Only the Data part is replaced, so the rest of the reply stays as the server gave it.
        // The lambda refers to the current case, so the request must be answered before the loop
        // moves on.
        link.Tamper("CheckCoupon.php", [&test](json& reply) { reply["Data"] = test.reply; });
        Network().CheckCoupon("WELCOME123456789");
        Sent();
        EXPECT_FALSE(IsWaiting());
        EXPECT_EQ(OneButtonMgr::Instance()->IsOpen(), test.message.has_value());
        if (test.message) {
            EXPECT_TRUE(Shows(*test.message));
        }
        // The box is closed after each case, or the next one that expects no message would find it
        // still open.
        OneButtonMgr::Instance()->Click_Close();
    }
    EXPECT_EQ(Sent("InsertMail.php"), json::array());
}

}  // namespace game
