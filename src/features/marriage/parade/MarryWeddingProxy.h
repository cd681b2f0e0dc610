#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "features/marriage/WeddingListVO.h"
#include "features/marriage/parade/MarryDemonstrationVO.h"
#include "host/mvc/Proxy.h"

class GameCD;
struct NewItemPo;
namespace host {
class Transform;
}  // namespace host

// The weddings running now, and the couple's one parade through the parade scene: the list and
// parade requests, the parade the server reports, the couple hidden while their cars ride, the
// groom and bride put on the route, and the question many features ask before an action: is the
// local player the groom or bride parading here.
class MarryWeddingProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "MarryWeddingProxy";
    static constexpr std::int32_t kParadeScene = 201003;
    static constexpr std::int32_t kGoldIngot = 100004;

    MarryWeddingProxy();
    ~MarryWeddingProxy() override;
    // The proxy of the current facade; nullptr without one.
    static MarryWeddingProxy* Current();

    // None until the first 23101.
    std::optional<std::vector<WeddingListVO>> m_wlvList;
    std::int32_t _teleportMapUid = 0;
    glm::vec3 _teleportPos{0, 0, 0};
    // The route recorder's points (world positions), for writing the route parameter.
    std::vector<glm::vec3> centerList;

    const std::shared_ptr<MarryDemonstrationVO>& marryDemonstrationInfor() const {
        return _marryDemonstrationInfor;
    }
    std::int32_t teleportMapUid() const { return _teleportMapUid; }
    const glm::vec3& teleportPos() const { return _teleportPos; }

    // Requests.
    void SendToGetMarryingList();
    void SendToGoIntoScene(std::int32_t weddingId);
    void requestdemonstrationQuery();
    // After the checks, in order; each refusal is a tip and nothing is sent.
    void requestDemonstrationApply();
    void requestDemonstrationConfirm(std::int32_t agree);
    // Only the parade's husband ends it.
    void requestDemonstrationEnd();
    // 1 normal, 2 advanced candy; only the parading groom or bride, with the candy in the bag.
    void requestUseCandy(std::int64_t type);
    void requestQueryDemensonstrationPoint();

    // Server answers.
    void ReceiveMarryingList(std::vector<WeddingListVO> list);
    // present 0: no parade now.
    void responDemonstrationQuery(std::optional<MarryDemonstrationVO> parade);
    void responseDemonstartionApply();
    void responseDemonstrationConfirm(std::int64_t roleID, std::int32_t agree);
    void responseDemonstrationStart(MarryDemonstrationVO parade);
    void responseDemonstrationEnd(std::int64_t husband, std::int64_t wife);
    void responseUseCandy();
    void demonstrationNotify(const std::string& husband, const std::string& wife);
    void setTeleportInfo(std::int32_t map, std::int32_t x, std::int32_t y, std::int32_t z);
    void teleport(std::int32_t x, std::int32_t y, std::int32_t z);

    // Queries.
    static bool isInDemonstrationArea();
    bool isMarryMajorCharacterInDemonstrationArea() const;
    bool isMarryMajorCharacterDemenstrationCheck(bool showTip) const;
    std::string getDemonstartionCarName(std::int32_t monster) const;
    static std::int32_t getApplyGold();
    static const NewItemPo* getNormalCandy();
    static const NewItemPo* getAdvancedCandy();
    static std::int32_t getNormalCandyCost();
    static std::int32_t getAdvancedCandyCost();

    void setHusbandAndWifeVisibel(bool value) const;
    static void dismount();
    void validHeroLeaveDemonstrationArea();

    // The route recorder.
    void addPoint(const host::Transform& transform);
    void clearPoints();
    // The points in the route parameter's form (debug builds log it); returned for the recorder.
    std::string printAllPoints() const;

    void Reset() override;

private:
    // The local role is the known parade's husband or wife.
    bool IsMajorCharacter() const;
    void TeleportToRouteStart() const;
    void OnParadeEndCD(GameCD& cd);

    std::shared_ptr<MarryDemonstrationVO> _marryDemonstrationInfor;
};
