#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include <glm/vec3.hpp>

#include "base/singleton/ComponentSingleton.h"
#include "combat/entity/IEntityChar.h"
#include "combat/scene/BattleLine.h"
#include "combat/scene/ServerBullet.h"
#include "combat/skill/SkillIndicator.h"

class CharacterVo;
class EffectCache;
struct ServerBulletTail;

enum class WarningFrameType : std::int32_t { circle = 0, rect = 1, fan = 2 };

// The combat layer's one scene component: what belongs to the battle scene rather than to one
// character. It holds the hero's aiming indicator, the server bullets, the boss hate lines, the
// ground warning frames and the server damage areas; it ticks bullets, effects and lines, hides
// every effect on a scene change, and owns the effects that no character owns (which are placed by
// their callers and follow nothing).
class ActBatBehavior : public ComponentSingleton<ActBatBehavior>, public IOwnedEffect {
public:
    // Housekeeping interval, in frames; developer builds may change it (always at least 1).
    static inline std::int32_t m_frame = 15;
    // Hate lines updated in one frame, at most.
    static constexpr int kMaxLinesPerFrame = 1000;
    static constexpr const char* kHateLineTemplate = "Template/Effect/other/boss_lianxian";

    ActBatBehavior();
    ~ActBatBehavior() override;

    // Runs once; every battle entity's construction asks for it.
    void Init();
    // The client bullets, then every effect, then the server bullets (the scene controller's frame).
    void updateServerBullets();
    void HideAllEffects();
    void OpenWarningFrame(WarningFrameType kind, const glm::vec3& position, float yaw, const glm::vec3& scale,
                          float life);
    // x and z in centimetres.
    void CreateServerDamageArea(std::int32_t casterId, std::int32_t skillId, std::int32_t ballisticIndex,
                                std::int32_t x, std::int32_t z);
    void ServerHateLine(std::int32_t bossId, std::int32_t playerId);
    void recycleAllLines();
    void PreLoadEffect(const std::string&) {}
    void SetDebugGo(int, const glm::vec3&, bool, const std::string&, bool) {}

    // Server bullets. Positions in centimetres, speeds in metres a second unless named raw, angles
    // in degrees; a non-finite number drops the message whole.
    void CreateServerBullet(const CharacterVo& record, std::int32_t skillId, std::int32_t casterId,
                            std::int32_t ballisticIndex, std::int32_t rawSpeed, bool rotate, float startAngle,
                            float angleSpeed, float radius);
    void BroadCastOnRotate(std::int32_t bulletId, float startAngle, float radius, float angleSpeed);
    bool ServerBulletStartMove(std::int32_t bulletId, std::int32_t x, std::int32_t y, std::int32_t z,
                               float direct, std::int32_t targetX, std::int32_t targetY,
                               std::int32_t targetZ);
    bool ServerBulletOnmoveEnd(std::int32_t bulletId, std::int32_t x, std::int32_t y, std::int32_t z,
                               float direct);
    bool ServerBulletChangeSpeed(std::int32_t bulletId, float speed);
    void RemoveServerBullet(std::int32_t bulletId);

    // Hands the world's scene messages and frame to this component (start-up).
    static void InstallWorldSeams();

    // The owner of effects nobody else owns.
    // Always handed out empty: the component keeps no effect by path, so that every effect it asks
    // for is one of its own (two bullets of one template never share theirs).
    EffectCaches& CacheDic() override {
        noCaches_.clear();
        return noCaches_;
    }
    void CacheDic(EffectCaches) override;
    host::Transform* Transform() const override { return nullptr; }
    bool IsFollowPos() const override { return false; }
    bool IsFollowRot() const override { return false; }
    bool GetPos(glm::vec3& pos) const override;
    bool GetRot(glm::vec3& rot) const override;
    float PlaySpeed() const override { return 1; }
    bool Outdate() const override { return false; }
    bool ByLeader() override { return false; }
    bool PlaySound() const override { return true; }
    bool IsRidingHorse() const override { return false; }

    bool hasInit = false;
    // Every battle controller's screen buttons share it; it is built with the component so that a
    // reference to it stays good for the component's life.
    SkillIndicator indicator;
    std::map<std::int32_t, std::unique_ptr<BattleLine>> allLines;
    std::vector<BattleLine*> unuseLines;
    std::map<std::int32_t, std::unique_ptr<ServerBullet>> serverBullets;
    std::deque<std::string> preloadEffectQueue;

protected:
    void Update() override;
    void OnDestroy() override;

    // The effect is alive and still handed to this component: the pool takes back an effect whose
    // owner time ran out, and may destroy it.
    bool HoldsEffect(const EffectCache* effect) const;
    // The same test against the effects listed at the start of the running frame step: cheap
    // enough for every line and bullet of a frame.
    bool HoldsEffectNow(const EffectCache* effect) const;

private:
    void StartCircling(ServerBullet& bullet, float startAngle, float radius, float angleSpeed);
    static void LogDropped(const char* operation, std::int32_t id);

    void RefreshLiveEffects();

    // Always empty: the component keeps no effect by path.
    EffectCaches noCaches_;
    std::unordered_set<const EffectCache*> liveEffects_;
};
