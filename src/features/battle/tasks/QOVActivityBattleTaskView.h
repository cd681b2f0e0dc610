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

// One task slot: empty, or a task with its description, progress, quality marks and reward, and
// the buttons that accept, hand in or drop it.
class QOVActivityBattleTaskInfo : public host::Component {
public:
    std::int32_t id = 0;
    std::int32_t taskId = 0;
    std::int32_t index = 0;
    host::Handle<host::GameObject> gb_notTask;
    host::Handle<host::GameObject> gb_tasking;
    host::Handle<host::GameObject> gb_pinZhi;
    host::Handle<host::GameObject> gb_reward;
    host::Handle<host::GameObject> gb_complate;
    host::Handle<host::GameObject> gb_executing;
    std::vector<host::Handle<host::Image>> pinZhiList;
    host::Handle<host::GameObject> img_notAccept;
    host::Handle<host::Button> btn_item;
    host::Handle<host::Button> btn_accept;
    host::Handle<host::Button> btn_getReward;
    host::Handle<host::Button> btn_close;
    host::Handle<host::Text> txt_taskingPrompt;
    host::Handle<host::Text> txt_taskingValue;
    host::Handle<host::Text> txt_rewardTitle;
    host::Handle<host::Text> txt_zhanGong;
    host::Handle<host::Text> txt_des;
    host::Handle<host::Text> txt_btn_reward;

    // Without the template's marks: one per quality of 1 to 4.
    static constexpr int kDefaultQualities = 4;
    // Finds the parts below the slot's object, making those its template lacks.
    void Bind();
};

// The battlefield's daily tasks: the page of the accepted tasks, the page of those that can be
// accepted, and the reward tip.
class QOVActivityBattleTaskView : public DeclaredView<QOVActivityBattleTaskView> {
public:
    static constexpr const char* kAssetName = "QOVActivity_Panel_Battle_TaskView";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivity_Panel_Battle_TaskView";
    // Without the template's slots: three a page.
    static constexpr int kDefaultSlots = 3;

    host::GameObject* gb_AlreadyGetTask = nullptr;
    host::GameObject* gb_GetTask = nullptr;
    host::GameObject* gb_tip = nullptr;
    host::Text* txt_AlreadyGetTask_Title = nullptr;
    host::Text* txt_AlreadyGetTask_Prompt = nullptr;
    host::Text* txt_GetTask_Title = nullptr;
    host::Text* txt_GetTask_Prompt = nullptr;
    std::vector<host::Handle<QOVActivityBattleTaskInfo>> alreadyGetTaskList;
    std::vector<host::Handle<QOVActivityBattleTaskInfo>> getTaskList;
    host::Image* img_tip_bg = nullptr;
    host::Text* txt_tip = nullptr;
    host::Button* btn_hideTip = nullptr;
    host::Button* btn_close = nullptr;

    static auto Widgets() {
        using V = QOVActivityBattleTaskView;
        return std::array{
            Widget<&V::txt_AlreadyGetTask_Title>("gb_AlreadyGetTask/txt_AlreadyGetTask_Title"),
            Widget<&V::txt_AlreadyGetTask_Prompt>("gb_AlreadyGetTask/txt_AlreadyGetTask_Prompt"),
            Widget<&V::txt_GetTask_Title>("gb_GetTask/txt_GetTask_Title"),
            Widget<&V::txt_GetTask_Prompt>("gb_GetTask/txt_GetTask_Prompt"),
            Widget<&V::btn_hideTip>("btn_hideTip"),
            Widget<&V::img_tip_bg>("gb_tip/img_tip_bg"),
            Widget<&V::txt_tip>("gb_tip/txt_tip"),
            Widget<&V::btn_close>("btn_close"),
        };
    }

    // Finds (or, without the template's, makes) both pages, the tip and the slot lists; once per
    // view, after the widgets.
    void BindParts();

private:
    bool partsBound_ = false;
};
