/*
 * Declares the envelope sending screen and the row component for its welfare packets. An owner
 * calls Wire once the view exists, sets the audience, kind and bounds, and hears about button
 * steps through onStepped. The chosen count and value have no fields of their own: they live in
 * txtNum and txtValue, which the setters, the step methods and the getters share. The bounds are
 * fields, read afresh at each button step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/chat/envelope/RedEnvelopeType.h"
#include "features/chat/envelope/RedEnvelopeVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

// Forward declarations are enough here, since the header holds these types just by pointer, handle
// or reference.
class LongPressEventTrigger;

namespace host {
class Button;
class Image;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace host

// One welfare packet on the sending screen: its icon, name, share count and the time it has left.
class RedEnvelopeWelfareItemView : public host::Component {
public:
    // Empty until showView stores a packet; writeLeftTime does nothing before that.
    std::optional<RedEnvelopeWelfareVO> data;
    // Frame time in seconds gathered since the countdown was last written.
    float updateTime = 0;
    // The row's own toggle, sitting on the row object itself; showWelfareRed puts it into tGroup
    // so the packets form one choice.
    host::Handle<host::Toggle> tg;
    host::Handle<host::Image> imgIcon;
    host::Handle<host::Image> imgQuality;
    host::Handle<host::Text> txtName;
    host::Handle<host::Text> txtLeftTime;
    host::Handle<host::Text> txtNum;

    // Builds the row's widgets under its object where they are missing.
    void Build();
    // Keeps its own copy of the packet, so the caller's list need not outlive the row.
    void showView(const RedEnvelopeWelfareVO& packet);
    // "hh:mm:ss" of what is left, whole days dropped.
    void writeLeftTime();

protected:
    void Update() override;
};

// The sending screen: the kind's tabs for the world or the guild, the share count and the total
// with their step buttons and keypads, the message or password, and the guild's welfare packets.
class RedEnvelopeSendView : public DeclaredView<RedEnvelopeSendView> {
public:
    static constexpr const char* kAssetName = "RedEnvelopeSendTemplate";
    static constexpr const char* kMaxTip = "英雄，已经调到最大值，不能再大了";
    static constexpr const char* kMinTip = "英雄，已经调到最小值，不能再小了";
    // Game seconds between two steps of a held button.
    static constexpr float kHoldStep = 0.5f;

    std::int32_t redType = RedEnvelopeType::LUCK;
    // Changed by setSendType, which ignores values other than WORLD and GUILD.
    std::int32_t sendType = RedEnvelopeSendType::WORLD;
    // Lower bound of the value label, in the label's own unit: 1 there stands for 100 in the total
    // that setTxtMoneyByType shows.
    std::int32_t MinGold = 0;
    const std::int32_t MaxGold = 99999;
    std::int32_t MinNum = 0;
    // Upper bound for the count buttons. Wire binds the field and not its present value, so it may
    // be changed at any time; a count already above it is pulled down at the next add step.
    std::int32_t MaxNum = 10;
    // True from the first long-press event until the button is left; it tells a hold from a tap.
    bool pressed = false;
    // Game time of the last step made by holding, shared by the four step buttons.
    float lastTime = 0;
    // Handles, not pointers, so a row destroyed elsewhere reads as empty. The scene owns the rows.
    std::vector<host::Handle<RedEnvelopeWelfareItemView>> listItemView;

    host::Button* btnSend = nullptr;
    host::Button* btnClose = nullptr;
    host::Image* normalLayout = nullptr;
    // Holds the share count as text and is the sole record of it; txtValue does the same for the
    // value.
    host::Text* txtNum = nullptr;
    host::Text* txtValue = nullptr;
    host::Button* btnInputNum = nullptr;
    host::Button* btnInputValue = nullptr;
    host::Button* btnNumSub = nullptr;
    host::Button* btnNumAdd = nullptr;
    host::Button* btnValueSub = nullptr;
    host::Button* btnValueAdd = nullptr;
    host::InputField* inputKey = nullptr;
    host::Text* txtMoney = nullptr;
    host::Text* txtMoneyValue = nullptr;
    host::Text* txtRewardType = nullptr;
    host::Image* numRoot = nullptr;
    host::Image* valueRoot = nullptr;
    // Tabs shown for the world. tg2 is the guild's set, which adds the welfare tab.
    host::ToggleGroup* tg1 = nullptr;
    host::Toggle* tgLuck1 = nullptr;
    host::Toggle* tgNormal1 = nullptr;
    host::Toggle* tgKey1 = nullptr;
    host::ToggleGroup* tg2 = nullptr;
    host::Toggle* tgLuck2 = nullptr;
    host::Toggle* tgNormal2 = nullptr;
    host::Toggle* tgKey2 = nullptr;
    host::Toggle* tgWelfare2 = nullptr;
    host::Image* worldBG = nullptr;
    host::Image* guildBG = nullptr;
    host::Image* welfareLayout = nullptr;
    // Serves as both the toggle group of the welfare rows and the parent they are created under.
    host::ToggleGroup* tGroup = nullptr;
    host::Image* tips = nullptr;
    host::Image* welfareItem = nullptr;

    // Pairs each widget member with its path below the screen's root. A path must match the
    // layout, so renaming a node there means changing it here.
    static auto Widgets() {
        using V = RedEnvelopeSendView;
        return std::array{
            Widget<&V::btnSend>("BtnSend"),
            Widget<&V::btnClose>("CommonTitle/BtnClose/Close"),
            Widget<&V::normalLayout>("NormalLayout"),
            Widget<&V::btnInputNum>("NormalLayout/InputFieldNum"),
            Widget<&V::btnInputValue>("NormalLayout/InputFieldValue"),
            Widget<&V::txtNum>("NormalLayout/InputFieldNum/Text"),
            Widget<&V::txtValue>("NormalLayout/InputFieldValue/Text"),
            Widget<&V::btnNumSub>("NormalLayout/InputFieldNum/BtnNumSub"),
            Widget<&V::btnNumAdd>("NormalLayout/InputFieldNum/BtnNumAdd"),
            Widget<&V::btnValueSub>("NormalLayout/InputFieldValue/BtnValueSub"),
            Widget<&V::btnValueAdd>("NormalLayout/InputFieldValue/BtnValueAdd"),
            Widget<&V::inputKey>("NormalLayout/InputFieldKey"),
            Widget<&V::txtMoney>("NormalLayout/MoneyRoot/TxtMoney"),
            Widget<&V::txtMoneyValue>("NormalLayout/MoneyRoot/TxtMoneyValue"),
            Widget<&V::txtRewardType>("NormalLayout/TxtValue"),
            Widget<&V::numRoot>("NumRoot"),
            Widget<&V::valueRoot>("ValueRoot"),
            Widget<&V::tg1>("TGroup1"),
            Widget<&V::tgLuck1>("TGroup1/TGLuck"),
            Widget<&V::tgNormal1>("TGroup1/TGNormal"),
            Widget<&V::tgKey1>("TGroup1/TGKey"),
            Widget<&V::tg2>("TGroup2"),
            Widget<&V::tgLuck2>("TGroup2/TGLuck"),
            Widget<&V::tgNormal2>("TGroup2/TGNormal"),
            Widget<&V::tgKey2>("TGroup2/TGKey"),
            Widget<&V::tgWelfare2>("TGroup2/TGWelfare"),
            Widget<&V::worldBG>("RedBG/World"),
            Widget<&V::guildBG>("RedBG/Guild"),
            Widget<&V::welfareLayout>("WelfareLayout"),
            Widget<&V::tGroup>("WelfareLayout/Scroll View/Viewport/Content"),
            Widget<&V::tips>("WelfareLayout/Tip"),
            Widget<&V::welfareItem>("WelfareItem"),
        };
    }

    // Groups the tabs and binds the four step buttons; once per view.
    void Wire();
    // Called after every step of a button, with the kind being edited.
    std::function<void()> onStepped;

    // Selects tabs and nothing else: redType and the visible layout are left to the caller.
    void setToggle(std::int32_t type);
    void setSendType(std::int32_t type);
    void setWelfareView(std::int32_t type);
    // Works from the numbers in the labels at the time of the call, so it has to be called again
    // after they change.
    void setTxtMoneyByType(std::int32_t type);
    void setMinNum(std::int32_t n);
    // Writes the minimum into the value label too, replacing what was shown.
    void setMinGold(std::int32_t n);
    void setNum(std::int32_t n);
    // Returns 0 for a missing label or unreadable text, so 0 does not prove that a zero was
    // entered.
    std::int32_t getNum() const;
    void setValue(std::int32_t n);
    std::int32_t getValue() const;
    void numAddInMax(std::int32_t add, std::int32_t max);
    void numSubInMin(std::int32_t sub, std::int32_t min);
    void valueAddInMax(std::int32_t add, std::int32_t max);
    void valueSubInMin(std::int32_t sub, std::int32_t min);
    // Whether a held button may step now; a step takes the time.
    bool presscheck();
    void showWelfareRed(const std::optional<std::vector<RedEnvelopeWelfareVO>>& list);
    // Shows the hint for a missing list as well as for an empty one. It does not follow
    // removeItemView by itself.
    void showTips(const std::optional<std::vector<RedEnvelopeWelfareVO>>& list);
    // Removes the first row whose packet has this idx; an unknown idx changes nothing.
    void removeItemView(std::int64_t idx);

private:
    // The step runs once for a tap and repeatedly, paced by presscheck, while the button is held.
    void BindStep(host::Button* button, std::function<void()> step);
    static void AddInMax(host::Text& field, std::int32_t add, std::int32_t max);
    static void SubInMin(host::Text& field, std::int32_t sub, std::int32_t min);
    bool wired_ = false;
};
