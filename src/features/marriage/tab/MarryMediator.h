/*
 * Declares the controller that ties the marriage tab and its four windows to the proxies behind
 * them. It holds views through handles and proxies through plain pointers that start null and are
 * looked up when needed. Public methods serve notifications, buttons and callers that inspect the
 * state, while loading and drawing stay private.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/marriage/tab/MarryDivorceView.h"
#include "features/marriage/tab/MarryPlayDes.h"
#include "features/marriage/tab/MarryScoreView.h"
#include "features/marriage/tab/MarryTaskView.h"
#include "features/marriage/tab/MarryView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

class MarryConfirmProxy;
class MarryProxy;
class QOVActivityProxy;
class ResourcePointProxy;
class RoleInfoProxy;
class TeamProxy;
class Timer;
struct AgreeVO;
struct MarryListVO;
namespace host {
class Notification;
}  // namespace host

// The social hub's marriage tab, and the windows the marriage messages open whether or not the tab
// is on screen: the divorce confirmation and its two-sided window, the couple task's two-sided
// window, the couple dungeon's description (closed after 10 s) and its score (until the next scene).
class MarryMediator : public host::TableMediator<MarryMediator> {
public:
    static constexpr const char* NAME = "MarryMediator";
    // The activity whose state on the server decides whether the tab shows the task view or its
    // closed counterpart.
    static constexpr std::int32_t kCoupleTaskActivity = 5142;
    static constexpr std::int32_t kCopper = 100002;
    // How long the dungeon description stays open, in seconds.
    static constexpr float kDesSeconds = 10;

    MarryMediator();
    ~MarryMediator() override;
    static host::InterestTable<MarryMediator> Interests();

    // Null when no tab is loaded, so callers test the result.
    MarryView* M_MarryView() const { return view_.Get(); }
    MarryDivorceView* divorceView() const { return m_mdv.Get(); }
    MarryTaskView* taskView() const { return m_mtv.Get(); }
    MarryPlayDes* desView() const { return m_mpdv.Get(); }
    MarryScoreView* scoreView() const { return m_msv.Get(); }
    // The anniversary gift the button claims: 1 copper, 2 silver, 3 gold, 4 none left.
    std::int32_t curGiftsType() const { return m_curGiftsType; }
    const std::vector<std::string>& wordsList() const { return m_wordsList; }

    // The tab.
    void Open();
    // The body may carry a bool: true destroys the tab, anything else only hides it.
    void Close(const host::Notification& n);
    void RefreshMarryTime();
    // Depends on the gift type left by the last anniversary drawing.
    void ClickGift();
    // Stages count from 1 to 3; other values do nothing.
    void ShowRule(std::int32_t stage);

    // The windows.
    void OnDivorce(const host::Notification& n);
    void DivorceAgreed();
    void DivorceRefused();

private:
    MarryProxy* Marriage();
    RoleInfoProxy* Role();
    void OnLoaded(MarryView& loaded);
    void BindTab(MarryView& v);
    void DrawPage();
    // Call only when the marriage record exists.
    void FillBook(MarryView& v);
    void DrawAnniversary(MarryView& v);
    void DrawTask(MarryView& v, std::int32_t step);
    void PlaceClanPictures(host::Image* husband, host::Image* wife);
    void FuQiChuanSong();

    void AgreedDivorceChecks();
    void ForcedDivorceChecks();
    void ShowDivorceView();
    void OnDivorceViewLoaded(host::GameObject& window);
    void ApplyDivorceAnswer();
    void ShowTaskView();
    void ApplyTaskAnswer(const host::Notification& n);
    void ShowDesView();
    void CloseDesView();
    void ShowScore(const host::Notification& n);
    void CloseScore();
    void BuildHeads(MarryTwoSidedView& window, const MarryListVO* couple);
    void DestroyTaskView();

    MarryProxy* m_mp = nullptr;
    RoleInfoProxy* m_rip = nullptr;
    ResourcePointProxy* m_rpp = nullptr;
    MarryConfirmProxy* m_mcp = nullptr;
    TeamProxy* m_tp = nullptr;
    host::Handle<MarryDivorceView> m_mdv;
    QOVActivityProxy* m_ap = nullptr;
    host::Handle<MarryPlayDes> m_mpdv;
    std::shared_ptr<Timer> m_timeToClose;
    // The hub node the tab is placed under; looked up when a new tab is bound and kept for later
    // loads.
    host::Handle<host::GameObject> m_parent;
    // Starts at the first gift until an anniversary is drawn.
    std::int32_t m_curGiftsType = 1;
    // The vow lines from the last filling of the book, including lines that had no widget.
    std::vector<std::string> m_wordsList;
    host::Handle<MarryTaskView> m_mtv;
    host::Handle<MarryScoreView> m_msv;

    host::Handle<MarryView> view_;
    bool divorceLoading_ = false;
    // A shared cell pointing back at this mediator. Callbacks keep weak references to it, and the
    // destructor sets its content to null.
    std::shared_ptr<MarryMediator*> self_;
};
