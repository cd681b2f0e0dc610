#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace host {
class Transform;
}  // namespace host
class CharacterVo;

// What a head bar's frame needs to follow a character that only walks or stands, kept apart from
// the bar: when a frame's work left nothing else to do, the bar copies here what the next step
// reads, and its character's frame takes that step from here alone (CharacterInfoBar::walkFrom).
// The records of all bars lie together, in blocks, in the order the bars were made: a walking
// crowd's frame then reads a thousand of them one after the other instead of a thousand bars,
// whose state lies in as many places.
//
// Three cache lines, laid out in the order a step reads them.
//
// A record is the bar's for the bar's life and is never freed (it goes back to the blocks, for
// the next bar), so a character may keep a pointer to the one it found and trust it while `owner`
// is its bar's object. A step moves the placement and the frustum answer on here (`ahead`); the bar
// takes them back before any work of its own reads them.
struct alignas(64) HeadBarWalk {
    // The target of the handles of the bar's object while the bar lives (from the first time the
    // bar hands its record out; none once it is gone), and of the character it follows and of that
    // character's collider when it was filled.
    const void* owner = nullptr;
    const void* follows = nullptr;
    const void* colliderOf = nullptr;
    // Filled by a frame that left the bar ready for a step, under the frame's key and view and
    // with the hierarchy's generation then: while that stays, no component was destroyed since,
    // and the bar below and the collider are there.
    bool ready = false;
    bool ahead = false;
    bool seen = false;
    // The character is a player, whose anchor rides on the horse while it rides one.
    bool player = false;
    // The character's record and the hero's id when it was filled, the character then not the
    // hero: while both stay it is not (a record keeps its id; a spawn makes a new one).
    std::int32_t heroId = 0;
    const CharacterVo* vo = nullptr;
    std::uint64_t key = 0;
    std::uint64_t view = 0;
    unsigned long long generation = 0;
    host::Transform* bar = nullptr;
    // The bar's change and layout stamps and the body's change and turn stamps the last step (or
    // the frame) left, and the latest collider shape stamp then (Collider::LatestShapeStamp):
    // while it stays, the collider's shape is the one its carried box was made for.
    std::uint64_t barStamp = 0;
    std::uint64_t layoutStamp = 0;
    std::uint64_t bodyStamp = 0;
    std::uint64_t turn = 0;
    std::uint64_t shapes = 0;
    // The screen the bar's rows were laid out for.
    int screenWidth = 0;
    int screenHeight = 0;
    // Where the bar was placed on the screen, and its anchor over the body.
    glm::vec2 screen{0, 0};
    glm::vec3 offset{0, 0, 0};
    // The collider's world box less where the body stands, with its size, and the centre of the
    // last full frustum test's box, of that size, with its margin (the bar's own fields of the same
    // names tell what they are).
    glm::vec3 fromAt{0, 0, 0};
    glm::vec3 carriedSize{0, 0, 0};
    glm::vec3 center{0, 0, 0};
    float margin = 0;

    // A record for a new bar, and back once the bar is gone.
    static HeadBarWalk& Take();
    static void Give(HeadBarWalk& walk);
};
