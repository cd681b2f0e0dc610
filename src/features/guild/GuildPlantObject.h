#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Resources.h"

namespace host {
class BoxCollider;
class GameObject;
class Template;
class Text;
}  // namespace host

class FlowerPlantSVO;

// The floating bar over a plant point that asks for water.
class GuildPlantStateBar : public host::Component {
public:
    host::Handle<host::Text> m_TxtState;

    void Build();
    void SetState(std::int32_t watercount);
    void UpdatePos(const glm::vec3& world);
};

// One plant point of the field ("plant_N"): the flower shown there, its model and its water bar.
// Taps find it through the box collider added when it is attached.
class GuildPlantObject : public host::Component {
public:
    // The water bar's template in the built-in resources, and the name of a bar built without it.
    static constexpr const char* kStateBarPath = "UI/HeadInfoView/GuildPlantStateBar";
    static constexpr const char* kStateBarName = "GuildPlantStateBar";

    std::shared_ptr<FlowerPlantSVO> m_PlantSvo;
    host::Handle<host::GameObject> m_GoModel;
    host::Handle<host::BoxCollider> m_Collider;
    host::Handle<GuildPlantStateBar> m_InfoBar;
    std::int32_t currentModelID = 0;

    void Awake() override;
    void Update() override;

    // The model of the growing or the ripe flower; 0 without a flower or its rows.
    std::int32_t GetModelID() const;
    void LoadModel(std::int32_t modelID);
    // Shows a flower on the point; a point cleared before gets its water bar again.
    void SetPlant(std::shared_ptr<FlowerPlantSVO> flower);
    void Clear();

private:
    void SetStateInfo();
    // Starts loading the bar's template; the bar is placed when the load ends.
    void MakeStateBar();
    void PlaceStateBar(const host::Template* shape);

    std::shared_ptr<host::Resources::Request> barLoad_;
};
