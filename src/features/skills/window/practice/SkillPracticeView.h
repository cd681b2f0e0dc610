#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/skills/TrainSkillsPo.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

class RoleInfoProxy;
class SkillProxy;
class SkillPracticeItemView;
class SkillPracticeLevelUpView;
struct TrainVO;

namespace Notify {
class Notifier;
struct Notification;
}  // namespace Notify

// The skill window's practice page: the practice rows in their three groups, points placed on
// them as a pending distribution (buttons or the keypad) and sent only on confirm, the reset for
// copper, the practice level and the level-up window that buys practice experience. The page is
// rebuilt on every 30th frame while shown and after the server took a distribution or a reset.
class SkillPracticeView : public DeclaredView<SkillPracticeView> {
public:
    static constexpr std::int64_t kResetCopper = 50000;
    static constexpr const char* kKeyboardSource = "TrainSkill";

    host::Image* m_content = nullptr;
    host::Text* m_freePoint = nullptr;
    host::Image* m_confirmBar = nullptr;
    host::Button* m_okBtn = nullptr;
    host::Button* m_cancelBtn = nullptr;
    host::Image* m_levelPanel = nullptr;
    host::Text* m_levelText = nullptr;
    host::Button* m_upLevelBtn = nullptr;
    host::Button* m_helpBtn = nullptr;
    host::Button* m_resetBtn = nullptr;
    host::Button* m_descTip = nullptr;
    host::CanvasGroup* m_keyboardAnchor = nullptr;
    host::Image* m_levelUpRoot = nullptr;

    static auto Widgets() {
        using V = SkillPracticeView;
        return std::array{
            Widget<&V::m_content>("Scroll View/Viewport/Content"),
            Widget<&V::m_freePoint>("FreePoint/Num"),
            Widget<&V::m_confirmBar>("ConfirmBar"),
            Widget<&V::m_okBtn>("ConfirmBar/BtnOK"),
            Widget<&V::m_cancelBtn>("ConfirmBar/BtnCancel"),
            Widget<&V::m_levelPanel>("LevelPanel"),
            Widget<&V::m_levelText>("LevelPanel/Level"),
            Widget<&V::m_upLevelBtn>("LevelPanel/BtnUpLevel"),
            Widget<&V::m_helpBtn>("LevelPanel/BtnHelp"),
            Widget<&V::m_resetBtn>("BtnReset"),
            Widget<&V::m_descTip>("DescTip"),
            Widget<&V::m_keyboardAnchor>("KeyboardAnchor"),
            Widget<&V::m_levelUpRoot>("SkillTrainLevelUp"),
        };
    }

    SkillPracticeView();
    ~SkillPracticeView() override;

    void UpdateView();
    void UpdateFirstSkillList(host::GameObject& parent, const std::vector<const TrainSkillsPo*>& list);
    void UpdateOtherSkillList(host::GameObject& parent, const std::vector<const TrainSkillsPo*>& list,
                              std::int32_t index);
    void UpdateButtonState();
    void UpdateLevelUpView();
    void Change(std::int32_t value);

    void TrainSkillOKOnClick();
    void TrainSkillCancelOnClick();
    void ResetPointOnClick();
    void ResetPoint();
    void UpLevelOnClick();
    void ShowDescTip();
    void CloseDescTip();
    void OnReceivePointOK(const Notify::Notification& notification);
    void OnClickShowKeyboard(host::GameObject* obj);

    // The free-point figure: free points less the pending ones, kept by the cells between
    // rebuilds.
    std::int32_t FreePoint() const { return freePoint_; }
    void SetFreePoint(std::int32_t value);
    // The cells of the last rebuild, blank ones left out, in child order.
    const std::vector<host::Handle<SkillPracticeItemView>>& Cells() const { return cells_; }
    SkillPracticeLevelUpView* LevelUpView() const { return levelUpView_.Get(); }
    host::GameObject* KeyboardTarget() const { return keyboardTarget_.Get(); }
    TrainVO* Train() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // What a child of the scroll content was made from.
    enum class Piece { Title, Line, Item, ItemOther, Blank };
    struct Made {
        host::Handle<host::GameObject> object;
        Piece piece;
        // A real cell's view, or a title's caption and point figure, once looked up.
        host::Handle<SkillPracticeItemView> cell;
        host::Handle<host::Text> caption;
        host::Handle<host::Text> point;
        // The practice row a cell was last filled from, kept while the cell is: 0 for none yet.
        std::int32_t row = 0;
    };

    void Build();
    host::GameObject& Take(host::GameObject& parent, Piece piece);
    void DestroyFrom(host::GameObject& parent, std::size_t index);
    bool Pressed(const host::GameObject& object) const;
    SkillPracticeItemView& MakeCell(host::GameObject& parent, Piece piece);
    SkillPracticeItemView& AddRow(host::GameObject& parent, Piece piece, const TrainSkillsPo& row,
                                  bool editable);
    // The title's place among the pieces.
    std::size_t AddTitle(host::GameObject& parent, const char* caption);
    host::Text& TitleText(std::size_t title, host::Handle<host::Text>& cached, const char* name);
    host::Task RebuildSoon();
    std::int32_t PendingSum() const;

    std::unique_ptr<Notify::Notifier> notifier_;
    RoleInfoProxy* role_ = nullptr;
    mutable SkillProxy* skills_ = nullptr;
    host::Handle<host::GameObject> keyboardTarget_;
    host::Handle<SkillPracticeLevelUpView> levelUpView_;
    std::vector<host::Handle<SkillPracticeItemView>> cells_;
    // The scroll content's children as the last rebuild left them, and how many of them the
    // rebuild in progress has filled again.
    std::vector<Made> pieces_;
    std::size_t filled_ = 0;
    // What the pointers held down at the start of the rebuild in progress.
    std::vector<host::Handle<host::GameObject>> pressed_;
    // The practice rows of the three groups, sorted out again at every rebuild into lists that
    // keep their room.
    std::vector<const TrainSkillsPo*> groups_[3];
    std::int32_t freePoint_ = 0;
    bool built_ = false;
};
