#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"

class FlowerPlantSVO;
class GangProxy;
class GuildPlantObject;
class RoleInfoProxy;

// The plant field of the guild scene, on its object "planelist": its 50 plant points, the flowers
// of the guild model on them, and the taps that harvest, steal or water. One lives while the guild
// scene is loaded and none in any other scene, so `GetInstance` is also the question "is there a
// plant field here".
class GuildPlantScene : public host::Component {
public:
    static constexpr int kPointCount = 50;
    static constexpr float kRayLength = 1000.0f;

    GuildPlantScene();
    ~GuildPlantScene() override;

    // The field of the current scene, or none.
    static GuildPlantScene* GetInstance();

    // Binds "plant_1" to "plant_50" and shows the model's flowers.
    void InitPlantPoints();
    void SetPlantInfos(const std::vector<std::shared_ptr<FlowerPlantSVO>>& list);
    void ClearAllPlants();
    void ClearPlant(std::int32_t index);
    // The world position of the first plant point without a flower; the zero vector when every
    // point holds one (or none is bound).
    glm::vec3 GetEmptyPos() const;
    // The end of a walk to a plant point: a use record carried along plants the seed there
    // ("SEND_USER_ITEM"); any other parameter is no seed and is left alone.
    static void OnFindPointFinish(const std::any& parameter);
    // A tap released this frame on a point: harvest an own ripe flower, steal once from another's,
    // water once a flower that needs it, or tell the time left.
    void RayControl();
    // The same rules for a point already found.
    void Tap(const GuildPlantObject& point);

    const std::vector<GuildPlantObject*>& Points() const { return m_Points; }
    GangProxy* GetProxy();
    RoleInfoProxy* GetRoleProxy();

    void Update() override;

    static void ResetForTests();

private:
    std::vector<GuildPlantObject*> m_Points;
    GangProxy* proxy = nullptr;
    RoleInfoProxy* roleInfoproxy = nullptr;
};
