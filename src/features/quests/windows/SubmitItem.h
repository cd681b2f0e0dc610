#pragma once

#include "ui/list/DynamicInfinityItem.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// A cell of the submission window: the item (an ItemVO) in an item cell, its name in the colour of
// its quality, and the submit button, which hands the cell to the list's select handler.
class SubmitItem : public DynamicInfinityItem {
public:
    static constexpr const char* kType = "SubmitItem";

    host::Button* m_BtnSubmit = nullptr;
    host::Text* m_TxtName = nullptr;
    host::GameObject* m_ItemCell = nullptr;

    // Finds or builds the parts and binds the submit button; once.
    void Bind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    bool bound_ = false;
};
