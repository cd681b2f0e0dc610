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
// ready (glowing) or still short of points. The glow is an effect loaded a moment after the box
// is made, so that opening the tab does not wait for it.
class ActiveDegreeBoxView : public host::Component {
public:
    static constexpr const char* kGlowName = "UI_liveaward_liuguang";
    static constexpr const char* kEffectFolder = "Assets/Kelvast/Effect/ui";
    static constexpr const char* kEffectBundle = "effect_bundle_ui";
    static constexpr const char* kEffectLayer = "UI_Effect";
    static constexpr double kGlowDelaySeconds = 1.5;

    host::Handle<host::GameObject> ItemCellView;
    host::Handle<host::Text> TxtActiveDegree;
    host::Handle<host::Image> ImgReceived;
    // None until the effect has arrived.
    host::Handle<host::GameObject> Glow;
    bool glowLoading = false;

    ActiveDegreeBoxVO vo;
    bool hasRecord = false;
    std::function<void(std::int32_t boxId)> openBox;

    void Build();
    void SetData(const ActiveDegreeBoxVO& record);
    // A box ready to open asks for it; any other shows its reward's tip.
    void OnClick();

protected:
    void Start() override;

private:
    // Shows or hides the glow; before it exists this asks for it again a moment later.
    void SetGlow(bool shown);
    void LoadGlowLater();
    void LoadGlow();

    static constexpr const char* kReceivedColor = "#1B476DFF";
    static constexpr const char* kReceiveColor = "#FFF7CAFF";
};
