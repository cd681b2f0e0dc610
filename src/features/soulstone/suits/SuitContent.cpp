/*
 * Fills a suit row from its record and stretches it to hold the part lines. Part lines are
 * children of SuitGroup, reused between updates and added when a suit has more parts than before.
 * The height is worked out from the size noted at binding, and a tap sends the id stored by the
 * last update.
 */
#include "features/soulstone/suits/SuitContent.h"

#include <memory>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/soulstone/model/SoulStoneRecords.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

void SuitContent::OnBound() {
    // Noted before any stretching: UpdateSuitContent adds to this size, so repeated updates don't
    // make the row grow further.
    if (auto* rect = GetGameObject().GetComponent<host::RectTransform>()) SuitContentSize = rect->SizeDelta();
    host::Handle<SuitContent> self(this);
    BindClick(SuitBtn, self, &SuitContent::OnClick);
}

host::GameObject& SuitContent::AddPartRow() {
    // A template that fails to load and one that yields no RectTransform both end in the bare line
    // below.
    if (const std::shared_ptr<const host::Template> parts = ResourcesMgr::Load(kPartsPath))
        if (auto* made = UIViewLoader::LoadUITemplate<host::RectTransform>(*parts, SuitGroup->GetTransform()))
            return made->GetGameObject();
    host::Log::Error("soul stone: no suit part template; the part line is built bare");
    host::GameObject& line = host::GameObject::Create("SuitParts", SuitGroup);
    // The order of creation matters: UpdateSuitContent finds the name as child 1 and the worn mark
    // as child 2.
    CellWidget<host::Image>(line, "Bg");
    CellWidget<host::Text>(line, "Name");
    CellWidget<host::Image>(line, "Have");
    return line;
}

void SuitContent::UpdateSuitContent(const SoulStoneSuitAffixVO& vo) {
    Bind();
    suitId = vo.Id;
    SuitIcon->sprite = screen_parts::Sprite("icon", vo.SuitIcon);
    LockIcon->GetGameObject().SetActive(!vo.UnLockSuit);
    // A suit with a part count of 0 gets an empty bar instead of a division by zero.
    ProgressBar->SetValue(vo.SuitCount > 0
                              ? static_cast<float>(vo.HaveSuitPartCount) / static_cast<float>(vo.SuitCount)
                              : 0.0f);
    SuitCount->text = std::to_string(vo.HaveSuitPartCount) + "/" + std::to_string(vo.SuitCount);
    SuitNmae->text = vo.SuitName;
    SuitInfo->text = vo.SuitInfo;

    // Lines left from a longer suit stay hidden; those needed are switched on again below.
    for (std::size_t i = 0; i < SuitGroup->ChildCount(); ++i) SuitGroup->GetChild(i).SetActive(false);
    while (SuitGroup->ChildCount() < vo.SuitAffixList.size()) AddPartRow();
    for (std::size_t i = 0; i < vo.SuitAffixList.size(); ++i) {
        host::GameObject& line = SuitGroup->GetChild(i);
        line.SetActive(true);
        // A part line's second child names the part, its third marks a worn one.
        if (line.ChildCount() > 1)
            if (auto* name = line.GetChild(1).GetComponent<host::Text>())
                name->text = vo.SuitAffixList[i].SuitPartsName;
        if (line.ChildCount() > 2) line.GetChild(2).SetActive(vo.SuitAffixList[i].haveSuitParts);
    }
    // Two parts share a line, rounded up: 5 parts give (5 + 1) / 2 = 3 lines.
    const int rows = static_cast<int>((vo.SuitAffixList.size() + 1) / 2);
    auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    auto* group = SuitGroup->GetComponent<host::RectTransform>();
    // The group's own height serves as the height of one line: a base of 100 and a group of 30
    // with 3 lines give 190.
    if (rows > 0 && rect && group)
        rect->SetSizeDelta(
            {SuitContentSize.x, SuitContentSize.y + static_cast<float>(rows) * group->SizeDelta().y});
}

void SuitContent::OnClick() { NotifyFacade(N::OPEN_SOULSTONE_POKEDEX, suitId); }
