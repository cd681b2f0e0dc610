/*
 * Opens the match result window on a notification and fills it from the result stored in
 * GuildBattlePreProxy. OnOpen only asks for the screen; OnViewLoaded does the filling when the
 * view arrives. The result must be stored before that moment, since nothing here refreshes an open
 * window. view_ marks the window as open, and Hide relies on it.
 */
#include "features/guildwar/war/final/GangWarsFinalResultViewMediator.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "features/guildwar/war/GuildBattlePreProxy.h"
#include "hud/activity/PanelWidgets.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;

// Only the number is coloured; the localised suffix follows outside the colour tag, so 12 gives a
// coloured 12 and a plain suffix.
std::string Count(std::int32_t count) {
    return "<color=#E5AE08>" + std::to_string(count) + "</color>" +
           LocalizationText::GetText("GuildBattle_r");
}

// The placing's prompt key; none for a placing without one.
const char* PromptKey(const GuildBattleFinalBattleWinResultVo& result) {
    // A finalMatchCount of 1 decides by isWin alone and ignores topRank: isWin 1 gives the first
    // key, isWin 2 the second. With another count topRank chooses, so rank 2 gives
    // GuildBattle_gxbhslhdbzjj and rank 4 gives null.
    if (result.finalMatchCount == 1)
        return result.isWin < 2 ? "GuildBattle_gxbhslhdbzjszg" : "GuildBattle_bhsbyrzxczdzjy";
    switch (result.topRank) {
        case 0:
            return "GuildBattle_gxbhslhdbzgj";
        case 1:
            return "GuildBattle_bhsbyr";
        case 2:
            return "GuildBattle_gxbhslhdbzjj";
        case 3:
            return "GuildBattle_bhsbyrzxczdzjy";
        default:
            return nullptr;
    }
}
}  // namespace

GangWarsFinalResultViewMediator::GangWarsFinalResultViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangWarsFinalResultViewMediator*>(this)) {
    guildBattlePreProxy = GuildBattlePreProxy::Current();
    roleInfoProxy = RoleInfoProxy::Current();
    UIViewLoader::RegisterView<GangWarsFinalResultView>(GangWarsFinalResultView::kAssetName,
                                                        {GangWarsFinalResultView::kAssetName});
}

GangWarsFinalResultViewMediator::~GangWarsFinalResultViewMediator() { *self_ = nullptr; }

host::InterestTable<GangWarsFinalResultViewMediator> GangWarsFinalResultViewMediator::Interests() {
    using M = GangWarsFinalResultViewMediator;
    return {
        {N::GANG_WARS_FINAL_OPEN_RESULT_UI, &M::OnOpen},
        {N::GANG_WARS_FINAL_CLOSE_RESULT_UI, &M::Hide},
    };
}

void GangWarsFinalResultViewMediator::OnOpen() {
    OpenScreenFor<GangWarsFinalResultView>(self_, GangWarsFinalResultView::kPath,
                                           {CanvasLayerOption::Game, false, false, false},
                                           &GangWarsFinalResultViewMediator::OnViewLoaded);
}

void GangWarsFinalResultViewMediator::OnViewLoaded(GangWarsFinalResultView& view) {
    view_ = &view;
    view.BindBlocks();
    // view_ is already set here, so a window opened without a result stays unfilled but can still
    // be closed through Hide.
    if (!guildBattlePreProxy || !guildBattlePreProxy->guildBattleFinalBattleWinResultVo) return;
    const GuildBattleFinalBattleWinResultVo& result = *guildBattlePreProxy->guildBattleFinalBattleWinResultVo;
    const std::string title = TextFormat::FormatPositional(
        LocalizationText::GetText(result.finalMatchCount == 1 ? "GuildBattle_bzbjs" : "GuildBattle_bzjs"),
        {"."});
    view.txt_title->text = title;
    // The two tests complement each other: isWin 0 or 1 shows the win image, 2 and above the fail
    // image, never both.
    view.img_win->GetGameObject().SetActive(result.isWin < 2);
    view.img_fail->GetGameObject().SetActive(result.isWin > 1);
    if (roleInfoProxy) {
        const char* key = PromptKey(result);
        // The guild name is escaped because the prompt is set as markup, where tag characters in
        // the name would count as formatting. When there is no key, the title stands in as the
        // prompt.
        view.txt_prompt->SetMarkup(
            host::Markup::Own(key ? TextFormat::FormatPositional(
                                        LocalizationText::GetText(key),
                                        {StringUtil::EscapeRichText(roleInfoProxy->roleBaseInfo().guild)})
                                  : title));
    }
    view.txt_exp->SetMarkup(host::Markup::Own(LocalizationText::GetText("GuildBattle_exp") + " " +
                                              std::to_string(result.getExp)));
    // Blue is fixed on the left and red on the right, whichever side the own guild fought on.
    view.leftInfo->Fill(result.guildNameBlue, result.guildLeaderBlue, Count(result.guildPlusBlue), 1);
    view.rightInfo->Fill(result.guildNameRed, result.guildLeaderRed, Count(result.guildPlusRed), 2);
    view.txt_leftPrompt->SetMarkup(host::Markup::Own(LocalizationText::GetText("Currency_Surplus")));
    view.txt_rightPrompt->SetMarkup(host::Markup::Own(LocalizationText::GetText("Currency_Surplus")));
}

void GangWarsFinalResultViewMediator::Hide() {
    if (!view()) return;
    view_.Reset();
    UIManager::HideUI(GangWarsFinalResultView::kAssetName, true, false);
}
