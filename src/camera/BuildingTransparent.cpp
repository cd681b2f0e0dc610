/*
 * Casts a ray each frame from the camera to a point above its target and fades the renderers it
 * meets on the building layer. step compares this frame's hits, newTransParamDic, with the records
 * it already follows, myTransParamDic; it asks for a fade-out of newcomers and a fade-back of
 * those no longer hit. fadeOut and fadeBack change the shader names and start one alpha tween per
 * fadeable material, and the completions of those tweens move doFade on or drop the record.
 */
#include "camera/BuildingTransparent.h"

#include <glm/glm.hpp>

#include "core/facts/SharedFactsSeams.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"

namespace {

// The material as it stands now; nullptr once the renderer or the slot is gone.
host::Material* MaterialOf(const host::Handle<host::Renderer>& renderer, std::size_t index) {
    // Looked up afresh on each call: a tween runs over many frames, and a kept pointer would
    // dangle once the renderer died or its material list was reallocated.
    host::Renderer* live = renderer.Get();
    return live && index < live->materials.size() ? &live->materials[index] : nullptr;
}

host::TweenHandle TweenAlpha(host::Handle<host::Renderer> renderer, std::size_t index, float from, float to,
                             float seconds, std::function<void()> done) {
    auto tween = std::make_shared<host::ValueTween<float>>(
        [renderer, index, from] {
            host::Material* material = MaterialOf(renderer, index);
            if (!material) return from;
            auto it = material->floats.find(BuildingTransparent::kAlphaValue);
            return it == material->floats.end() ? from : it->second;
        },
        [renderer, index](const float& value) {
            if (host::Material* material = MaterialOf(renderer, index))
                material->floats[BuildingTransparent::kAlphaValue] = value;
        },
        to, seconds);
    tween->SetLink([renderer] { return static_cast<bool>(renderer); });
    tween->OnComplete(std::move(done));
    return host::TweenManager::Instance().Start(tween);
}

}  // namespace

bool BuildingTransparent::Fadeable(const std::string& shader) {
    return shader == TreeTrans || shader == BuilTrans || shader == MaoCaoTrans;
}

void BuildingTransparent::Start() {
    transparentLayer = host::Physics::LayerMask(host::Layers::NameToLayer(kLayer));
}

void BuildingTransparent::Update() { step(); }

void BuildingTransparent::OnDestroy() {
    for (auto& [renderer, param] : myTransParamDic)
        for (const host::TweenHandle& tween : param->tcs) tween.Kill();
    myTransParamDic.clear();
}

void BuildingTransparent::step() {
    host::GameObject* target = targetObject.Get();
    if (!target || SharedFactsSeams::PlayingCG()) return;
    if (transparentLayer == 0) transparentLayer = host::Physics::LayerMask(host::Layers::NameToLayer(kLayer));
    // A renderer destroyed while tracked is dropped here, so that no key outlives its object.
    for (auto it = myTransParamDic.begin(); it != myTransParamDic.end();)
        it = it->second->renderer ? std::next(it) : myTransParamDic.erase(it);

    newTransParamDic.clear();
    const glm::vec3 targetPos = target->GetTransform().Position() + glm::vec3(0, height, 0);
    const glm::vec3 oriPos = GetGameObject().GetTransform().Position();
    const float distance = glm::length(targetPos - oriPos);
    // A zero distance gives no direction to divide out, and with a zero mask there is no layer to
    // test. Either way no hits are gathered, and every record not yet fading back is asked to.
    if (distance > 0 && transparentLayer != 0) {
        const glm::vec3 viewDir = (targetPos - oriPos) / distance;
        for (const host::RaycastHit& hit :
             host::Physics::RaycastAll(oriPos, viewDir, distance, transparentLayer)) {
            host::GameObject* object = hit.gameObject.Get();
            if (!object) continue;
            for (host::Renderer* renderer : object->GetComponentsInChildren<host::Renderer>()) {
                // One renderer can turn up under several hits, through a parent and its child for
                // instance.
                if (newTransParamDic.count(renderer)) continue;
                // For a renderer already tracked this record only marks its presence. The shader
                // names in it may be the see-through ones, so the older record must stay the one
                // in use.
                auto param = std::make_shared<MyTransParam>();
                param->renderer = renderer;
                param->sharedMats = renderer->materials;
                for (const host::Material& material : renderer->materials)
                    param->shaders.push_back(material.shader);
                newTransParamDic.emplace(renderer, std::move(param));
            }
        }
    }

    // A record at -2 keeps its running tweens. If its renderer is hit again meanwhile, the
    // fade-back finishes, the record goes, and a later pass takes the renderer up as new.
    for (auto& [renderer, param] : myTransParamDic)
        if (!newTransParamDic.count(renderer) && param->doFade != -2) param->doFade = -1;
    for (auto& [renderer, param] : newTransParamDic)
        if (!myTransParamDic.count(renderer)) {
            param->doFade = 1;
            myTransParamDic.emplace(renderer, param);
        }
    // fadeBack can erase from myTransParamDic, which would break a loop over the map itself, so
    // the pass runs over a copy.
    std::vector<std::shared_ptr<MyTransParam>> tracked;
    for (auto& [renderer, param] : myTransParamDic) tracked.push_back(param);
    for (const std::shared_ptr<MyTransParam>& param : tracked) {
        if (param->doFade == 1)
            fadeOut(*param);
        else if (param->doFade == -1)
            fadeBack(param);
    }
}

void BuildingTransparent::fadeOut(MyTransParam& param) {
    host::Renderer* renderer = param.renderer.Get();
    if (!renderer) return;
    std::weak_ptr<MyTransParam> weak;
    if (auto it = myTransParamDic.find(renderer); it != myTransParamDic.end()) weak = it->second;
    for (std::size_t i = 0; i < renderer->materials.size(); ++i) {
        host::Material& material = renderer->materials[i];
        if (!Fadeable(material.shader)) continue;
        const std::string seeThrough = material.shader + AlpahN;
        // Without its see-through variant the material is left without a usable shader.
        material.shader = host::ShaderLibrary::Find(seeThrough) ? seeThrough : std::string();
        // Set only where a material is fadeable. A renderer with none stays at 1 and is looked at
        // again each pass until it is out of the way, when fadeBack drops it.
        param.doFade = 2;
        material.floats[kAlphaValue] = 1;
        if (param.tcs.size() <= i) param.tcs.resize(i + 1);
        if (param.faded.size() <= i) param.faded.resize(i + 1, false);
        param.tcs[i].Kill();
        param.faded[i] = true;
        // The test for 2 keeps a late completion from overwriting a fade-back that has begun.
        param.tcs[i] = TweenAlpha(param.renderer, i, 1, destTransparent, TimeMaxToMin, [weak] {
            if (auto live = weak.lock(); live && live->doFade == 2) live->doFade = 0;
        });
    }
}

void BuildingTransparent::fadeBack(const std::shared_ptr<MyTransParam>& param) {
    host::Renderer* renderer = param->renderer.Get();
    if (!renderer) return;
    // Counts the materials still fading back, shared by their callbacks: with two, the first
    // completion takes it from 2 to 1 and returns, the second reaches 0 and drops the record.
    auto pending = std::make_shared<int>(0);
    for (std::size_t i = 0; i < param->faded.size(); ++i)
        if (param->faded[i]) ++*pending;
    if (*pending == 0) {
        // Nothing of it was fadeable: it simply stops being tracked.
        myTransParamDic.erase(renderer);
        return;
    }
    param->doFade = -2;
    std::weak_ptr<MyTransParam> weak = param;
    host::Handle<BuildingTransparent> self(this);
    const host::Renderer* key = renderer;
    for (std::size_t i = 0; i < param->faded.size(); ++i) {
        if (!param->faded[i]) continue;
        if (host::Material* material = MaterialOf(param->renderer, i))
            material->floats[kAlphaValue] = destTransparent;
        param->tcs[i].Kill();
        param->tcs[i] =
            TweenAlpha(param->renderer, i, destTransparent, 1, TimeMinToMax, [weak, self, key, i, pending] {
                auto live = weak.lock();
                if (!live) return;
                // The first shader name returns only now, at the end of the tween, so the fade
                // runs on the see-through variant throughout.
                if (host::Material* material = MaterialOf(live->renderer, i)) {
                    if (i < live->shaders.size()) material->shader = live->shaders[i];
                }
                live->faded[i] = false;
                if (--*pending > 0 || !self) return;
                auto& dic = self->myTransParamDic;
                // The record is compared as well as the key, so that a newer record for the same
                // renderer is not erased.
                if (auto it = dic.find(key); it != dic.end() && it->second == live) dic.erase(it);
            });
    }
}
