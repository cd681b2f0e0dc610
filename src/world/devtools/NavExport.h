#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"

// Samples the ground of a rectangle in one-unit cells from the object's position and writes the
// walkable cells to grid files under "Block/" in the application's data folder, named after the
// active scene: ".block" lists the cells any sample finds ground in, "_Fix.block" those every
// sample does. A development aid; the client never reads these files.
class NavExport : public host::Component {
public:
    float accuracy = 1;
    int height = 30;
    int wide = 30;

    // "_Fix.block" for x columns and y rows from startPos; false when nothing was written.
    bool exportPoint(const glm::vec3& startPos, int x, int y, float accuracy);
    // ".block" likewise.
    bool exportPoint0(const glm::vec3& startPos, int x, int y, float accuracy);
    // Both files from the object's position, `wide` columns by `height` rows.
    void Exp();
    // The debug window's button: the "_Fix.block" file with the same columns and rows as Exp.
    void Export();

    // Whether cell (x, y) is blocked: any of its 100 samples misses the ground (isBlock), or all
    // of them do (isBlock0).
    static bool isBlock(const glm::vec3& startPos, int x, int y, float accuracy);
    static bool isBlock0(const glm::vec3& startPos, int x, int y, float accuracy);

    // The grid file of the active scene with that suffix; empty for a scene name that cannot be a
    // file name.
    static std::filesystem::path FilePath(const std::string& suffix);

private:
    bool write(const glm::vec3& startPos, int x, int y, const std::string& suffix, bool strict);
};

#endif
