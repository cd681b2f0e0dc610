/*
 * Opens an editor window on a notification, fills it with one of the own guild's two texts and
 * sends the edited text through the guild model. The type given at opening is kept in curType and
 * decides which text is loaded, which labels appear and which request goes out. Loading, typing
 * and clicking arrive as callbacks, which reach the mediator through the shared slot self_ and the
 * window through view_. An empty view_ means that no window is open, and the methods working on
 * the window then return early.
 */
#include "features/guild/notice/GangNoticeViewMediator.h"

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/MaskWord.h"
#include "features/guild/model/GangProxy.h"
#include "host/mvc/Facade.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

// Length in 16-bit units: a character beyond the basic plane takes two.
std::int32_t Utf16Length(std::string_view text) {
    // Counts lead bytes of the UTF-8 text: continuation bytes (10xxxxxx) are skipped, and a lead
    // byte from 0xF0 up starts a four-byte character, which takes two units. "a", a three-byte
    // Chinese character and a four-byte emoji give 1 + 1 + 2 = 4.
    std::int32_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

// The counter's text: the key's text with the characters left in place of "{0}".
std::string WithCount(const std::string& text) {
    return TextFormat::FormatPositional(Text("Team_syzs"),
                                        {std::to_string(GangNoticeViewMediator::WordsLeft(text))});
}
}  // namespace

GangNoticeViewMediator::GangNoticeViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangNoticeViewMediator*>(this)) {
    // Without a facade mProxy stays null, so Fill and OnConfirm test it before use.
    if (host::Facade* facade = host::Facade::Current()) mProxy = facade->RetrieveProxy<GangProxy>();
    UIViewLoader::RegisterView<GangNoticeView>(GangNoticeView::kAssetName, {GangNoticeView::kAssetName});
}

// Clears the slot that the callbacks look through. A callback outliving the mediator finds either
// an expired weak pointer or a null in the slot, and does nothing.
GangNoticeViewMediator::~GangNoticeViewMediator() { *self_ = nullptr; }

host::InterestTable<GangNoticeViewMediator> GangNoticeViewMediator::Interests() {
    return {{N::GANG_VIEW_OPEN_NOTICE_UI, &GangNoticeViewMediator::OnOpen}};
}

// Not clamped at zero: an empty text gives 30, one of 32 units gives -2.
std::int32_t GangNoticeViewMediator::WordsLeft(const std::string& text) {
    return kCharacters - Utf16Length(text);
}

// The type is captured by value because the callback may run after this call has returned.
void GangNoticeViewMediator::OnOpen(std::int32_t type) {
    OpenScreenFor<GangNoticeView>(self_, GangNoticeView::kPath, {CanvasLayerOption::Game, false, true, false},
                                  [type](GangNoticeViewMediator& mediator, GangNoticeView& view) {
                                      // Set first, since Fill, BindControls and SetLabels all take
                                      // the window from viewUI() and would return without doing
                                      // anything.
                                      mediator.view_ = &view;
                                      view.DeclareWidgets();
                                      // The counter's 30 is also what the field takes, so a text the wire
                                      // cannot carry is never typed.
                                      if (view.input_field) view.input_field->characterLimit = kCharacters;
                                      // Must precede Fill and SetLabels, which choose their texts
                                      // by it.
                                      mediator.curType = type;
                                      mediator.Fill();
                                      mediator.BindControls();
                                      mediator.SetLabels();
                                  });
}

void GangNoticeViewMediator::DrawCounter(const std::string& text) {
    if (GangNoticeView* view = viewUI()) SetTextOf(view->txt_wordsNum, WithCount(text));
}

// Leaves the field and the counter as they are when there is no guild record. A type that is
// neither declaration nor notice gives an empty text and a counter of 30.
void GangNoticeViewMediator::Fill() {
    GangNoticeView* view = viewUI();
    if (!view || !mProxy || !mProxy->gangVO) return;
    const GangVO& own = *mProxy->gangVO;
    const std::string text = curType == kDeclaration ? own.declaration
                             : curType == kNotice    ? own.notice
                                                     : std::string();
    if (view->input_field) view->input_field->SetText(text);
    // Drawn here explicitly because OnOpen runs Fill before BindControls adds the listener that
    // redraws the counter on typing.
    DrawCounter(text);
}

void GangNoticeViewMediator::BindControls() {
    GangNoticeView* view = viewUI();
    if (!view) return;
    // The listeners hold the slot weakly, so the window's controls do not keep it alive, and each
    // checks both the lock and the pointer inside.
    std::weak_ptr<GangNoticeViewMediator*> self = self_;
    if (view->input_field)
        view->input_field->onValueChanged.AddListener([self](const std::string& text) {
            if (const auto m = self.lock(); m && *m) (*m)->DrawCounter(text);
        });
    BindClick(view->btn_close, self, &GangNoticeViewMediator::Close);
    BindClick(view->btn_ok, self, &GangNoticeViewMediator::OnConfirm);
}

// Picks the text keys by curType; an unknown type leaves title, prompt and hint blank, while the
// button still gets its label. A notice uses one key for both prompt and hint, a declaration has a
// separate one for each.
void GangNoticeViewMediator::SetLabels() {
    GangNoticeView* view = viewUI();
    if (!view) return;
    const char* title = curType == kDeclaration ? "Gang_zrxy" : curType == kNotice ? "Gang_bhgg" : nullptr;
    const char* asked = curType == kDeclaration ? "Gang_qsrzrxy"
                        : curType == kNotice    ? "Gang_qsrggnr"
                                                : nullptr;
    const char* hint = curType == kDeclaration ? "Gang_xxzrxygkzdztdhdhb"
                       : curType == kNotice    ? "Gang_qsrggnr"
                                               : nullptr;
    SetTextOf(view->txt_title, title ? Text(title) : std::string());
    SetTextOf(view->txt_prompt, asked ? Text(asked) : std::string());
    view->prompt = hint ? Text(hint) : std::string();
    SetTextOf(view->txt_inputPrompt, view->prompt);
    SetTextOf(view->txt_btn_ok, Text("Tovan_qd"));
}

// Checks the text first for being empty, then for masked words. A failed check shows a tip and
// returns before Close, so the player's text stays in the window for correction.
void GangNoticeViewMediator::OnConfirm() {
    GangNoticeView* view = viewUI();
    if (!view) return;
    const std::string text = view->input_field ? view->input_field->GetText() : std::string();
    if (text.empty()) return PopTips::ShowPopTips(Text("Gang_xybkywk"));
    if (MaskWord::Instance().BlMaskWords(text)) return PopTips::ShowPopTips(Text("Gang_bhxyczffwzqcxsr"));
    // Without a guild there is no id to send the text under; the window stays open.
    if (!mProxy || !mProxy->gangVO) return;
    if (curType == kNotice)
        mProxy->GuildEditNotice(mProxy->gangVO->id, text);
    else if (curType == kDeclaration)
        mProxy->GuildEditDeclaration(mProxy->gangVO->id, text);
    Close();
}

void GangNoticeViewMediator::Close() {
    GangNoticeView* view = viewUI();
    if (!view) return;
    // The handle is emptied before hiding, so anything that runs during the hiding already sees no
    // open window and a second Close returns at once. The local pointer still supplies the asset
    // name.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, false);
}
