/*
 * Holds the battle panel's widget handles and, in Widgets, the table that ties each handle to a
 * child path below the panel. On attaches the component and binds it from that table; missing
 * children are built on the way, except the list, which is only looked up. The paths also fix the
 * nesting: hiding a section object hides the widgets below it, while direct children of the panel
 * are unaffected. Other code, such as the panel dump, reads the handles directly.
 */
#pragma once

#include <array>
#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The battle panel at the top centre of the HUD: the arena section, the camp battlefield section
// with its score bars, flags and own standings, the guild-war sections and the start countdown's
// images. While active it runs the action its owner installs once per frame.
class QOVActivityPanelBattleFieldView : public panel_widgets::DeclaredPanel<QOVActivityPanelBattleFieldView> {
public:
    static constexpr const char* kPath = "CenterTop/QOVActivity_Panel_Battle_BattleFieldView";
    // Sizes both flag arrays. Changing it also needs matching rows in Widgets, which the assertion
    // there enforces.
    static constexpr int kFlagsPerSide = 3;
    using Flags = std::array<host::Handle<host::Image>, kFlagsPerSide>;

    // The panel's component on the HUD child, made and bound on first use.
    static QOVActivityPanelBattleFieldView* On(host::GameObject* child);

    // Arena section, holding the three txt_info_time, txt_info_left and txt_info_right texts. The
    // dump reports it as "arena".
    host::Handle<host::GameObject> gb_ssd_info;
    // Camp battlefield section: time, score texts, bars, flags and the two own-side groups all sit
    // below it. The dump reports it as "camps".
    host::Handle<host::GameObject> gb_hszd_info;
    // Guild-war section; its five texts are the txt_gangWars_ fields without "Final" in the name.
    host::Handle<host::GameObject> gb_gangWars_info;
    // Guild-war finals section, separate from gb_gangWars_info: each has its own texts, and
    // showing one does not hide the other.
    host::Handle<host::GameObject> gb_gangWarsFinal_info;
    // Parent of the four start countdown images, so none of them can be seen while it is inactive.
    host::Handle<host::GameObject> gb_time;
    // Own standings and their list. Despite the shared prefix it is a sibling of gb_hszd_info, not
    // a child, so hiding the camp section leaves it as it is and it has to be switched separately.
    host::Handle<host::GameObject> gb_hszd_list_info;
    // This group and gb_hszd_myRight are nested in gb_hszd_info, so activating one has no visible
    // effect while that section is hidden.
    host::Handle<host::GameObject> gb_hszd_myLeft;
    host::Handle<host::GameObject> gb_hszd_myRight;
    // Direct child of the panel, so it does not follow the visibility of any section.
    host::Handle<host::GameObject> gb_texiao;
    // Also a direct child of the panel, shared by all sections rather than belonging to one.
    host::Handle<host::Image> img_bg;
    // Both icons live inside the finals section and disappear with it.
    host::Handle<host::Image> img_gangWarsFinal_left_icon;
    host::Handle<host::Image> img_gangWarsFinal_right_icon;
    // The four countdown images are separate objects under gb_time; each has its own active flag,
    // and nothing here keeps them exclusive.
    host::Handle<host::Image> img_start;
    host::Handle<host::Image> img_one;
    host::Handle<host::Image> img_two;
    host::Handle<host::Image> img_three;
    // Score bars of the camp section, one image for each side.
    host::Handle<host::Image> img_hszd_leftHp;
    host::Handle<host::Image> img_hszd_rightHp;
    // The array index is the number in the child's name: hszdLeftQiList[2] binds
    // gb_hszd_info/LeftQi/Qi2, and the right side does the same under RightQi.
    Flags hszdLeftQiList;
    Flags hszdRightQiList;
    // Countdown text of the arena section. Left empty it counts as no time, which the dump prints
    // as "--:--".
    host::Handle<host::Text> txt_info_time;
    host::Handle<host::Text> txt_info_left;
    host::Handle<host::Text> txt_info_right;
    // Countdown text of the camp section, independent of the arena's txt_info_time.
    host::Handle<host::Text> txt_hszd_time;
    host::Handle<host::Text> txt_hszd_leftNum;
    host::Handle<host::Text> txt_hszd_rightNum;
    // This text and the next two share the txt_info_ prefix with the arena texts but sit under
    // gb_hszd_list_info, so they show with the standings and not with the arena section.
    host::Handle<host::Text> txt_info_jiBaiNum;
    host::Handle<host::Text> txt_info_zhuGongNum;
    host::Handle<host::Text> txt_info_gongXianValue;
    // Countdown text of the guild-war section; the finals have their own in
    // txt_gangWarsFinal_time.
    host::Handle<host::Text> txt_gangWars_time;
    host::Handle<host::Text> txt_gangWars_left_num;
    host::Handle<host::Text> txt_gangWars_right_num;
    host::Handle<host::Text> txt_gangWars_left_gangName;
    host::Handle<host::Text> txt_gangWars_right_gangName;
    host::Handle<host::Text> txt_gangWarsFinal_time;
    host::Handle<host::Text> txt_gangWarsFinal_left_num;
    host::Handle<host::Text> txt_gangWarsFinal_left_name;
    // One of the two finals values, left and right, that the dump prints as "curses=left/right".
    host::Handle<host::Text> txt_gangWarsFinal_left_buffNum;
    host::Handle<host::Text> txt_gangWarsFinal_right_num;
    host::Handle<host::Text> txt_gangWarsFinal_right_name;
    host::Handle<host::Text> txt_gangWarsFinal_right_buffNum;
    // Nested two levels deep, below gb_hszd_myLeft inside gb_hszd_info; both must be active for
    // this text to show. txt_myRight mirrors it on the other side.
    host::Handle<host::Text> txt_myLeft;
    host::Handle<host::Text> txt_myRight;
    // From here to txt_info_prompt4 the texts are captions under gb_hszd_list_info, each bound to
    // a child with the same name as its field.
    host::Handle<host::Text> txt_info_title;
    host::Handle<host::Text> txt_info_my_prompt;
    host::Handle<host::Text> txt_info_my_prompt1;
    host::Handle<host::Text> txt_info_my_prompt2;
    host::Handle<host::Text> txt_info_prompt;
    host::Handle<host::Text> txt_info_prompt1;
    host::Handle<host::Text> txt_info_prompt2;
    host::Handle<host::Text> txt_info_prompt3;
    host::Handle<host::Text> txt_info_prompt4;
    // Sits directly on the panel rather than inside the standings, so it stays visible when
    // gb_hszd_list_info is hidden.
    host::Handle<host::Button> btn_list;
    // Present only when the template places a list there.
    host::Handle<DynamicInfinityListRenderer> scroll_list;
    // Holds a single action: assigning a new one replaces the last, and an empty one makes Update
    // do nothing. Whatever the action captures by reference or pointer must stay alive until it is
    // replaced or cleared.
    std::function<void()> OnUpdateFunction;

    // One row per handle, with the two flag arrays taking one row per element. A new field needs a
    // row here to be bound, and its path must name the real parent, since a wrong path would build
    // a new child there instead of finding the existing one.
    static auto Widgets() {
        // The flag rows below are written out by hand for indexes 0, 1 and 2. Without this check a
        // larger kFlagsPerSide would compile and leave the extra handles unbound.
        static_assert(kFlagsPerSide == 3, "one row per flag");
        // The array's element type and length are deduced from the rows, so every row helper has
        // to return the same type, and adding a row needs no count to be updated.
        return std::array{
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_ssd_info>("gb_ssd_info"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_hszd_info>("gb_hszd_info"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_gangWars_info>("gb_gangWars_info"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_gangWarsFinal_info>("gb_gangWarsFinal_info"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_time>("gb_time"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_hszd_list_info>("gb_hszd_list_info"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_hszd_myLeft>("gb_hszd_info/gb_hszd_myLeft"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_hszd_myRight>("gb_hszd_info/gb_hszd_myRight"),
            Widget<&QOVActivityPanelBattleFieldView::img_start>("gb_time/img_start"),
            Widget<&QOVActivityPanelBattleFieldView::img_one>("gb_time/img_one"),
            Widget<&QOVActivityPanelBattleFieldView::img_two>("gb_time/img_two"),
            Widget<&QOVActivityPanelBattleFieldView::img_three>("gb_time/img_three"),
            Widget<&QOVActivityPanelBattleFieldView::img_hszd_leftHp>("gb_hszd_info/img_hszd_leftHp"),
            Widget<&QOVActivityPanelBattleFieldView::img_hszd_rightHp>("gb_hszd_info/img_hszd_rightHp"),
            Widget<&QOVActivityPanelBattleFieldView::hszdLeftQiList, 0>("gb_hszd_info/LeftQi/Qi0"),
            Widget<&QOVActivityPanelBattleFieldView::hszdRightQiList, 0>("gb_hszd_info/RightQi/Qi0"),
            Widget<&QOVActivityPanelBattleFieldView::hszdLeftQiList, 1>("gb_hszd_info/LeftQi/Qi1"),
            Widget<&QOVActivityPanelBattleFieldView::hszdRightQiList, 1>("gb_hszd_info/RightQi/Qi1"),
            Widget<&QOVActivityPanelBattleFieldView::hszdLeftQiList, 2>("gb_hszd_info/LeftQi/Qi2"),
            Widget<&QOVActivityPanelBattleFieldView::hszdRightQiList, 2>("gb_hszd_info/RightQi/Qi2"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_time>("gb_ssd_info/txt_info_time"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_left>("gb_ssd_info/txt_info_left"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_right>("gb_ssd_info/txt_info_right"),
            Widget<&QOVActivityPanelBattleFieldView::txt_hszd_time>("gb_hszd_info/txt_hszd_time"),
            Widget<&QOVActivityPanelBattleFieldView::txt_hszd_leftNum>("gb_hszd_info/txt_hszd_leftNum"),
            Widget<&QOVActivityPanelBattleFieldView::txt_hszd_rightNum>("gb_hszd_info/txt_hszd_rightNum"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_jiBaiNum>(
                "gb_hszd_list_info/txt_info_jiBaiNum"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_zhuGongNum>(
                "gb_hszd_list_info/txt_info_zhuGongNum"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_gongXianValue>(
                "gb_hszd_list_info/txt_info_gongXianValue"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWars_time>("gb_gangWars_info/txt_gangWars_time"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWars_left_num>(
                "gb_gangWars_info/txt_gangWars_left_num"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWars_right_num>(
                "gb_gangWars_info/txt_gangWars_right_num"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWars_left_gangName>(
                "gb_gangWars_info/txt_gangWars_left_gangName"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWars_right_gangName>(
                "gb_gangWars_info/txt_gangWars_right_gangName"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_time>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_time"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_left_num>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_left_num"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_left_name>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_left_name"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_left_buffNum>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_left_buffNum"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_right_num>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_right_num"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_right_name>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_right_name"),
            Widget<&QOVActivityPanelBattleFieldView::txt_gangWarsFinal_right_buffNum>(
                "gb_gangWarsFinal_info/txt_gangWarsFinal_right_buffNum"),
            ObjectAt<&QOVActivityPanelBattleFieldView::gb_texiao>("gb_texiao"),
            Widget<&QOVActivityPanelBattleFieldView::img_bg>("img_bg"),
            Widget<&QOVActivityPanelBattleFieldView::img_gangWarsFinal_left_icon>(
                "gb_gangWarsFinal_info/img_gangWarsFinal_left_icon"),
            Widget<&QOVActivityPanelBattleFieldView::img_gangWarsFinal_right_icon>(
                "gb_gangWarsFinal_info/img_gangWarsFinal_right_icon"),
            Widget<&QOVActivityPanelBattleFieldView::txt_myLeft>("gb_hszd_info/gb_hszd_myLeft/txt_myLeft"),
            Widget<&QOVActivityPanelBattleFieldView::txt_myRight>("gb_hszd_info/gb_hszd_myRight/txt_myRight"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_title>("gb_hszd_list_info/txt_info_title"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_my_prompt>(
                "gb_hszd_list_info/txt_info_my_prompt"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_my_prompt1>(
                "gb_hszd_list_info/txt_info_my_prompt1"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_my_prompt2>(
                "gb_hszd_list_info/txt_info_my_prompt2"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_prompt>("gb_hszd_list_info/txt_info_prompt"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_prompt1>("gb_hszd_list_info/txt_info_prompt1"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_prompt2>("gb_hszd_list_info/txt_info_prompt2"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_prompt3>("gb_hszd_list_info/txt_info_prompt3"),
            Widget<&QOVActivityPanelBattleFieldView::txt_info_prompt4>("gb_hszd_list_info/txt_info_prompt4"),
            Widget<&QOVActivityPanelBattleFieldView::btn_list>("btn_list"),
            FoundWidget<&QOVActivityPanelBattleFieldView::scroll_list>("gb_hszd_list_info/scroll_list"),
        };
    }

protected:
    // Protected because it is called through the base class, not by the panel's owner, who
    // supplies OnUpdateFunction instead.
    void Update() override;
};
