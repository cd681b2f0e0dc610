#include "registry/WelfareEntrySeams.h"

#include <cstdint>

#include "features/items/model/ItemSeams.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Facade.h"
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
    LevelUpSeams::Instance().welfareRequest = [] {
        if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->Request();
    };
    ItemSeams::Instance().IsHaveItemAward = [](std::int32_t itemId) {
        host::Facade* facade = host::Facade::Current();
        const auto* findBack =
            facade ? facade->RetrieveProxy<WelfareAwardFindTab>(WelfareAwardFindTab::NAME) : nullptr;
        return findBack && findBack->IsHaveItemAward(itemId);
    };
}
