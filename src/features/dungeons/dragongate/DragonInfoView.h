#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// A gate scene's card: locked or open, its level and the progress count it requires.
class DragonOneInfo : public host::Component {
public:
    host::Handle<host::GameObject> gb_lock;
    host::Handle<host::Button> btn_onClick;
    host::Handle<host::Image> img_btn;
    host::Handle<host::Text> txt_grade;
    host::Handle<host::Text> txt_yjs;
    host::Handle<host::Text> text_jsjd;
    host::Handle<host::Text> text_num;
    std::int32_t numMax = 0;
    std::int32_t level = 0;
    std::int32_t sceneId = 0;

    // Finds the parts and sets the two labels.
    void Bind();
    // Open: the image catches pointer events and the lock mark is hidden.
    void SetOpen(bool open);
    bool IsOpen() const;
};

// A gate dungeon's card in the detail of one scene.
class DragonDungeonInfo : public host::Component {
public:
    std::int32_t raidId = 0;
    host::Handle<host::Image> img_title_icon;
    host::Handle<host::Image> img_icon;
    host::Handle<host::GameObject> img_state;
    host::Handle<host::Text> txt_prompt;
    host::Handle<host::GameObject> itemCell;
    host::Handle<host::GameObject> gb_notOpen;
    host::Handle<host::Button> btn_showReward;

    void Bind();
};

// A member of the first team that cleared a gate.
class DragonRewardInfo : public host::Component {
public:
    host::Handle<host::GameObject> img_fallow;
    host::Handle<host::GameObject> img_leader;
    host::Handle<host::Image> img_job;
    host::Handle<host::Text> txt_name;

    void Bind();
};

// A team member's progress row.
class DragonInfo : public host::Component {
public:
    host::Handle<host::Image> img_icon;
    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_month;
    host::Handle<host::Text> txt_today;

    void Bind();
};

// The dragon gate's main screen: the gate scenes as cards, one scene's gates in detail, the
// player's best gates, the team's progress, the rules and a gate's first team.
class DragonInfoView : public DeclaredView<DragonInfoView> {
public:
    static constexpr const char* kAssetName = "Dragon_lmmj";
    // Without the asset's rows: the four scenes and five gates the pictures name, a team's five
    // members and four reward cells.
    static constexpr int kDefaultScenes = 4;
    static constexpr int kDefaultGates = 5;
    static constexpr int kDefaultMembers = 5;
    static constexpr int kDefaultRewards = 4;

    host::Button* btn_close = nullptr;
    host::Button* btn_tiaoZhan = nullptr;
    host::Button* btn_team = nullptr;
    host::Button* btn_teamInfo = nullptr;
    host::Button* btn_tip = nullptr;
    host::GameObject* gb_list = nullptr;
    std::vector<host::Handle<DragonOneInfo>> infoList;
    host::GameObject* gb_selected = nullptr;
    host::Text* txt_selected_level = nullptr;
    host::Text* txt_selected_prompt = nullptr;
    host::Image* img_selected_bg = nullptr;
    host::Button* btn_selected_return = nullptr;
    std::vector<host::Handle<DragonDungeonInfo>> selectedInfoList;
    host::GameObject* gb_info = nullptr;
    host::Text* txt_todayMax = nullptr;
    host::Text* txt_monthMax = nullptr;
    host::GameObject* gb_tip = nullptr;
    host::Button* btn_tip_close = nullptr;
    host::Text* txt_tip = nullptr;
    host::GameObject* gb_jinDu = nullptr;
    std::vector<host::Handle<DragonInfo>> jinDuList;
    host::GameObject* gb_tips = nullptr;
    host::Text* txt_tips_title = nullptr;
    host::Text* txt_tips_prompt = nullptr;
    host::Text* txt_tips_dljl = nullptr;
    host::Text* txt_tips_tgdw = nullptr;
    host::Button* btn_tips_close = nullptr;
    host::Text* txt_tips_fight = nullptr;
    std::vector<host::Handle<host::GameObject>> tipsItemCellList;
    std::vector<host::Handle<DragonRewardInfo>> tipsRewardInfoList;
    host::Text* txt_title = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_btn_tiaoZhan = nullptr;
    host::Text* txt_btn_team = nullptr;
    host::Text* txt_btn_teamInfo = nullptr;
    host::Text* txt_info_prompt1 = nullptr;
    host::Text* txt_info_prompt2 = nullptr;
    host::Text* txt_jinDu_title1 = nullptr;
    host::Text* txt_jinDu_title2 = nullptr;
    host::Text* txt_jinDu_title3 = nullptr;

    static auto Widgets() {
        using V = DragonInfoView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::btn_tiaoZhan>("btn_tiaoZhan"),
            Widget<&V::btn_team>("btn_team"),
            Widget<&V::btn_teamInfo>("btn_teamInfo"),
            Widget<&V::btn_tip>("btn_tip"),
            Widget<&V::txt_selected_level>("gb_selected/txt_selected_level"),
            Widget<&V::txt_selected_prompt>("gb_selected/txt_selected_prompt"),
            Widget<&V::img_selected_bg>("gb_selected/img_selected_bg"),
            Widget<&V::btn_selected_return>("gb_selected/btn_selected_return"),
            Widget<&V::txt_todayMax>("gb_info/txt_todayMax"),
            Widget<&V::txt_monthMax>("gb_info/txt_monthMax"),
            Widget<&V::btn_tip_close>("gb_tip/btn_tip_close"),
            Widget<&V::txt_tip>("gb_tip/txt_tip"),
            Widget<&V::txt_tips_title>("gb_tips/txt_tips_title"),
            Widget<&V::txt_tips_prompt>("gb_tips/txt_tips_prompt"),
            Widget<&V::txt_tips_dljl>("gb_tips/txt_tips_dljl"),
            Widget<&V::txt_tips_tgdw>("gb_tips/txt_tips_tgdw"),
            Widget<&V::btn_tips_close>("gb_tips/btn_tips_close"),
            Widget<&V::txt_tips_fight>("gb_tips/txt_tips_fight"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::txt_btn_tiaoZhan>("btn_tiaoZhan/txt_btn_tiaoZhan"),
            Widget<&V::txt_btn_team>("btn_team/txt_btn_team"),
            Widget<&V::txt_btn_teamInfo>("btn_teamInfo/txt_btn_teamInfo"),
            Widget<&V::txt_info_prompt1>("gb_info/txt_info_prompt1"),
            Widget<&V::txt_info_prompt2>("gb_info/txt_info_prompt2"),
            Widget<&V::txt_jinDu_title1>("gb_jinDu/txt_jinDu_title1"),
            Widget<&V::txt_jinDu_title2>("gb_jinDu/txt_jinDu_title2"),
            Widget<&V::txt_jinDu_title3>("gb_jinDu/txt_jinDu_title3"),
        };
    }

    // Finds (or, without the asset's, makes) the groups, the cards and the rows.
    void BindParts();
    // Adds team progress rows until the list holds `count`, so that a team of any size is listed.
    void EnsureMemberRows(std::size_t count);
};
