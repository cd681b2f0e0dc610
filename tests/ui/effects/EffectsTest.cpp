/*
 * Checks small visual components on objects assembled by hand: a letter wave, digit images,
 * underlined links, letter spacing, a slider, drag events, a word box, particle scaling and a
 * drawn curve, along with the parsing of a point answer. The wave is followed over time on a
 * manual clock, while handlers are called directly and meshes are read as they are generated. The
 * expected text positions rest on characters ten units wide at font size 20.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/Log.h"
#include "host/scene/Screen.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/TextMetrics.h"
#include "ui/effects/CheckWord.h"
#include "ui/effects/Curve_Zad.h"
#include "ui/effects/DragEvents.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/effects/Point.h"
#include "ui/effects/Slider_Zad.h"
#include "ui/effects/TextSpace.h"
#include "ui/effects/TxtAni.h"
#include "ui/effects/UIParticleScale.h"
#include "ui/effects/UnderLineText.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UiFixture.h"

namespace {

using host::GameObject;

// Gives each test its own clock and engine, and clears the shared tweens, resources and sprites
// first so that nothing carries over from the test before.
class EffectsTest : public ::testing::Test {
protected:
    // A step of 0.01 s stays below the tolerances of the wave test, 0.025 and 0.06.
    static constexpr double kFrame = 1.0 / 100;
    host::ManualClock clock;
    host::Engine engine{clock};

    void SetUp() override {
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
    }
    void Frame() {
        clock.Advance(kFrame);
        engine.Step();
    }
};

TEST_F(EffectsTest, TheWaveStartsAfterATenthAndRepeatsEveryOnePointOneSeconds) {
    GameObject& row = GameObject::Create("Title");
    // Inactive while it is being filled, so that the letters and m_InitYPos are in place when
    // SetActive(true) starts the component.
    row.SetActive(false);
    auto& wave = row.AddComponent<TxtAni>();
    std::vector<GameObject*> letters;
    for (int i = 0; i < 3; ++i) {
        GameObject& letter = GameObject::Create("L" + std::to_string(i), &row);
        letter.AddComponent<host::RectTransform>().SetAnchoredPosition({10.0f * i, 40});
        wave.m_Objs.emplace_back(letter);
        letters.push_back(&letter);
    }
    wave.m_InitYPos = 5;
    row.SetActive(true);
    // Activation moves the letters to m_InitYPos at once, so y goes from 40 to 5, and leaves their
    // x alone.
    EXPECT_FLOAT_EQ(letters[2]->GetTransform().LocalPosition().y, 5);
    EXPECT_FLOAT_EQ(letters[2]->GetTransform().LocalPosition().x, 20);

    std::vector<double> rises;
    bool up = false;
    float highest = 0;
    // 380 frames are 3.8 s, room for rises near 0.1, 1.2, 2.3 and 3.4 s, of which the checks need
    // three.
    for (int i = 0; i < 380; ++i) {
        Frame();
        const float y = letters[0]->GetTransform().LocalPosition().y;
        highest = std::max(highest, y);
        // Only the step from rest to above 5.001 counts as a rise; `up` holds back the later
        // frames of the same one, and the small margin over 5 keeps rounding at rest from
        // counting.
        if (!up && y > 5.001f) rises.push_back(engine.Time().time);
        up = y > 5.001f;
    }
    ASSERT_GE(rises.size(), 3u);
    EXPECT_NEAR(rises[0], 0.1, 0.025);
    EXPECT_NEAR(rises[1] - rises[0], 1.1, 0.06);
    EXPECT_NEAR(rises[2] - rises[1], 1.1, 0.06);
    EXPECT_NEAR(highest, 20, 0.5);
    row.SetActive(false);
    // The 1.5 s that follow are longer than one period, so a wave that went on after deactivation
    // would have had time to start tweens again.
    const size_t before = host::TweenManager::Instance().Count();
    for (int i = 0; i < 150; ++i) Frame();
    EXPECT_LE(host::TweenManager::Instance().Count(), before);
}

// Zero needs care, since splitting a number by dividing until nothing is left would give it no
// digits at all. With a prefix, 120 becomes vip, 1, 2, 0: prefixes first, then digits from the
// highest, and the object's name joins both with an underscore.
TEST_F(EffectsTest, ZeroWithoutPrefixesIsOneDigitImage) {
    host::Resources::Instance().AddAtlas("SpriteSheet/main_ui", {"power_0", "power_1", "power_2", "vip"});
    GameObject& zero = NumberAtlasUtility::GetAssembledNumber("SpriteSheet/main_ui", {}, "power_", 0, -2);
    EXPECT_EQ(zero.Name(), "0");
    ASSERT_EQ(zero.ChildCount(), 1u);
    EXPECT_EQ(zero.GetChild(0).GetComponent<host::Image>()->sprite.name, "power_0");
    EXPECT_FALSE(zero.GetChild(0).GetComponent<host::Image>()->raycastTarget);

    GameObject& power = NumberAtlasUtility::GetAssembledNumber("SpriteSheet/main_ui", {"vip"}, "power_", 120, -2);
    EXPECT_EQ(power.Name(), "vip_120");
    std::vector<std::string> names;
    for (size_t i = 0; i < power.ChildCount(); ++i) names.push_back(power.GetChild(i).Name());
    EXPECT_EQ(names, (std::vector<std::string>{"vip", "1", "2", "0"}));
    // The child is named by the bare digit, while its sprite name also carries the "power_"
    // prefix.
    EXPECT_EQ(power.GetChild(3).GetComponent<host::Image>()->sprite.name, "power_0");
}

// 25 / 10 is 2.5 and goes down to 2, while 35 / 10 is 3.5 and goes up to 4; rounding halves up
// would give 3 for the first. 2 / 10 would round to 0, but the count never comes out below 1 here,
// so a very narrow text still gets a line.
TEST_F(EffectsTest, UnderscoresRoundHalvesToEven) {
    EXPECT_EQ(UnderLineText::UnderscoreCount(25, 10), 2);
    EXPECT_EQ(UnderLineText::UnderscoreCount(35, 10), 4);
    EXPECT_EQ(UnderLineText::UnderscoreCount(2, 10), 1);
}

TEST_F(EffectsTest, ALinkIsUnderlinedAndClickable) {
    GameObject& object = GameObject::Create("Link");
    object.SetActive(false);
    object.AddComponent<host::RectTransform>();
    auto& text = object.AddComponent<host::Text>();
    text.fontSize = 20;
    text.text = "abcdefg";  // 70 wide, ten per underscore
    auto& link = object.AddComponent<UnderLineText>();
    object.SetActive(true);
    int clicks = 0;
    // The second argument becomes the local y of the underline object.
    link.CreateLink([&] { ++clicks; }, -12);
    GameObject* line = object.FindChild("Underline");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetComponent<host::Text>()->text, "_______");
    EXPECT_FLOAT_EQ(line->GetTransform().LocalPosition().y, -12);
    // The underline is a plain text; with the component on it as well, it could become a link with
    // a line of its own.
    EXPECT_EQ(line->GetComponent<UnderLineText>(), nullptr);
    host::PointerEventData data;
    PointerClickListener::Get(object).OnPointerClick(data);
    EXPECT_EQ(clicks, 1);
}

// Each character has four vertices, and character i moves right by i times the spacing, so the
// first stays where it was. The text starts at -50, the left edge of a rectangle 100 wide.
TEST_F(EffectsTest, LetterSpacingShiftsEachLaterCharacter) {
    GameObject& object = GameObject::Create("Spaced");
    object.AddComponent<host::RectTransform>();
    auto& text = object.AddComponent<host::Text>();
    text.fontSize = 20;
    text.text = "a";
    object.AddComponent<TextSpace>()._textSpacing = 3;
    const float oneX = text.GetMesh().Vertex(1).position.x;
    EXPECT_FLOAT_EQ(oneX, -50 + 10);  // one character: unchanged
    text.text = "abc";
    // Marks the mesh as out of date, so the next GetMesh builds it from the new text.
    text.SetVerticesDirty();
    const host::VertexHelper& mesh = text.GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 12);
    EXPECT_FLOAT_EQ(mesh.Vertex(0).position.x, -50);
    EXPECT_FLOAT_EQ(mesh.Vertex(4).position.x, -50 + 10 + 3);
    // Third character: its left edge is at -50 + 20 + 2 * 3 = -24 and its right edge at -14. Both
    // edges move by the same 6, so the glyph is shifted and not stretched.
    EXPECT_FLOAT_EQ(mesh.Vertex(8 + 3).position.x, -50 + 20 + 6);
    EXPECT_FLOAT_EQ(mesh.Vertex(8 + 2).position.x, -50 + 30 + 6);
}

// A drag counts only if its press landed on the handle. The first press, at x = 50, is far from
// the handle around -90, so the value stays 0 and onEndDrag is silent. The second starts on the
// handle and ends at x = 0, the middle of a slider reaching from -100 to 100, which gives 0.5.
TEST_F(EffectsTest, ASliderDraggedFromItsTrackStays) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>().SetSizeDelta({1000, 1000});
    canvas.AddComponent<host::Canvas>();
    GameObject& object = GameObject::Create("Slider", &canvas);
    object.AddComponent<host::RectTransform>().SetSizeDelta({200, 20});
    auto& slider = object.AddComponent<Slider_Zad>();
    GameObject& handle = GameObject::Create("Handle", &object);
    auto& handleRect = handle.AddComponent<host::RectTransform>();
    handleRect.SetSizeDelta({20, 20});
    handleRect.SetAnchoredPosition({-90, 0});
    slider.handleRect = &handleRect;
    int ended = 0;
    slider.onEndDrag = [&](host::PointerEventData&) { ++ended; };

    host::PointerEventData track;
    track.pressPosition = track.position = {50, 0};
    slider.OnPointerDown(track);
    slider.OnBeginDrag(track);
    track.position = {90, 0};
    slider.OnDrag(track);
    slider.OnEndDrag(track);
    EXPECT_FLOAT_EQ(slider.Value(), 0);
    EXPECT_EQ(ended, 0);

    host::PointerEventData knob;
    knob.pressPosition = knob.position = {-90, 0};
    slider.OnBeginDrag(knob);
    knob.position = {0, 0};
    slider.OnDrag(knob);
    slider.OnEndDrag(knob);
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(slider.bDrag);
}

TEST_F(EffectsTest, DragEventsCountOneTwoThree) {
    GameObject& object = GameObject::Create("Drag");
    auto& drag = object.AddComponent<DragEvent>();
    std::vector<int> seen;
    drag.onDragHandler.AddListener([&](int step) { seen.push_back(step); });
    host::PointerEventData data;
    drag.OnBeginDrag(data);
    drag.OnDrag(data);
    drag.OnEndDrag(data);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

// The size comes from the text the label held before the call: one line for the first part and
// three for the second, so 4 * 23 + 10 = 102. The argument's own two parts would make only two
// lines. Its bars turn into line breaks in the label.
TEST_F(EffectsTest, AWordBoxGrowsALinePerPart) {
    GameObject& box = GameObject::Create("Box");
    box.AddComponent<host::RectTransform>();
    GameObject& labelObject = GameObject::Create("Label", &box);
    labelObject.AddComponent<host::RectTransform>().SetSizeDelta({100, 30});
    auto& label = labelObject.AddComponent<host::Text>();
    label.fontSize = 20;
    label.text = "abc|abcdefghijklmnopqrstuvwxy";  // 30 wide, then 250: one line and three
    auto& word = box.AddComponent<CheckWord>();
    word.label = &label;
    word.checkLength("one|two");
    EXPECT_EQ(box.GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(140, 4 * 23 + 10));
    EXPECT_EQ(label.text, "one\ntwo");
}

// Coordinates are kept as text, so a JSON number is accepted and 2 reads as "2". The second answer
// has no status, so that field is not required.
TEST(PointTest, ReadsTheAnswersPoint) {
    const auto point = Point::FromAnswer(R"({"status": 0, "point": {"x": "116.39", "y": "39.91"}})");
    ASSERT_TRUE(point);
    EXPECT_EQ(point->x, "116.39");
    EXPECT_EQ(point->y, "39.91");
    EXPECT_EQ(Point::FromAnswer(R"({"point": {"x": 1.5, "y": 2}})")->y, "2");
}

TEST(PointTest, AMalformedAnswerGivesNoPointAndALogLine) {
    host::Log::ResetForTests();
    std::vector<std::string> lines;
    host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    // In turn: an empty body, an array in place of an object, a point that is no object, a missing
    // y, an x of the wrong type, and JSON cut short. Each gives an empty result and exactly one
    // log line.
    for (const char* body : {"", "[1]", "{\"point\": 3}", "{\"point\": {\"x\": \"1\"}}", "{\"point\": {\"x\": [], \"y\": \"2\"}}", "{\"point\":"}) {
        EXPECT_FALSE(Point::FromAnswer(body)) << body;
    }
    // Pumped before counting, so that logged messages have been handed to the subscriber.
    host::Log::Pump();
    EXPECT_EQ(lines.size(), 6u);
}

}  // namespace

namespace {

class ParticleScaleTest : public UiFixture {};

TEST_F(ParticleScaleTest, EffectsInsideAScreenKeepTheirSizeOnAWiderScreen) {
    UIParticleScale::ResetForTests();
    host::Screen::ResetForTests();
    host::Screen::SetResolution(2560, 1080);  // 2.37 against the reference 16:9
    UIManager::canvasScaler()->referenceResolution = {1280, 720};
    host::GameObject& panel = host::GameObject::Create("Panel");
    host::GameObject& fx = host::GameObject::Create("Fx", &panel);
    fx.GetTransform().SetLocalScale({2, 2, 2});
    fx.SetActive(false);
    fx.AddComponent<host::ParticleSystem>();
    panel.AddComponent<UIParticleScale>();
    Frame();
    // The screen's aspect over the reference aspect: 2.3704 / 1.7778 is 1.3333, so the scale of 2
    // becomes about 2.667.
    const float rate = (2560.0f / 1080.0f) / (1280.0f / 720.0f);
    EXPECT_NEAR(fx.GetTransform().LocalScale().x, 2 * rate, 1e-4) << "inactive systems are found too";
    // Puts the shared screen size back, so that later tests do not inherit the wide one.
    host::Screen::ResetForTests();
}

}  // namespace

namespace {

TEST(CurveZadTest, AStraightCurveBecomesJoinedQuadsSampledEveryAccUnits) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::Log::ResetForTests();
    std::vector<std::string> lines;
    host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });
    host::GameObject& object = host::GameObject::Create("Curve");
    object.AddComponent<host::RectTransform>().SetSizeDelta({10, 10});
    Curve_Zad& curve = object.AddComponent<Curve_Zad>();
    // Two keys with slope 1 on both sides give a straight line, which the 10 by 10 rectangle
    // stretches from (-5, -5) to (5, 5).
    curve.m_Curve = host::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    curve.m_LineWidth = 2;
    curve.color = {1, 0, 0, 1};
    const host::VertexHelper& mesh = curve.GetMesh();
    // x from -5 to 5 every 2 units: five segments, the last ending at the last key.
    ASSERT_EQ(mesh.currentVertCount(), 20);
    // Each of the five quads takes two triangles, and each of the four joints between neighbours
    // two more: 18 triangles, 54 indices.
    EXPECT_EQ(mesh.currentIndexCount(), (5 * 2 + 4 * 2) * 3);
    // Width 2 puts each edge one unit from the centre line; at 45 degrees that is the square root
    // of 2 over 2 on each axis.
    const float offset = std::sqrt(2.0f) / 2;
    EXPECT_NEAR(mesh.Vertex(0).position.x, -5 + offset, 1e-4);
    EXPECT_NEAR(mesh.Vertex(0).position.y, -5 - offset, 1e-4);
    EXPECT_NEAR(mesh.Vertex(18).position.x, 5 - offset, 1e-4);
    EXPECT_NEAR(mesh.Vertex(18).position.y, 5 + offset, 1e-4);
    EXPECT_EQ(mesh.Vertex(7).color, glm::u8vec4(255, 0, 0, 255));
    const std::vector<int>& indices = mesh.Indices();
    // These two triangles fill the last joint: 13 and 14 belong to the fourth quad, vertices 12 to
    // 15, while 16 and 19 belong to the fifth.
    EXPECT_EQ(std::vector<int>(indices.end() - 6, indices.end()), (std::vector<int>{13, 14, 16, 13, 14, 19}));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "PopulateMesh...20");
    host::Log::ResetForTests();
}

// A single key spans no segment, so the mesh stays empty.
TEST(CurveZadTest, FewerThanTwoKeysDrawNothing) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& object = host::GameObject::Create("Curve");
    object.AddComponent<host::RectTransform>().SetSizeDelta({10, 10});
    Curve_Zad& curve = object.AddComponent<Curve_Zad>();
    curve.m_Curve = host::AnimationCurve({{0, 0, 0, 0}});
    EXPECT_EQ(curve.GetMesh().currentVertCount(), 0);
}

// Beyond the first and last key the nearest key's value holds, and a curve without keys evaluates
// to 0.
TEST(AnimationCurveTest, HermiteBetweenKeysAndFlatOutside) {
    const host::AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-5);
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(2), 1);
    // Flat tangents give 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 = 0.15625; a straight line
    // would give 0.25.
    const host::AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5);
    EXPECT_EQ(host::AnimationCurve().Evaluate(3), 0);
}

}  // namespace
