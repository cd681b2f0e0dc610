/*
 * Opens the wedding end panel when its record arrives, fills it once the view has loaded, and
 * takes it down again. The record travels from the notification through OnOpen into the load
 * callback and on to Fill. myPanel is set in that callback and cleared by Close, so it also tells
 * whether there is a panel to close.
 */
#include "features/dungeons/panels/MainDungeonMarryEndMediator.h"

#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/panels/DungeonPanelKit.h"
#include "host/log/UserLines.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using Self = MainDungeonMarryEndMediator;

}  // namespace

MainDungeonMarryEndMediator::MainDungeonMarryEndMediator() : TableMediator(NAME) {
    using V = MainDungeonMarryEndView;
    // Registered here so that the view's class is known before OnOpen can ask for the screen.
    UIViewLoader::RegisterView<V>(V::kAssetName, {V::kAssetName});
}

host::InterestTable<Self> MainDungeonMarryEndMediator::Interests() {
    return {
        {N::MARRY_END_VIEW_OPEN, &Self::OnOpen},
        {N::ROLE_CHANGE_SCENE, &Self::Close},
    };
}

void MainDungeonMarryEndMediator::OnOpen(const MarryEndVO& record) {
    using M = MainDungeonMarryEndMediator;
    // The record is captured by copy, because the callback may run after the caller's reference
    // has ended.
    OpenScreenFor<MainDungeonMarryEndView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                           [record](M& m, MainDungeonMarryEndView& view) {
                                               m.myPanel = &view;
                                               view.DeclareWidgets();
                                               BindClick(view.Button_Mask, m.self_, &M::Close);
                                               BindClick(view.Button_Close, m.self_, &M::Close);
                                               BindClick(view.Button_Quit, m.self_, &M::OnQuitClick);
                                               m.Fill(view, record);
                                           });
}

void MainDungeonMarryEndMediator::Fill(MainDungeonMarryEndView& view, const MarryEndVO& record) {
    view.txtScore->text = std::to_string(record.score);
    view.txtRank->text = std::to_string(record.rank);
    std::string said =
        "on screen: the wedding panel, score " + view.txtScore->text + ", rank " + view.txtRank->text;
    // The award is "id|count": "1001|3" gives item 1001 three times. An empty string gives no
    // parts.
    const std::vector<std::string> parts =
        record.award.empty() ? std::vector<std::string>{} : StringUtil::Split(record.award, '|');
    // Without exactly two parts the award widgets are left as they are and the log line names no
    // award.
    if (parts.size() == 2) {
        // A part that is no number counts as 0.
        const std::int32_t itemId = StringUtil::TryParseInt(parts[0]).value_or(0);
        const std::int32_t count = StringUtil::TryParseInt(parts[1]).value_or(0);
        // An item without a row keeps the screen's picture and still shows its count.
        if (const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId)) {
            if (auto sprite = SpriteLoader::LoadSprite("SpriteSheet/icon", row->bigIcon))
                view.Image_Award_Icon->sprite = *sprite;
            said += ", award " + row->name;
        } else {
            said += ", award " + std::to_string(itemId);
        }
        view.Text_Award_Value->text = std::to_string(count);
        said += " x" + view.Text_Award_Value->text;
    }
    host::UserLines::Say(said);
}

void MainDungeonMarryEndMediator::Close() {
    MainDungeonMarryEndView* view = myPanel.Get();
    if (!view) return;
    // Cleared before hiding, so that a second Close, such as the scene change that follows a quit,
    // finds nothing to do.
    myPanel = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
}

void MainDungeonMarryEndMediator::OnQuitClick() {
    // The panel goes first; the leave request then picks its route by the scene the player is
    // still in.
    Close();
    NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
    dungeon_panels::LeaveFromResult("wedding panel");
}
