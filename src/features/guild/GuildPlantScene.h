#pragma once

#include <any>
#include <cstddef>
#include <vector>

#include <glm/vec3.hpp>

// The plant field of the loaded guild scene: its plant points and which of them hold a plant.
// One lives while the guild scene is loaded and none in any other scene, so `GetInstance` is also
// the question "is there a plant field here".
class GuildPlantScene {
public:
    struct PlantPoint {
        glm::vec3 position{0};
        bool planted = false;
    };

    explicit GuildPlantScene(std::vector<PlantPoint> points);
    ~GuildPlantScene();
    GuildPlantScene(const GuildPlantScene&) = delete;
    GuildPlantScene& operator=(const GuildPlantScene&) = delete;

    // The field of the current scene, or none.
    static GuildPlantScene* GetInstance();
    // The world position of the first plant point without a plant; the zero vector when every
    // point holds one.
    glm::vec3 GetEmptyPos() const;
    void SetPlanted(std::size_t point, bool planted);
    // The end of a walk to a plant point: a use record carried along plants the seed there
    // ("SEND_USER_ITEM"); any other parameter is no seed and is left alone.
    static void OnFindPointFinish(const std::any& parameter);

    static void ResetForTests();

private:
    std::vector<PlantPoint> points_;
};
