/*
 * Spells a chamber number with numeral sprites and switches the button's looks. initView sets
 * sprites and places for both colours, and UpdateSelect decides which of them are visible, so a
 * button needs both calls.
 */
#include "features/companions/island/practice/RoomBtnView.h"

#include <string>

#include "features/companions/island/practice/PracticeSprites.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

// Horizontal places of the leading mark, the three numerals and the trailing mark, by how many
// numerals the number has.
constexpr float kPlaces[3][5] = {
    {-32, 0, 0, 0, 32},
    {-48, -16, 16, 0, 48},
    {-64, -32, 0, 32, 64},
};

void Place(host::Image* image, float x) {
    image->GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition({x, 0});
}

}  // namespace

// Unused places hold 0 and must not be drawn; NumeralCount tells how many are valid. Chamber 15
// gives 10 and 5, 20 gives 2 and 10, and 23 gives 2, 10 and 3.
std::array<std::int32_t, 3> RoomBtnView::Numerals(std::int32_t chamber) {
    if (chamber <= 10) return {chamber, 0, 0};
    if (chamber < 20) return {10, chamber - 10, 0};
    if (chamber == 20) return {2, 10, 0};
    return {2, 10, chamber - 20};
}

int RoomBtnView::NumeralCount(std::int32_t chamber) {
    if (chamber <= 10) return 1;
    if (chamber <= 20) return 2;
    return 3;
}

// The index counts from 0. For i = 14 the number is 15: sprites 10 and 5 go to -16 and 16, with
// the marks at -48 and 48.
void RoomBtnView::initView(int i) {
    Bind();
    chamber_ = i + 1;
    const std::array<std::int32_t, 3> numerals = Numerals(chamber_);
    const int count = NumeralCount(chamber_);
    const float* places = kPlaces[count - 1];
    struct Colour {
        const char* prefix;
        host::Image* parts[5];
    } colours[] = {
        {"brown-", {brown_d, brown_num, brown_num2, brown_num3, brown_s}},
        {"gray-", {gray_d, gray_num, gray_num2, gray_num3, gray_s}},
    };
    for (const Colour& colour : colours) {
        Place(colour.parts[0], places[0]);
        Place(colour.parts[4], places[4]);
        for (int k = 0; k < count; ++k) {
            practice_art::SetSprite(*colour.parts[k + 1], colour.prefix + std::to_string(numerals[k]));
            Place(colour.parts[k + 1], places[k + 1]);
        }
    }
}

void RoomBtnView::UpdateSelect(int nowIndex, int i) {
    Bind();
    const bool selected = i == nowIndex;
    Select->SetActive(selected);
    for (host::Image* part : {brown_d, brown_num, brown_num2, brown_num3, brown_s})
        part->GetGameObject().SetActive(selected);
    for (host::Image* part : {gray_d, gray_num, gray_num2, gray_num3, gray_s})
        part->GetGameObject().SetActive(!selected);
    // This must follow the loops above, which switch on every part of one colour, including
    // numerals that this number does not have.
    const int count = NumeralCount(i + 1);
    if (count < 3) {
        brown_num3->GetGameObject().SetActive(false);
        gray_num3->GetGameObject().SetActive(false);
    }
    if (count < 2) {
        brown_num2->GetGameObject().SetActive(false);
        gray_num2->GetGameObject().SetActive(false);
    }
}

// Visibility is separate from the lock, so a locked chamber can still be shown.
void RoomBtnView::UpdateOpen(bool open, bool show) {
    Bind();
    UnOpen->SetActive(!open);
    Open->SetActive(open);
    GetGameObject().SetActive(show);
}
