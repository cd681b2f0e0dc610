/*
 * Declares a page that owns its editing state but neither loads nor sends anything. The owner sets
 * the two callbacks, then calls SetShow with a record and a city table. The widget pointers are
 * tied to scene paths in one table, and the remaining fields carry edits from the controls to
 * EditText.
 */
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/PersonalInfoViewProxy.h"
#include "features/circle/tips/CircleTips.h"
#include "host/scene/Object.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

#include <glm/vec3.hpp>

namespace host {
class Button;
class Dropdown;
class GameObject;
class InputField;
class Toggle;
}  // namespace host
class ChooseDateView;
class TipCellView;

// The personal page: gender, birthday, home town and residence, tags and a line of thanks, filled
// from the player's record; saving builds the edit text of request 6102 from what the controls show.
class FPersonInfoView : public DeclaredView<FPersonInfoView> {
public:
    static constexpr const char* kAssetName = "PersonalInfoView";
    static constexpr const char* kPath = "UI/PersonalInfo/PersonalInfoView";

    // BindOnce adds the date picker component to this node if it has none.
    host::GameObject* m_dateNode = nullptr;
    host::Dropdown* m_chooseProvince = nullptr;
    host::Dropdown* m_chooseCity = nullptr;
    host::Dropdown* m_chooseHomePro = nullptr;
    host::Dropdown* m_chooseHomeCity = nullptr;
    host::Toggle* m_sexSecrecy = nullptr;
    host::Toggle* m_sexMan = nullptr;
    host::Toggle* m_sexWomen = nullptr;
    host::Button* m_btnClose = nullptr;
    host::Button* m_btnAddTips = nullptr;
    host::Button* m_btnSave = nullptr;
    host::Button* m_getLocalPos = nullptr;
    host::GameObject* m_tipItemParentNode = nullptr;
    host::InputField* m_msg = nullptr;
    // This class only declares the button; the mediator attaches its listener and changes its
    // look.
    host::Button* m_switchToggle = nullptr;

    // Both places end in the same names, ChooseProvince and ChooseCity, and differ only by their
    // Pos or HomeTown branch. Swapping the branches would swap residence and home town in the
    // saved text.
    static auto Widgets() {
        using V = FPersonInfoView;
        return std::array{
            ObjectAt<&V::m_dateNode>("ChooseDateView"),
            Widget<&V::m_chooseProvince>("InfoPanel/InfoContent/Pos/ChoosePos/ChooseProvince"),
            Widget<&V::m_chooseCity>("InfoPanel/InfoContent/Pos/ChoosePos/ChooseCity"),
            Widget<&V::m_chooseHomePro>("InfoPanel/InfoContent/HomeTown/ChoosePos/ChooseProvince"),
            Widget<&V::m_chooseHomeCity>("InfoPanel/InfoContent/HomeTown/ChoosePos/ChooseCity"),
            Widget<&V::m_sexSecrecy>("InfoPanel/InfoContent/Sex/ChooseSex/Secrecy"),
            Widget<&V::m_sexMan>("InfoPanel/InfoContent/Sex/ChooseSex/Man"),
            Widget<&V::m_sexWomen>("InfoPanel/InfoContent/Sex/ChooseSex/Women"),
            Widget<&V::m_btnClose>("Bg/Title/CommonTitle/BtnClose/Close"),
            Widget<&V::m_btnAddTips>("InfoPanel/ButtonSet/ButtonAddTips"),
            Widget<&V::m_btnSave>("ButtonSet/ButtonSave"),
            Widget<&V::m_getLocalPos>("InfoPanel/GetPos/Button"),
            ObjectAt<&V::m_tipItemParentNode>("InfoPanel/TipGroup/Content"),
            Widget<&V::m_msg>("InfoPanel/Paper/InputMsg"),
            Widget<&V::m_switchToggle>("InfoPanel/Switch/Switch"),
        };
    }
    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

    // Null until BindOnce has run.
    ChooseDateView* m_chooseDateView = nullptr;
    // A copy of the record last shown. Edits are not written back to it.
    PersonalInfoVO m_perInfo;
    // Empty until the first SetShow, then fixed for the life of the page.
    std::optional<PersonalInfoViewProxy::CityDic> m_cityDic;
    // The birthday that will be saved, as plain text without padding: a pick of 5 March 2001 is
    // held as "2001", "3", "5".
    std::string year;
    std::string mon;
    std::string day;
    // The tags of the record, replaced by the pending ones on Save. The mediator hands these to
    // the tag chooser.
    std::vector<CircleTips> m_selectedTips;
    // The pending tags. No value means none were ever set, while an empty list means the player
    // has no tags.
    std::optional<std::vector<CircleTips>> m_newTips;
    // Handles, since a cell can be destroyed before the next rebuild.
    std::vector<host::Handle<TipCellView>> m_tipcellViewList;
    glm::vec3 m_startVec{0};
    // Receives the edit text and the line of thanks separately; the thanks are not part of the
    // edit text.
    std::function<void(const std::string& info, const std::string& thanks)> m_actSaveInfo;
    std::function<void(const PersonalInfoVO& record)> m_actShowTipView;

    // The three gender toggles, in the order of their codes.
    std::array<host::Toggle*, 3> m_chooseSex() const { return {m_sexSecrecy, m_sexMan, m_sexWomen}; }

    void SetShow(const PersonalInfoVO& record, const PersonalInfoViewProxy::CityDic& cityDic);
    void UpdateTips(const std::vector<CircleTips>& list);
    // A province list's selection changed: its city list takes that province's cities.
    void OnProvinceChosen(host::Dropdown& list, int index);
    void OnDateChosen(int y, int m, int d);
    void LocateMe();
    void OnLocated(const std::string& province, const std::string& city);
    void Save();
    void Close();
    // The edit text the controls show now.
    std::string EditText() const;

private:
    // Repeated calls are expected: the wiring behind the guard is done once.
    void BindOnce();
    void FillCities(host::Dropdown& cityList, const std::string& province);

    OnceGuard bound_;
};
