#pragma once

#include <any>
#include <string>

#include "host/scene/Component.h"

// A delayed notification carried by an object of its own: the notification goes out after the
// given seconds of scaled game time, and the object then goes. Destroying the object first drops it.
class MainDungeonTimer : public host::Component {
public:
    void StartTime(std::string name, std::any body, float seconds);
};
