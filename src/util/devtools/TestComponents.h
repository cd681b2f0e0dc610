#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <string>

#include "host/scene/Component.h"

// Small pieces developers place in test scenes or call by hand; nothing in the game uses them.

class ColorTool {
public:
    // The colour text of an item quality 1 to 5; empty for any other.
    static std::string getColor(int32_t quality);
};

// Turns its object about the up axis by angle degrees every frame.
class TestRot : public host::Component {
public:
    float angle = 1;

protected:
    void Update() override;
};

class LoadExamples : public host::Component {
public:
    // Loads that scene in place of the current one.
    void LoadExample(const std::string& sceneName);
};

#endif
