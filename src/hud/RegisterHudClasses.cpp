/*
 * Enters the HUD's mediators and proxies in the facade's catalog, its components in the template
 * registry, and its answers in the seams of combat, quests, scene and tips. RegisterHudClasses is
 * the full entry point and calls the other three functions, which can also run alone because they
 * need no catalog. The seam closures capture nothing and find the notice proxy when called, so
 * they may be installed before that proxy exists; until then commands are dropped and questions
 * answer nullopt.
 */
#include "hud/RegisterHudClasses.h"

#include <optional>
#include <string_view>

#include "combat/CombatSeams.h"
#include "core/facade/ClassCatalog.h"
#include "features/chat/TextHref.h"
#include "features/quests/QuestSeams.h"
#include "features/quests/window/TaskBannerSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "hud/CameraTouchSeamFill.h"
#include "hud/HudViews.h"
#include "hud/MainCenterMediator.h"
#include "hud/MainUISeams.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/TouchAreaController.h"
#include "hud/alert/MainHintAlertMediator.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/chat/MainUIChatBarViewMediator.h"
#include "hud/entries/EntrysStartup.h"
#include "hud/entries/MainUIRightBottomEntryViewMediator.h"
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"
#include "hud/environment/GameEnvironmenTimeMediator.h"
#include "hud/environment/GameEnvironmentProxy.h"
#include "hud/environment/GameEnvironmentView.h"
#include "hud/levelup/LevelUpsMediator.h"
#include "hud/levelup/PlayerLevelUpMediator.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/minimap/MainUIMiniMapViewMediator.h"
#include "hud/minimap/MiniMapView.h"
#include "hud/navigation/NavigationMediator.h"
#include "hud/navigation/NavigationView.h"
#include "hud/notice/GameNoticeProxy.h"
#include "hud/power/BattlePowerChangeViewMediator.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/MainUIRoleInforViewMediator.h"
#include "hud/skill/MainUISkillAreaViewMediator.h"
#include "hud/skill/SkillAreaComponents.h"
#include "ui/tips/TipsMsgBox.h"
#include "ui/tips/TipsMsgBoxSeams.h"
#include "ui/view/UIViewLoader.h"
#include "world/SceneSeams.h"
#include "world/scene/SceneController.h"

void RegisterHudScreenComponents() {
    RegisterHudViews();
    // The name is the key by which a template asks for the component. The JSON argument is
    // ignored, and GetOrAddComponent keeps an object that already has the component from getting a
    // second one.
    host::Template::RegisterComponent("TouchAreaController",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<TouchAreaController>();
                                      });
    host::Template::RegisterComponent("TipsMsgBox", [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<TipsMsgBox>();
    });
}

// Writer and reader meet in GameNoticeProxy: the scene reports a count per type through the first
// seam, and the notice box reads the dictionary through the second.
void RegisterSceneNotices() {
    SceneSeams::Instance().updateMapNotice = [](std::int32_t type, std::int32_t count) {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->UpdateMapNotice(type, count);
    };
    // Nullopt means that there is no notice proxy; a proxy without map notices gives an empty
    // result instead. The counts are built from the whole dictionary at the moment of the call, so
    // a later change shows only when the box asks again.
    TipsMsgBoxSeams::Instance().mapNotices = []() -> std::optional<TipsMsgBoxSeams::NoticeCounts> {
        GameNoticeProxy* notices = GameNoticeProxy::Current();
        if (!notices) return std::nullopt;
        return TipsMsgBoxSeams::NoticeCounts(notices->m_MapNoticeDict.begin(),
                                             notices->m_MapNoticeDict.end());
    };
}

// The catalog is used only during this call; none of the closures installed here keeps a reference
// to it.
void RegisterHudClasses(ClassCatalog& catalog) {
    RegisterHudScreenComponents();
    catalog.AddMediator<MainCenterMediator>();
    MainUIRoleInforView::RegisterComponent();
    catalog.AddMediator<MainUIRoleInforViewMediator>();
    catalog.AddMediator<MainUIViewMediator>();
    catalog.AddMediator<MainUISkillAreaViewMediator>();
    RegisterSkillAreaComponents();
    // Catalogued here, while the seams that use it look it up through Current(), so
    // RegisterSceneNotices does not depend on following this line.
    catalog.AddProxy<GameNoticeProxy>();
    RegisterSceneNotices();
    catalog.AddMediator<MainUIChatBarViewMediator>();
    catalog.AddProxy<GameEnvironmentProxy>();
    catalog.AddMediator<GameEnvironmenTimeMediator>();
    // Besides the chat bar's view this connects the quiz seams, so leaving it out would also cut
    // the quests off from the notices.
    RegisterChatBarComponents();
    catalog.AddMediator<NavigationMediator>();
    catalog.AddMediator<MainHintAlertMediator>();
    // Combat's warned casts carry the banner's own record, which combat cannot build below the HUD.
    CombatSeams::Instance().battleWarning = [](std::int32_t skillId, std::int32_t castId,
                                               const std::vector<std::int32_t>& ids,
                                               const NewSkillPo& skill) -> std::any {
        return MainHintAlert::BattleWarning(skillId, castId, ids, skill);
    };
    catalog.AddMediator<MainUIRightTopEntrysViewMediator>();
    catalog.AddMediator<MainUIRightBottomEntryViewMediator>();
    RegisterEntrysComponents();
    MainUIMiniMapView::RegisterComponent();
    MiniMapView::RegisterComponent();
    catalog.AddMediator<MainUIMiniMapViewMediator>();
    catalog.AddMediator<LevelUpsMediator>();
    catalog.AddMediator<PlayerLevelUpMediator>();
    // The quests' finish banner waits while the level-up screen, above them, shows.
    TaskBannerSeams::Instance().isLevelUpShowing = [] { return PlayerLevelUpUIView::S_ISACTIVE; };
    catalog.AddMediator<BattlePowerChangeViewMediator>();
    FillCameraTouchSeams();
}

void RegisterChatBarComponents() {
    host::Template::RegisterComponent("MainUIChatBarView",
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.GetOrAddComponent<MainUIChatBarView>();
                                      });
    // The four quiz seams work on one open question in the notice proxy: onQuestion hands over the
    // texts and the time, answerQuest passes the player's answer on, openQuestionRightAnswer reads
    // the stored data, and clearOpenQuestion drops it.
    QuestSeams::Instance().onQuestion = [](const std::array<std::string, 5>& texts, double gameTime) {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->OnAnswerQuestion(texts, gameTime);
    };
    QuestSeams::Instance().answerQuest = [](const std::string& answer) {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->answerQuest(answer);
    };
    // The right answer is the element at index 1, so at least two are needed: with one element
    // stored the result is nullopt, with two the second is read.
    QuestSeams::Instance().openQuestionRightAnswer = []() -> std::optional<std::string> {
        const GameNoticeProxy* notices = GameNoticeProxy::Current();
        if (!notices || !notices->answerQuestionData || notices->answerQuestionData->size() < 2)
            return std::nullopt;
        // The pointer form of any_cast gives null for an element that is not a std::string, where
        // the reference form would throw; such an element ends as nullopt.
        const std::string* right = std::any_cast<std::string>(&(*notices->answerQuestionData)[1]);
        return right ? std::optional<std::string>(*right) : std::nullopt;
    };
    // After the reset openQuestionRightAnswer gives nullopt until data is stored again.
    QuestSeams::Instance().clearOpenQuestion = [] {
        if (GameNoticeProxy* notices = GameNoticeProxy::Current()) notices->answerQuestionData.reset();
    };
}
