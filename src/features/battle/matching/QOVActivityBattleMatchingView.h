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

// One matched player's place in the ready section: the player's head, name and career, or the
// mark that hides who it is, and the ready mark.
class QOVActivityBattleMatchingInfo : public host::Component {
public:
    std::int64_t roleId = 0;
    host::Handle<host::Image> img_head_bg;
    host::Handle<host::Image> img_head;
    host::Handle<host::GameObject> img_other;
    host::Handle<host::GameObject> img_ready;
    host::Handle<host::Text> txt_name;
    host::Handle<host::Text> txt_job;

    // Finds the parts below the slot's object, making those its template lacks.
    void Bind();
};

// The matching and ready screen of the arena and the battlefield: the matching count-up, the
// ready section in its arena or battlefield layout with the players' slots and tallies, the two
// wait count-downs and the three buttons.
class QOVActivityBattleMatchingView : public DeclaredView<QOVActivityBattleMatchingView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_Panel_Battle_MatchingView";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Battle_MatchingView";
    // Without the template's slots: three players a side.
    static constexpr int kDefaultSlots = 3;

    host::GameObject* gb_matching = nullptr;
    host::GameObject* gb_ready = nullptr;
    host::GameObject* gb_ssdWait = nullptr;
    host::GameObject* gb_hszdWait = nullptr;
    host::GameObject* gb_sst = nullptr;
    host::GameObject* gb_hszd = nullptr;
    host::GameObject* img_hszd_ready = nullptr;
    host::Text* txt_matching_time = nullptr;
    host::Text* txt_ssd_ready_time = nullptr;
    host::Text* txt_hszd_ready_time = nullptr;
    host::Text* txt_title = nullptr;
    host::Image* img_ssd_bg = nullptr;
    host::Image* img_ready_bg = nullptr;
    host::Image* img_hszd_head = nullptr;
    host::Text* txt_hszd_name = nullptr;
    host::Text* txt_hszd_job = nullptr;
    host::Text* txt_hszd_leftNum = nullptr;
    host::Text* txt_hszd_rightNum = nullptr;
    host::Button* btn_cancel = nullptr;
    host::Button* btn_ready = nullptr;
    host::Button* btn_matching = nullptr;
    std::vector<host::Handle<QOVActivityBattleMatchingInfo>> leftList;
    std::vector<host::Handle<QOVActivityBattleMatchingInfo>> rightList;
    host::Text* txt_pipei = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_prompt1 = nullptr;
    host::Text* txt_btn_cancel = nullptr;
    host::Text* txt_btn_ready = nullptr;

    static auto Widgets() {
        using V = QOVActivityBattleMatchingView;
        return std::array{
            Widget<&V::txt_matching_time>("gb_matching/txt_matching_time"),
            Widget<&V::txt_pipei>("gb_matching/txt_pipei"),
            Widget<&V::btn_matching>("gb_matching/btn_matching"),
            Widget<&V::img_ready_bg>("gb_ready/img_ready_bg"),
            Widget<&V::txt_title>("gb_ready/txt_title"),
            Widget<&V::img_ssd_bg>("gb_ready/gb_sst/img_ssd_bg"),
            Widget<&V::img_hszd_head>("gb_ready/gb_hszd/img_hszd_head"),
            Widget<&V::txt_hszd_name>("gb_ready/gb_hszd/txt_hszd_name"),
            Widget<&V::txt_hszd_job>("gb_ready/gb_hszd/txt_hszd_job"),
            Widget<&V::txt_hszd_leftNum>("gb_ready/gb_hszd/txt_hszd_leftNum"),
            Widget<&V::txt_hszd_rightNum>("gb_ready/gb_hszd/txt_hszd_rightNum"),
            Widget<&V::txt_ssd_ready_time>("gb_ready/gb_ssdWait/txt_ssd_ready_time"),
            Widget<&V::txt_prompt>("gb_ready/gb_ssdWait/txt_prompt"),
            Widget<&V::txt_hszd_ready_time>("gb_ready/gb_hszdWait/txt_hszd_ready_time"),
            Widget<&V::txt_prompt1>("gb_ready/gb_hszdWait/txt_prompt1"),
            Widget<&V::btn_cancel>("gb_ready/btn_cancel"),
            Widget<&V::txt_btn_cancel>("gb_ready/btn_cancel/txt_btn_cancel"),
            Widget<&V::btn_ready>("gb_ready/btn_ready"),
            Widget<&V::txt_btn_ready>("gb_ready/btn_ready/txt_btn_ready"),
        };
    }

    // Finds (or, without the template's, makes) the sections, the marks and both slot lists; once
    // per view, after the widgets.
    void BindParts();

private:
    bool partsBound_ = false;
};
