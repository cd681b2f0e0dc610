/*
 * Leads the player through a questionnaire, from the intro tab to the sent answers. OnOpen takes
 * the tab's view and InitData loads the question group and fills the intro; the start button then
 * resets the question index and asks for the answer screen by notification. Once that screen is
 * loaded, CreateTopic shows the current question and NextTopic stores its answer, until the last
 * one sends them all and closes the screen. The sorted group, the index and the answer map are
 * shared by these steps, so the group must be loaded before the answer screen opens.
 */
#include "features/welfare/window/questionnaire/Welfare_QuestionNaireMediator.h"

#include <algorithm>
#include <any>
#include <memory>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "features/welfare/window/questionnaire/SurveyQuestionnaireView.h"
#include "features/welfare/window/questionnaire/Welfare_AnswerView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleSeams.h"
#include "role/screens/ScreenParts.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

using N = NotificationConstant;

constexpr int kFreeTextLimit = 100;
// The question type answered in the text field; types 1 and 2 use the toggles, with type 1 limited
// to a single choice.
constexpr std::int32_t kFreeText = 3;

// The tab's screen as the window hands it: the view itself, or its object.
SurveyQuestionnaireView* ScreenOf(const std::any& body) {
    // An any_cast matches the stored type exactly, so each pointer type needs its own try. A base
    // view of another class comes out as null.
    if (const auto* view = std::any_cast<BaseUIView*>(&body))
        return dynamic_cast<SurveyQuestionnaireView*>(*view);
    if (const auto* view = std::any_cast<SurveyQuestionnaireView*>(&body)) return *view;
    if (const auto* object = std::any_cast<host::GameObject*>(&body))
        return *object ? (*object)->GetComponent<SurveyQuestionnaireView>() : nullptr;
    return nullptr;
}

// Splits at each "|" and keeps empty pieces: "a|b" gives two options, "a|" gives "a" and an empty
// one, and an empty text gives one empty option.
std::vector<std::string> Options(const std::string& answer) {
    std::vector<std::string> options;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = answer.find('|', from);
        options.push_back(answer.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return options;
        from = at + 1;
    }
}

}  // namespace

// `self_` is a shared cell holding this mediator's address. Callbacks keep the cell rather than
// the bare pointer, so they can find out that the mediator is gone.
Welfare_QuestionNaireMediator::Welfare_QuestionNaireMediator()
    : TableMediator(NAME),
      welfareProxy(WelfareProxy::Current()),
      self_(std::make_shared<Welfare_QuestionNaireMediator*>(this)) {
    UIViewLoader::RegisterView<SurveyQuestionnaireView>(SurveyQuestionnaireView::kAssetName);
    UIViewLoader::RegisterView<Welfare_AnswerView>(Welfare_AnswerView::kAssetName);
}

// Clears the address for whoever still holds the cell, so a late callback reads null and not a
// dead object.
Welfare_QuestionNaireMediator::~Welfare_QuestionNaireMediator() { *self_ = nullptr; }

host::InterestTable<Welfare_QuestionNaireMediator> Welfare_QuestionNaireMediator::Interests() {
    using M = Welfare_QuestionNaireMediator;
    return {
        {N::WELFARE_QUESTIONNAIREOPEN, &M::OnOpen},
        {N::WELFARE_ANSWERVIEWOPEN, &M::OnAnswerOpen},
    };
}

// Returns copies of the group's rows by titleId; rows with an equal titleId keep their table
// order. The position in this list is the question index used everywhere below.
std::vector<QuestionNairePo> Welfare_QuestionNaireMediator::GroupQuestions(std::int32_t groupId) {
    std::vector<QuestionNairePo> group;
    for (const QuestionNairePo& row : StaticDataManager::Instance().GetStaticData<QuestionNairePo>())
        if (row.groupId == groupId) group.push_back(row);
    std::stable_sort(group.begin(), group.end(), [](const QuestionNairePo& a, const QuestionNairePo& b) {
        return a.titleId < b.titleId;
    });
    return group;
}

void Welfare_QuestionNaireMediator::OnOpen(const host::Notification& n) {
    // The body matters only while no view is held; later openings just refill the known one.
    if (!myPanel_) {
        SurveyQuestionnaireView* view = ScreenOf(n.Body());
        if (!view) return;
        myPanel_ = view;
    }
    InitData();
}

void Welfare_QuestionNaireMediator::InitData() {
    SurveyQuestionnaireView* view = myPanel_.Get();
    if (!view) return;
    view->DeclareWidgets();
    // Tried again here because the proxy may not have existed when the mediator was built; without
    // one, group 0 is looked up.
    if (!welfareProxy) welfareProxy = WelfareProxy::Current();
    const std::int32_t groupId = welfareProxy ? welfareProxy->GroupId : 0;
    curGroupPo = GroupQuestions(groupId);
    // The cells of an earlier opening go at the end of the frame; hidden now, they leave no gap.
    for (std::size_t i = view->Award->ChildCount(); i-- > 0;) view->Award->GetChild(i).SetActive(false);
    SceneObjectUtil::removeAllChild(view->Award);
    if (curGroupPo.empty()) {
        // Nothing to ask: the intro stays empty and the start button does nothing.
        host::Log::Warning("questionnaire: group " + std::to_string(groupId) + " has no questions");
        view->text_Title->text.clear();
        view->text_Jieshao->text.clear();
        PointerClickListener::Bind(host::Handle<host::Button>(view->btn_Go), nullptr, [] {});
        return;
    }
    // The first question's row supplies the title, introduction and reward for the whole group.
    const QuestionNairePo& first = curGroupPo.front();
    view->text_Title->text = first.title;
    view->text_Jieshao->text = first.description;
    for (const RewardCells::Entry& entry : RewardCells::Parse(first.award)) {
        host::GameObject& cell = host::GameObject::Create("item", view->Award);
        RoleSeams::Instance().UpdateItemCellView2(cell, entry.itemId, entry.count, false);
        if (const NewItemPo* item = StaticDataManager::Instance().GetStaticData<NewItemPo>(entry.itemId))
            CellWidget<host::Image>(cell, "ItemIcon").sprite =
                screen_parts::Sprite("icon", item->icon + "_big");
    }
    std::weak_ptr<Welfare_QuestionNaireMediator*> self = self_;
    BindClick(view->btn_Go, self, [](Welfare_QuestionNaireMediator& m) {
        // Set before the notification, since CreateTopic reads the index once the answer screen
        // has loaded; each start begins at the first question.
        m.curAnswerNum = 0;
        NotifyFacade(N::WELFARE_ANSWERVIEWOPEN);
    });
}

void Welfare_QuestionNaireMediator::OnAnswerOpen() {
    OpenScreenFor<BaseUIView>(self_, Welfare_AnswerView::kPath, {CanvasLayerOption::Game, true, true, false},
                              &Welfare_QuestionNaireMediator::AnswerLoaded);
}

// Prepares the loaded answer screen. The toggles must be bound before CreateTopic, which fills
// them, and a view of another class is ignored.
void Welfare_QuestionNaireMediator::AnswerLoaded(BaseUIView& shown) {
    auto* view = dynamic_cast<Welfare_AnswerView*>(&shown);
    if (!view) return;
    answerPanel_ = view;
    view->BindParts();
    std::weak_ptr<Welfare_QuestionNaireMediator*> self = self_;
    BindClick(view->btn_Close, self, &Welfare_QuestionNaireMediator::HideUI);
    BindClick(view->btn_Next, self, &Welfare_QuestionNaireMediator::NextTopic);
    host::Handle<Welfare_AnswerView> held(view);
    // Old listeners go first, so a view that is shown again does not run them twice.
    view->inputField->onSelect.RemoveAllListeners();
    view->inputField->onSelect.AddListener([held] {
        if (Welfare_AnswerView* v = held.Get(); v && v->inputField->placeholder)
            v->inputField->placeholder->GetGameObject().SetActive(false);
    });
    view->inputField->onEndEdit.RemoveAllListeners();
    // The hint comes back only when the field is left empty; selecting the field hid it.
    view->inputField->onEndEdit.AddListener([held](const std::string& text) {
        if (Welfare_AnswerView* v = held.Get(); v && v->inputField->placeholder && text.empty())
            v->inputField->placeholder->GetGameObject().SetActive(true);
    });
    // HideUI sends the matching SHOW_NAVIGATION with the same name, so both must change together.
    NotifyFacade(N::HIDEN_NAVIGATION, std::string(Welfare_AnswerView::kAssetName));
    CreateTopic();
    if (!curGroupPo.empty()) view->Text_Title->text = curGroupPo.front().title;
    // Drops what an abandoned run left behind, so it is not sent with the new answers.
    dicAnswer.clear();
}

// Shows the question at the current index, either as a text field or as option toggles. Without a
// screen, or with an index outside the group, nothing changes.
void Welfare_QuestionNaireMediator::CreateTopic() {
    Welfare_AnswerView* view = answerPanel_.Get();
    if (!view || curAnswerNum < 0 || static_cast<std::size_t>(curAnswerNum) >= curGroupPo.size()) return;
    const QuestionNairePo& question = curGroupPo[static_cast<std::size_t>(curAnswerNum)];
    view->Text_Subject->text = question.content;
    const bool freeText = question.type == kFreeText;
    SetShown(view->ToggleParent, !freeText);
    SetShown(view->lines, !freeText);
    SetShown(view->inputField, freeText);
    if (freeText) {
        view->inputField->characterLimit = kFreeTextLimit;
        view->inputField->SetText("");
        if (view->inputField->placeholder) view->inputField->placeholder->GetGameObject().SetActive(true);
        return;
    }
    // Every toggle is taken out of the group, switched off and hidden before any is reused.
    // Otherwise a single-choice question would leave its group and ticks on the multiple-choice
    // one that follows.
    for (host::Toggle* toggle : view->toggleList) {
        if (view->toggleGroup) view->toggleGroup->Unregister(*toggle);
        toggle->group = nullptr;
        toggle->SetIsOnWithoutNotify(false);
        toggle->GetGameObject().SetActive(false);
    }
    curUserToggleList.clear();
    const std::vector<std::string> options = Options(question.answer);
    // Limited by the options, the toggles and the answer codes alike, as NextTopic reads
    // replaceNum at the same position. With 8 options and 6 toggles at most 6 are shown, and the
    // rest are named in the warning.
    const std::size_t shown = std::min({options.size(), view->toggleList.size(), replaceNum.size()});
    if (shown < options.size())
        host::Log::Warning("questionnaire: question " + std::to_string(question.id) + " has " +
                           std::to_string(options.size()) + " options, " + std::to_string(shown) +
                           " are shown");
    for (std::size_t k = 0; k < shown; ++k) {
        host::Toggle* toggle = view->toggleList[k];
        toggle->GetGameObject().SetActive(true);
        toggle->SetIsOnWithoutNotify(false);
        Welfare_AnswerView::LabelOf(*toggle).text = options[k];
        // Only type 1 gets the group, which keeps one toggle on at a time; type 2 toggles stay
        // independent.
        toggle->group = question.type == 1 ? host::Handle<host::ToggleGroup>(view->toggleGroup) : nullptr;
        if (question.type == 1 && view->toggleGroup) view->toggleGroup->Register(*toggle);
        // Position k here stands for option k and for replaceNum[k], so the order must not change.
        curUserToggleList.push_back(toggle);
    }
}

// Reads and stores the answer of the current question, then either moves on or sends the whole
// map.
void Welfare_QuestionNaireMediator::NextTopic() {
    Welfare_AnswerView* view = answerPanel_.Get();
    if (!view || curAnswerNum < 0 || static_cast<std::size_t>(curAnswerNum) >= curGroupPo.size()) return;
    const QuestionNairePo& question = curGroupPo[static_cast<std::size_t>(curAnswerNum)];
    std::string answer;
    if (question.type == 1 || question.type == 2) {
        // Joins the codes of the ticked options with "|": ticking the first and third gives
        // replaceNum[0], "|" and replaceNum[2].
        for (std::size_t k = 0; k < curUserToggleList.size(); ++k)
            if (curUserToggleList[k]->IsOn())
                answer += (answer.empty() ? "" : "|") + std::string(replaceNum[k]);
    } else {
        answer = view->inputField->GetText();
    }
    // A choice question must be answered before going on; free text may stay blank and is then
    // stored as an empty answer.
    if (answer.empty() && question.type != kFreeText) {
        PopTips::ShowPopTips("此为必答题");
        return;
    }
    // Keys count from 1, so the question at index 0 is stored under 1.
    dicAnswer[curAnswerNum + 1] = answer;
    if (static_cast<std::size_t>(curAnswerNum) + 1 < curGroupPo.size()) {
        ++curAnswerNum;
        // True on reaching the last question: in a group of 3, moving to index 2 gives 2 + 1 == 3
        // and the button now offers to submit.
        if (static_cast<std::size_t>(curAnswerNum) + 1 == curGroupPo.size())
            view->btn_NextLabel->text = "提交问卷";
        CreateTopic();
        return;
    }
    // The button is emptied before sending, so another tap cannot send the answers again while the
    // screen closes.
    PointerClickListener::Bind(host::Handle<host::Button>(view->btn_Next), nullptr, [] {});
    host::UserLines::Say("welfare: the questionnaire of group " + std::to_string(question.groupId) +
                         " sent with " + std::to_string(dicAnswer.size()) + " answers");
    if (welfareProxy) welfareProxy->RequestData(dicAnswer);
    HideUI();
}

// Serves both the close button and the end of the questionnaire. It returns early when no answer
// screen is held, so the navigation is not announced twice; the answers stay in the map until the
// next screen loads.
void Welfare_QuestionNaireMediator::HideUI() {
    if (!answerPanel_) return;
    NotifyFacade(N::SHOW_NAVIGATION, std::string(Welfare_AnswerView::kAssetName));
    UIManager::HideUI(Welfare_AnswerView::kAssetName, true, true);
    answerPanel_ = nullptr;
}
