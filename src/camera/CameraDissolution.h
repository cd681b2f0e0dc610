#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Renderer.h"

// One renderer dissolved out of the camera's way: what it looked like before, and whether this
// frame's ray still hits it.
struct TransparentParam {
    host::Handle<host::Renderer> renderer;
    std::vector<host::Material> sharedMats;
    bool isTransparent = false;
};

// The plain occlusion fader some scenes put on a camera themselves: whatever on "Building" stands
// between the camera and its target gets the dissolve shader at once, and its own look back at once
// when it is out of the way.
class CameraDissolution : public host::Component {
public:
    static constexpr const char* kShader = "Custom/OcclusionTransparent";
    static constexpr const char* kDissolveTexture = "Image/DissolveTex";

    host::Handle<host::GameObject> targetObject;
    float height = 1;
    std::uint32_t transparentLayer = 0;

    const std::map<const host::Renderer*, TransparentParam>& Tracked() const { return transparentDic; }

protected:
    void Start() override;
    void Update() override;

private:
    static void Dissolve(host::Renderer& renderer);

    std::map<const host::Renderer*, TransparentParam> transparentDic;
    std::vector<const host::Renderer*> clearList;
};
