/*
 * Holds the info panel's widgets as handles, together with the table of child paths that ties each
 * handle to its place under the panel's object.
 */
#pragma once

#include <array>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "hud/activity/PanelWidgets.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// The guild-war info panel of the waiting scene: the preliminaries' waiting players, score, round
// and pairing countdown, or the finals' pairing of the two guilds and the time to the next match.
class GangWarsInfoView : public panel_widgets::DeclaredPanel<GangWarsInfoView> {
public:
    static constexpr const char* kPath = "rightTop/GangWars_Info";

    // Returns null for a null child; otherwise the component is bound again on each call, even
    // when it was already there.
    static GangWarsInfoView* On(host::GameObject* child);

    // Parent of txt_num, txt_jiFen, txt_round and txt_time, so switching it off hides those four
    // together.
    host::Handle<host::GameObject> gb_yusai;
    // Parent of the five txt_js_ texts, which likewise show only while it is active.
    host::Handle<host::GameObject> gb_juesai;
    host::Handle<host::GameObject> gb_tips;
    host::Handle<host::Text> txt_num;
    host::Handle<host::Text> txt_jiFen;
    host::Handle<host::Text> txt_round;
    host::Handle<host::Text> txt_time;
    host::Handle<host::Text> txt_js_leftName;
    host::Handle<host::Text> txt_js_leftNum;
    host::Handle<host::Text> txt_js_rightName;
    host::Handle<host::Text> txt_js_rightNum;
    host::Handle<host::Text> txt_js_time;

    static auto Widgets() {
        // A child renamed or moved in the prefab needs its path changed here. The array deduces
        // its element type, so an added entry must yield the same type as the others.
        return std::array{
            ObjectAt<&GangWarsInfoView::gb_yusai>("gb_yusai"),
            ObjectAt<&GangWarsInfoView::gb_juesai>("gb_juesai"),
            ObjectAt<&GangWarsInfoView::gb_tips>("gb_tips"),
            Widget<&GangWarsInfoView::txt_num>("gb_yusai/txt_num"),
            Widget<&GangWarsInfoView::txt_jiFen>("gb_yusai/txt_jiFen"),
            Widget<&GangWarsInfoView::txt_round>("gb_yusai/txt_round"),
            Widget<&GangWarsInfoView::txt_time>("gb_yusai/txt_time"),
            Widget<&GangWarsInfoView::txt_js_leftName>("gb_juesai/txt_js_leftName"),
            Widget<&GangWarsInfoView::txt_js_leftNum>("gb_juesai/txt_js_leftNum"),
            Widget<&GangWarsInfoView::txt_js_rightName>("gb_juesai/txt_js_rightName"),
            Widget<&GangWarsInfoView::txt_js_rightNum>("gb_juesai/txt_js_rightNum"),
            Widget<&GangWarsInfoView::txt_js_time>("gb_juesai/txt_js_time"),
        };
    }

};
