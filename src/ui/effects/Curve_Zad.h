#pragma once

#include <cstdint>

#include "host/anim/AnimationCurve.h"
#include "host/widgets/Graphic.h"

// A curve drawn by the screen: a band of quads across the rectangle from the first key's time to
// the last key's, rebuilt whenever the graphic is redrawn.
class Curve_Zad : public host::Graphic {
public:
    host::AnimationCurve m_Curve;
    float m_LineWidth = 1;
    float m_KeyWidth = 1;  // not used
    int32_t Acc = 2;

    const char* Kind() const override { return "Curve_Zad"; }

protected:
    void OnPopulateMesh(host::VertexHelper& mesh) override;
};
