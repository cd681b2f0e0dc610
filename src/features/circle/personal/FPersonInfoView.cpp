/*
 * Moves a player's record into the page's controls and turns the controls back into an edit text.
 * SetShow copies the record, fills the province lists, hands the birthday to the date picker and
 * writes the places straight into the captions. Later edits stay in the controls, the date strings
 * and the tag lists; the stored record is not touched. Save gathers them through EditText and
 * passes the result to a callback, so sending is left to whoever set it. Public methods that use
 * widgets call BindOnce first, apart from EditText, which relies on the page being bound already.
 */
#include "features/circle/personal/FPersonInfoView.h"

#include <utility>

#include "features/circle/personal/ChooseDateView.h"
#include "features/circle/personal/PersonalInfoSeams.h"
#include "features/circle/personal/PersonalInfoTexts.h"
#include "features/circle/personal/TipCellView.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

// The sum of the codes of the first two characters; none for a shorter name.
std::optional<std::uint32_t> FirstTwoSum(std::string_view name) {
    // Names with the same first two characters give the same sum whatever follows: "ABC" and "ABD"
    // both give 65 + 66 = 131. That lets a located name match an option with a different ending.
    std::size_t at = 0;
    std::uint32_t sum = 0;
    for (int i = 0; i < 2; ++i) {
        char32_t point = 0;
        if (at >= name.size() || !host::CodePoints::Next(name, at, point)) return std::nullopt;
        sum += static_cast<std::uint32_t>(point);
    }
    return sum;
}

// Gives the index of the first option with the same sum, or -1 when there is none.
int FirstMatch(const host::Dropdown& list, const std::string& located) {
    const std::optional<std::uint32_t> wanted = FirstTwoSum(located);
    // Two empty optionals compare equal, so without this check a one-character name would match
    // the first option that is just as short.
    if (!wanted) return -1;
    const std::vector<std::string>& options = list.Options();
    for (std::size_t i = 0; i < options.size(); ++i)
        if (FirstTwoSum(options[i]) == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace

void FPersonInfoView::BindOnce() {
    DeclareWidgets();
    // What follows must happen once: AddListener adds to what is there, and a second pass would
    // answer one tap twice.
    if (!bound_.First()) return;
    m_chooseDateView = &m_dateNode->GetOrAddComponent<ChooseDateView>();
    // The record's texts are shown as they are and read back from the captions when saving:
    // none of them is markup.
    for (host::Dropdown* list : {m_chooseProvince, m_chooseCity, m_chooseHomePro, m_chooseHomeCity})
        if (host::Text* caption = list->captionText.Get()) caption->richText = false;
    if (host::Text* typed = m_msg->textComponent.Get()) typed->richText = false;
    // Read before UpdateTips can place the button, so it is the position from the layout that gets
    // restored later.
    m_startVec = m_btnAddTips->GetGameObject().GetTransform().LocalPosition();
    host::Handle<FPersonInfoView> self(this);
    BindButton(m_btnClose, self, &FPersonInfoView::Close);
    BindButton(m_btnSave, self, &FPersonInfoView::Save);
    BindButton(m_getLocalPos, self, &FPersonInfoView::LocateMe);
    m_btnAddTips->onClick.AddListener([self] {
        if (FPersonInfoView* view = self.Get(); view && view->m_actShowTipView)
            view->m_actShowTipView(view->m_perInfo);
    });
    // Only the province lists are listened to. The captured pointer tells OnProvinceChosen which
    // of the two changed.
    for (host::Dropdown* province : {m_chooseProvince, m_chooseHomePro})
        province->onValueChanged.AddListener([self, province](int index) {
            if (FPersonInfoView* view = self.Get()) view->OnProvinceChosen(*province, index);
        });
}

void FPersonInfoView::SetShow(const PersonalInfoVO& record, const PersonalInfoViewProxy::CityDic& cityDic) {
    BindOnce();
    GetGameObject().SetActive(true);
    m_perInfo = record;
    // The first table given is kept; later calls reuse it and their own argument is ignored.
    if (!m_cityDic) m_cityDic = cityDic;
    m_selectedTips = record.ParseTags();

    std::vector<std::string> provinces;
    for (const auto& entry : *m_cityDic) provinces.push_back(entry.first);
    for (host::Dropdown* list : {m_chooseProvince, m_chooseHomePro}) {
        list->ClearOptions();
        list->AddOptions(provinces);
    }

    const PersonalInfoTexts::Birthday birthday = PersonalInfoTexts::ReadBirthday(record.birthday);
    year = birthday.year;
    mon = birthday.mon;
    day = birthday.day;
    host::Handle<FPersonInfoView> self(this);
    // The picker shows the record's date as text. The three strings keep that date until a
    // confirmed pick replaces them through OnDateChosen.
    m_chooseDateView->SetShow(true, year, mon, day);
    m_chooseDateView->m_actSendDate = [self](int y, int m, int d) {
        if (FPersonInfoView* view = self.Get()) view->OnDateChosen(y, m, d);
    };

    const std::array<host::Toggle*, 3> sexes = m_chooseSex();
    // The code is also the index into the toggles. The test for negatives comes before the cast,
    // which would turn -1 into a huge index. An unknown code is logged and leaves the toggles as
    // they were.
    if (record.gender >= 0 && record.gender < static_cast<int>(sexes.size()))
        sexes[static_cast<std::size_t>(record.gender)]->SetIsOn(true);
    else
        host::Log::Error("wrong type of personal gender : " + std::to_string(record.gender));

    // Pairs and texts share an index, home town first and residence second, so both arrays must
    // keep the same order. The captions are written after the province options are rebuilt, and
    // directly, so a stored place shows even when no option carries its name.
    const std::pair<host::Dropdown*, host::Dropdown*> places[] = {{m_chooseHomePro, m_chooseHomeCity},
                                                                  {m_chooseProvince, m_chooseCity}};
    const std::string* texts[] = {&record.homeTown, &record.liveCity};
    for (std::size_t i = 0; i < 2; ++i) {
        const PersonalInfoTexts::Place place = PersonalInfoTexts::ReadPlace(*texts[i]);
        if (host::Text* caption = places[i].first->captionText.Get()) caption->text = place.province;
        if (host::Text* caption = places[i].second->captionText.Get()) caption->text = place.city;
    }

    m_msg->SetText(record.thanksWords);
    // This also replaces any tags chosen during an earlier showing, because UpdateTips overwrites
    // the pending list.
    UpdateTips(record.ParseTags());

    for (const std::string& address : host::LocalIpv4Addresses())
        host::Log::Info("personal info: device address " + address);
}

// Makes the given tags the pending choice and rebuilds their cells. The old cells are destroyed
// first, skipping those already gone.
void FPersonInfoView::UpdateTips(const std::vector<CircleTips>& list) {
    BindOnce();
    m_newTips = list;
    for (const host::Handle<TipCellView>& cell : m_tipcellViewList)
        if (TipCellView* live = cell.Get()) host::Engine::Destroy(live->GetGameObject());
    m_tipcellViewList.clear();
    host::Handle<FPersonInfoView> self(this);
    for (const CircleTips& tip : list) {
        TipCellView* cell = UIViewLoader::LoadUIView<TipCellView>(TipCellView::kPath, m_tipItemParentNode);
        // A tag whose cell fails to load is not shown but stays in the pending list, so it is
        // still saved.
        if (!cell) continue;
        cell->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
        cell->ShowTip(std::make_shared<CircleTips>(tip), false);
        cell->onClick = [self](TipCellView&) {
            if (FPersonInfoView* view = self.Get(); view && view->m_actShowTipView)
                view->m_actShowTipView(view->m_perInfo);
        };
        m_tipcellViewList.emplace_back(cell);
    }
    // The add button appears only while there are no tags. With tags present, a tap on any cell
    // opens the chooser instead.
    host::GameObject& add = m_btnAddTips->GetGameObject();
    if (!list.empty()) {
        add.SetActive(false);
    } else {
        add.GetTransform().SetLocalPosition(m_startVec);
        add.SetActive(true);
    }
}

// The old options are cleared before the lookup, so an unknown province leaves an empty list
// instead of another province's cities.
void FPersonInfoView::FillCities(host::Dropdown& cityList, const std::string& province) {
    cityList.ClearOptions();
    if (!m_cityDic) return;
    if (const std::vector<std::string>* cities = PersonalInfoViewProxy::CitiesOf(*m_cityDic, province))
        cityList.AddOptions(*cities);
}

void FPersonInfoView::OnProvinceChosen(host::Dropdown& list, int index) {
    BindOnce();
    host::Dropdown* cities = &list == m_chooseProvince  ? m_chooseCity
                             : &list == m_chooseHomePro ? m_chooseHomeCity
                                                        : nullptr;
    if (!cities) {
        host::Log::Error("wrong type of choosedType :" + list.GetGameObject().Name());
        return;
    }
    const std::vector<std::string>& options = list.Options();
    // An empty list has no entry 0, so an index is checked before use; when it fails, the city
    // list stays as it is.
    if (index < 0 || index >= static_cast<int>(options.size())) return;
    FillCities(*cities, options[static_cast<std::size_t>(index)]);
}

void FPersonInfoView::OnDateChosen(int y, int m, int d) {
    year = std::to_string(y);
    mon = std::to_string(m);
    day = std::to_string(d);
}

// The answer may come after the page is gone, hence the handle. A failed lookup calls nothing back
// and the controls stay unchanged.
void FPersonInfoView::LocateMe() {
    BindOnce();
    host::Handle<FPersonInfoView> self(this);
    PersonalInfoSeams::Instance().Request(*this,
                                          [self](const std::string& province, const std::string& city) {
                                              if (FPersonInfoView* view = self.Get())
                                                  view->OnLocated(province, city);
                                          });
}

// Applies the located place to both residence and home town. One index serves both province lists
// because SetShow gives them the same options.
void FPersonInfoView::OnLocated(const std::string& province, const std::string& city) {
    BindOnce();
    const int found = FirstMatch(*m_chooseProvince, province);
    if (found < 0) return;
    // Selecting fills the city lists only on a change; the located province fills them either way.
    for (host::Dropdown* list : {m_chooseProvince, m_chooseHomePro}) {
        list->SetValueWithoutNotify(found);
        OnProvinceChosen(*list, found);
    }
    // The city can be matched only now that the loop has loaded the province's cities. Both city
    // lists hold the same ones, so one index fits both. Without a match the new province remains
    // selected.
    const int town = FirstMatch(*m_chooseCity, city);
    if (town < 0) return;
    for (host::Dropdown* list : {m_chooseCity, m_chooseHomeCity}) list->SetValue(town);
}

std::string FPersonInfoView::EditText() const {
    PersonalInfoTexts::Edit edit;
    edit.birthday = {year, mon, day};
    // Captions are read, not selected indexes, because SetShow writes stored places into the
    // captions without selecting anything.
    edit.liveCity = {m_chooseProvince->Caption(), m_chooseCity->Caption()};
    edit.homeTown = {m_chooseHomePro->Caption(), m_chooseHomeCity->Caption()};
    const std::array<host::Toggle*, 3> sexes = m_chooseSex();
    // The first toggle that is on decides; if none is, the gender stays at the default 0.
    for (std::size_t i = 0; i < sexes.size(); ++i)
        if (sexes[i]->IsOn()) {
            edit.gender = static_cast<int>(i);
            break;
        }
    // A pending list wins even when it is empty, which is how removing every tag gets saved. The
    // selected tags serve only until UpdateTips has first run.
    const std::vector<CircleTips>& tags = m_newTips ? *m_newTips : m_selectedTips;
    for (const CircleTips& tag : tags) edit.tags.push_back(tag.tip);
    return PersonalInfoTexts::EditText(edit);
}

void FPersonInfoView::Save() {
    BindOnce();
    if (m_newTips) m_selectedTips = *m_newTips;
    const std::string info = EditText();
    if (m_actSaveInfo) m_actSaveInfo(info, m_msg->GetText());
}

void FPersonInfoView::Close() {
    BindOnce();
    if (m_newTips) {
        for (CircleTips& tag : *m_newTips) tag.isChoose = false;
        m_newTips->clear();
    }
    // Each province comes before its city: a changed province refills the city list, and the city
    // is then set to the first entry of the new one.
    for (host::Dropdown* list : {m_chooseProvince, m_chooseCity, m_chooseHomePro, m_chooseHomeCity})
        list->SetValue(0);
    UIManager::HideUI(uiAssetName(), true, false);
}
