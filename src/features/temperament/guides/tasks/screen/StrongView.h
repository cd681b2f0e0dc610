#pragma once

#include <array>
#include <vector>

#include "ui/view/DeclaredView.h"

class ChengZhangBtn;
class RoleShowModelView;
class StrongJifenItem;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The growth-task screen: the chapter tabs, the task rows of the chosen chapter, the score with its
// boxes, the time left, and a companion model with its skills.
class StrongView : public DeclaredView<StrongView> {
public:
    static constexpr const char* kAssetName = "QOVStrengthen";
    static constexpr int kTabs = 6;
    static constexpr int kBoxes = 5;
    static constexpr int kSkills = 4;

    host::Image* content = nullptr;
    host::Text* jifenValue = nullptr;
    host::Text* leftTimeText = nullptr;
    host::Button* btn_close = nullptr;
    host::GameObject* tovanModel = nullptr;

    std::vector<ChengZhangBtn*> ImageList;
    std::vector<StrongJifenItem*> jifenIconList;
    std::vector<host::GameObject*> SkillInfoList;
    RoleShowModelView* curTovanModelView = nullptr;

    static auto Widgets() {
        using V = StrongView;
        return std::array{
            Widget<&V::content>("Scroll/content"),
            Widget<&V::jifenValue>("jifen/jifenValue"),
            Widget<&V::leftTimeText>("leftTimeText"),
            Widget<&V::btn_close>("btn_close"),
        };
    }

    // Binds the tabs, the score boxes, the model viewer and the skill cells, once.
    void BindParts();

protected:
    // The count-down, refreshed when the game time moved.
    void Update() override;

private:
    double _lastTime = -1;
    bool partsBound_ = false;
};
