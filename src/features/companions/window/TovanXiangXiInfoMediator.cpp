/*
 * Fills a popup with one companion's attributes, driven by a table that pairs a short code with a
 * TovanVO field and a number format. The show notification copies the companion and opens the
 * screen; the screen callback then stores the view, writes the values, wires the close button and
 * sets the captions. Values and captions find their text objects by names built from the same
 * code, so the table and the layout are joined by naming alone. Closing, by button or by
 * notification, hides the screen and drops the view handle that the filling methods test before
 * they write.
 */
#include "features/companions/window/TovanXiangXiInfoMediator.h"

#include <any>
#include <charconv>
#include <string>
#include <system_error>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The code builds both widget names and the localization key: "gd" leads to txt_gd_value,
// txt_gd_bg and Tovan_gd. Changing a code therefore changes three lookups at once.
struct Row {
    const char* code;
    // A pointer to member keeps the table constexpr; the companion is supplied only when a value
    // is read with vo.*field.
    std::int32_t TovanVO::*field;
    // True sends the field through GetAttributeText as hundredths of a percent; false prints the
    // integer as it is.
    bool percent;
};

// clang-format off
constexpr Row kRows[] = {
    {"ll", &TovanVO::real_arm, false}, {"zl", &TovanVO::real_savvy, false}, {"mj", &TovanVO::real_body, false},
    {"js", &TovanVO::real_breathing, false}, {"tl", &TovanVO::real_bone, false},
    {"zdsm", &TovanVO::real_zdsm, false}, {"zlqd", &TovanVO::real_zlqd, false},
    {"wlsh", &TovanVO::real_wlsh, false}, {"fssh", &TovanVO::real_fssh, false},
    {"wlfy", &TovanVO::real_wlfy, false}, {"fsfy", &TovanVO::real_fsfy, false},
    {"wlzmyj", &TovanVO::real_wlzmyj, false}, {"fszmyj", &TovanVO::real_fszmyj, false},
    {"wlct", &TovanVO::real_wlct, false}, {"fsct", &TovanVO::real_fsct, false},
    {"wlzj", &TovanVO::real_wlzj, false}, {"fszj", &TovanVO::real_fszj, false},
    {"gd", &TovanVO::real_gd, false}, {"rx", &TovanVO::real_rx, false},
    {"xyqh", &TovanVO::real_xyqh, true}, {"xydk", &TovanVO::real_xydk, true},
    {"cmqh", &TovanVO::real_cmqh, true}, {"cmdk", &TovanVO::real_cmdk, true},
    {"jgqh", &TovanVO::real_jgqh, true}, {"jgdk", &TovanVO::real_jgdk, true},
    {"jlqh", &TovanVO::real_jlqh, true}, {"jldk", &TovanVO::real_jldk, true},
    {"zsqh", &TovanVO::real_zsqh, true}, {"zsdk", &TovanVO::real_zsdk, true},
    {"jhqh", &TovanVO::real_jhqh, true}, {"jhdk", &TovanVO::real_jhdk, true},
    {"gjzz", &TovanVO::attackApCur, false}, {"fyzz", &TovanVO::defenceApCur, false},
    {"blzz", &TovanVO::fireApCur, false}, {"sjzz", &TovanVO::lifeApCur, false},
    {"jzzz", &TovanVO::preciseApCur, false}, {"jrzz", &TovanVO::tenacityApCur, false},
    {"shjc", &TovanVO::real_shjc, true}, {"shjm", &TovanVO::real_shjm, true},
    {"gwshjc", &TovanVO::real_gwshjc, true}, {"gwshjm", &TovanVO::real_gwshjm, true},
    {"jyshjc", &TovanVO::real_jyshjc, true}, {"yw", &TovanVO::real_yw, true},
    {"ydsd", &TovanVO::real_ydsd, true}, {"jbhql", &TovanVO::real_jbhql, true},
    {"gwjyjc", &TovanVO::real_gwjyjc, true}, {"hdjyjc", &TovanVO::real_hdjyjc, true},
};
// clang-format on

constexpr std::pair<const char*, const char*> kHeadings[] = {
    {"txt_title", "Tovan_xxsx"},    {"txt_base", "Tovan_jcsx"}, {"txt_fight", "Tovan_zdsx"},
    {"txt_kangXing", "Tovan_kxsx"}, {"txt_ziZhi", "Tovan_zz"},  {"txt_other", "Tovan_other"},
};

// Gives null both for an absent object and for one without a Text, so callers need a single test.
host::Text* TextNamed(host::GameObject& root, const std::string& name) {
    host::GameObject* found = root.FindChild(name);
    return found ? found->GetComponent<host::Text>() : nullptr;
}

}  // namespace

TovanXiangXiInfoMediator::TovanXiangXiInfoMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanXiangXiInfoMediator*>(this)) {
    UIViewLoader::RegisterView<TovanXiangXiInfoUI>(TovanXiangXiInfoUI::kAssetName,
                                                   {TovanXiangXiInfoUI::kAssetName});
}

// A callback may still hold the slot when this object goes; the null tells it that the mediator is
// gone.
TovanXiangXiInfoMediator::~TovanXiangXiInfoMediator() { *self_ = nullptr; }

host::InterestTable<TovanXiangXiInfoMediator> TovanXiangXiInfoMediator::Interests() {
    using M = TovanXiangXiInfoMediator;
    return {
        {N::SHOW_TOVAN_XIANGXIINFO, &M::OnShow},
        {N::CLOSE_TOVAN_POP, &M::OnClosePop},
    };
}

// Whole percents lose their decimals on this path, so 1200 gives "12%", while 0 leaves through the
// first return.
std::string TovanXiangXiInfoMediator::GetAttributeText(std::int32_t value) {
    if (value < 1) return std::to_string(value) + ".0%";
    // Seven significant digits, as a single-precision figure prints by default: the shortest form
    // that reads back would show digits the float does not really hold (100000.01 for 10000001).
    const float percent = static_cast<float>(value) / 100.0f;
    char buffer[64];
    const std::to_chars_result seven =
        std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::general, 7);
    // The fallback uses integer division and so drops the fraction: 1234 would give "12%".
    if (seven.ec != std::errc()) return std::to_string(value / 100) + "%";
    std::string text(buffer, seven.ptr);
    if (text.find('e') != std::string::npos) {
        // Eight digits before the point: the rounded figure written out, not in exponent form.
        double rounded = 0;
        // For 2147483647 the text is "2.147484e+07", which reads back as 21474840 and is written
        // as "21474840%".
        std::from_chars(text.data(), text.data() + text.size(), rounded);
        const std::to_chars_result whole =
            std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, 0);
        if (whole.ec == std::errc()) text.assign(buffer, whole.ptr);
    }
    return text + "%";
}

// Searches the table by code, so the widgets and the log line in Fill share one formatting. An
// unknown code gives an empty string.
std::string TovanXiangXiInfoMediator::ValueText(const TovanVO& vo, const std::string& code) {
    for (const Row& row : kRows)
        if (code == row.code)
            return row.percent ? GetAttributeText(vo.*row.field) : std::to_string(vo.*row.field);
    return {};
}

void TovanXiangXiInfoMediator::OnShow(const host::Notification& n) {
    // The pointer form of any_cast yields null on another type instead of throwing. The popup then
    // still opens, but its values are not filled.
    const auto* body = std::any_cast<std::shared_ptr<TovanVO>>(&n.Body());
    // A snapshot: later model updates do not reach the open popup.
    std::shared_ptr<const TovanVO> companion =
        body && *body ? std::make_shared<const TovanVO>(**body) : std::shared_ptr<const TovanVO>();
    std::weak_ptr<TovanXiangXiInfoMediator*> self = self_;
    OpenScreenFor<TovanXiangXiInfoUI>(
        self_, TovanXiangXiInfoUI::kPath, {CanvasLayerOption::Game, false, true, false},
        [self, companion](TovanXiangXiInfoMediator& m, TovanXiangXiInfoUI& popup) {
            // Must be read before view_ is reassigned: afterwards the two would always match and
            // the close button would never be wired.
            const bool bound = m.view_.Get() == &popup;
            // Fill and InitLocalizationText reach the popup through view(), so the handle has to
            // be set before either runs.
            m.view_ = &popup;
            popup.DeclareWidgets();
            if (companion) m.Fill(*companion);
            if (!bound) BindClick(popup.btn_closeBtn, self, &TovanXiangXiInfoMediator::Close);
            m.InitLocalizationText();
        });
}

void TovanXiangXiInfoMediator::Fill(const TovanVO& vo) {
    TovanXiangXiInfoUI* popup = view();
    if (!popup) return;
    // A real_xyqh of 1234, for example, goes to txt_xyqh_value as "12.34%".
    for (const Row& row : kRows)
        if (host::Text* text = TextNamed(popup->GetGameObject(), std::string("txt_") + row.code + "_value"))
            text->text = ValueText(vo, row.code);
    host::UserLines::Say("companions: the details of " + vo.name + ": hit " + ValueText(vo, "xyqh") +
                         ", crit " + ValueText(vo, "cmqh"));
}

void TovanXiangXiInfoMediator::InitLocalizationText() {
    TovanXiangXiInfoUI* popup = view();
    if (!popup) return;
    // Headings need explicit pairs because their keys do not follow from the widget names, as with
    // txt_base and Tovan_jcsx. The row captions below derive both from the code.
    for (const auto& [name, key] : kHeadings)
        if (host::Text* text = TextNamed(popup->GetGameObject(), name))
            text->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
    for (const Row& row : kRows)
        if (host::Text* text = TextNamed(popup->GetGameObject(), std::string("txt_") + row.code + "_bg"))
            text->SetMarkup(host::Markup::Own(LocalizationText::GetText(std::string("Tovan_") + row.code)));
}

void TovanXiangXiInfoMediator::OnClosePop() {
    if (view()) Close();
}

// Clearing the handle makes a second call skip the hide, and makes the next show wire the close
// button again.
void TovanXiangXiInfoMediator::Close() {
    if (view()) UIManager::HideUI(TovanXiangXiInfoUI::kAssetName, true, true);
    view_ = nullptr;
}
