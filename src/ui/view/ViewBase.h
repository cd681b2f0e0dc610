#pragma once

#include <string>
#include <vector>

#include "base/singleton/Singleton.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"

enum class CanvasType { MAIN_CANVAS = 0, SUB_CANVAS = 1 };
enum class CanvasRenderMode { OVERLAY = 0, CAMERA = 1, WORLDSPACE = 2 };

// The root of the older screen base: the main canvas with its sub-canvas and overlay mask, the
// event system and the camera. No screen derives from the older base, but scene helpers read the
// main canvas.
class UICanvas : public host::Component {
public:
    // The scene's "UICanvas", or an instance of the template "UI/UICanvas", or (without either) a
    // root of that layout built in place.
    static UICanvas& Instance();

    host::Transform* UIMainCanvasTransform() const;
    host::Transform* UISubCanvasTransform() const;
    host::Transform* OverlayMaskTransform() const;
    host::GameObject* UIEventSystem() const;
    host::Component* UIGraphicRaycaster() const;
    host::Component* UICamera() const;

    // Parents the view under the main canvas or the sub-canvas (which then draws last); keeps the
    // world position with worldPos. Any other canvas type does nothing.
    void SetChild(host::Transform& view, CanvasType type, bool worldPos);
    // The main canvas's child of that name, else the sub-canvas's; nullptr when neither has one.
    host::GameObject* GetView(const std::string& name) const;

private:
    void Bind();

    host::Handle<host::GameObject> mainCanvas_;
    host::Handle<host::GameObject> subCanvas_;
    host::Handle<host::GameObject> overlayMask_;
    host::Handle<host::GameObject> eventSystem_;
    host::Handle<host::Component> raycaster_;
    host::Handle<host::Component> camera_;
};

class ViewBase;

// The navigation stack of the older base.
class ViewMgr : public Singleton<ViewMgr> {
public:
    static ViewMgr& getInstance() { return Instance(); }
    // Also forgets the canvas the older base made.
    static void ResetForTests();

    void PushView(ViewBase& view);
    // The top, or nullptr when the stack is empty.
    ViewBase* PeekView() const;
    void PopView();

private:
    std::vector<host::Handle<ViewBase>> stack_;
};

class ViewBase : public host::Component {
public:
    // The existing view named after the path's file name, or a new instance of its template
    // placed under the canvas type with its anchored position kept; nullptr when neither exists.
    static ViewBase* Sington(const std::string& templatePath, CanvasType type);
    template <class T>
    static T* Sington(const std::string& templatePath, CanvasType type) {
        return dynamic_cast<T*>(Sington(templatePath, type));
    }

    // With push, the top of the stack is deactivated and this view pushed; then this view is
    // activated and drawn last.
    void Show(bool push);
    // Deactivates; with pop, pops the stack and activates the new top.
    void Hidden(bool pop);
    void checkNewBieGroup() {}
};
