#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

namespace host {
class Button;
class GameObject;
class Image;
}  // namespace host

// The two rows of feature buttons at the HUD's top right, packed leftwards from the group's anchor
// in a fixed order, with the fold button that tucks all but three of them into itself. It sits on
// the HUD's "OtherEntrysPrefab" and finds its children once.
class MainUIRightTopEntrysView : public host::Component {
public:
    using delegateCalPos = std::function<glm::vec2(int index)>;
    using delegateTransform = std::function<void(host::Button&)>;
    using ButtonList = std::vector<host::Handle<host::Button>>;

    static constexpr const char* kType = "MainUIRightTopEntrysView";
    static constexpr float kSlotSpacing = 56;
    static constexpr float kLayoutSeconds = 1.0f;
    static constexpr float kFollowerDelay = 0.5f;
    static constexpr float kFoldSeconds = 0.1f;
    static constexpr float kFlySeconds = 1.0f;

    host::Handle<host::Button> btnTask;
    host::Handle<host::Button> btnMall;
    host::Handle<host::Image> btnMallRedPoint;
    host::Handle<host::Button> btnNewServerChargeActivity;
    host::Handle<host::Button> btnOperateActivity;
    host::Handle<host::GameObject> goRedPointNewServerCharge;
    host::Handle<host::Button> btnCharge;
    host::Handle<host::Button> btnSevenDay;
    host::Handle<host::Button> btnActivityCenter;
    host::Handle<host::Button> btnWelfare;
    host::Handle<host::Image> welfareRedPoint;
    host::Handle<host::Button> btnSell;
    host::Handle<host::Button> btnRank;
    host::Handle<host::Button> btnBusiness;
    host::Handle<host::Button> btnFirstCharge;
    host::Handle<host::Button> btnGift;
    host::Handle<host::Button> btnStrong;
    host::Handle<host::Button> btnSocial;
    host::Handle<host::Button> btnMonthCard;
    host::Handle<host::Image> monthCardRedPoint;
    host::Handle<host::Button> btnDraw;
    host::Handle<host::Button> btnGrowthTask;
    host::Handle<host::Button> btnGuildDragon;
    host::Handle<host::Button> btnScoreStore;
    host::Handle<host::Image> growTaskRedPoint;
    host::Handle<host::Button> btnExpand;
    host::Handle<host::GameObject> go_legendRedpoint;
    host::Handle<host::Button> btnLegend;
    host::Handle<host::Button> btnVip;
    bool isExpand = true;
    ButtonList btnFinal1;
    ButtonList btnFinal2;
    ButtonList btnTemp1;
    ButtonList btnTemp2;
    ButtonList btnConst;
    // A started layout or flight, with the object it moves.
    struct Fly {
        host::Handle<host::GameObject> target;
        host::TweenHandle tween;
    };
    std::vector<Fly> listFlyTween;
    delegateTransform fromCenterToPosEnd;

    // Lets the HUD template build this view on its "OtherEntrysPrefab".
    static void RegisterComponent();

    // Finds the children and fills the order lists, once.
    void Create();

    static glm::vec2 calPosByIndex1(int index);
    static glm::vec2 calPosByIndex2(int index);

    // Lays out every active child of "Group" with its row.
    void sortBtnsByState();
    void addOpen(host::Button& button);
    void delOpen(host::Button& button);
    void playflyAnim(host::Button& button);
    void showEntry(int row, bool shown);
    void showActivityCenterRedpoint(bool shown);
    void showGuildDragonRedpoint(bool shown);
    void showNewServerRechargeActivityRedpoint(bool shown);
    void setBtnsInPos();
    void hideButton(host::Button& button);
    void RechareChangeDes() {}
    // The fold button's tap.
    void changeExpandState();

    // Whether a layout or flight still moves the object.
    bool IsAnimating(const host::GameObject& object) const;
    bool InRow1(const host::Button& button) const;
    // The button under "Group" of that name, or nullptr.
    host::Button* GroupButton(const std::string& name) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void playTranAnim(host::Button& trigger);
    void playBtnsExpandAnim();
    void playBtnsShrinkAnim();
    void playFlyToExpandAnim(host::Button& button);
    void StopFlies();
    void Track(host::Button& button, std::shared_ptr<host::Tween> tween);
    static void SortByOrder(ButtonList& open, const ButtonList& order);
    glm::vec3 FoldPoint() const;
    host::GameObject* Child(const std::string& path) const;
    bool created_ = false;
};
