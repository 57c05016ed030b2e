/*
 * Taps through the title's questions in one pass, trying each control in turn and passing over
 * those out of reach, so it can be called again as new ones appear.
 */
#include "playtest/TitleWalk.h"

namespace playtest {

void AnswerTitle(Finger& finger)
{
    for (const std::string consent : {"Consent0/Agree", "Consent1/Agree"}) {
        if (!Finger::Sees(consent + "/Mark"))
            finger.TryTap(consent);
    }
    finger.TryTap("Terms/Popup/Window/Done");
    finger.TryTap("Login/Window/Guest");
    if (finger.TryTap("Channel/Popup/Window/List/0"))
        finger.TryTap("Channel/Popup/Window/Ok");
    finger.TryTap("Confirm/Popup/Window/Ok");
}

}  // namespace playtest
