#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

// The description areas of the scenes: circles on the ground, each with the dialogue-lines event
// the talk strip shows when the hero first steps into it. Each area fires once for as long as the
// process runs.
class SceneDescAreas {
public:
    struct Area {
        float x = 0;
        float z = 0;
        float radius = 0;
        std::int32_t eventId = 0;
    };

    // The areas of a scene row's text: areas separated by ",", each "x|z|radius|eventId" in
    // metres. An area that is not four numbers is skipped, logged.
    static std::vector<Area> Parse(std::string_view text);

    static SceneDescAreas& Instance();
    static void ResetForTests();

    // The hero stands at the world position in the scene: the event ids of the areas it has just
    // entered for the first time (measured on the ground plane), now marked as fired.
    std::vector<std::int32_t> Enter(std::int32_t sceneId, std::string_view areas, const glm::vec3& position);

private:
    std::set<std::pair<std::int32_t, std::size_t>> fired_;
    // The last scene text read, so that a broken area is reported once and not every check.
    std::string text_;
    std::vector<Area> areas_;
};
