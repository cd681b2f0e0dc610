#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

// A circular story-line area of a scene: centre (world x, z), radius and the story line's id,
// read from the scene record's "px|pz|cr|lineID" items joined by ",".
struct DescSceneVO {
    float px = 0;
    float pz = 0;
    float cr = 0;
    std::int32_t lineID = 0;
    glm::vec2 center{0, 0};

    // The areas of the text, in order. An item that is not four numbers (or whose numbers are not
    // finite) is skipped, so that one faulty row of the table does not take the others with it.
    static std::vector<DescSceneVO> Parse(std::string_view str);
    // Whether the point (world x, z) lies strictly inside the circle.
    bool IsInRange(glm::vec2 pos) const;
};
