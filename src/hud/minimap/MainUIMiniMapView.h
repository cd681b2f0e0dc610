#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/widgets/ImagePool.h"
#include "host/widgets/WidgetEvent.h"
#include "ui/view/ExBehaviour.h"

namespace host {
class Button;
class Image;
class Proxy;
class RectTransform;
class Text;
}  // namespace host
class SliceImage;

// The HUD's minimap on "RightTop": the slice of the scene's picture around the hero, the hero's
// arrow, the pooled marks of the characters nearby, the scene's name and the clock button. Every
// third frame, while its object is active, it asks its mediator to redraw.
class MainUIMiniMapView : public ExBehaviour {
public:
    using OnUpdateHandler = host::WidgetEvent<>;
    static constexpr const char* kType = "MainUIMiniMapView";
    static constexpr int kPeriodFrames = 3;

    host::Handle<SliceImage> map;
    host::Handle<host::Image> mapdefault;
    host::Handle<host::Image> Image_Template;
    // The marks: those shown by the last redraw and the hidden ones kept for reuse.
    host::ImagePool icons;
    static constexpr float width = 385.0f;
    static constexpr float height = 322.0f;
    host::Handle<host::RectTransform> player;
    host::Handle<host::Text> txtScene;
    std::map<std::int32_t, host::Handle<host::Image>> roleIconDict;
    std::map<std::int32_t, host::Handle<host::Image>> pkIconDict;
    host::Handle<host::Button> btnMap;
    host::Handle<host::Button> btnEnvironment;
    OnUpdateHandler onUpdateHandler;
    host::Proxy* activityProxy = nullptr;
    host::Proxy* guildBattlePreProxy = nullptr;

    // Lets the HUD template build this view on its "RightTop".
    static void RegisterComponent();

    // Finds the children and the two proxies, once.
    void Create();
    const std::vector<host::Handle<host::Image>>& List_Icon_Use() const { return icons.InUse(); }
    const std::vector<host::Handle<host::Image>>& List_Icon_UnUse() const { return icons.UnUsed(); }

    void showSceneName(const std::string& name);

protected:
    void Awake() override;
    void Update() override;

private:
    bool created_ = false;
};
