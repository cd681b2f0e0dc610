#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class GameObject;
class Text;
}  // namespace host

// A catalog row of the target screen's left list.
class TeamTargetCatalogItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "TeamTargetCatalogItem";

    host::GameObject* m_GoSelect = nullptr;
    host::Text* m_TxtName = nullptr;

    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
