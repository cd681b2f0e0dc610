#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class TeamPlatMain;
class TeamPlatNear;
class TeamPlatSelf;
class TeamCorpsPlat;
class TeamMyCorps;

// The team platform window: five tab toggles over five panels, the window title and the two list
// conditions. While it shows it asks the server every three seconds for the lists and, for a
// captain, the applicants, so that the window keeps up without the player refreshing.
class TeamPlatPanel : public DeclaredView<TeamPlatPanel> {
public:
    static constexpr const char* kAssetName = "TeamPlatPanel";
    static constexpr const char* kPath = "UI/TeamUI/TeamPlatPanel";
    static constexpr float kPollSeconds = 3;

    enum Plat : int { Main = 0, NearDW = 1, NearWJ = 2, Self = 3, CorpsPlat = 4, MyCorps = 5 };
    using OnSelectTab = std::function<void(Plat)>;

    OnSelectTab OnSelect;
    host::Text* m_TxtTitle = nullptr;
    host::Button* m_BtnClose = nullptr;
    host::Toggle* m_ToPlat = nullptr;
    host::Toggle* m_ToNear = nullptr;
    host::Toggle* m_ToSelf = nullptr;
    host::Toggle* m_ToCorpsPlat = nullptr;
    host::Toggle* m_ToMyCorps = nullptr;
    TeamPlatMain* m_PlatContent = nullptr;
    TeamPlatNear* m_NearContent = nullptr;
    TeamPlatSelf* m_SelfContent = nullptr;
    TeamCorpsPlat* m_CorpsPlatContent = nullptr;
    TeamMyCorps* m_MyCorpsContent = nullptr;
    host::Image* m_GoSelfTabRedPoint = nullptr;
    host::Image* m_GoMyCorpTabRedPoint = nullptr;
    std::int32_t currentTeamCondi = 0;
    std::int32_t currentCorpCondi = 0;

    static auto Widgets() {
        using V = TeamPlatPanel;
        return std::array{
            Widget<&V::m_TxtTitle>("m_TxtTitle"),
            Widget<&V::m_BtnClose>("m_BtnClose"),
            Widget<&V::m_ToPlat>("Tabs/m_ToPlat"),
            Widget<&V::m_ToNear>("Tabs/m_ToNear"),
            Widget<&V::m_ToSelf>("Tabs/m_ToSelf"),
            Widget<&V::m_ToCorpsPlat>("Tabs/m_ToCorpsPlat"),
            Widget<&V::m_ToMyCorps>("Tabs/m_ToMyCorps"),
            Widget<&V::m_GoSelfTabRedPoint>("Tabs/m_ToSelf/m_GoSelfTabRedPoint"),
            Widget<&V::m_GoMyCorpTabRedPoint>("Tabs/m_ToMyCorps/m_GoMyCorpTabRedPoint"),
        };
    }

    // Finds or builds the panels and wires the tab toggles; once per view.
    void BindParts();
    void OpenPlatPanel(Plat p);
    // The tab whose toggle is on; Main when none is.
    Plat CurrentTab() const;
    static const char* TabName(Plat tab);

    // Other features' entry: with a team, opens my team and, a second later, sets the team's target
    // and starts matching; without one, opens the platform on that target.
    static void QuickTeamAction(std::int32_t teamTargetID);
    static void DelaySelectMyTeamTarget(std::int32_t teamTargetID, std::int32_t minLv, std::int32_t maxLv);

    // One run of the poll.
    void RepeatRequest();

    // The tab toggle's two images follow its state.
    static void ShowToggleState(host::Toggle& toggle, bool on);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTab(host::Toggle* toggle, Plat tab, bool on);
    host::Task Poll();

    OnceGuard bound_;
    host::Coroutine poll_;
};
