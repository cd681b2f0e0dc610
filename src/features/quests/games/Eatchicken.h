#pragma once

#include <string>
#include <vector>

#include "features/quests/games/SmallGameUnit.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

// The chicken meal: every tap on the table eats the next food in a fixed order (three buns, two
// pieces of meat, five parts of the chicken), a hint marking it. The tenth tap wins: the task moves
// on at once and the game closes itself about three seconds later. It cannot be lost; its close
// button leaves without completing.
class Eatchicken : public SmallGameUnit, public host::IPointerClickHandler {
public:
    static constexpr const char* kName = "Eatchicken";
    static constexpr const char* kHintEffect = "ui_huadong03";
    static constexpr int kTaps = 10;

    std::vector<host::Handle<host::GameObject>> m_Buns;
    std::vector<host::Handle<host::GameObject>> m_Meats;
    std::vector<host::Handle<host::GameObject>> m_Chickens;
    host::Handle<host::GameObject> m_OverChicken;
    host::Handle<host::GameObject> m_OverMeat1;
    host::Handle<host::GameObject> m_OverMeat2;
    host::Handle<host::GameObject> m_Win;
    host::Handle<host::GameObject> m_Failed;
    host::Handle<host::GameObject> m_Effect;
    float m_OverTime = 2;
    host::Handle<host::Text> m_LabTime;
    host::Handle<host::Text> m_LabTip;
    bool m_IsGameOver = false;
    std::string m_strTip = "点击对应食物完成吃鸡";
    host::Handle<host::Button> CloseBtn;
    host::Handle<host::Button> StartBtn;
    int clickCount = 0;

    void init();
    void OnPointerClick(host::PointerEventData& data) override;
    void closeBtnOnClick();
    // The food the next tap eats, or none.
    host::GameObject* NextFood() const;

protected:
    void Update() override;

private:
    void FindParts();
    void setFoodEff();
    void setEffect(host::GameObject& food);

    bool found_ = false;
    bool closed_ = false;
};
