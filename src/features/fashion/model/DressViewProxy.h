#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/fashion/model/DressEnums.h"
#include "features/fashion/model/DressNow.h"
#include "features/fashion/model/DressVO.h"
#include "features/fashion/model/DressViewMessage.h"
#include "features/fashion/model/TreasurePointVO.h"
#include "host/mvc/Proxy.h"

// The client's model of the player's appearances (clothes, mounts, wings, weapon looks) and the
// treasure-point level: what the dress messages tell, the requests of the fashion screens, the
// look of every role the server broadcasts, and the answers the world, the HUD and the camera ask.
class DressViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "DressViewProxy";
    // The item id that stands for copper in unlock conditions and treasure costs.
    static constexpr std::int32_t kCopper = 100002;

    using GroupMap = std::map<std::int32_t, std::vector<DressVOPtr>>;

    DressViewProxy();
    ~DressViewProxy() override;
    static DressViewProxy* Current();

    std::vector<DressVOPtr> dataList;
    // Type, then group id, then the group's records in message order; unlisted records are absent.
    std::map<std::int32_t, GroupMap> dressMap;
    TreasurePointVO treasurePoint;
    DressNow dressNow;
    // Another role's look that arrived while the fashion screen was open, applied when it closes.
    std::optional<Message::CurrentDressRecord> action;
    bool isChooseOnHorse = false;
    bool m_isViewOpen = false;
    bool clickHorse = false;
    DressType m_dressType = DressType::CLOTH;

    // Requests.
    void LevelUpTreasurePoint();
    void unlockDress(std::int32_t dressId, std::int32_t type);
    void DressOn(std::int32_t dressId);
    void UnDress(std::int32_t dressId);
    void GetCurrentDressInfo();
    void reFeeDress(std::int32_t dressId, std::int32_t type);

    // What the decoders hand on.
    void ReceiveAllDress(const Message::DressListRecord& record);
    void ReceiveTreasurePoint(const Message::TreasurePointRecord& record);
    void ReceiveDressOn(const Message::DressOnRecord& record);
    void ReceiveDressOff(const Message::DressOffRecord& record);
    void ReceiveCurrentDress(const Message::CurrentDressRecord& record);
    void ReceiveUnlock(const Message::DressUnlockRecord& record);
    void ReceiveBackToIdle(std::int64_t roleId);
    void ReceiveUnlockSuccess(std::int32_t dressId);

    // The look held while the screen was open, once; then none is held.
    void RunPendingAction();

    // What other subsystems ask.
    std::int32_t getHorse() const;
    DressVOPtr getDressByID(std::int32_t id) const;
    const DressPo* getDressPoByResourceId(std::int32_t resId) const;
    bool CheckDressIfCanLevelUp() const;
    // A row of the next treasure level exists (none past the largest level a server can send).
    bool HasNextTreasureLevel() const;
    bool CheckIfCanChangeZoom() const;

    // What the fashion screens ask.
    DressVOPtr getDressVoByType(DressType type) const;
    const GroupMap* getDataByType(DressType type) const;
    std::vector<DressVOPtr> getDressList(std::int32_t id) const;
    const std::vector<DressVOPtr>& getDressList() const { return dataList; }
    std::int32_t getHorseResourceId() const;
    bool checkOpenDress(std::int32_t id) const;
    static std::int32_t getAllEquipLevel();
    static std::int32_t getWeaponLevel();
    static std::int32_t getGemAllLevel();
    static std::int32_t getConditionWeaponCount(const std::string& str);
    void dressOn(std::int32_t idOn, std::int32_t idOff);

    // Readers of an unlock condition text.
    static std::string getItemId(const std::string& str);
    static bool checkContainItem(const std::string& str);
    static std::int32_t getItemCount(const std::string& str);
    static std::int32_t getMoneyCount(const std::string& str);
    static bool getMoneyEnough(const std::string& str);
    static bool checkOnlyItem(const std::string& str);
    static bool checkOnlyItemEnough(const std::string& str);
    // Readers of a treasure cost.
    static std::int32_t getItemIdTreas(const std::string& str);
    static std::int32_t getMoney(const std::string& str);

    void Reset() override;

private:
    void putData(std::vector<DressVOPtr> list);
    void parseData(const std::vector<DressVOPtr>& list);
    void checkUnlockInfo();
    void SetWorn(std::int32_t id, std::int32_t state);
    void ApplyOwnLook(const Message::CurrentDressRecord& record);
    // `direct`: the look just arrived (not the held one), so the character is also set idle.
    static void ApplyOtherLook(const Message::CurrentDressRecord& record, bool direct);
    static void ReportMountTrigger();
};
