/*
 * Fills the start-up hooks with login functions.
 */
#include "login/StartupLogin.h"

#include "assets/StartupSeams.h"
#include "login/MwsdkGameHandler.h"
#include "login/channels/TalkingDataUtil.h"

void InstallStartupLogin() {
    StartupSeams::addBuriedEventID = &TalkingDataUtil::AddBuriedEventID;
    // Sdk is looked up on each call, so the hook may be installed before an adapter exists.
    StartupSeams::channelExit = [] {
        if (!MwsdkGameHandler::Sdk) return false;
        MwsdkGameHandler::Sdk->exit();
        return true;
    };
}
