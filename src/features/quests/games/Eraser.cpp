/*
 * Lets the player rub a cover texture away and finishes when enough of it is transparent. init
 * copies the cover into tex2D and works out the winning count; each frame with a press, Update
 * clears a patch through Rub and has CheckAllDistance count the result. Complete then shows the
 * reveal and starts CloseView, which closes the game and afterwards completes the task. Closing
 * drops tex2D, which Update and the pixel methods take as the sign to do nothing.
 */
#include "features/quests/games/Eraser.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/text/LocalizationText.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Texture2D.h"
#include "ui/screen/ScreenFor.h"

using small_game::SetActive;

namespace {

// Without a running engine the time is 0.
double FixedTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().fixedTime : 0;
}

}  // namespace

bool Eraser::init() {
    host::GameObject& root = GetGameObject();
    Tex2DImg = small_game::FindComponent<host::RawImage>(root, "Tex2DImg", kName);
    image = small_game::FindComponent<host::Image>(root, "Cover", kName);
    RuTu = small_game::Find(root, "UI_rutu", kName);
    Maizang = small_game::Find(root, "UI_maizang", kName);
    CloseBtn = small_game::FindComponent<host::Button>(root, "closeBtn", kName);
    // Checked before any binding or effect, so a template with a missing part is left as it was.
    if (!Tex2DImg || !image || !RuTu || !Maizang || !CloseBtn) return false;
    auto* source = image->GetGameObject().GetComponent<host::TexturePixels>();
    if (!source || !source->texture) {
        host::Log::Error(std::string(kName) + ": the cover's texture is not readable");
        return false;
    }
    host::Handle<Eraser> self{this};
    BindClick(CloseBtn, self, &Eraser::closeBtnOnClick);
    small_game::PlayEffect(small_game::kEffectsOther, RuTu->Name(), RuTu.Get(), glm::vec3(0, 0, 0), false);
    SetActive(Maizang, false);
    isComplete = false;
    Tex2DImg->GetGameObject().SetActive(true);
    const glm::vec2 counted = image->GetGameObject().GetComponent<host::RectTransform>()->LocalRect().size;
    // The counted area comes from the cover's rectangle, not its texture, with both sides rounded
    // up. A rectangle of 100.2 by 50.5 counts as 101 by 51, or 5151 pixels, and 4635 of them win.
    // The product is taken in double, so it cannot overflow an integer.
    width = static_cast<std::int32_t>(std::ceil(counted.x));
    height = static_cast<std::int32_t>(std::ceil(counted.y));
    completePixelCount = static_cast<std::int32_t>(static_cast<double>(width) * height * 0.9);
    const host::Texture2D& cover = *source->texture;
    // A texture of its own, so that rubbing does not change the cover's source pixels.
    tex2D = std::make_shared<host::Texture2D>("tex2D", cover.width(), cover.height());
    // Transparent white wherever the raw image reaches, then the cover over it; the texture's
    // own bounds keep both inside it.
    const glm::vec2 shown = Tex2DImg->GetGameObject().GetComponent<host::RectTransform>()->LocalRect().size;
    for (int x = 0; x < static_cast<int>(shown.x); ++x)
        for (int y = 0; y < static_cast<int>(shown.y); ++y) tex2D->SetPixel(x, y, glm::vec4(1, 1, 1, 0));
    tex2D->CopyFrom(cover);
    tex2D->Apply();
    Tex2DImg->GetGameObject().GetOrAddComponent<host::TexturePixels>().texture = tex2D;
    Tex2DImg->texture = tex2D->Name();
    // Starts the timer for the opening effect, which Update stops after EffectTime seconds of
    // fixed time.
    lastUpdateTime = FixedTime();
    delay = EffectTime;
    isRuning = true;
    small_game::Say(kName, "rub the cover away");
    return true;
}

void Eraser::Update() {
    if (!tex2D) return;
    if (!isComplete && Tex2DImg) {
        if (std::optional<glm::vec2> pressed = host::EventSystem::PressedPosition(0)) {
            // Rub wants a point relative to the image, so the pressed position is brought into the
            // image's local space first.
            const glm::vec3 local =
                Tex2DImg->GetTransform().InverseTransformPoint(glm::vec3(pressed->x, pressed->y, 0));
            SetPixs(local.x, local.y);
            CheckAllDistance();
        }
    }
    // Runs once: isRuning is dropped here and only init raises it again. The rubbing above does
    // not wait for it.
    if (isRuning && FixedTime() - lastUpdateTime >= delay) {
        isRuning = false;
        lastUpdateTime = 0;
        delay = 0;
        StopEffect();
    }
}

void Eraser::SetPixs(float pos_x, float pos_y) {
    if (tex2D) Rub(*tex2D, pos_x, pos_y);
}

void Eraser::Rub(host::Texture2D& texture, float pos_x, float pos_y) {
    const int w = texture.width();
    const int h = texture.height();
    // Moves the origin from the centre to the corner: in a texture 200 wide, x = -30 becomes
    // column 70.
    const int cx = static_cast<int>(pos_x) + w / 2;
    const int cy = static_cast<int>(pos_y) + h / 2;
    // Walks one quarter of the disc and mirrors it into the other three. Diameter serves as the
    // radius here: offsets run from 0 to 49 on each side, so the disc is up to 99 pixels wide.
    for (int i = 0; i < Diameter; ++i) {
        for (int j = 0; j < Diameter; ++j) {
            if (i * i + j * j > Diameter * Diameter) continue;
            // If one of the mirrored pixels falls outside, all four are skipped. With the centre
            // at column 10, only columns 0 to 20 can clear; a centre outside the texture clears
            // nothing.
            if (cx - i < 0 || cx + i >= w || cy - j < 0 || cy + j >= h) continue;
            texture.SetAlpha(cx + i, cy + j, 0);
            texture.SetAlpha(cx + i, cy - j, 0);
            texture.SetAlpha(cx - i, cy + j, 0);
            texture.SetAlpha(cx - i, cy - j, 0);
        }
    }
    // Applied once after the loops, not once per pixel.
    texture.Apply();
}

void Eraser::SetPixelAlpha(int x, int y, bool isZero) {
    if (tex2D) tex2D->SetAlpha(x, y, isZero ? 0 : 255);
}

std::int32_t Eraser::CountCleared(const host::Texture2D& texture, std::int32_t width, std::int32_t height,
                                  std::int32_t enough) {
    // The counted area may overhang the texture: only its own pixels are read. The count does not
    // depend on the order, so the rows are walked as they lie in memory, a whole row at a time.
    const int w = std::min(width, texture.width());
    const int h = std::min(height, texture.height());
    const std::vector<std::uint32_t>& pixels = texture.Pixels();
    std::int32_t cleared = 0;
    // The limit is checked between rows, so the last row may overshoot it. With `enough` at 100, a
    // count of 95 and a row adding 10 gives 105, which the final min cuts to 100.
    for (int y = 0; y < h && cleared < enough; ++y) {
        const std::uint32_t* row = pixels.data() + static_cast<std::size_t>(y) * texture.width();
        std::int32_t inRow = 0;
        // Alpha is the top byte of the packed pixel; each comparison adds 0 or 1.
        for (int x = 0; x < w; ++x) inRow += (row[x] >> 24) == 0;
        cleared += inRow;
    }
    return std::min(cleared, enough);
}

void Eraser::CheckAllDistance() {
    if (!tex2D || isComplete) return;
    if (CountCleared(*tex2D, width, height, completePixelCount) >= completePixelCount) Complete();
}

std::int32_t Eraser::ClearedPixels() const {
    // The largest integer as the limit keeps the scan from stopping early.
    return tex2D ? CountCleared(*tex2D, width, height, std::numeric_limits<std::int32_t>::max()) : 0;
}

void Eraser::Complete() {
    // Set first: it ends the rubbing in Update and keeps CheckAllDistance from completing twice.
    isComplete = true;
    if (Tex2DImg) Tex2DImg->GetGameObject().SetActive(false);
    if (Maizang)
        small_game::PlayEffect(small_game::kEffectsOther, Maizang->Name(), Maizang.Get(), glm::vec3(0, 0, 0),
                               false);
    small_game::Tip(LocalizationText::GetText(kRevealTip));
    // The task row is handed over as a copy, because it is needed after the game has closed.
    StartQuestRoutine(CloseView(this, m_NewTaskPo));
}

host::Task Eraser::CloseView(host::Handle<Eraser> unit, std::optional<NewTaskPo> row) {
    const int generation = unit ? unit->generation_ : 0;
    int counter = 2;
    // Counter values 2, 1 and 0 give three waits of one second each.
    while (counter >= 0) {
        co_await host::WaitForSeconds{1};
        // A closed game has completed already (its close button) or must not: the routine ends.
        if (!unit || unit->generation_ != generation) co_return;
        --counter;
    }
    // The order is close first, then complete, as in closeBtnOnClick; the saved row tells which
    // task to complete.
    unit->CloseGame();
    CompleteGameOf(unit, row);
}

void Eraser::StopEffect() { SetActive(RuTu, false); }

void Eraser::CloseGame() {
    // Both references to the working texture are released, this one and the one on the image,
    // before the base class closes the game.
    tex2D.reset();
    if (Tex2DImg) {
        Tex2DImg->texture.clear();
        if (auto* pixels = Tex2DImg->GetGameObject().GetComponent<host::TexturePixels>())
            pixels->texture.reset();
    }
    SmallGameUnit::CloseGame();
}

void Eraser::closeBtnOnClick() {
    // The state, handle and row are saved before closing. Leaving before the reveal closes without
    // completing; leaving after it completes at once instead of waiting for CloseView.
    const bool revealed = isComplete;
    host::Handle<Eraser> self{this};
    const std::optional<NewTaskPo> row = m_NewTaskPo;
    CloseGame();
    if (revealed) CompleteGameOf(self, row);
}

// Makes a CloseView still waiting end at its next check, so it does not close or complete a game
// that was hidden.
void Eraser::OnDisable() { ++generation_; }
