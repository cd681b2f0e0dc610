#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/tween/Tween.h"
#include "host/widgets/Canvas.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/view/ExBehaviour.h"
#include "ui/view/WidgetKind.h"

// The base of every screen: activation, a short slide-and-fade in both directions (0.3 s), an
// optional destroy at the end of hiding, a content-refresh hook and the novice triggers fired at
// every show. The screen manager calls Show and Hide; screens override the hooks.
//
// The fades run on unscaled time, so they finish while the game's time scale is 0; the slides run
// on scaled time and stand still then.
class BaseUIView : public ExBehaviour {
public:
    std::vector<host::Handle<ExNoviceTrigger>> TriggerList;
    float initY = 0;
    CanvasLayerOption layer = CanvasLayerOption::CachePool;
    bool destroyedWhenHide = false;
    host::TweenHandle tweenerShowUIFade;
    host::TweenHandle tweenerShowUIMove;
    host::TweenHandle tweenerHideUIFade;
    host::TweenHandle tweenerHideUIMove;

    const std::string& uiAssetName() const { return _UIAssetName; }
    void SetUIAssetName(std::string name) { _UIAssetName = std::move(name); }
    // The object's canvas group, added when missing.
    host::CanvasGroup& canvasGroup();

    virtual std::vector<std::string> PreLoadAtlas() { return {}; }
    virtual void ShowAni(const std::function<void(BaseUIView&)>& callback);
    virtual void DestoryUI();
    virtual void HideAni(const std::function<void(BaseUIView&, bool)>& callback, bool isDestroyed);
    virtual void Show(bool playAni);
    virtual void resetView() {}
    virtual void PlayUIShowAni();
    virtual void OnUIShowAniEnd();
    virtual void PlayUIHideAni();
    virtual void OnUIHideAniEnd();

    void Hide(bool playAni, bool destroyed);
    // Re-parents keeping the world position, then zero anchored position and rotation, unit scale.
    static void setParent(host::Transform& child, host::Transform& parent);

    // The widget a screen refers to by path below its object: the template's when it has one of
    // that kind there, else a default one built in its place (with the missing objects of the
    // path), so that every screen opens and can be clicked through without its layout.
    template <class W>
    W& DeclareWidget(std::string_view path);
    // Finds or builds the widgets the screen's list declares and binds its members to them (once;
    // see DeclaredView). Called when the screen's template has been built, children included.
    virtual void DeclareWidgets() {}

protected:
    void Awake() override;

private:
    host::GameObject& DeclareObject(std::string_view path);
    void PauseTweens();

    std::string _UIAssetName;
    int defaultWidgets_ = 0;
    int nestedDefaultWidgets_ = 0;
};

template <class W>
W& BaseUIView::DeclareWidget(std::string_view path) {
    host::GameObject& object = DeclareObject(path);
    if (W* found = object.GetComponent<W>()) return *found;
    host::Template::AddWidget(object, WidgetKind<W>());
    if (W* made = object.GetComponent<W>()) return *made;
    return object.AddComponent<W>();
}
