#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/model/IDataUpdater.h"
#include "features/companions/model/TovanDeadInfo.h"
#include "features/companions/model/TovanVO.h"
#include "host/mvc/Proxy.h"

// The client's model of the player's companions: the owned ones as the server last listed them,
// the rerolls not yet saved, the dead and their revive times, the line-up and the companion the
// window shows. It is the only sender of companion requests and the only place the companion
// messages write into. Records are shared: a reference kept across a fresh list (the companion in
// battle, the one the window shows) still reads the old record, never freed memory.
class TovanProxy : public host::Proxy, public IDataModel, public IDataUpdater {
public:
    static constexpr const char* NAME = "TovanProxy";
    using Tovan = std::shared_ptr<TovanVO>;

    TovanProxy();
    ~TovanProxy() override;
    // The proxy of the current facade; nullptr without one.
    static TovanProxy* Current();

    // State, as the screens and the decoders read and write it.
    std::vector<Tovan> tovanVOList;
    std::map<std::int64_t, Tovan> tovanVOXiLianDic;
    std::vector<TovanDeadInfo> tovanDeadInfoList;
    std::int64_t curId = 0;
    std::int32_t skillId = 0;
    // Stat key 1 to 5 to points, of the last add-point request; none after a reset.
    std::optional<std::map<std::int32_t, std::int32_t>> pointDic;
    Tovan curFightingTovan;
    std::int32_t tovanAllLevel = 0;
    Tovan curTovanVO;
    std::vector<Tovan> TempDevourList;
    std::vector<std::int32_t> LockIdList;
    std::vector<Tovan> TovanBagList;
    std::int32_t type = 0;
    std::array<std::int64_t, 3> LineUp{};

    // List and level queries.
    Tovan GetTovanVO(std::int64_t id) const;
    bool IsTovanListEmpty() const { return tovanVOList.empty(); }
    // Those in battle first, then the line-up by position, then the others by template.
    std::vector<Tovan> GetSortTovanVOListData() const;
    // The display order padded with placeholders (id 0) to six; kept in TovanBagList.
    std::vector<Tovan> GetTovanBagList();
    void ResetTovanBattlePos(std::int32_t pos);
    bool getTovanLineUp(std::int64_t heroId) const;
    static std::int32_t getTovanLevel(const TovanVO* vo);
    static std::int32_t GetPingFen(const TovanVO* vo);
    static std::int32_t GetTovanShouDongSkillId(const TovanVO* vo);
    bool getSkillCanUse(std::int32_t skillId) const;
    bool getSkillisHave(std::int32_t skillId) const;
    // Whether the player may own one more companion, by the level table's limit.
    bool IsUseTovanItem() const;
    void RefreshTovanData();
    // The format with {0}, {1}... replaced by the arguments.
    static std::string Substitute(std::string format, const std::vector<std::string>& args);

    // Attribute formulas the screens do not call: they show the server's values.
    static void GetAttributeList(std::map<std::int32_t, float>& into, const std::string& text);
    static std::int32_t getZZById(std::int32_t id, const TovanVO& vo);
    static void GetTwoAttributeDic(std::map<std::int32_t, std::int32_t>& into,
                                   const std::map<std::int32_t, float>& conversion,
                                   const std::map<std::int32_t, float>& growthMap, std::int32_t baseValue,
                                   const TovanVO& vo);
    static std::int32_t GetAttribute1Value(std::int32_t key, const std::map<std::int32_t, float>& base,
                                           const std::map<std::int32_t, float>& growthMap, std::int32_t level,
                                           std::int32_t growth, std::int32_t zz);
    static std::int32_t GetAttribute2Value(float att, float conversion, std::int32_t growth, std::int32_t zz);

    // Death and revival.
    void ResponseHeroDead(std::int64_t heroId, std::int32_t seconds);
    void ResponseHeroGetReliveList(std::vector<TovanDeadInfo> list);
    void PushADeadInfoIntoDeadList(std::int64_t heroId, std::int32_t seconds);
    void PushADeadInfoIntoDeadList(TovanDeadInfo info);
    const TovanDeadInfo* GetHeroDeadInfo(std::int64_t id) const;
    void RequestHeroRelive(std::int64_t heroId);
    void UpdateHeroDeadInfosAndRequestRelive();

    // Readiness checks and red points.
    bool getHeroHaveRedPoint(std::int64_t heroId) const;
    bool GetTovanRedPoint() const;
    bool getFightHeroHaveRedPoint() const;
    static bool canBreach(const TovanVO& vo);
    bool getFightHeroCanCulture() const;
    std::vector<Tovan> getCanDevourTovan(const TovanVO& vo) const;
    bool getFightHeroCanDev() const;
    bool checkNumAndLevel(const TovanVO& vo) const;

    // Requests.
    void RequestHeroList();
    void RequestHeroAddPointWay(std::int64_t id, const std::map<std::int32_t, std::int32_t>& dic);
    void RequestHeroResetAddPoint(std::int64_t id);
    void RequestHeroConfirmAddPoint(std::int64_t id, const std::map<std::int32_t, std::int32_t>& dic);
    void RequestHeroXiLian(std::int64_t id);
    void RequestHeroSkillLearn(std::int64_t heroId, std::int32_t sid);
    void RequestHeroSkillLock(std::int64_t heroId, std::int32_t sid);
    void RequestHeroSaveXiLian(std::int64_t id);
    void RequestHeroAddZiZhi(std::int64_t heroId, std::int32_t aptitudeType, std::int32_t itemId);
    void RequestViewHeroXiLian(std::int64_t id);
    // False when refused for a name the wire cannot carry: nothing was sent.
    bool RequestHeroChangeName(std::int64_t heroId, const std::string& name);
    void RequestHeroRecycleItem(std::int64_t heroId);
    void RequestHeroUpLvUseItem(std::int64_t heroId, std::int32_t itemId);
    void RequestHeroUpLvOne(std::int64_t heroId);
    void RequestHeroUpLvHighest(std::int64_t heroId);
    void RequestHeroLineUp(const std::map<std::int32_t, std::int64_t>& posDic);
    void RequestHeroLock(std::int64_t heroId);
    void RequestHeroSetIsFight(std::int64_t heroId);
    void RequestHeroSetPriority(std::int32_t check);
    void requestHeorIsFightInfo();
    void RequestHeroGetReliveList();
    void RequestHeroGetAttribute(std::int64_t heroId);
    void RequestTovanRebirth(std::int64_t heroId);
    void RequestTovanFoster(std::int64_t heroId, std::int32_t fosterType);
    void RequestTovanBreaktrough(std::int64_t heroId);
    void RequestTovanDevour(std::int64_t id, const std::vector<std::int64_t>& devoured);
    void RequestTovanLearnPassiveSkill(std::int64_t heroId, std::int32_t skillId,
                                       const std::vector<std::int32_t>& locked);
    void RequestTovanDecompose(std::int64_t heroId);
    // The companion in battle to rest: whenever there is one / only while it fights.
    void setPetOffBattle();
    void OnekeyRecoveryPet();

    // Asks the growth guide to look again.
    static void CheckGrowth();

    void Reset() override;
    // The per-frame revive check.
    void Update() override { UpdateHeroDeadInfosAndRequestRelive(); }
};
