/*
 * Samples the ground under a grid of unit cells and writes the open ones to a binary file named
 * after the active scene. Exp and Export pass the object's position and size to write, which asks
 * isBlock or isBlock0 about each cell. Both rest on Sample and differ only in when a cell counts
 * as blocked. The bytes are gathered in memory first and replace the file in one call.
 */
#include "world/devtools/NavExport.h"

#if CLIENT_DEV_TOOLS

#include <optional>
#include <vector>

#include "base/log/DebugUtil.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "util/math/PhysicsUtil.h"
#include "world/scene/WorldLayers.h"
#include "world/devtools/SafeFile.h"

namespace {

constexpr int kSteps = 10;
constexpr float kProbeHeight = 500;
constexpr float kProbeLength = 1000;

// Highest byte first: 258 becomes 0, 0, 1, 2. Readers of the file must use the same order.
void PutInt(std::vector<char>& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

void PutShort(std::vector<char>& out, std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<char>(bits >> 8));
    out.push_back(static_cast<char>(bits & 0xFF));
}

// How many of the cell's samples find the ground, stopping once the answer is known.
template <class Done>
bool Sample(const glm::vec3& startPos, int x, int y, Done done) {
    // Probes a 10 by 10 raster, offsets 0.0 to 0.9 on both axes, starting 500 above startPos.
    // After each probe done sees both counts; an empty answer means go on, a value ends the scan
    // early.
    int hits = 0;
    int misses = 0;
    for (int a = 0; a < kSteps; ++a) {
        for (int b = 0; b < kSteps; ++b) {
            const glm::vec3 at =
                startPos + glm::vec3(static_cast<float>(x) + static_cast<float>(a) * 0.1f, kProbeHeight,
                                     static_cast<float>(y) + static_cast<float>(b) * 0.1f);
            if (PhysicsUtil::rastToGround(at, kProbeLength, WorldLayers::NAV)) {
                ++hits;
            } else {
                ++misses;
            }
            if (const auto answer = done(hits, misses)) return *answer;
        }
    }
    return done(hits, misses).value_or(false);
}

}  // namespace

// Strict rule: the first miss blocks the cell, so an open cell costs all 100 probes.
bool NavExport::isBlock(const glm::vec3& startPos, int x, int y, float) {
    return Sample(startPos, x, y, [](int hits, int misses) -> std::optional<bool> {
        if (misses > 0) return true;
        if (hits == kSteps * kSteps) return false;
        return std::nullopt;
    });
}

// Lenient rule: a single hit opens the cell. One with 40 hits and 60 misses is open here but
// blocked under isBlock.
bool NavExport::isBlock0(const glm::vec3& startPos, int x, int y, float) {
    return Sample(startPos, x, y, [](int hits, int misses) -> std::optional<bool> {
        if (hits > 0) return false;
        if (misses == kSteps * kSteps) return true;
        return std::nullopt;
    });
}

// An empty path stands for no engine, no active scene or a scene name unfit as a file name; write
// tests for it before sampling anything.
std::filesystem::path NavExport::FilePath(const std::string& suffix) {
    host::Engine* engine = host::Engine::Current();
    const host::Scene* scene = engine ? engine->Scenes().GetActiveScene() : nullptr;
    if (!scene || !SafeFile::IsFileName(scene->Name())) return {};
    return host::Application::DataPath() / "Block" / (scene->Name() + suffix);
}

// The layout is four 32-bit numbers (origin x and z in hundredths, then both sizes) followed by
// two 16-bit indices for each open cell. An origin x of 12.5 is stored as 1250, and two open cells
// make 16 + 8 = 24 bytes. Neither size may exceed 32768, or the indices no longer fit.
bool NavExport::write(const glm::vec3& startPos, int x, int y, const std::string& suffix, bool strict) {
    const std::filesystem::path path = FilePath(suffix);
    if (path.empty()) {
        DebugUtil::log("NavExport: the scene name is not a file name", DebugUtil::ERROR);
        return false;
    }
    std::vector<char> buffer;
    PutInt(buffer, static_cast<std::int32_t>(startPos.x * 100));
    PutInt(buffer, static_cast<std::int32_t>(startPos.z * 100));
    PutInt(buffer, x);
    PutInt(buffer, y);
    for (int i = 0; i < x; ++i) {
        for (int j = 0; j < y; ++j) {
            const bool blocked =
                strict ? isBlock(startPos, i, j, accuracy) : isBlock0(startPos, i, j, accuracy);
            if (blocked) continue;
            PutShort(buffer, static_cast<std::int16_t>(i));
            PutShort(buffer, static_cast<std::int16_t>(j));
        }
    }
    std::string error;
    if (!SafeFile::Replace(path, std::string(buffer.begin(), buffer.end()), error)) {
        DebugUtil::log("NavExport: " + error, DebugUtil::ERROR);
        return false;
    }
    return true;
}

bool NavExport::exportPoint(const glm::vec3& startPos, int x, int y, float) {
    return write(startPos, x, y, "_Fix.block", true);
}

bool NavExport::exportPoint0(const glm::vec3& startPos, int x, int y, float) {
    return write(startPos, x, y, ".block", false);
}

// Writes both files from one origin, the lenient ".block" first and then the strict "_Fix.block";
// Export writes just the strict one.
void NavExport::Exp() {
    const glm::vec3 origin = GetGameObject().GetTransform().Position();
    exportPoint0(origin, wide, height, accuracy);
    exportPoint(origin, wide, height, accuracy);
}

void NavExport::Export() { exportPoint(GetGameObject().GetTransform().Position(), wide, height, accuracy); }

#endif
