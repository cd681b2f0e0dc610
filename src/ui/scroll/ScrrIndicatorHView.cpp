#include "ui/scroll/ScrrIndicatorHView.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "util/sceneobject/SceneObjectUtil.h"

void ScrrIndicatorItemView::Awake() {
    point = GetGameObject().FindChild("Image");
    pointDark = GetGameObject().FindChild("ImageDark");
}

void ScrrIndicatorItemView::setPos(float min, float max) {
    minX = min;
    maxX = max;
}

bool ScrrIndicatorItemView::IsLit() const {
    const host::GameObject* lit = point.Get();
    return lit && lit->ActiveSelf();
}

void ScrrIndicatorItemView::show(float x) {
    const bool lit = (minX <= x && x < maxX) || (x <= 0 && minX == 0) || (x >= 1 && maxX == 1);
    if (host::GameObject* on = point.Get()) on->SetActive(lit);
    if (host::GameObject* off = pointDark.Get()) off->SetActive(!lit);
}

void ScrrIndicatorHView::Awake() {
    if (host::ScrollRect* view = scrr.Get()) {
        const host::Handle<ScrrIndicatorHView> self(*this);
        view->onValueChanged.AddListener([self](glm::vec2 position) {
            if (ScrrIndicatorHView* live = self.Get()) live->ShowPosition(position.x);
        });
    }
}

void ScrrIndicatorHView::OnEnable() { StartCoroutine(NextFrameBuild()); }

host::Task ScrrIndicatorHView::NextFrameBuild() {
    co_await host::NextFrame{};
    createListItem();
    initPos();
}

ScrrIndicatorItemView& ScrrIndicatorHView::MakeDot() {
    host::GameObject* made = nullptr;
    if (auto asset = host::Resources::Instance().LoadTemplate(kItemTemplate)) {
        made = &asset->Instantiate(&GetGameObject());
    } else {
        // Without the packaged dot, one of the named parts.
        made = &host::GameObject::Create("ScrrIndicatorItem", &GetGameObject());
        made->AddComponent<host::RectTransform>().SetSizeDelta({12, 12});
        for (const char* name : {"Image", "ImageDark"}) {
            host::GameObject& part = host::GameObject::Create(name, made);
            part.AddComponent<host::RectTransform>().SetSizeDelta({12, 12});
            part.AddComponent<host::Image>().raycastTarget = false;
        }
    }
    return made->GetOrAddComponent<ScrrIndicatorItemView>();
}

void ScrrIndicatorHView::createListItem() {
    host::ScrollRect* view = scrr.Get();
    const host::RectTransform* content = view ? view->content.Get() : nullptr;
    const int32_t children = content ? static_cast<int32_t>(content->GetGameObject().ChildCount()) : 0;
    const int32_t pages = children == 1 ? 1 : (raw > 0 ? children / raw : 0);
    const int32_t dots = std::min(maxItem, pages);
    SceneObjectUtil::removeAllChild(&GetGameObject());
    listItem.clear();
    for (int32_t i = 0; i < dots; ++i) {
        ScrrIndicatorItemView& dot = MakeDot();
        const float n = static_cast<float>(dots);
        dot.setPos(static_cast<float>(i) / n, 1 / n + static_cast<float>(i) / n);
        listItem.emplace_back(dot);
    }
}

void ScrrIndicatorHView::initPos() { ShowPosition(0); }

void ScrrIndicatorHView::ShowPosition(float x) {
    for (const auto& handle : listItem) {
        if (ScrrIndicatorItemView* dot = handle.Get()) dot->show(x);
    }
}
