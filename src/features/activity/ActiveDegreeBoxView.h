#pragma once

#include <cstdint>
#include <functional>

#include "features/activity/ActiveDegreeBoxVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Image;
class Text;
}  // namespace host

// One of the five live-point boxes: its reward cell, its threshold and whether it is taken,
// ready (glowing) or still short of points.
class ActiveDegreeBoxView : public host::Component {
public:
    host::Handle<host::GameObject> ItemCellView;
    host::Handle<host::Text> TxtActiveDegree;
    host::Handle<host::Image> ImgReceived;
    host::Handle<host::GameObject> Glow;

    ActiveDegreeBoxVO vo;
    bool hasRecord = false;
    std::function<void(std::int32_t boxId)> openBox;

    void Build();
    void SetData(const ActiveDegreeBoxVO& record);
    // A box ready to open asks for it; any other shows its reward's tip.
    void OnClick();

    static constexpr const char* kReceivedColor = "#1B476DFF";
    static constexpr const char* kReceiveColor = "#FFF7CAFF";
};
