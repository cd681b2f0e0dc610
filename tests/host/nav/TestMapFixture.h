#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"

// The small test map: ground on layer 8 (a 4 m square hole at the origin, a 0.3 m step around
// (6, 6)), a roof on layer 9 over (-6, 5, 6), twelve floors 1 m apart at x 18..22, two floors
// 3 m apart at x -24..-16, and a yard apart from the rest at z 20..32: ground at x 30..38, a 2 m
// gap, ground at x 40..50 crossed at x 45 by a wall 1 m high.
inline host::GameObject& LoadTestMap(const std::string& fixtureDir) {
    std::ifstream file(fixtureDir + "/world/TestMap.json");
    if (!file) throw std::runtime_error("no test map under " + fixtureDir);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto map = host::ModelTemplate::Parse(text.str(), error);
    if (!map) throw std::runtime_error("test map: " + error);
    return map->Instantiate();
}
