/*
 * Shows the retrial's kind buttons and passes the picked number to ImperialExaminationProxy.
 * OnOpen loads the screen, OnLoaded captions and binds the buttons, and OnChoose reads the kind
 * from the clicked object's name, sends it and closes. The view is held by a handle that Close
 * empties, so closing again does nothing.
 */
#include "features/quests/quiz/ImperialChooseExamMediator.h"

#include <cstdint>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/quests/quiz/ImerialExamRetrialView.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

// The proxy is looked up once, here. Without a facade it stays null, and OnChoose then closes the
// window without sending a kind.
ImperialChooseExamMediator::ImperialChooseExamMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        imperialExaminationProxy =
            facade->RetrieveProxy<ImperialExaminationProxy>(ImperialExaminationProxy::NAME);
    UIViewLoader::RegisterView<ImerialExamRetrialView>(ImerialExamRetrialView::kAssetName,
                                                       {ImerialExamRetrialView::kAssetName});
}

host::InterestTable<ImperialChooseExamMediator> ImperialChooseExamMediator::Interests() {
    return {{N::IMPERAIL_EXAMCHOOSE_OPEN, &ImperialChooseExamMediator::OnOpen}};
}

void ImperialChooseExamMediator::OnOpen() {
    // Any view is taken: a template of the wrong kind is logged there.
    OpenScreenFor<BaseUIView>(self_, ImerialExamRetrialView::kUIPath,
                              {CanvasLayerOption::Game, true, true, false},
                              &ImperialChooseExamMediator::OnLoaded);
}

void ImperialChooseExamMediator::OnLoaded(BaseUIView& loaded) {
    // The screen was opened for the base type, so the cast decides whether this is the right
    // template; otherwise nothing is bound and view_ stays as it was.
    auto* view = dynamic_cast<ImerialExamRetrialView*>(&loaded);
    if (!view) {
        host::Log::Error(std::string(NAME) + ": " + ImerialExamRetrialView::kUIPath +
                         " has no kind choice view");
        return;
    }
    view_ = view;
    BindClick(view->close, self_, &ImperialChooseExamMediator::Close);
    const auto buttons = view->btns();
    std::string kinds;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        host::GameObject& object = buttons[i]->GetGameObject();
        // The lambda refers to the button's own object, and its name is read at the click, not
        // now.
        BindClick(&object, self_, [&object](ImperialChooseExamMediator& m) { m.OnChoose(object); });
        const char* label = ImerialExamRetrialView::KindLabel(i + 1);
        // The caption's path starts with the object's name, so button "3" has its text at
        // "3/TxtQuest". The list starts at 0 and KindLabel at 1, hence i + 1.
        view->DeclareWidget<host::Text>(object.Name() + "/TxtQuest").text = label;
        kinds += (i ? " " : "") + object.Name() + ":" + label;
    }
    host::UserLines::Say("exam: choose your best kind: " + kinds);
}

void ImperialChooseExamMediator::OnChoose(const host::GameObject& button) {
    const std::string& name = button.Name();
    const std::optional<std::int32_t> chosen = StringUtil::TryParseInt(name);
    // Buttons from btns() have passed the same number test; this guards other callers and a name
    // changed since. The window stays open, so another kind can be picked.
    if (!chosen) {
        host::Log::Warning(std::string(NAME) + ": the kind button \"" + name + "\" is not named by a number");
        return;
    }
    if (imperialExaminationProxy) imperialExaminationProxy->chooseQuestionType(*chosen);
    host::UserLines::Say("exam: kind " + name + " chosen");
    Close();
}

void ImperialChooseExamMediator::Close() {
    // View() is null once the window is gone, so only an existing one is hidden.
    if (View()) UIManager::HideUI(ImerialExamRetrialView::kAssetName, true, true);
    view_ = {};
}
