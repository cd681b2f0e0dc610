#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/marriage/MarryRecords.h"
#include "host/mvc/Proxy.h"

class MarryProxy;
class ResourcePointProxy;
class RoleInfoProxy;
class TeamProxy;

// The state of the six wedding confirmation steps the two partners pass together: the couple, the
// last answer the server relayed (23102), the vow options, the marriage parameters and the dress
// of each career. Each answer goes out as 23102 and comes back to both partners the same way.
class MarryConfirmProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarryConfirmProxy";

    MarryConfirmProxy();
    ~MarryConfirmProxy() override;
    static MarryConfirmProxy* Current();

    TeamProxy* m_tp = nullptr;
    RoleInfoProxy* m_rip = nullptr;
    // Husband slots = the other team member, Wife slots = the local player.
    std::shared_ptr<MarryListVO> m_mlv;
    std::shared_ptr<MarryParamVO> m_mpv;
    std::shared_ptr<AgreeVO> m_curAgree;
    // Option number (from 1) to its lines.
    std::map<std::int32_t, std::vector<std::string>> m_wordsList;
    std::vector<std::int32_t> m_dressIdList;
    bool m_isInit = false;

    // 23102: the step, the answer (0 show, 1 refuse, 2 agree) and its text (vows, guest ids).
    void SendAgree(std::int32_t step, std::int32_t isAgree, const std::string& param);
    // The captain's application from the team: the rules in order (the first one broken shows its
    // tip and ends it), then the couple kept and the first step's answer sent. The screen hands
    // over the marriage and currency models it holds; either may be missing.
    void CheckIfCanMarry(const MarryProxy* marriage, const ResourcePointProxy* points);
    // Keeps the couple and the application's own answer; the application's request is a step row.
    void SendMarryApply(std::shared_ptr<MarryListVO> mlv, std::shared_ptr<AgreeVO> av);
    // Parameter 190 read again at every call (its first 20 values); defaults when it is malformed.
    const MarryParamVO& MPV();
    // The dress of a career (1 to 6) from parameter 204; 0 when the parameter has no such piece.
    std::int32_t getDress(std::int32_t clan) const;
    // The vow options, unless they are built already.
    void CreateMapping();
    // The couple rebuilt from the player's team.
    void SetMembers();

    void ReceiveAgree(std::int32_t step, std::int64_t roleId, std::int32_t isAgree, const std::string& param);
    void LoverLeave();

    // The four lines of an option joined by "；" (what step 2 and a resumed wedding send).
    std::string VowText(std::int32_t option);
    // The chosen ids joined by "|" (what step 5 sends).
    static std::string GuestText(const std::vector<std::int64_t>& roleIds);

    void InitData();
    void initData() override { InitData(); }
    void Reset() override;

private:
    RoleInfoProxy* Role();
    TeamProxy* Team();
};
