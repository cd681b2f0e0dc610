#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include <glm/vec2.hpp>

#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

class JackPot;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The island practice screen. Its room part holds the chamber column, the boards, the practice
// buttons, the jackpot panel and the input mask; its big-reward part the five boxes on their
// turntable. The mediator fills the three callbacks.
class TovanDaoPracticeView : public DeclaredView<TovanDaoPracticeView> {
public:
    static constexpr const char* kAssetName = "TovanDaoPracticeView";
    static constexpr const char* kPath = "UI/TovanDaoPractice/TovanDaoPracticeView";
    static constexpr int kBoxes = 5;

    host::GameObject* roomPart = nullptr;
    host::GameObject* rewardPart = nullptr;
    host::GameObject* roomContent = nullptr;
    host::GameObject* roomGameParent = nullptr;
    host::Button* goldBtn = nullptr;
    host::Text* goldCount = nullptr;
    host::Button* silverBtn = nullptr;
    host::Text* silverCount = nullptr;
    host::GameObject* jackPotObj = nullptr;
    host::GameObject* jackPotBg = nullptr;
    host::Image* mask = nullptr;
    host::GameObject* rewardEffect = nullptr;
    host::Button* btnInfo = nullptr;
    host::GameObject* tipInfo = nullptr;
    host::Button* tipMaskBtn = nullptr;
    host::Button* closeBtn = nullptr;
    host::GameObject* modelObj = nullptr;
    host::Image* closeArea = nullptr;
    host::GameObject* boxParent = nullptr;
    host::GameObject* box1 = nullptr;
    host::GameObject* box2 = nullptr;
    host::GameObject* box3 = nullptr;
    host::GameObject* box4 = nullptr;
    host::GameObject* box5 = nullptr;
    host::GameObject* modelCamera = nullptr;
    host::Image* plane = nullptr;
    host::Text* tipText = nullptr;

    static auto Widgets() {
        using V = TovanDaoPracticeView;
        return std::array{
            ObjectAt<&V::roomPart>("Room"),
            ObjectAt<&V::roomContent>("Room/RoomScroll View/Viewport/Content"),
            ObjectAt<&V::roomGameParent>("Room/RoomGameParent"),
            Widget<&V::goldBtn>("Room/LuckdrawBtn/Icon"),
            Widget<&V::goldCount>("Room/LuckdrawBtn/Text2"),
            Widget<&V::silverBtn>("Room/LuckdrawBtn1/Icon"),
            Widget<&V::silverCount>("Room/LuckdrawBtn1/Text2"),
            ObjectAt<&V::jackPotObj>("Room/JackPot"),
            ObjectAt<&V::jackPotBg>("Room/JackPot/Bg"),
            ObjectAt<&V::rewardEffect>("Room/RewardEffect"),
            Widget<&V::btnInfo>("Room/BtnInfo"),
            ObjectAt<&V::tipInfo>("Room/TipInfo"),
            Widget<&V::tipMaskBtn>("Room/TipInfo/MaskBtn"),
            Widget<&V::mask>("Room/Mask"),
            Widget<&V::closeBtn>("Room/CloseBtn"),
            ObjectAt<&V::rewardPart>("Reward"),
            ObjectAt<&V::modelObj>("Reward/ModelObj"),
            ObjectAt<&V::boxParent>("Reward/ModelObj/BoxParent"),
            ObjectAt<&V::box1>("Reward/ModelObj/BoxParent/Box1"),
            ObjectAt<&V::box2>("Reward/ModelObj/BoxParent/Box2"),
            ObjectAt<&V::box3>("Reward/ModelObj/BoxParent/Box3"),
            ObjectAt<&V::box4>("Reward/ModelObj/BoxParent/Box4"),
            ObjectAt<&V::box5>("Reward/ModelObj/BoxParent/Box5"),
            ObjectAt<&V::modelCamera>("Reward/ModelObj/ModelCamera"),
            Widget<&V::plane>("Reward/ModelObj/Plane"),
            Widget<&V::tipText>("Reward/ModelObj/TipBg/TipInfo"),
            Widget<&V::closeArea>("Reward/ModelObj/CloseBtn"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Degrees per second of the turntable, and the seconds left of the count-down.
    float _RotationSpeed = 1;
    std::int32_t CloseSec = 10;
    std::function<void()> onFrame;
    std::function<void()> onCloseAward;
    std::function<void(bool)> onShown;

    // Binds the widgets; a screen without its layout gets the column's four template buttons, a
    // mesh on each box and the boxes' stage. Every box gets a collider when it has none, and the
    // model camera a physics raycaster, so that a tap on a box chooses it. Once.
    void BindParts();
    std::array<host::GameObject*, kBoxes> Boxes() const { return {box1, box2, box3, box4, box5}; }
    JackPot* jackPot() const { return jackPot_; }
    // The anchored position button "0" had when the view was made: the column's origin.
    glm::vec2 ColumnOrigin() const { return columnOrigin_; }

    // One tick: a second less, the tip tells it, and at 0 the count-down stops and the close-award
    // callback runs.
    void CountDown();
    // Ticks at once and then every second, until the count stops it.
    void StartCountDown();
    void StopCountDown();
    bool CountingDown() const { return counting_; }
    // The tip of the count-down for a number of seconds.
    static std::string CountDownText(std::int32_t seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    // The turntable, the model camera that shows it, the backdrop behind it and the close area
    // over the screen, where the layout brings none.
    void BuildStage();

    bool parts_ = false;
    JackPot* jackPot_ = nullptr;
    glm::vec2 columnOrigin_{0, 0};
    bool counting_ = false;
    unsigned countDown_ = 0;
};
