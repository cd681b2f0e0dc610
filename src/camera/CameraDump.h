#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// The world camera as the player would describe it, for the end of a run: the controller's mode,
// the orbit's zoom state, distance, yaw and pitch, the screen effects that are on, the cutscene
// lock, then whatever the cutscene player adds about its group and step.
class CameraDump {
public:
    static void Write(std::ostream& out);
    // Lines written after the camera's own (the cutscene player registers its state here). A writer
    // added again under the same name replaces the first, so a registration run twice writes once.
    static void AddWriter(const std::string& name, std::function<void(std::ostream&)> writer);
};
