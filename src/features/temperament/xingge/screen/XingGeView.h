#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The temperament screen: the good and evil signs, the trait rows, the equipped buffs' slots, the
// buttons to the reset and buff screens (which open inside `childUIParent`) and the information
// panel.
class XingGeView : public DeclaredView<XingGeView> {
public:
    static constexpr const char* kAssetName = "XingGeView";
    // Slots built when the layout brings none.
    static constexpr int kDefaultSlots = 3;

    host::Button* CloseBtn = nullptr;
    host::Button* NoviceBtn = nullptr;
    host::GameObject* Effect1 = nullptr;
    host::GameObject* Effect2 = nullptr;
    host::GameObject* childUIParent = nullptr;
    host::Image* ShanIcon_Light = nullptr;
    host::Image* ShanIcon_Dark = nullptr;
    host::Image* EIcon_Light = nullptr;
    host::Image* EIcon_Dark = nullptr;
    host::Image* ShanBg = nullptr;
    host::Image* EBg = nullptr;
    host::GameObject* TianFu = nullptr;
    host::GameObject* Content = nullptr;
    host::Button* ResetBtn = nullptr;
    host::Button* ChangeBuffBtn = nullptr;
    host::GameObject* BuffBtnListRoot = nullptr;
    host::GameObject* Item = nullptr;
    host::GameObject* ItemParent = nullptr;
    host::Button* InfoBtn = nullptr;
    host::Button* CloseInfoBtn = nullptr;
    // The slots of the equipped buffs, in order: the children of "BuffBtnList".
    std::vector<host::Button*> BuffBtnList;

    float aniTime1Play = 0.2f;
    float aniTime2Start = 0.4f;
    float aniTime2Play = 0.3f;
    float aniTime3Start = 1.0f;
    float aniTime3Play = 0.3f;

    static auto Widgets() {
        using V = XingGeView;
        return std::array{
            Widget<&V::CloseBtn>("CloseBtn"),
            Widget<&V::NoviceBtn>("NoviceBtn"),
            ObjectAt<&V::Effect1>("Effect1"),
            ObjectAt<&V::Effect2>("Effect2"),
            ObjectAt<&V::childUIParent>("childUIParent"),
            Widget<&V::ShanIcon_Light>("ShanIcon_Light"),
            Widget<&V::ShanIcon_Dark>("ShanIcon_Dark"),
            Widget<&V::EIcon_Light>("EIcon_Light"),
            Widget<&V::EIcon_Dark>("EIcon_Dark"),
            Widget<&V::ShanBg>("ShanBg"),
            Widget<&V::EBg>("EBg"),
            ObjectAt<&V::TianFu>("TianFu"),
            ObjectAt<&V::Content>("Content"),
            Widget<&V::ResetBtn>("ResetBtn"),
            Widget<&V::ChangeBuffBtn>("ChangeBuffBtn"),
            ObjectAt<&V::BuffBtnListRoot>("BuffBtnList"),
            ObjectAt<&V::Item>("Item"),
            ObjectAt<&V::ItemParent>("ItemParent"),
            Widget<&V::InfoBtn>("InfoBtn"),
            Widget<&V::CloseInfoBtn>("CloseInfoBtn"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Binds the widgets and the slots, and hides the row template; once.
    void BindParts();
    // Whether the reset or the buff screen is open inside.
    bool ChildOpen() const;
    void ShowEffects(bool on);
    // Shows and replays both effects.
    void PlayEffects();

protected:
    // The effects stay hidden while a screen is open inside.
    void Update() override;

private:
    bool partsBound_ = false;
};
