#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/RelivePo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "map/revive/ReviveView.h"

class ReviveProxy;
class Timer;
struct CommonWidgetBtnData;
namespace host {
class Notification;
}

// The revive window: opened on the hero's death once the HUD is up (never in the duel's arena),
// reopened by the chat bar's revive button, closed when the hero lives again. It builds the scene's
// revive ways, counts the counted way down (reviving by itself or unlocking it) and refuses way 2
// without scene revives or free revives and items.
class ReviveMediator : public host::TableMediator<ReviveMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ReviveMediator";

    ReviveMediator();
    ~ReviveMediator() override;
    static host::InterestTable<ReviveMediator> Interests();
    void Reset() override;

    void OnCanShow();
    void OnRevive(const host::Notification& note);
    void OnKiller(const host::Notification& note);
    void OnChangeScene();

    void DoShowReviveView(const std::string& type);
    void OnClickBtn(std::int32_t id);
    void Close();

    ReviveView* view() const { return view_.Get(); }
    // The seconds left of the counted way, -1 for none.
    std::int32_t timeLeft() const { return m_time; }
    bool counting() const { return m_isDoing; }

    // The rows of a scene's revive ways ("1|2|8"), in its order; a way without a row is skipped.
    static std::vector<RelivePo> WaysOf(const std::string& reliveWay);

    bool m_uiReady = false;
    std::vector<std::int32_t> m_reviveWaysList;
    std::vector<RelivePo> m_rpList;
    bool m_showCount = false;
    bool m_autoRevive = false;
    std::int32_t m_reviveType = -1;
    const std::string m_colorClick = "<color=#17334b>";
    const std::string m_colorEnd = "</color>";
    std::string m_normalAltasPath;
    std::string m_normalPath;
    std::string m_showName;
    std::shared_ptr<Timer> m_timer;
    std::int32_t m_time = -1;
    bool m_isDoing = false;
    ReviveProxy* m_rp = nullptr;

private:
    ReviveProxy* Proxy();
    void Bind(ReviveView& view);
    void EndDeadState();
    void GetReliveWayList();
    void GenerateReviveButtons(ReviveView& view);
    void DoTimeController(std::int32_t seconds);
    void CompleteTimer();
    void StopTimer();
    void RefreshShowNums();
    void SetShowKiller();
    void showBtns();
    void onBtnClick(std::int32_t battleFailUi);
    void SetCountedText(const std::string& text);

    host::Handle<ReviveView> view_;
    std::shared_ptr<CommonWidgetBtnData> countedData_;
    std::shared_ptr<ReviveMediator*> self_;
};
