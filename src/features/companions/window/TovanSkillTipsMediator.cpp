/*
 * Turns a notification text into a placed and filled skill tip. OnShow opens the screen, and once
 * it is ready InitPos reads position and numbers from the text, then InitView looks up the skill,
 * works out its description and lays the parts out by the number of lines. The numbers pass
 * between these steps in the public fields, so InitPos has to run before InitView. ParamValue,
 * DescripParams and LayoutFor depend on their arguments alone and can be called without an open
 * tip. TipsClickEvent ends the cycle when a press falls outside.
 */
#include "features/companions/window/TovanSkillTipsMediator.h"

#include <any>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "features/companions/model/HeroSkillPo.h"
#include "features/companions/model/TovanProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
// InitView divides the description's preferred height by this to count its lines.
constexpr float kLineHeight = 22;

// A whole number or a decimal read locale-free; none for anything else.
template <class T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed, so "12a" gives none, as does "3.5" when an integer is
    // asked for; a number out of the type's range fails through ec.
    if (ec != std::errc() || stop != end || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Field(const std::vector<std::string>& fields, std::size_t index) {
    // An index past the end reads as a missing number, so callers need no length check of their
    // own.
    return index < fields.size() ? Number<T>(fields[index]) : std::nullopt;
}

std::string Truncated(float value) {
    if (!std::isfinite(value)) return {};
    const double whole = std::trunc(static_cast<double>(value));
    // The bound lies just inside the 64-bit range; converting a larger value to an integer would
    // be undefined.
    if (whole > 9.2e18 || whole < -9.2e18) return {};
    return std::to_string(static_cast<std::int64_t>(whole));
}

}  // namespace

TovanSkillTipsMediator::TovanSkillTipsMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanSkillTipsMediator*>(this)) {
    UIViewLoader::RegisterView<TovanSkillTips>(TovanSkillTips::kAssetName, {TovanSkillTips::kAssetName});
}

// Callbacks reach the mediator through this shared pointer, so clearing it makes a late one do
// nothing.
TovanSkillTipsMediator::~TovanSkillTipsMediator() { *self_ = nullptr; }

host::InterestTable<TovanSkillTipsMediator> TovanSkillTipsMediator::Interests() {
    return {{N::SHOW_TOVAN_SKILLTIPS, &TovanSkillTipsMediator::OnShow}};
}

std::string TovanSkillTipsMediator::ParamValue(const std::vector<std::string>& fields, std::int32_t level,
                                               std::int32_t bone, std::int32_t zlqd, bool wholeBone) {
    // Field 0 is the colour, field 1 the kind, and the kind's own numbers start at field 2.
    const std::optional<std::int32_t> kind = Field<std::int32_t>(fields, 1);
    if (!kind) return {};
    switch (*kind) {
        case 1: {
            // Whole numbers of 32 bits: their sum and product with the level fit in 64.
            const auto a = Field<std::int32_t>(fields, 2);
            const auto b = Field<std::int32_t>(fields, 3);
            if (!a || !b) return {};
            // With a 100, b 20 and level 5 this gives 100 + 20 * 5 = 200.
            return std::to_string(static_cast<std::int64_t>(*a) + static_cast<std::int64_t>(*b) * level);
        }
        case 2: {
            const auto a = Field<float>(fields, 2);
            const auto b = Field<float>(fields, 3);
            const auto c = Field<float>(fields, 4);
            const auto d = Field<float>(fields, 5);
            if (!a || !b || !c || !d) return {};
            const float lv = static_cast<float>(level);
            // The share of zlqd grows with the level in ten-thousandths, and a flat part is added.
            // With a 4000, b 100, c 10, d 2, level 10 and zlqd 2000 the share is 0.5, so the
            // result is 1000 + 10 + 20 = 1030.
            return Truncated(static_cast<float>(zlqd) * ((*a + lv * *b) / 10000.0f) + *c + lv * *d);
        }
        case 3:
            // The field is passed on as text, so it need not be a number.
            return fields.size() > 2 ? fields[2] : std::string();
        case 4: {
            if (wholeBone) {
                // 32-bit factors: their product fits in 64 bits; the division cuts toward zero.
                const auto a = Field<std::int32_t>(fields, 2);
                const auto b = Field<std::int32_t>(fields, 3);
                if (!a || !b) return {};
                // The quotient is cut before b is added: bone 15, a 5000 and b 7 give 7 + 7 = 14.
                return std::to_string(static_cast<std::int64_t>(*b) +
                                      static_cast<std::int64_t>(bone) * *a / 10000);
            }
            const auto a = Field<float>(fields, 2);
            const auto b = Field<float>(fields, 3);
            if (!a || !b) return {};
            // Here the cut comes after the sum, so b may have a fraction: bone 15, a 5000 and b
            // 0.5 give 7.5 + 0.5 = 8, while the whole-number branch would return an empty text for
            // that b.
            return Truncated(static_cast<float>(bone) * *a / 10000.0f + *b);
        }
        default:
            return {};
    }
}

std::vector<std::string> TovanSkillTipsMediator::DescripParams(const std::string& descripParam,
                                                               std::int32_t level, std::int32_t bone,
                                                               std::int32_t zlqd, bool wholeBone) {
    std::vector<std::string> params;
    for (const std::string& entry : StringUtil::Split(descripParam, ',')) {
        if (entry.empty()) continue;
        const std::vector<std::string> fields = StringUtil::Split(entry, '|');
        const std::string colour = fields.empty() ? std::string() : fields[0];
        // An entry whose value comes out empty is still added, so the parameters after it keep
        // their positions.
        params.push_back("<color=#" + colour + ">" + ParamValue(fields, level, bone, zlqd, wholeBone) +
                         "</color>");
    }
    return params;
}

// A cast skill counts two extra lines for its cool-down block. Three lines with cast give a = 2
// and k = 4: text at 106, background at 8 with height 242, cool-down at 46. Without cast k is 2,
// so the background sits at 54 with height 196.
TovanSkillTipsMediator::Layout TovanSkillTipsMediator::LayoutFor(std::int32_t lines, bool cast) {
    const std::int32_t a = lines - 1;
    const std::int32_t k = cast ? a + 2 : a;
    return {static_cast<float>(132 - 10 * a - 2 * lines), static_cast<float>(100 - 23 * k),
            static_cast<float>(23 * k + 150), static_cast<float>(94 - 24 * a)};
}

void TovanSkillTipsMediator::OnShow(const host::Notification& n) {
    // A body that is not a string counts as empty; the tip then opens without being moved or
    // filled.
    const auto* text = std::any_cast<std::string>(&n.Body());
    const std::string body = text ? *text : std::string();
    std::weak_ptr<TovanSkillTipsMediator*> self = self_;
    OpenScreenFor<TovanSkillTips>(self_, TovanSkillTips::kPath,
                                  {CanvasLayerOption::Game, false, false, false},
                                  [self, body](TovanSkillTipsMediator& m, TovanSkillTips& tip) {
                                      m.view_ = &tip;
                                      tip.DeclareWidgets();
                                      // InitPos leaves the fields alone on an empty body, so
                                      // without this reset InitView would draw the skill shown
                                      // before.
                                      m.skillId = 0;
                                      m.InitPos(body);
                                      m.InitView();
                                      tip.callback = [self](bool inside) {
                                          if (const auto mm = self.lock(); mm && *mm)
                                              (*mm)->TipsClickEvent(inside);
                                      };
                                  });
}

// The body reads "x,y|skillId|level|bone|zlqd". A position that cannot be read leaves the tip
// where it is, but the numbers after it are still taken.
void TovanSkillTipsMediator::InitPos(const std::string& body) {
    if (body.empty()) return;
    const std::vector<std::string> parts = StringUtil::Split(body, '|');
    if (TovanSkillTips* tip = view(); tip && !parts.empty()) {
        const std::vector<std::string> xy = StringUtil::Split(parts[0], ',');
        const auto x = xy.size() == 2 ? Number<float>(xy[0]) : std::nullopt;
        const auto y = xy.size() == 2 ? Number<float>(xy[1]) : std::nullopt;
        // The reader takes "inf" and "nan" for numbers; a tip there would stand nowhere.
        if (x && y && std::isfinite(*x) && std::isfinite(*y))
            tip->GetGameObject().GetTransform().SetPosition({*x, *y, 0});
    }
    std::int32_t* into[] = {&skillId, &level, &bone, &zlqd};
    // Part 0 is the position, so the numbers start at part 1; a missing or unreadable one becomes
    // 0 instead of keeping its value from the last tip.
    for (std::size_t i = 0; i < 4; ++i)
        *into[i] = i + 1 < parts.size() ? Number<std::int32_t>(parts[i + 1]).value_or(0) : 0;
}

void TovanSkillTipsMediator::InitView() {
    TovanSkillTips* tip = view();
    if (!tip || skillId < 1) return;
    const HeroSkillPo* row = StaticDataManager::Instance().GetStaticData<HeroSkillPo>(skillId);
    if (!row) return;
    if (tip->image_icon) tip->image_icon->sprite = screen_parts::Sprite("icon", row->icon);
    if (tip->txt_name) tip->txt_name->text = row->name;
    bool cast = false;
    if (tip->txt_type) {
        // Another type gives an empty label and does not count as cast.
        const char* key = row->type == 3   ? "Tovan_sdjn"
                          : row->type == 2 ? "Tovan_zdjn"
                          : row->type == 1 ? "Tovan_bdjn"
                                           : nullptr;
        tip->txt_type->SetMarkup(host::Markup::Own(key ? LocalizationText::GetText(key) : std::string()));
        cast = row->type == 2 || row->type == 3;
    }
    std::int32_t lines = 1;
    if (tip->txt_describe) {
        const std::vector<std::string> params = DescripParams(row->descripParam, level, bone, zlqd);
        if (params.empty())
            tip->txt_describe->text = row->descrip;
        else if (params.size() <= 5)
            tip->txt_describe->text = TovanProxy::Substitute(row->descrip, params);
        // Measured after the text is set, because the height depends on it; a height of 70 gives
        // 3.18, cut to 3 lines.
        lines = static_cast<std::int32_t>(tip->txt_describe->PreferredHeight() / kLineHeight);
    }
    const Layout layout = LayoutFor(tip->txt_describe ? lines : 1, cast);
    if (tip->txt_describe) {
        host::Transform& at = tip->txt_describe->GetGameObject().GetTransform();
        // Only the height follows the line count; x stays as the layout has it.
        at.SetLocalPosition({at.LocalPosition().x, layout.textY, 0});
    }
    if (tip->image_bg) {
        tip->image_bg->GetGameObject().GetTransform().SetLocalPosition({0, layout.backgroundY, 0});
        if (auto* rect = tip->image_bg->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta({400, layout.backgroundHeight});
    }
    if (tip->gb_cooling) {
        tip->gb_cooling->SetActive(cast);
        tip->gb_cooling->GetTransform().SetLocalPosition({0, layout.coolingY, 0});
        const NewSkillPo* skill = row->skillId > 0
                                      ? StaticDataManager::Instance().GetStaticData<NewSkillPo>(row->skillId)
                                      : nullptr;
        // Integer division drops the remainder, so a skillCd of 12500 shows 12.
        if (skill && tip->txt_time)
            tip->txt_time->SetMarkup(host::Markup::Own(LocalizationText::GetText("Tovan_lqsj") +
                                                       std::to_string(skill->skillCd / 1000)));
    }
    host::UserLines::Say("companions: the skill tip of " + row->name + ": " +
                         (tip->txt_describe ? tip->txt_describe->text : std::string()));
}

void TovanSkillTipsMediator::TipsClickEvent(bool inside) {
    // A press inside keeps the tip open, and one that arrives after closing finds no view.
    if (inside || !view()) return;
    UIManager::HideUI(TovanSkillTips::kAssetName, true, false);
    view_ = nullptr;
}
