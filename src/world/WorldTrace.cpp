/*
 * Two process-wide hooks, one in the status machines and one in the animators, each filter their
 * events down to a single character and print the survivors through the same line writer. The id
 * is compared at every change, so a trace started before the character exists picks it up once it
 * appears.
 */
#include "world/WorldTrace.h"

#include <charconv>
#include <string>

#include "host/anim/Animator.h"
#include "host/scene/GameObject.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterStatusName.h"
#include "world/FrameClock.h"

namespace {

// Three decimals, so 1.25 gives "1.250"; a value too long for the 32 characters gives "?".
std::string Seconds(float value) {
    char text[32];
    const auto [end, rc] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    return rc == std::errc() ? std::string(text, end) : std::string("?");
}

// A character without data has no id to print and is skipped, which Line relies on.
bool Traced(const Character& character, std::int32_t worldId) {
    if (!character.characterVo) return false;
    return worldId == 0 ? character.isHero() : character.characterVo->id == worldId;
}

// An empty state name prints as "-", and each line is flushed at once.
void Line(std::ostream& out, const Character& character, const char* what, const std::string& from,
          const std::string& to) {
    out << "trace t=" << Seconds(FrameClock::Now()) << " id=" << character.characterVo->id << " " << what
        << " " << (from.empty() ? "-" : from) << "->" << to << std::endl;
}

}  // namespace

void WorldTrace::Start(std::int32_t worldId, std::ostream& out) {
    CharacterFms::SetStatusTrace([worldId, &out](const CharacterFms& machine, int from, int to) {
        Character& character = machine.owner();
        if (!Traced(character, worldId)) return;
        // Both machines of a character report here; only the address tells them apart.
        const bool ai = character.aiFms.get() == &machine;
        Line(out, character, ai ? "ai" : "status", CharacterStatusName(from), CharacterStatusName(to));
    });
    host::Animator::SetStateTrace(
        [worldId, &out](host::Animator& animator, const std::string& from, const std::string& to) {
            const Character* character = animator.GetGameObject().GetComponentInParent<Character>();
            if (!character || !Traced(*character, worldId)) return;
            Line(out, *character, "anim", from, to);
        });
}

void WorldTrace::Stop() {
    CharacterFms::SetStatusTrace(nullptr);
    host::Animator::SetStateTrace(nullptr);
}
