/*
 * Builds tab bars, buttons, head portraits and their images and captions as object trees in code,
 * and switches the look of a tab bar afterwards. CreateTabTips records its cells in the
 * description's m_tabObjList, and the selection and red point functions find tabs there by index,
 * so a bar has to be built before they are of use. They reach the parts inside a tab by child
 * name, which ties them to the names given while building. Taps and SetSelectedByIndex share
 * m_preClick, the tab to deselect at the next tap.
 */
#include "ui/widget/CommonWidget.h"

#include <optional>
#include <stdexcept>

#include "base/sprite/SpriteLoader.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/WidgetData.h"

namespace {

using host::GameObject;

// With a null parent the object starts unattached, and the caller parents it later.
GameObject& MakeObject(const std::string& name, GameObject* parent) {
    GameObject& object = GameObject::Create(name, parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

host::RectTransform& RectOf(GameObject& object) { return object.GetOrAddComponent<host::RectTransform>(); }

// A sprite that fails to load becomes an empty one, so a missing picture doesn't stop a widget
// from being built.
host::Sprite Sprite(const std::string& atlas, const std::string& name) {
    return SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{});
}

void SetLocal(GameObject& object, glm::vec2 position) {
    object.GetTransform().SetLocalPosition(glm::vec3(position, 0));
}

// A child that isn't there is skipped, so callers needn't know which optional parts the
// description had built.
void SetShown(GameObject& tab, const std::string& path, bool shown) {
    if (GameObject* child = tab.FindChild(path)) child->SetActive(shown);
}

void SetCaption(GameObject& tab, const std::string& text) {
    if (GameObject* caption = tab.FindChild(CommonWidget::TextName)) {
        if (auto* label = caption->GetComponent<host::Text>()) label->text = text;
    }
}

// An index past the list gives an empty string. TapTab's -1 for an unknown position, cast to
// size_t, ends up here too.
std::string Caption(const CommonWidgetData& data, std::size_t index) {
    return index < data.m_nameList.size() ? data.m_nameList[index] : std::string();
}

// Shows a tab as selected or not: its picture or caption colour, its highlighted background and
// its selection mark.
void ShowTabState(const CommonWidgetData& data, GameObject& tab, std::size_t index, bool selected) {
    // Picture tabs swap two prebuilt children. Caption tabs have a single label, whose text is put
    // together again from the name list with the colour prefix for the new state.
    if (data.m_showPreImage) {
        SetShown(tab, CommonWidget::ImageNormalPreName, !selected);
        SetShown(tab, CommonWidget::ImageHighPreName, selected);
    } else {
        SetCaption(
            tab, (selected ? data.m_colorClick : data.m_colorUsual) + Caption(data, index) + data.m_colorEnd);
    }
    if (data.m_showPreBackGround) {
        // The highlighted background sits one level down, under the ImageParentName node, hence
        // the joined path.
        SetShown(tab, std::string(CommonWidget::ImageParentName) + "/" + CommonWidget::ImageHighName,
                 selected);
    }
}

// Gives the live tab or throws out_of_range, both for an index outside the list and for a tab
// whose object has since been destroyed. The sign is tested before the cast, which would turn -1
// into a huge index.
GameObject& Tab(const CommonWidgetData& data, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= data.m_tabObjList.size()) {
        throw std::out_of_range("no tab " + std::to_string(index));
    }
    GameObject* tab = data.m_tabObjList[index].Get();
    if (!tab) throw std::out_of_range("tab " + std::to_string(index) + " is gone");
    return *tab;
}

// The shared click handler of built buttons: the pressed object's description says what to call.
class CommonButtonClick : public host::Component, public host::IPointerClickHandler {
public:
    void OnPointerClick(host::PointerEventData& event) override {
        // Without a recorded press target the handler falls back to its own object. A missing
        // description or an unset action makes the click do nothing.
        GameObject* pressed = event.pointerPress ? event.pointerPress : &GetGameObject();
        auto* data = pressed->GetComponent<CommonButtonData>();
        if (data && data->m_cwbd && data->m_cwbd->m_actOnClicked) {
            data->m_cwbd->m_actOnClicked(pressed, data->m_cwbd->m_id);
        }
    }
};

}  // namespace

host::Image& CommonWidget::CreateImageObj(const std::string& name, const std::string& atlas,
                                          const std::string& sprite, GameObject* node) {
    GameObject& object = MakeObject(name, node);
    auto& image = object.AddComponent<host::Image>();
    image.sprite = Sprite(atlas, sprite);
    return image;
}

GameObject& CommonWidget::CreateCommonImage(host::Image::Type type, const std::string& atlas,
                                            const std::string& sprite, glm::vec2 size) {
    GameObject& object = MakeObject("Image", nullptr);
    auto& image = object.AddComponent<host::Image>();
    image.sprite = Sprite(atlas, sprite);
    image.type = type;
    // Only a sliced image takes the given size; for the other types the argument is ignored.
    if (type == host::Image::Type::Sliced) RectOf(object).SetSizeDelta(size);
    return object;
}

GameObject& CommonWidget::SetImage(const std::string& atlas, const std::string& sprite, glm::vec2 size,
                                   const std::string& name, GameObject* parent) {
    // The size also picks the type: (0, 0) means a simple image left at its own size, and anything
    // else a sliced one stretched to it.
    const auto type = size != glm::vec2(0, 0) ? host::Image::Type::Sliced : host::Image::Type::Simple;
    GameObject& object = CreateCommonImage(type, atlas, sprite, size);
    object.SetName(name);
    object.SetParent(parent, false);
    return object;
}

GameObject& CommonWidget::CreateCommonText(const std::string& content, int32_t fontSize,
                                           const std::string& /*fontPath*/) {
    // The fixed name is what lets SetCaption find the label again. The font path is accepted but
    // not used.
    GameObject& object = MakeObject(TextName, nullptr);
    RectOf(object).SetSizeDelta(glm::vec2(0, 0));
    auto& text = object.AddComponent<host::Text>();
    text.alignment = host::Text::Alignment::MiddleCenter;
    text.fontSize = static_cast<float>(fontSize);
    text.text = content;
    return object;
}

// The prefix and suffix wrap the content in rich text tags. The name is ignored, so the object is
// still called TextName.
GameObject& CommonWidget::CreateCommonText1(const std::string& /*name*/, const std::string& content,
                                            const std::string& fontPath, int32_t fontSize,
                                            const std::string& prefix, const std::string& suffix) {
    return CreateCommonText(prefix + content + suffix, fontSize, fontPath);
}

// Builds the whole bar and returns its unparented root. The description is also written to: the
// measured background and viewport sizes go back into it, and the tabs are appended to
// m_tabObjList. That list has to start empty for its indexes to match the tab numbers. A null
// description or an axis other than 0 (horizontal) or 1 (vertical) throws before any object is
// made.
GameObject& CommonWidget::CreateTabTips(const std::shared_ptr<CommonWidgetData>& shared) {
    if (!shared) throw std::invalid_argument("CreateTabTips: no description");
    CommonWidgetData& data = *shared;
    if (data.m_axis != 0 && data.m_axis != 1) throw std::invalid_argument("the grid axis type is wrong");
    const bool vertical = data.m_axis == 1;
    const std::size_t count = data.TabCount();

    GameObject& root = MakeObject(TabName, nullptr);
    GameObject& grid = MakeObject(ParentNodeName, nullptr);
    grid.AddComponent<WidgetData>().m_cwd = shared;
    auto& layout = grid.AddComponent<host::GridLayoutGroup>();
    layout.SetCellSpacing(data.m_imageSpaceing);
    // Holds the size of the image measured last and becomes the cell size of the grid. Later parts
    // override earlier ones: a 100 by 40 background followed by a 60 by 60 picture gives 60 by 60
    // cells. If nothing is measured it stays (0, 0).
    glm::vec2 measured(0, 0);

    if (data.m_showBackGround && !data.m_bgPath.empty()) {
        GameObject& bg = SetImage(data.m_altasPath, data.m_bgPath, data.m_bgSize, ImageBgName, &root);
        // The backdrop mustn't catch pointer events meant for the tabs.
        bg.GetComponent<host::Image>()->raycastTarget = false;
        SetLocal(bg, {0, 0});
        // Stores the size the image really has, which matters when (0, 0) was asked for; the
        // scrolling branch below uses it for the viewport.
        data.m_bgSize = RectOf(bg).Size();
    }

    // All tabs stand in one column (vertical) or one row (horizontal).
    layout.SetConstraintCount(vertical ? 1 : static_cast<int>(count));
    if (data.m_isSlider) {
        auto& scroll = root.AddComponent<host::ScrollRect>();
        GameObject& viewport = MakeObject(ScrollViewName, &root);
        viewport.AddComponent<host::Image>();
        // The mask clips the grid to the viewport, while its own graphic stays hidden.
        viewport.AddComponent<host::Mask>().showMaskGraphic = false;
        // Scrolling is allowed only along the direction in which the tabs are lined up.
        scroll.horizontal = !vertical;
        scroll.vertical = vertical;
        grid.SetParent(&viewport, false);
        // A nonzero background size wins over the caller's viewport size, even when no background
        // was built.
        if (data.m_bgSize != glm::vec2(0, 0)) data.m_viewPortSize = data.m_bgSize;
        scroll.viewport = &RectOf(viewport);
        scroll.content = &RectOf(grid);
        RectOf(viewport).SetSizeDelta(data.m_viewPortSize);
        RectOf(root).SetSizeDelta(data.m_viewPortSize);
    } else {
        grid.SetParent(&root, false);
    }
    RectOf(grid).SetPivot(vertical ? data.m_verPiv : data.m_horPiv);
    SetLocal(grid, vertical ? data.m_verPos : data.m_horPos);

    const auto measure = [&measured](GameObject& image) { measured = RectOf(image).Size(); };
    // Signed, so that an empty name list gives -1, which matches no tab: then each tab gets its
    // dividing line and none counts as last. With three names it is 2.
    const auto lastCaption = static_cast<std::ptrdiff_t>(data.m_nameList.size()) - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const auto index = static_cast<int32_t>(i);
        // The object name comes from the picture path, else the caption, else the number, as in
        // Tab_0. The at calls throw when the list used is shorter than the tab count.
        std::string name = !data.m_preImageNormalPathList.empty() ? data.m_preImageNormalPathList.at(i)
                           : !data.m_nameList.empty()             ? data.m_nameList.at(i)
                                                                  : std::to_string(i);
        GameObject& cell = MakeObject("Tab_" + name, &grid);
        RectOf(cell).SetSizeDelta(data.m_imageSize);
        // The handler holds the description weakly, so it doesn't prolong its life, and a tap
        // after it is gone does nothing. The lock keeps it alive until TapTab returns, callbacks
        // included.
        std::weak_ptr<CommonWidgetData> weak = shared;
        PointerClickListener::Get(cell).onClick = [weak, index](GameObject*) {
            if (auto bar = weak.lock()) TapTab(*bar, index);
        };

        // Two background layouts: here the tabs share one pair of pictures, while the other branch
        // gives the two end tabs a pair of their own.
        if (!data.m_hasPreAndLastImage) {
            GameObject& node = MakeObject(ImageParentName, &cell);
            if (data.m_showPreBackGround) {
                if (!data.m_normalPath.empty()) {
                    measure(SetImage(data.m_altasPath, data.m_normalPath, data.m_imageSize, ImageNormalName,
                                     &node));
                }
                if (!data.m_highLightPath.empty()) {
                    GameObject& high = SetImage(data.m_altasPath, data.m_highLightPath, data.m_imageSize,
                                                ImageHighName, &node);
                    // The highlight lies over the normal background and must not take the tap from
                    // the cell.
                    high.GetComponent<host::Image>()->raycastTarget = false;
                    SetLocal(high, data.m_imageHoriPos);
                    // Highlights start hidden, so a new bar shows no tab as selected until a tap
                    // or SetSelectedByIndex.
                    high.SetActive(false);
                    measure(high);
                }
            }
            // Lines stand between tabs, so the one holding the last caption gets none.
            if (data.m_showDivedLine && !data.m_linePath.empty() &&
                static_cast<std::ptrdiff_t>(i) != lastCaption) {
                GameObject& line =
                    SetImage(data.m_altasPath, data.m_linePath, data.m_lineSize, ImageLineName, &node);
                line.GetComponent<host::Image>()->raycastTarget = false;
                SetLocal(line, {0, -LinePos});
                measure(line);
            }
        } else if (data.m_showPreBackGround) {
            GameObject& node = MakeObject(ImageParentName, &cell);
            const bool first = i == 0;
            // A lone tab counts as first and not as last, so it gets the end picture without being
            // mirrored.
            const bool last = i > 0 && static_cast<std::ptrdiff_t>(i) == lastCaption;
            const std::string& normal = first || last ? data.m_preLastImageNormal : data.m_normalPath;
            const std::string& high = first || last ? data.m_preLastImageHigh : data.m_highLightPath;
            if (!normal.empty())
                measure(SetImage(data.m_altasPath, normal, data.m_imageSize, ImageNormalName, &node));
            if (!high.empty()) {
                GameObject& highImage =
                    SetImage(data.m_altasPath, high, data.m_imageSize, ImageHighName, &node);
                highImage.SetActive(false);
                measure(highImage);
            }
            if (last) {
                // The last tab's background is the first one's, mirrored.
                RectOf(node).SetSizeDelta(measured);
                glm::vec3 scale = node.GetTransform().LocalScale();
                scale.x = -scale.x;
                node.GetTransform().SetLocalScale(scale);
            }
        }

        if (data.m_showPreImage) {
            // Both picture lists need an entry for each tab, or at throws. An empty entry is
            // allowed and leaves out just that picture.
            const std::string& normal = data.m_preImageNormalPathList.at(i);
            const std::string& high = data.m_preImageHighLightPathList.at(i);
            if (!normal.empty()) {
                GameObject& picture =
                    CreateCommonImage(host::Image::Type::Simple, data.m_preImageAltasPath, normal, {});
                picture.SetName(ImageNormalPreName);
                picture.SetParent(&cell, false);
                SetLocal(picture, {0, 0});
                measure(picture);
            }
            if (!high.empty()) {
                GameObject& picture =
                    CreateCommonImage(host::Image::Type::Simple, data.m_preImageAltasPath, high, {});
                picture.SetName(ImageHighPreName);
                picture.SetParent(&cell, false);
                SetLocal(picture, {0, 0});
                picture.SetActive(false);
                measure(picture);
            }
        } else if (i < data.m_nameList.size() && !data.m_nameList[i].empty()) {
            GameObject& caption = CreateCommonText(data.m_colorUsual + data.m_nameList[i] + data.m_colorEnd,
                                                   data.m_textSize, data.m_font);
            caption.SetParent(&cell, false);
        }

        if (data.m_showSelectedImage && !data.m_selectedImageAltasPath.empty() &&
            !data.m_selectedImageNamePath.empty()) {
            GameObject& mark = CreateCommonImage(host::Image::Type::Simple, data.m_selectedImageAltasPath,
                                                 data.m_selectedImageNamePath, {});
            mark.SetName(ImageSelectedName);
            mark.SetParent(&cell, false);
            // Placed to the left of the cell's centre by the same distance that sets the dividing
            // line below it.
            SetLocal(mark, {-LinePos, 0});
            mark.SetActive(false);
            measure(mark);
        }

        // Built hidden for each tab, whatever the options, so that ShowRedPoint has only to switch
        // it. It isn't measured and so can't alter the cell size.
        GameObject& redPoint = CreateCommonImage(host::Image::Type::Simple, data.m_redPointAltasPath,
                                                 data.m_redPointNamePath, {});
        redPoint.SetName(ImageRedPointName);
        redPoint.SetParent(&cell, false);
        SetLocal(redPoint, {24, 27});
        redPoint.SetActive(false);

        if (data.m_showTabPoint) {
            const auto dot = [&](glm::vec2 at) {
                GameObject& point =
                    CreateCommonImage(host::Image::Type::Simple, data.m_pointAltas, data.m_pointPath, {});
                point.SetName("TabPoint");
                point.SetParent(&cell, false);
                SetLocal(point, at);
            };
            dot(data.m_pointPos);
            // The last tab gets a second dot at a fixed offset, so a bar of three tabs has four.
            if (i + 1 == count) dot({45, -30});
        }

        // A transparent image lets the whole cell take taps.
        cell.AddComponent<host::Image>().color = glm::vec4(1, 1, 1, 0);
        // Appended in build order, which makes the position in the list the tab's index.
        data.m_tabObjList.emplace_back(&cell);
    }

    layout.SetCellSize(measured);
    // The grid takes its preferred size: every tab in one column or one row.
    const float n = static_cast<float>(count);
    // Without the test an empty bar would count -1 gaps and subtract a spacing from its size.
    // Three vertical tabs of 100 by 40 with a spacing of 10 make a grid of 100 by 140.
    const float gaps = count > 0 ? n - 1 : 0;
    RectOf(grid).SetSizeDelta(vertical
                                  ? glm::vec2(measured.x, n * measured.y + gaps * layout.CellSpacing().y)
                                  : glm::vec2(n * measured.x + gaps * layout.CellSpacing().x, measured.y));
    // Runs once the constraint, cell size and grid size are set, since it places the tabs from
    // them.
    layout.Apply();
    // Replaces only the x set earlier from m_verPos or m_horPos; y and z are kept.
    if (data.m_isWelt) {
        const glm::vec3 at = grid.GetTransform().LocalPosition();
        grid.GetTransform().SetLocalPosition(glm::vec3(data.m_weltPos.x, at.y, at.z));
    }
    root.GetTransform().SetLocalScale(glm::vec3(1));
    return root;
}

// Moves the selection from m_preClick to the tab at the index. The callback first hears of the old
// tab with false, then of the new one with true. Tapping the selected tab again goes through both
// steps and leaves it selected.
void CommonWidget::TapTab(CommonWidgetData& data, int32_t index) {
    data.m_preClickIndex = index;
    if (GameObject* previous = data.m_preClick.Get()) {
        // The old tab's position is looked up among its siblings by name, the first match
        // counting. It stays -1 when the tab has no parent, and the callback then receives -1.
        int32_t j = -1;
        if (GameObject* grid = previous->Parent()) {
            for (std::size_t c = 0; c < grid->ChildCount(); ++c) {
                if (grid->GetChild(c).Name() == previous->Name()) {
                    j = static_cast<int32_t>(c);
                    break;
                }
            }
        }
        ShowTabState(data, *previous, static_cast<std::size_t>(j), false);
        if (data.m_showSelectedImage) SetShown(*previous, ImageSelectedName, false);
        if (data.m_actClickBtn) data.m_actClickBtn(previous, j, false);
    }
    GameObject& tab = Tab(data, index);
    // Set before the callback runs, so code called from there already sees the new tab as the
    // current one.
    data.m_preClick = &tab;
    ShowTabState(data, tab, static_cast<std::size_t>(index), true);
    if (data.m_showSelectedImage) SetShown(tab, ImageSelectedName, true);
    if (data.m_actClickBtn) data.m_actClickBtn(&tab, index, true);
}

// Selects a tab from code. With isClick it goes through TapTab first, so m_preClickIndex changes
// and the callback fires as for a real tap; without it only the look and m_preClick change. Null
// data is ignored, but an index with no live tab throws.
void CommonWidget::SetSelectedByIndex(CommonWidgetData* data, int32_t index, bool isClick) {
    if (!data) return;
    if (isClick) TapTab(*data, index);
    // Resets each live tab instead of just m_preClick, so the result doesn't depend on what was
    // shown as selected before.
    for (std::size_t i = 0; i < data->m_tabObjList.size(); ++i) {
        if (GameObject* tab = data->m_tabObjList[i].Get()) ShowTabState(*data, *tab, i, false);
    }
    GameObject& selected = Tab(*data, index);
    ShowTabState(*data, selected, static_cast<std::size_t>(index), true);
    if (data->m_showSelectedImage) {
        // The marks need a pass of their own, because ShowTabState doesn't touch them.
        for (const auto& handle : data->m_tabObjList) {
            if (GameObject* tab = handle.Get()) SetShown(*tab, ImageSelectedName, false);
        }
        SetShown(selected, ImageSelectedName, true);
    }
    // The next tap deselects this tab, even though it may never have been tapped itself.
    data->m_preClick = &selected;
}

void CommonWidget::ShowRedPoint(CommonWidgetData* data, int32_t index, bool isShow) {
    // A bad index is quietly ignored here, where SetOpenOrClose throws through Tab.
    if (!data || index < 0 || static_cast<std::size_t>(index) >= data->m_tabObjList.size()) return;
    if (GameObject* tab = data->m_tabObjList[index].Get()) SetShown(*tab, ImageRedPointName, isShow);
}

std::vector<GameObject*> CommonWidget::GetRedPoint(CommonWidgetData* data) {
    std::vector<GameObject*> points;
    if (!data) return points;
    for (const auto& handle : data->m_tabObjList) {
        GameObject* tab = handle.Get();
        // A destroyed tab, or one without the child, still adds a nullptr, so positions in the
        // result keep matching tab indexes.
        points.push_back(tab ? tab->FindChild(ImageRedPointName) : nullptr);
    }
    return points;
}

// Switches the whole cell on or off. The selection state is left as it is, even if the closed tab
// is the selected one.
void CommonWidget::SetOpenOrClose(CommonWidgetData* data, int32_t index, bool isOpen) {
    if (!data) return;
    Tab(*data, index).SetActive(isOpen);
}

// Builds an unparented button from its description; background, picture and words are each
// optional. A null description throws before anything is created.
GameObject& CommonWidget::CreateCommonButton(const std::shared_ptr<CommonWidgetBtnData>& shared) {
    if (!shared) throw std::invalid_argument("CreateCommonButton: no description");
    const CommonWidgetBtnData& data = *shared;
    GameObject& button = MakeObject(data.m_buttonName, nullptr);
    RectOf(button).SetSizeDelta(data.m_buttonSize);
    // The description goes on the button object itself, where the click handler looks for it.
    button.AddComponent<CommonButtonData>().m_cwbd = shared;
    auto& widget = button.AddComponent<host::Button>();
    if (data.m_showButtonBgImg) {
        GameObject& bg =
            CreateCommonImage(data.m_bgImgType, data.m_bgAltasPath, data.m_bgNamePath, data.m_bgImgSize);
        bg.SetName(data.m_bgObjName);
        bg.SetParent(&button, false);
        widget.targetGraphic = bg.GetComponent<host::Image>();
    }
    if (data.m_showPreImage) {
        GameObject& pre =
            CreateCommonImage(data.m_preImgType, data.m_preAltasPath, data.m_preNamePath, data.m_preImgSize);
        pre.SetName(data.m_preObjName);
        pre.SetParent(&button, false);
        // The picture reacts to presses only when there is no background to do so. With neither,
        // no target graphic is assigned here.
        if (!widget.targetGraphic) widget.targetGraphic = pre.GetComponent<host::Image>();
    }
    if (data.m_showWords) {
        GameObject& words = CreateCommonText1(data.m_textName, data.m_words, data.m_fontPath,
                                              data.m_wordsSize, "<color=#17334b>", "</color>");
        words.SetParent(&button, false);
    }
    button.AddComponent<CommonButtonClick>();
    return button;
}

namespace {

// Common builder of both portrait styles. The optional parts follow the arguments: no
// backgroundSize leaves the background at its own size, a null frame leaves out the outline, and
// showShadow decides whether a shadow object exists at all, while shadowShown only sets whether it
// starts active.
GameObject& HeadPortrait(const std::string& atlas, const std::string& background,
                         std::optional<glm::vec2> backgroundSize, const char* frame, const host::Sprite& icon,
                         float iconScale, bool showShadow, const host::Sprite& shadowSprite,
                         glm::vec4 shadowColour, bool shadowShown, const std::string& levelBackground,
                         int32_t level, bool isClicked, float scale) {
    GameObject& root = MakeObject("HeadInfo", nullptr);
    GameObject& headNode = MakeObject("HeadNode", &root);
    host::Image& bg = CommonWidget::CreateImageObj("HeadBg", atlas, background, &headNode);
    if (backgroundSize) RectOf(bg.GetGameObject()).SetSizeDelta(*backgroundSize);
    if (frame) CommonWidget::CreateImageObj("OutLine", atlas, frame, &headNode);

    GameObject& headIcon = MakeObject("HeadIcon", &headNode);
    headIcon.AddComponent<host::Image>().sprite = icon;
    SetLocal(headIcon, {0, 10});
    headIcon.GetTransform().SetLocalScale(glm::vec3(iconScale, iconScale, 1));

    host::Image* shadow = nullptr;
    if (showShadow) {
        GameObject& shadowObject = MakeObject("Shadow", &headNode);
        shadow = &shadowObject.AddComponent<host::Image>();
        shadow->sprite = shadowSprite;
        shadow->color = shadowColour;
        // Same offset and scale as the icon, so that the two coincide.
        SetLocal(shadowObject, {0, 10});
        shadowObject.GetTransform().SetLocalScale(glm::vec3(iconScale, iconScale, 1));
        shadowObject.SetActive(shadowShown);
    }

    GameObject& lvNode = MakeObject("LvNode", &root);
    CommonWidget::CreateImageObj("LvBg", atlas, levelBackground, &lvNode);
    CommonWidget::CreateCommonText(std::to_string(level), 16, "Font/FZZYJT").SetParent(&lvNode, false);
    SetLocal(lvNode, {27, -23});

    // The shadow serves as the button's press graphic, even while inactive. Without one the button
    // is still added, with a null target.
    if (isClicked) root.AddComponent<host::Button>().targetGraphic = shadow;
    root.GetTransform().SetLocalScale(glm::vec3(scale, scale, 0));
    return root;
}

}  // namespace

GameObject& CommonWidget::CreateHeadObj(int32_t clan, int32_t /*gender*/, int32_t level, bool isClicked,
                                        bool showShadow, bool /*showFrame*/, float scale) {
    // Loaded before any object is made, so a clan outside 1 to 6 throws without leaving a
    // half-built portrait behind.
    const host::Sprite icon = LoadHeadSprite(clan);
    // The icon's own sprite in half-transparent black doubles as the shadow. Gender and showFrame
    // have no effect in this style.
    return HeadPortrait("SpriteSheet/friend_ui", "RoleGeadBg", glm::vec2(78, 78), nullptr, icon, 0.8f,
                        showShadow, icon, glm::vec4(0, 0, 0, 0.5f), true, "lvBg", level, isClicked, scale);
}

// This style doesn't use the clan, so any value is accepted: the icon sprite stays empty. The
// shadow reuses the background picture and starts hidden.
GameObject& CommonWidget::CreateHeadObj2(int32_t /*clan*/, int32_t /*gender*/, int32_t level, bool isClicked,
                                         bool showShadow, bool showFrame, float scale) {
    const std::string atlas = "SpriteSheet/common_ui";
    return HeadPortrait(atlas, "role_head_bg", std::nullopt, showFrame ? "role_head_outline" : nullptr,
                        host::Sprite{}, 0.75f, showShadow, Sprite(atlas, "role_head_bg"),
                        glm::vec4(1, 1, 1, 0.5f), false, "role_head_lv_bg", level, isClicked, scale);
}

namespace {
// Guards the table lookup in LoadHeadSprite, which indexes with clan - 1. The number goes to the
// log only; the exception text doesn't carry it.
void RequireClan(int32_t clan) {
    if (clan >= 1 && clan <= 6) return;
    host::Log::Error("wrong type of clan" + std::to_string(clan));
    throw std::invalid_argument("wrong type of clan:");
}
}  // namespace

host::Sprite CommonWidget::LoadHeadSprite(int32_t clan, int32_t /*gender*/) {
    RequireClan(clan);
    // One entry per clan from 1 to 6, with the first two sharing a picture. Clan 4 reads entry 3,
    // new_head_shaolin.
    static constexpr const char* kHeads[] = {"new_head_xueshan", "new_head_xueshan", "new_head_tangmen",
                                             "new_head_shaolin", "new_head_emei",    "new_head_wudu"};
    return Sprite("SpriteSheet/main_ui", kHeads[clan - 1]);
}

// The picture is the same for each valid clan; the number is only checked.
host::Sprite CommonWidget::LoadHeadSprite2(int32_t clan) {
    RequireClan(clan);
    return Sprite("SpriteSheet/main_ui", "head_jinyiwei_M");
}

host::Sprite CommonWidget::GetLittleHeadIcon(int32_t, int32_t) { return host::Sprite{}; }

// Factions other than 1 and 2 get an empty sprite rather than an error.
host::Sprite CommonWidget::LoadFactionSprite(int32_t faction) {
    if (faction == 1) return Sprite("SpriteSheet/common_ui", "zhangjianMiddle");
    if (faction == 2) return Sprite("SpriteSheet/common_ui", "yinRenMiddleIcon");
    return host::Sprite{};
}

host::Sprite CommonWidget::LoadClanFont(int32_t clan) {
    // The name is formed from the number without a range check: 3 asks for clan_3, and a name that
    // can't be loaded gives an empty sprite.
    return Sprite("SpriteSheet/see_other_equip", "clan_" + std::to_string(clan));
}
