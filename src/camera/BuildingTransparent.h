#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Renderer.h"
#include "host/tween/Tween.h"

// One renderer faded out of the camera's way: what it looked like when it was first in the way,
// its own materials that the fade works on, and the fade's state and tweens.
struct MyTransParam {
    std::vector<std::string> shaders;
    host::Handle<host::Renderer> renderer;
    std::vector<host::Material> sharedMats;
    // 0 held see-through, 1 fade-out asked, 2 fading out, -1 fade-back asked, -2 fading back.
    int doFade = 0;
    // One per faded material index; none where the material is not fadeable.
    std::vector<host::TweenHandle> tcs;
    std::vector<bool> faded;
};

// Fades buildings, trees and grass that stand between the camera and its target to see-through
// variants of their shaders, and back once they are out of the way. Suspended under the cutscene
// lock: what is faded stays faded.
class BuildingTransparent : public host::Component {
public:
    static constexpr const char* TreeTrans = "0/Tree_DiffuseCut_L_Anim";
    static constexpr const char* BuilTrans = "0/normal_diffuse_mat";
    static constexpr const char* MaoCaoTrans = "0/normal_diffuse_alphatest_mat";
    static constexpr const char* AlpahN = "_a";
    static constexpr const char* kAlphaValue = "_AlphaValue";
    static constexpr const char* kLayer = "Building";
    // The layer's number in the world's layer table; the camera names it when it registers.
    static constexpr int kLayerNumber = 14;
    static constexpr float TimeMaxToMin = 0.5f;
    static constexpr float TimeMinToMax = 0.3f;

    host::Handle<host::GameObject> targetObject;
    float height = 1;
    float destTransparent = 0.15f;
    std::uint32_t transparentLayer = 0;

    // The renderers being tracked (tests, the camera dump).
    const std::map<const host::Renderer*, std::shared_ptr<MyTransParam>>& Tracked() const {
        return myTransParamDic;
    }
    // One frame's pass, as Update runs it.
    void step();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool Fadeable(const std::string& shader);
    void fadeOut(MyTransParam& param);
    void fadeBack(const std::shared_ptr<MyTransParam>& param);

    std::map<const host::Renderer*, std::shared_ptr<MyTransParam>> myTransParamDic;
    std::map<const host::Renderer*, std::shared_ptr<MyTransParam>> newTransParamDic;
};
