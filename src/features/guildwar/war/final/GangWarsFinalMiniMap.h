/*
 * Declares the finals' mini-map window together with the two components set on its child objects,
 * the point markers and the revive buttons. The window only finds and holds its parts; texts,
 * countdowns and clicks come from the mediator. Plain pointers come from the widget table, while
 * the handles are filled by BindParts, which therefore has to run before the groups, lists or
 * template are used.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
}

// One point marker of the finals' mini-map: the local player, another player of the own side, or
// the ShenZhang held by the own side, the other side or nobody.
class GangWarsFinalMiniMapPointInfo : public host::Component {
public:
    // The six pictures lie in one marker, and ShowOnly picks the one that is seen.
    host::Handle<host::Image> img_self;
    host::Handle<host::Image> img_di;
    host::Handle<host::Image> img_friend;
    host::Handle<host::Image> img_myZhang;
    host::Handle<host::Image> img_diZhang;
    host::Handle<host::Image> img_zhang;

    // A copy made from the template needs its own call, so that its handles point to its own
    // children.
    void Bind();
    // Pass one of this marker's own pictures; a picture of another marker matches none and hides
    // all six.
    void ShowOnly(const host::Handle<host::Image>& shown);
};

// One revive point button: its revive way, chosen mark and label.
class GangWarsFinalMiniMapReviveButton : public host::Component {
public:
    // Filled from the scene's reliveWay by the mediator and sent as the revive way; a part that
    // can't be read gives 0.
    std::int32_t id = 0;
    host::Handle<host::Button> btn_onClick;
    host::Handle<host::Image> img_check;
    host::Handle<host::Text> txt_text;

    void Bind();
};

// The finals' mini-map window, in its map form and its revive form.
class GangWarsFinalMiniMap : public DeclaredView<GangWarsFinalMiniMap> {
public:
    static constexpr const char* kAssetName = "GangWarsFinalMiniMap";
    static constexpr const char* kPath = "UI/GangWars_Final/GangWarsFinalMiniMap";
    // Buttons per side, named btn_0 to btn_2.
    static constexpr int kReviveButtons = 3;
    // The mediator matches places 0 to 2 against nextZuZhouHuaPos.
    static constexpr int kHuaPlaces = 3;

    host::Button* btn_close = nullptr;
    host::Text* txt_revive_title = nullptr;
    host::Text* txt_revive_prompt1 = nullptr;
    host::Text* txt_revive_prompt2 = nullptr;
    host::Text* txt_revive_prompt3 = nullptr;
    host::Button* btn_revive_okButton = nullptr;
    host::Text* txt_revive_okText = nullptr;
    host::Text* txt_icon_zhangTime = nullptr;
    host::Text* txt_huaTime = nullptr;
    host::Text* txt_huaPrompt = nullptr;
    host::Text* txt_zhangTime = nullptr;
    host::Text* txt_zhangPrompt = nullptr;
    host::Text* txt_zhangMyPrompt = nullptr;
    host::Text* txt_zhangDiPrompt = nullptr;

    // Groups, lists and the marker template, found once after the widgets.
    host::Handle<host::GameObject> gb_revive;
    host::Handle<host::GameObject> gb_time;
    host::Handle<host::GameObject> gb_prompt;
    host::Handle<host::GameObject> gb_content;
    host::Handle<host::GameObject> gb_revive_redButton;
    host::Handle<host::GameObject> gb_revive_blueButton;
    host::Handle<host::GameObject> gb_zhangIcon;
    // Hidden original that each marker is copied from; when it is empty, no markers are drawn.
    host::Handle<GangWarsFinalMiniMapPointInfo> pointInfo;
    // Both sides' lists get the same ids at the same index; in the revive form the camp record
    // decides which group shows.
    std::vector<host::Handle<GangWarsFinalMiniMapReviveButton>> redButtonList;
    std::vector<host::Handle<GangWarsFinalMiniMapReviveButton>> buleButtonList;
    std::vector<host::Handle<host::Image>> huaIconList;
    std::vector<host::Handle<host::Text>> txt_huaTimeist;

    static auto Widgets() {
        using V = GangWarsFinalMiniMap;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::txt_revive_title>("gb_revive/txt_revive_title"),
            Widget<&V::txt_revive_prompt1>("gb_revive/txt_revive_prompt1"),
            Widget<&V::txt_revive_prompt2>("gb_revive/txt_revive_prompt2"),
            Widget<&V::txt_revive_prompt3>("gb_revive/txt_revive_prompt3"),
            Widget<&V::btn_revive_okButton>("gb_revive/btn_revive_okButton"),
            Widget<&V::txt_revive_okText>("gb_revive/btn_revive_okButton/txt_revive_okText"),
            Widget<&V::txt_icon_zhangTime>("gb_content/gb_zhangIcon/txt_icon_zhangTime"),
            Widget<&V::txt_huaTime>("gb_time/txt_huaTime"),
            Widget<&V::txt_huaPrompt>("gb_time/txt_huaPrompt"),
            Widget<&V::txt_zhangTime>("gb_time/txt_zhangTime"),
            Widget<&V::txt_zhangPrompt>("gb_time/txt_zhangPrompt"),
            Widget<&V::txt_zhangMyPrompt>("gb_prompt/txt_zhangMyPrompt"),
            Widget<&V::txt_zhangDiPrompt>("gb_prompt/txt_zhangDiPrompt"),
        };
    }

    // The groups, lists and template below the view; once.
    void BindParts();

private:
    // Set by the first BindParts and not cleared again.
    bool partsBound_ = false;
};
