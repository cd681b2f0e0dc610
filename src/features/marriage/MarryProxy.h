#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/model/IDataModel.h"
#include "features/marriage/MarryRecords.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"

class MarryLine;
class RoleInfoProxy;
class TeamProxy;
class TeamMemberSVO;

// The client's model of the player's own marriage: the record the server pushes (23100), the
// queries other features ask (is this role my spouse, am I married), the requests outside the
// ceremony (couple task, anniversary gift, teleport to the spouse, divorce) and the answers the
// marriage tab listens to. It also keeps the couple line of the couple task.
class MarryProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarryProxy";
    static constexpr const char* kLinePath = "UI/SocialConnections/MarryFunction/MarryLine";

    MarryProxy();
    ~MarryProxy() override;
    static MarryProxy* Current();

    std::shared_ptr<PersonalMarryVO> m_pmv;
    std::shared_ptr<AgreeVO> m_av;
    std::shared_ptr<MarryListVO> m_mlv;
    RoleInfoProxy* m_rip = nullptr;
    TeamProxy* m_tp = nullptr;
    std::int32_t MinDistance = 0;
    std::int32_t MaxDistance = 0;
    std::int32_t m_taskStep = -1;
    bool m_doLine = false;
    host::Handle<MarryLine> m_marryLine;
    std::shared_ptr<MarryListVO> m_mmv;

    // Requests.
    void SendMarryDivorce(std::int32_t type);
    void SendDivorceAgree(std::int32_t isAgree);
    void GetJinhunGift(std::int32_t type);
    void FuQiChuanSong();
    // Only once CheckIfCanGetTask passes.
    void SendToOpenMarryTask();
    void SendToSureOpenTask(std::int32_t agree);

    // Path-finding to the matchmaker (parameter 221) and to the couple-task NPC (363).
    void FindNpcYueLao();
    void FindNpcPoJing();
    void SendToFindHongNiang();

    // A record exists, it is a marriage and the couple passed step 1.
    bool CheckIfMarry() const;
    bool CheckIsLover(std::int64_t roleId) const;
    // Shows the first refusal as a tip; on success the couple-task record is built.
    bool CheckIfCanGetTask();

    // What the decoders hand on.
    void ReceivePersonalMarry(const PersonalMarryVO& record);
    void ReceiveDivorceResult(std::int32_t sucess, std::int32_t type);
    void ReceiveDivorceAgree(std::int64_t roleId, std::int32_t isAgree);
    void ReceiveTaskStep(std::int32_t step);
    void ReceiveOpenMarryTask();
    void ReceiveTaskFinish(const std::string& name, std::int32_t round);
    void ReceiveDistance(std::int32_t distance, std::int64_t id1, std::int64_t id2);

    // The agreed divorce went through on both sides: the record, when there is one, is no longer
    // a marriage.
    void ClearMarried();

    void Reset() override;

private:
    RoleInfoProxy* Role();
    TeamProxy* Team();
    // The other member of the player's team of two; none (and the diagnostic) when the player is
    // neither of the first two members or the partner's id is 0. Without a team: none, silently.
    std::shared_ptr<TeamMemberSVO> Partner();
    // Husband slots = the local player, Wife slots = the partner.
    std::shared_ptr<MarryListVO> CoupleWith(const TeamMemberSVO& partner);
    void FindNpc(std::int32_t paramId);
    void RemoveLine();
};
