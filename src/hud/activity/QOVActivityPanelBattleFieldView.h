#pragma once

#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/OnceGuard.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host
class DynamicInfinityListRenderer;

// The battle panel at the top centre of the HUD: the arena section, the camp battlefield section
// with its score bars, flags and own standings, the guild-war sections and the start countdown's
// images. While active it runs the action its owner installs once per frame.
class QOVActivityPanelBattleFieldView : public host::Component {
public:
    static constexpr const char* kPath = "CenterTop/QOVActivity_Panel_Battle_BattleFieldView";
    static constexpr int kFlagsPerSide = 3;

    // The panel's component on the HUD child, made and bound on first use.
    static QOVActivityPanelBattleFieldView* On(host::GameObject* child);

    host::Handle<host::GameObject> gb_ssd_info;
    host::Handle<host::GameObject> gb_hszd_info;
    host::Handle<host::GameObject> gb_gangWars_info;
    host::Handle<host::GameObject> gb_gangWarsFinal_info;
    host::Handle<host::GameObject> gb_time;
    host::Handle<host::GameObject> gb_hszd_list_info;
    host::Handle<host::GameObject> gb_hszd_myLeft;
    host::Handle<host::GameObject> gb_hszd_myRight;
    host::Handle<host::GameObject> gb_texiao;
    host::Handle<host::Image> img_bg;
    host::Handle<host::Image> img_gangWarsFinal_left_icon;
    host::Handle<host::Image> img_gangWarsFinal_right_icon;
    host::Handle<host::Image> img_start;
    host::Handle<host::Image> img_one;
    host::Handle<host::Image> img_two;
    host::Handle<host::Image> img_three;
    host::Handle<host::Image> img_hszd_leftHp;
    host::Handle<host::Image> img_hszd_rightHp;
    std::vector<host::Handle<host::Image>> hszdLeftQiList;
    std::vector<host::Handle<host::Image>> hszdRightQiList;
    host::Handle<host::Text> txt_info_time;
    host::Handle<host::Text> txt_info_left;
    host::Handle<host::Text> txt_info_right;
    host::Handle<host::Text> txt_hszd_time;
    host::Handle<host::Text> txt_hszd_leftNum;
    host::Handle<host::Text> txt_hszd_rightNum;
    host::Handle<host::Text> txt_info_jiBaiNum;
    host::Handle<host::Text> txt_info_zhuGongNum;
    host::Handle<host::Text> txt_info_gongXianValue;
    host::Handle<host::Text> txt_gangWars_time;
    host::Handle<host::Text> txt_gangWars_left_num;
    host::Handle<host::Text> txt_gangWars_right_num;
    host::Handle<host::Text> txt_gangWars_left_gangName;
    host::Handle<host::Text> txt_gangWars_right_gangName;
    host::Handle<host::Text> txt_gangWarsFinal_time;
    host::Handle<host::Text> txt_gangWarsFinal_left_num;
    host::Handle<host::Text> txt_gangWarsFinal_left_name;
    host::Handle<host::Text> txt_gangWarsFinal_left_buffNum;
    host::Handle<host::Text> txt_gangWarsFinal_right_num;
    host::Handle<host::Text> txt_gangWarsFinal_right_name;
    host::Handle<host::Text> txt_gangWarsFinal_right_buffNum;
    host::Handle<host::Text> txt_myLeft;
    host::Handle<host::Text> txt_myRight;
    host::Handle<host::Text> txt_info_title;
    host::Handle<host::Text> txt_info_my_prompt;
    host::Handle<host::Text> txt_info_my_prompt1;
    host::Handle<host::Text> txt_info_my_prompt2;
    host::Handle<host::Text> txt_info_prompt;
    host::Handle<host::Text> txt_info_prompt1;
    host::Handle<host::Text> txt_info_prompt2;
    host::Handle<host::Text> txt_info_prompt3;
    host::Handle<host::Text> txt_info_prompt4;
    host::Handle<host::Button> btn_list;
    // Present only when the template places a list there.
    host::Handle<DynamicInfinityListRenderer> scroll_list;
    std::function<void()> OnUpdateFunction;

    void Bind();

protected:
    void Update() override;

private:
    OnceGuard bound_;
};
