#include "hud/activity/QOVActivityPanelBattleFieldView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/list/DynamicInfinityListRenderer.h"

QOVActivityPanelBattleFieldView* QOVActivityPanelBattleFieldView::On(host::GameObject* child) {
    if (!child) return nullptr;
    auto& view = child->GetOrAddComponent<QOVActivityPanelBattleFieldView>();
    view.Bind();
    return &view;
}

void QOVActivityPanelBattleFieldView::Bind() {
    if (!bound_.First()) return;
    using namespace panel_widgets;
    host::GameObject& root = GetGameObject();
    gb_ssd_info = GroupAt(root, "gb_ssd_info");
    gb_hszd_info = GroupAt(root, "gb_hszd_info");
    gb_gangWars_info = GroupAt(root, "gb_gangWars_info");
    gb_gangWarsFinal_info = GroupAt(root, "gb_gangWarsFinal_info");
    gb_time = GroupAt(root, "gb_time");
    gb_hszd_list_info = GroupAt(root, "gb_hszd_list_info");
    gb_hszd_myLeft = GroupAt(root, "gb_hszd_info/gb_hszd_myLeft");
    gb_hszd_myRight = GroupAt(root, "gb_hszd_info/gb_hszd_myRight");
    img_start = WidgetAt<host::Image>(root, "gb_time/img_start");
    img_one = WidgetAt<host::Image>(root, "gb_time/img_one");
    img_two = WidgetAt<host::Image>(root, "gb_time/img_two");
    img_three = WidgetAt<host::Image>(root, "gb_time/img_three");
    img_hszd_leftHp = WidgetAt<host::Image>(root, "gb_hszd_info/img_hszd_leftHp");
    img_hszd_rightHp = WidgetAt<host::Image>(root, "gb_hszd_info/img_hszd_rightHp");
    hszdLeftQiList.clear();
    hszdRightQiList.clear();
    for (int i = 0; i < kFlagsPerSide; ++i) {
        const std::string index = std::to_string(i);
        hszdLeftQiList.push_back(WidgetAt<host::Image>(root, "gb_hszd_info/LeftQi/Qi" + index));
        hszdRightQiList.push_back(WidgetAt<host::Image>(root, "gb_hszd_info/RightQi/Qi" + index));
    }
    txt_info_time = WidgetAt<host::Text>(root, "gb_ssd_info/txt_info_time");
    txt_info_left = WidgetAt<host::Text>(root, "gb_ssd_info/txt_info_left");
    txt_info_right = WidgetAt<host::Text>(root, "gb_ssd_info/txt_info_right");
    txt_hszd_time = WidgetAt<host::Text>(root, "gb_hszd_info/txt_hszd_time");
    txt_hszd_leftNum = WidgetAt<host::Text>(root, "gb_hszd_info/txt_hszd_leftNum");
    txt_hszd_rightNum = WidgetAt<host::Text>(root, "gb_hszd_info/txt_hszd_rightNum");
    txt_info_jiBaiNum = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_jiBaiNum");
    txt_info_zhuGongNum = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_zhuGongNum");
    txt_info_gongXianValue = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_gongXianValue");
    txt_gangWars_time = WidgetAt<host::Text>(root, "gb_gangWars_info/txt_gangWars_time");
    txt_gangWars_left_num = WidgetAt<host::Text>(root, "gb_gangWars_info/txt_gangWars_left_num");
    txt_gangWars_right_num = WidgetAt<host::Text>(root, "gb_gangWars_info/txt_gangWars_right_num");
    txt_gangWars_left_gangName = WidgetAt<host::Text>(root, "gb_gangWars_info/txt_gangWars_left_gangName");
    txt_gangWars_right_gangName = WidgetAt<host::Text>(root, "gb_gangWars_info/txt_gangWars_right_gangName");
    txt_gangWarsFinal_time = WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_time");
    txt_gangWarsFinal_left_num =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_left_num");
    txt_gangWarsFinal_left_name =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_left_name");
    txt_gangWarsFinal_left_buffNum =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_left_buffNum");
    txt_gangWarsFinal_right_num =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_right_num");
    txt_gangWarsFinal_right_name =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_right_name");
    txt_gangWarsFinal_right_buffNum =
        WidgetAt<host::Text>(root, "gb_gangWarsFinal_info/txt_gangWarsFinal_right_buffNum");
    gb_texiao = GroupAt(root, "gb_texiao");
    img_bg = WidgetAt<host::Image>(root, "img_bg");
    img_gangWarsFinal_left_icon =
        WidgetAt<host::Image>(root, "gb_gangWarsFinal_info/img_gangWarsFinal_left_icon");
    img_gangWarsFinal_right_icon =
        WidgetAt<host::Image>(root, "gb_gangWarsFinal_info/img_gangWarsFinal_right_icon");
    txt_myLeft = WidgetAt<host::Text>(root, "gb_hszd_info/gb_hszd_myLeft/txt_myLeft");
    txt_myRight = WidgetAt<host::Text>(root, "gb_hszd_info/gb_hszd_myRight/txt_myRight");
    txt_info_title = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_title");
    txt_info_my_prompt = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_my_prompt");
    txt_info_my_prompt1 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_my_prompt1");
    txt_info_my_prompt2 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_my_prompt2");
    txt_info_prompt = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_prompt");
    txt_info_prompt1 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_prompt1");
    txt_info_prompt2 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_prompt2");
    txt_info_prompt3 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_prompt3");
    txt_info_prompt4 = WidgetAt<host::Text>(root, "gb_hszd_list_info/txt_info_prompt4");
    btn_list = WidgetAt<host::Button>(root, "btn_list");
    if (host::GameObject* list = root.FindChild("gb_hszd_list_info/scroll_list"))
        scroll_list =
            host::Handle<DynamicInfinityListRenderer>(list->GetComponent<DynamicInfinityListRenderer>());
}

void QOVActivityPanelBattleFieldView::Update() {
    if (OnUpdateFunction) OnUpdateFunction();
}
