/*
 * Fills the hot-topic tab in two steps joined by a notification. OnOpen binds the panel, puts the
 * topics on the left toggles and switches the first one on. A toggle's change sends its topic as
 * ELFVIEW_QUESTION_TOGGLELEFT, which comes back to OnToggleLeft; that stores the topic's captions
 * and question ids, and FillGroups turns them into buttons before Layout stacks the groups. A
 * click on a question leaves this tab through ELFVIEW_OPEN with the question's first keyword.
 */
#include "settings/elf/Panel_Question_Elf_Mediator.h"

#include <any>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "settings/ElfProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/util/Util_ZAD.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// An empty mark hides the badge and leaves its sprite as it was; a later mark shows it again, so a
// toggle can be reused for another topic.
void ShowBadge(host::Image& badge, const std::string& cornerMark) {
    badge.GetGameObject().SetActive(!cornerMark.empty());
    if (!cornerMark.empty()) badge.sprite = host::Sprite{"SpriteSheet/ElfUI", cornerMark};
}

}  // namespace

Panel_Question_Elf_Mediator::Panel_Question_Elf_Mediator() : TableMediator(NAME) {}

host::InterestTable<Panel_Question_Elf_Mediator> Panel_Question_Elf_Mediator::Interests() {
    return {
        {N::ELFVIEW_QUESTION_OPEN, &Panel_Question_Elf_Mediator::OnOpen},
        {N::ELFVIEW_QUESTION_TOGGLELEFT, &Panel_Question_Elf_Mediator::OnToggleLeft},
    };
}

// Looks the proxy up until one is found, then keeps it, and runs Init at each call. The result can
// be null, so callers check it.
ElfProxy* Panel_Question_Elf_Mediator::MProxy() {
    if (!mProxy) mProxy = ElfProxy::Current();
    if (mProxy) mProxy->Init();
    return mProxy;
}

void Panel_Question_Elf_Mediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* body = notification.BodyAs<host::GameObject*>();
    host::GameObject* object = body ? *body : nullptr;
    ElfProxy* proxy = MProxy();
    auto* panel = object ? object->GetComponent<Panel_Question_Elf>() : nullptr;
    if (!panel || !proxy) return;
    // Listeners are added once per panel. Adding them at each open would send the same topic
    // several times for one change.
    if (mView.Get() != panel) {
        mView = panel;
        panel->BindLists();
        for (std::size_t i = 0; i < panel->List_Toggle_Left.size(); ++i) {
            host::Handle<Panel_Question_Elf> self(panel);
            // The listener holds a handle and an index, not the row, so it sends whatever topic
            // the cell holds when the toggle changes, and does nothing once the panel is gone.
            panel->List_Toggle_Left[i].toggle->onValueChanged.AddListener([self, i](bool) {
                Panel_Question_Elf* view = self.Get();
                if (view && view->List_Toggle_Left[i].hasPo)
                    NotifyFacade(N::ELFVIEW_QUESTION_TOGGLELEFT, view->List_Toggle_Left[i].mPo);
            });
        }
    }
    list_ElfPo = proxy->GetListElfPo();
    // Toggles beyond the list are hidden and lose hasPo, which silences their listener. With four
    // topics, toggles 4 and 5 are hidden; topics past the sixth get no toggle.
    for (std::size_t i = 0; i < panel->List_Toggle_Left.size(); ++i) {
        Toggle_Left_Elf& cell = panel->List_Toggle_Left[i];
        const bool shown = i < list_ElfPo.size();
        cell.toggle->GetGameObject().SetActive(shown);
        cell.hasPo = shown;
        if (!shown) continue;
        cell.mPo = list_ElfPo[i];
        cell.Text_des->text = cell.mPo.title;
        ShowBadge(*cell.Image_CornerMark, cell.mPo.cornerMark);
    }
    // Runs after the cells have their new rows, because a change sends the stored row. With all
    // toggles off, switching the first one on is a real change even if it was on before, so its
    // questions get filled in.
    panel->ToggleGroup_Left->SetAllTogglesOff();
    if (!list_ElfPo.empty()) panel->List_Toggle_Left[0].toggle->SetIsOn(true);
}

void Panel_Question_Elf_Mediator::OnToggleLeft(const ElfPo& po) {
    curPo = po;
    List_SubTitleName = ElfProxy::GetSubTitleDesList(po);
    List_SutTitle_ID = ElfProxy::GetSutTitleList(po);
    FillGroups();
}

void Panel_Question_Elf_Mediator::FillGroups() {
    Panel_Question_Elf* panel = mView.Get();
    ElfProxy* proxy = MProxy();
    if (!panel || !proxy) return;
    // Captions and button containers are matched by index: caption i heads container i. A caption
    // without a name is hidden.
    for (std::size_t i = 0; i < panel->List_SubTitle.size(); ++i) {
        host::Text& caption = *panel->List_SubTitle[i];
        caption.GetGameObject().SetActive(i < List_SubTitleName.size());
        if (i < List_SubTitleName.size()) caption.text = Util_ZAD::LineFeed(List_SubTitleName[i]);
    }
    for (const auto& old : List_Template_)
        if (host::GameObject* button = old.Get()) host::Engine::Destroy(*button);
    List_Template_.clear();
    panel->Template_Toggle_Right->GetGameObject().SetActive(true);
    StaticDataManager& data = StaticDataManager::Instance();
    // Stops at the shorter of the two lists, so question groups past the panel's containers are
    // left out.
    for (std::size_t group = 0; group < panel->List_Grid.size() && group < List_SutTitle_ID.size(); ++group) {
        for (const std::int32_t id : List_SutTitle_ID[group]) {
            host::GameObject& button =
                host::GameObject::Create("Toggle_Right", &panel->List_Grid[group]->GetGameObject());
            host::Template::AddWidget(button, "Button");
            host::GameObject& text = host::GameObject::Create("Text", &button);
            host::Template::AddWidget(text, "Text");
            host::GameObject& badge = host::GameObject::Create("Image_CornerMark", &button);
            host::Template::AddWidget(badge, "Image");
            // Recorded before the row is checked, so hidden buttons are in the list too and get
            // destroyed at the next fill.
            List_Template_.emplace_back(&button);
            const ElfSubTitlePo* row = data.GetStaticData<ElfSubTitlePo>(id);
            // An id without a row, or one the proxy declines to show, keeps an inactive button
            // with no text or click action.
            if (!row || !proxy->BShowElfSubTitlePo(*row)) {
                button.SetActive(false);
                continue;
            }
            text.GetComponent<host::Text>()->text = row->name;
            ShowBadge(*badge.GetComponent<host::Image>(), row->cornerMark);
            // Keywords are separated by '|': "pet|mount" asks "pet". The click action holds its
            // own copy of the keyword.
            const std::string firstKey = StringUtil::Split(row->keys, '|').front();
            PointerClickListener::Get(button).onClick = [firstKey](host::GameObject*) {
                NotifyFacade(N::ELFVIEW_OPEN, std::vector<std::any>{std::int32_t{1}, firstKey});
            };
        }
    }
    panel->Template_Toggle_Right->GetGameObject().SetActive(false);
    Layout();
}

void Panel_Question_Elf_Mediator::Layout() {
    Panel_Question_Elf* panel = mView.Get();
    if (!panel) return;
    // The texts measure themselves at once here, so the layout needs no wait for the frame's end.
    const glm::vec3 origin = panel->List_SubTitle[0]->GetGameObject().GetTransform().LocalPosition();
    float height = 0;
    // The first caption stays at the origin, so repeated layouts don't drift. With captions 30
    // high and a first container of 120, that container lies 35 below the origin and the second
    // caption 160 below. Hidden captions and their containers are counted as well.
    for (std::size_t i = 0; i < panel->List_SubTitle.size(); ++i) {
        host::Text& caption = *panel->List_SubTitle[i];
        caption.GetGameObject().GetTransform().SetLocalPosition(origin - glm::vec3(0, height, 0));
        height += caption.PreferredHeight() + heightInterval;
        host::GameObject& grid = panel->List_Grid[i]->GetGameObject();
        grid.GetTransform().SetLocalPosition(origin - glm::vec3(0, height, 0));
        const auto* rect = grid.GetComponent<host::RectTransform>();
        height += (rect ? rect->Size().y : 0) + heightInterval;
    }
}
