#include "ui/scroll/Picker.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "base/log/DebugUtil.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Template.h"
#include "ui/pointer/ForwardingListeners.h"

float PivotWorldY(const host::GameObject& object) {
    const auto* rect = object.GetComponent<host::RectTransform>();
    if (!rect) return object.GetTransform().Position().y;
    const host::Rect world = rect->WorldRect();
    return world.min.y + rect->Pivot().y * world.size.y;
}

void PickerElement::Awake() { m_Rectforms = GetGameObject().GetComponent<host::RectTransform>(); }

bool PickerElement::IsInPin(float pinY) const {
    const host::RectTransform* rect = m_Rectforms.Get();
    const float height = rect ? rect->Size().y : 0;
    const float top = PivotWorldY(GetGameObject());
    return pinY > top - height && pinY <= top;
}

void VBoxLayout::SetTransList(const std::vector<host::Handle<host::RectTransform>>& list) {
    auto* own = GetGameObject().GetComponent<host::RectTransform>();
    float y = 0;
    for (const auto& handle : list) {
        host::RectTransform* rect = handle.Get();
        if (!rect) continue;
        rect->GetTransform().SetLocalPosition({0, 0, 0});
        rect->SetAnchoredPosition({0, y});
        const float height = rect->Size().y;
        if (own) own->SetSizeDelta({own->SizeDelta().x, std::fabs(y) + height});
        y -= height + static_cast<float>(m_SpaceY);
    }
}

void Picker::Awake() {
    m_RectContainer = GetGameObject().GetComponent<host::RectTransform>();
    if (m_RenderItemTemplate) {
        const nlohmann::json& root = m_RenderItemTemplate->Root();
        const auto rect = root.find("rect");
        if (rect != root.end() && rect->is_object()) {
            const auto size = rect->find("size");
            if (size != rect->end() && size->is_array() && size->size() == 2 && (*size)[1].is_number())
                m_HeightRenderItem = (*size)[1].get<float>();
        }
    }
    host::GameObject* parent = GetGameObject().Parent();
    if (!parent) return;
    const host::Handle<Picker> self(*this);
    OnStartDragListener::Get(*parent).onBeginDrag = [self](host::GameObject*) {
        Picker* picker = self.Get();
        if (!picker) return;
#ifdef CLIENT_DEV_TOOLS
        DebugUtil::log("onDragBegin");
#endif
        if (picker->m_Tween) picker->m_Tween->Kill();
        picker->m_IsDraging = true;
    };
    OnEndDragListener::Get(*parent).onEndDrag = [self](host::GameObject*) {
        Picker* picker = self.Get();
        if (!picker) return;
#ifdef CLIENT_DEV_TOOLS
        DebugUtil::log("onDragEnd");
#endif
        picker->m_IsDraging = false;
    };
}

void Picker::SetDataProvider(std::vector<std::shared_ptr<PickElementData>> records) {
    m_DataProvider = std::move(records);
    for (const auto& record : m_DataProvider) {
        if (!m_RenderItemTemplate) break;
        host::GameObject& made = m_RenderItemTemplate->Instantiate(&GetGameObject());
        auto* element = made.GetComponent<PickerElement>();
        if (!element) element = &made.AddComponent<PickerElement>();
        element->SetData(record);
        element->OnClickHandler = m_OnClickItemHandler;
        m_Rects.emplace_back(made.GetComponent<host::RectTransform>());
    }
    if (VBoxLayout* box = m_VBox.Get()) box->SetTransList(m_Rects);
}

// Positions of the content are its layout position (from its anchor at the wheel's top).
float Picker::ContentY() const {
    const host::RectTransform* rect = m_RectContainer.Get();
    return rect ? rect->AnchoredPosition().y : GetTransform().LocalPosition().y;
}

void Picker::Update() {
    if (m_Rects.empty()) return;
    host::GameObject* pin = m_Pin.Get();
    if (pin) {
        const float pinY = PivotWorldY(*pin);
        for (const auto& handle : m_Rects) {
            host::RectTransform* rect = handle.Get();
            auto* element = rect ? rect->GetGameObject().GetComponent<PickerElement>() : nullptr;
            if (!element) continue;
            if (element->IsInPin(pinY)) {
                m_CurrentSelectItem = element;
                element->OnPinInHandler(true);
                if (OnPicking) OnPicking(IndexOf(element->GetData().get()));
            } else {
                element->OnPinInHandler(false);
            }
        }
    }
    if (m_IsDraging) return;
    const float p = ContentY();
    if (std::fabs(p - m_LastPosY) >= 0.1f) {
        m_IsStaticState = false;
    } else if (p != m_LastPosY && !m_IsStaticState) {
        m_IsStaticState = true;
        if (PickerElement* current = m_CurrentSelectItem.Get())
            LocateToIndex(IndexOf(current->GetData().get()));
    }
    m_LastPosY = p;
}

int32_t Picker::IndexOf(const PickElementData* record) const {
    for (size_t i = 0; i < m_DataProvider.size(); ++i) {
        if (m_DataProvider[i].get() == record) return static_cast<int32_t>(i);
    }
    return -1;
}

void Picker::LocateToData(const std::shared_ptr<PickElementData>& record) {
    const int32_t index = IndexOf(record.get());
    if (index >= 0) LocateToIndex(index);
}

void Picker::LocateToIndex(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_DataProvider.size()) return;
    if (m_Tween) m_Tween->Kill();
    const float h = m_HeightRenderItem;
    float pinLayoutY = 0;
    if (host::GameObject* pin = m_Pin.Get()) {
        if (const auto* rect = pin->GetComponent<host::RectTransform>())
            pinLayoutY = rect->AnchoredPosition().y;
    }
    glm::vec3 to = GetTransform().LocalPosition();
    to.y += static_cast<float>(index) * h + h * 0.5f + pinLayoutY - ContentY();
    m_Tween = host::Tweens::LocalMove(GetTransform(), to, m_EaseDelaySecond);
    const host::Handle<Picker> self(*this);
    m_Tween->OnComplete([self, index] {
        if (Picker* picker = self.Get()) picker->OnSnapped(index);
    });
    host::TweenManager::Instance().Start(m_Tween);
}

void Picker::OnSnapped(int32_t index) {
    using State = PickElementData::DataState;
    const PickElementData* record = m_DataProvider[static_cast<size_t>(index)].get();
    if (!record) return;
    const State state = record->State;
    if (state == State::Normal) {
        if (OnPick) OnPick(index);
        return;
    }
    if (state == State::Up) {
        for (size_t i = 0; i < m_DataProvider.size(); ++i) {
            if (m_DataProvider[i] && m_DataProvider[i]->State == State::Normal)
                return LocateToIndex(static_cast<int32_t>(i));
        }
        return;
    }
    for (size_t i = m_DataProvider.size(); i-- > 0;) {
        if (m_DataProvider[i] && m_DataProvider[i]->State == State::Normal)
            return LocateToIndex(static_cast<int32_t>(i));
    }
}
