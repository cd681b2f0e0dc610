#include "hud/activity/PanelSeams.h"

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "util/kit/KitLite.h"

void InstallPanelSeams() {
    PanelSeams& sources = PanelSeams::Instance();
    sources.requestMingGuangGetCampListPos = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MINGGUANG_GETCAMPLIST_POS, {});
    };
    sources.requestMingGuangInfoList = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MINGGUANG_INFO_LIST, {});
    };
    sources.isSSDExperienceCopy = &KitLite::IsSSDExperienceCopy;
}
