#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class RawImage;
class Renderer;
}  // namespace host

// The small decoration components of scene and template content, one behaviour each.

// Scrolls the main texture of its renderer's own material with game time.
class ScrollUV : public host::Component {
public:
    float scrollSpeed_X = 0.5f;
    float scrollSpeed_Y = 0.5f;

protected:
    void Update() override;
};

// A light that survives scene changes and turns with the main camera.
class LightsBind : public host::Component {
protected:
    void Start() override;
    void Update() override;
};

// Restarts its object 0.8 s after the first frame (the snow's particles begin again).
class SnowActive : public host::Component {
protected:
    void Start() override;
};

// Puts the particle renderer of its object into a named sorting layer.
class SetParticleSortingLayer : public host::Component {
public:
    std::string sortingLayerName;
    // The layer it was put in (there is no sorting-layer table here).
    std::string appliedLayer;

protected:
    void Start() override;
};

// Shows on its own screen image what the screen image of its parent shows (a mirror's picture).
class LiteMirrorKit : public host::Component {
public:
    host::Handle<host::RawImage> m_TextureSource;

protected:
    void Start() override;
};

// Settings only, no behaviour of their own.
class MirrorScript : public host::Component {
public:
    int MaximumPerPixelLights = 2;
    int TextureSize = 512;
    float ClipPlaneOffset = 0.07f;
    float FarClipPlane = 1000;
    std::uint32_t ReflectLayers = 0xFFFFFFFFu;
    bool AddFlareLayer = false;
    bool NormalIsForward = true;
    float AspectRatio = 0;
    bool MirrorRecursion = false;
};

class VolumeLightScript : public host::Component {};
class Ball : public host::Component {};
