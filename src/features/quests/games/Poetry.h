#pragma once

#include <string>
#include <vector>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class Animator;
class GameObject;
class Image;
}  // namespace host
class PoetryItem;
struct PoetryBlankPo;

// The verse game: a verse with one line left blank and candidate lines below it. A wrong candidate
// dropped on the blank dissolves for good; the right one fills it, the verse plays its ending, the
// task moves on and the game closes about eight seconds after the drop. It cannot be lost.
class Poetry : public SmallGameUnit {
public:
    static constexpr const char* kName = "Poetry";
    static constexpr const char* kRightTip = "填空诗句正确";
    static constexpr const char* kWrongTip = "填空诗句错误";

    struct PoetryData {
        const PoetryBlankPo* kPo = nullptr;
        bool visible = true;
    };

    std::vector<host::Handle<host::GameObject>> GoListItems;
    std::vector<host::Handle<PoetryItem>> PeoListItems;
    host::Handle<host::Animator> Ani;
    host::Handle<host::Image> m_ImgTitle;
    host::Handle<host::GameObject> GoMaskOperate;
    host::Handle<host::GameObject> GoEffectContainer;

    void SetOperateEnable(bool enable);
    // False when the row's verse is not in the table or the template lacks its parts.
    bool Init();
    bool SetPanelInfo();
    static std::vector<PoetryData> CreatePoetryDatas(const std::string& str, const std::string& choice);
    host::GameObject* GetBlankGo() const;
    void OnResultHandler(bool result, PoetryItem& item);
    void OnDragBeginHandler();

    void CloseGame() override;

protected:
    void CompleteGame() override;

private:
    bool FindParts();
    static host::Task Opening(host::Handle<Poetry> unit);
    static host::Task Right(host::Handle<Poetry> unit, std::optional<NewTaskPo> row);
    static host::Task Wrong(host::Handle<Poetry> unit, host::Handle<PoetryItem> item);
};
