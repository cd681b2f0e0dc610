/*
 * Forwards the HUD's welfare calls to the current welfare model; a call made while there is none
 * does nothing.
 */
#include "registry/WelfareEntrySeams.h"

#include "features/welfare/WelfareProxy.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/levelup/LevelUpSeams.h"

void InstallWelfareEntrySeams() {
    EntrysSeams& hud = EntrysSeams::Instance();
    hud.welfareRequest = [] {
        if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->Request();
    };
    hud.welfareInitData = [](std::int32_t tab) {
        if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->initData(tab);
    };
    // The level-up popup has its own seam object, so the same request is hooked a second time.
    LevelUpSeams::Instance().welfareRequest = [] {
        if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->Request();
    };
}
