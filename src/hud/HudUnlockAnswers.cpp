/*
 * Fills the function entries of MainUISeams with lambdas that ask the unlock model or, for
 * isNotice, the static table. The model is looked up inside each call, so the entries may be
 * installed before it exists.
 */
#include "hud/HudUnlockAnswers.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "hud/MainUISeams.h"
#include "settings/unlocks/SystemOpenProxy.h"

namespace {

SystemOpenProxy* Unlocks() { return SystemOpenProxy::Current(); }

// A path of the HUD table; none for a system outside it.
std::optional<std::string> TablePath(std::int32_t systemId) {
    SystemOpenProxy* unlocks = Unlocks();
    if (!unlocks) return std::nullopt;
    const std::string path = unlocks->getPathByKey(systemId);
    // The model marks a system outside its table with kNoPath; callers of this helper get nullopt
    // and need not know the marker.
    if (path == SystemOpenProxy::kNoPath) return std::nullopt;
    return path;
}

void FillMainUI() {
    MainUISeams& hud = MainUISeams::Instance();
    // The model leaves out the systems the server closed; without it each part is reported.
    hud.saveSystemOpenState = [](std::int32_t id) {
        if (SystemOpenProxy* unlocks = Unlocks())
            unlocks->saveSystemOpenState(id);
        else
            NetMgr::Instance().SendRequest(ProtocolIn::CMD_OPENEDSYATEM_SET, {id});
    };
    hud.listSystemOpenPop = [] {
        // Just the ids cross the seam, in the model's order; the list is empty without a model.
        std::vector<std::int32_t> ids;
        if (SystemOpenProxy* unlocks = Unlocks())
            for (const OpenSystemPo& row : unlocks->listSystemOpenPop()) ids.push_back(row.id);
        return ids;
    };
    hud.pathOfSystem = [](std::int32_t id) { return TablePath(id); };
    hud.addOpenedSystem = [](std::int32_t id) {
        if (SystemOpenProxy* unlocks = Unlocks()) unlocks->addOpenedSystem(id);
    };
    hud.addWaitToShowSystem = [](std::int32_t id, host::GameObject* child) {
        if (SystemOpenProxy* unlocks = Unlocks()) unlocks->addWaitToShowSystem(id, child);
    };
    hud.isIconNeedAnim = [](const std::string& path) {
        const SystemOpenProxy* unlocks = Unlocks();
        // Without the model an icon counts as needing its animation.
        return !unlocks || unlocks->isIconNeedAnim(path);
    };
    hud.isNotice = [](std::int32_t id) {
        // The flag comes from the static row, so it is available without the unlock model; a
        // missing row reads as 0.
        const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(id);
        return row ? row->isNotice : 0;
    };
}

}  // namespace

void InstallHudUnlockAnswers() { FillMainUI(); }
