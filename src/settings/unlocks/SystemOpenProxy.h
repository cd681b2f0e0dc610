#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "core/records/GameSystemVO.h"
#include "core/records/OpenSystemPo.h"
#include "core/records/ScenePo.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// What the unlock table's `trigger` column says opens a system.
enum class SystemOpenTriggerType : std::int32_t {
    NONE = 0,
    GET_HORSE = 1,
    GET_HERO = 2,
    ENTER_DUNGEON = 3,
    TAKE_FINISH = 4,
    LV_UP = 99,
};

// How far the level rewards have been taken.
enum class LvRewardState : std::int32_t { UN_TAKE = 0, IN_TAKE = 1, ALL_TAKE = 2 };

// A newly opened system waiting for the new-feature pop-up, with the HUD button it flies to.
struct WaitToShowSystem {
    std::int32_t Key = 0;
    host::Handle<host::GameObject> Transform;
};

// Which features the server has opened for the role, closed outright, or opens during play; the
// HUD buttons of the systems, the pop-up's queue, the scene-hidden HUD groups, the level rewards
// and the recommendations of the failure screens. Reset at every logout.
class SystemOpenProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "SystemOpenProxy";
    static constexpr std::int32_t kAutoBattleSystem = 5223;
    static constexpr std::int32_t kStallSystem = 5209;
    static constexpr const char* kNotOpenSuffix = "功能暂未开启";
    // A path no HUD object has.
    static constexpr const char* kNoPath = "NoSystemOpenPath";
    static constexpr const char* kGrowthGroup = "GrowthEntrysPrefab";

    SystemOpenProxy();
    void Reset() override;
    // The registered proxy, or nullptr without a facade or proxy.
    static SystemOpenProxy* Current();

    // The open test: not closed by the server and last reported open.
    bool isSystemOpen(std::int32_t openID) const;
    static bool GetSystemOpenState(std::int32_t id);
    bool isSystemHideByServer(std::int32_t id) const;
    bool checkAndShowSystemNotOpenTip(std::int32_t systemId) const;
    void showSystemNotOpenTip(std::int32_t systemID) const;
    // The text of the not-open tip of a row's name.
    static std::string NotOpenTip(const std::string& name);
    bool isSystemOpening(std::int32_t openID, SystemOpenTriggerType type) const;

    // Requests 20501 for the system unless the server closed it.
    void saveSystemOpenState(std::int32_t systemID) const;
    void saveSystemOpenStateByType(SystemOpenTriggerType type, std::int32_t par1);
    void openAllSystem() const;

    void updateSystemOpenFromServer(std::int32_t systemID, bool isOpen);
    void addListServerClose(std::int32_t systemId);
    void clearSystemOpenDic() { systemOpenFromServer.clear(); }
    void startTriggerByID(std::int32_t systemID) const;

    void initDicMainUIFunction();
    const std::vector<std::pair<std::int32_t, std::string>>& dicMainUIFunctionOpen();
    std::string getPathByKey(std::int32_t key);
    bool isIconNeedAnim(const std::string& path) const;
    static bool isFunctionGroupNeedShow(std::int32_t row);
    // Whether a scene's hidden-button list names the row.
    static bool ListHidesRow(const std::string& hiddenButtonList, std::int32_t row);

    void addOpenedSystem(std::int32_t key);
    void clearOpenedDicMainUIFunction();
    const std::optional<std::vector<std::int32_t>>& openedSystem() const { return openedSystem_; }
    const std::vector<OpenSystemPo>& listSystemOpenPop();
    const std::optional<std::vector<std::int32_t>>& getListServerCloseSystem() const {
        return listServerCloseSystem;
    }
    void addWaitToShowSystem(std::int32_t key, host::GameObject* tran);
    std::deque<WaitToShowSystem>& queWaitToShowSystem() { return queWaitToShowSystem_; }

    bool rightBottomSystemOpening = false;
    glm::vec3 iconAnimInitPos{0, 0, 0};
    LvRewardState lvRewardState = LvRewardState::UN_TAKE;

    const std::vector<GameSystemVO>& getListGameSystem();
    std::deque<GameSystemVO> buildUnTakenGameSystem(const std::string& s);
    std::deque<GameSystemVO> getUnTakenGameSystem() { return buildUnTakenGameSystem(histroy); }
    std::optional<GameSystemVO> getNextGameSystem() const;
    bool isSystemRewardOpen(const std::optional<GameSystemVO>& a) const;
    void updateUnTakenSystem(const std::string& s);
    const std::string& History() const { return histroy; }
    static int compare(const GameSystemVO& a, const GameSystemVO& b);
    static bool isMatch(const GameSystemVO& vo, std::int32_t id) { return vo.id == id; }
    // A level reward's `award` text as item id and count pairs; a pair that is not two ints is
    // skipped.
    static std::vector<IdValueVO<std::int32_t, std::int32_t>> ParseAward(const std::string& award);

    std::vector<OpenSystemPo> getRecommendSystem(std::int32_t lv) const;
    std::vector<OpenSystemPo> getRecommendSuitForLv(std::int32_t lv, std::int32_t count) const;

    const std::map<std::int32_t, bool>& SystemOpenFromServer() const { return systemOpenFromServer; }
    // The role level now (0 without a role model).
    static std::int32_t RoleLevel();

private:
    static const OpenSystemPo* Row(std::int32_t id);

    std::vector<GameSystemVO> listGameSystem;
    std::optional<std::vector<std::int32_t>> listServerCloseSystem;
    std::vector<OpenSystemPo> listOpenSystemPo;
    std::string histroy;
    std::deque<WaitToShowSystem> queWaitToShowSystem_;
    std::vector<std::pair<std::int32_t, std::string>> dicMainUIFunctionOpen_;
    std::optional<std::vector<std::int32_t>> openedSystem_;
    std::map<std::int32_t, bool> systemOpenFromServer;
    std::vector<OpenSystemPo> listSystemOpenPop_;
};
