#include "features/chat/envelope/RedEnvelopeView.h"

#include "base/sprite/SpriteLoader.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/RowWidget.h"
#include "util/sceneobject/SceneObjectUtil.h"

void RedEnvelopeItemView::Build() {
    host::GameObject& cell = GetGameObject();
    btnTake = &RowWidget<host::Button>(cell, "", "Button");
    tranClose = &RowWidget<host::Image>(cell, "BGClose", "Image");
    txtCloseOwner = &RowWidget<host::Text>(cell, "BGClose/TxtCloseOwner", "Text");
    Content = &RowWidget<host::Image>(cell, "BGClose/Content", "Image");
    txtCloseContent = &RowWidget<host::Text>(cell, "BGClose/Content/TxtContent", "Text");
    key = &RowWidget<host::Image>(cell, "BGClose/Key", "Image");
    tranOpen = &RowWidget<host::Image>(cell, "BGOpen", "Image");
    txtState = &RowWidget<host::Text>(cell, "BGOpen/TxtState", "Text");
    txtContent = &RowWidget<host::Text>(cell, "BGOpen/TxtContent", "Text");
    txtOpenOwner = &RowWidget<host::Text>(cell, "BGOpen/TxtOpenOwner", "Text");
    btnDetail = &RowWidget<host::Button>(cell, "BGOpen/BtnDetail", "Button");
    joint = &RowWidget<host::Image>(cell, "Joint", "Image");
}

void RedEnvelopeItemView::show(const RedEnvelopeVO& vo, bool needShowJoint) {
    Build();
    id = vo.id;
    const bool keyed = vo.redType == RedEnvelopeType::KEY;
    if (vo.status == RedEnvelopeStateType::ALREADYTAKE || vo.status == RedEnvelopeStateType::EMPTY) {
        tranOpen->GetGameObject().SetActive(true);
        tranClose->GetGameObject().SetActive(false);
        txtState->text = vo.status == RedEnvelopeStateType::ALREADYTAKE ? "已领取" : "已领光";
        txtOpenOwner->text = vo.ownName;
        txtContent->text = keyed ? vo.key : vo.content;
    } else if (vo.status == RedEnvelopeStateType::UNTAKE) {
        // A closed key envelope shows that it has a word, not the word.
        key->GetGameObject().SetActive(keyed);
        Content->GetGameObject().SetActive(!keyed);
        if (!keyed) txtCloseContent->text = vo.content;
        tranOpen->GetGameObject().SetActive(false);
        tranClose->GetGameObject().SetActive(true);
        txtCloseOwner->text = vo.ownName;
    }
    joint->GetGameObject().SetActive(needShowJoint);
    if (vo.redType == RedEnvelopeType::WELFARE) {
        if (auto open = SpriteLoader::LoadSprite(kAtlas, "red_open_purple")) tranOpen->sprite = *open;
        if (auto closed = SpriteLoader::LoadSprite(kAtlas, "red_close_purple")) tranClose->sprite = *closed;
    }
}

void RedEnvelopeView::OnEnable() {
    DeclaredView::OnEnable();
    DeclareWidgets();
    btnCloseTip->GetGameObject().SetActive(false);
}

void RedEnvelopeView::setViewType(std::int32_t type) {
    DeclareWidgets();
    if (type == RedEnvelopeSendType::GUILD)
        tgGuild->SetIsOn(true);
    else
        tgWorld->SetIsOn(true);
}

void RedEnvelopeView::showRedEnvelope(const std::optional<std::vector<RedEnvelopeVO>>& list) {
    DeclareWidgets();
    host::GameObject& parent = content->GetGameObject();
    // The old cells go at the frame's end; until then they stay out of sight and out of Cells().
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) parent.GetChild(i).SetActive(false);
    SceneObjectUtil::removeAllChild(&parent);
    if (!list) return;
    host::Handle<RedEnvelopeView> self(this);
    std::size_t k = 0;
    for (auto vo = list->rbegin(); vo != list->rend(); ++vo, ++k) {
        host::GameObject& object = host::GameObject::Create("RedEnvelopeItemTemplate", &parent);
        auto& cell = object.AddComponent<RedEnvelopeItemView>();
        cell.show(*vo, k % 4 != 0);
        const std::int32_t id = vo->id;
        PointerClickListener::Bind(cell.btnTake, nullptr, [self, id] {
            if (self) self->onRedEnvelopeItemClick.Invoke(id);
        });
        PointerClickListener::Bind(cell.btnDetail, nullptr, [self, id] {
            if (self) self->onRedEnvelopeDetailClick.Invoke(id);
        });
    }
}

void RedEnvelopeView::refreshOne(const RedEnvelopeVO& vo) {
    for (RedEnvelopeItemView* cell : Cells()) {
        if (cell->id != vo.id) continue;
        cell->show(vo, cell->joint && cell->joint->GetGameObject().ActiveSelf());
        return;
    }
}

std::vector<RedEnvelopeItemView*> RedEnvelopeView::Cells() const {
    std::vector<RedEnvelopeItemView*> cells;
    if (!content) return cells;
    host::GameObject& parent = content->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (host::GameObject& child = parent.GetChild(i); child.ActiveSelf())
            if (auto* cell = child.GetComponent<RedEnvelopeItemView>()) cells.push_back(cell);
    return cells;
}
