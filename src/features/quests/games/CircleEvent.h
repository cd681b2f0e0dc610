#pragma once

#include <string>

#include "host/scene/Component.h"

// A dot of the unlock grid: whether the current stroke has joined it, and by which segment.
class CircleEvent : public host::Component {
public:
    int m_circleId = -1;
    bool m_isCrossed = false;
    std::string m_lineName;

    // Not joined: no segment's name, the highlight (first child) hidden.
    void Clear();
};
