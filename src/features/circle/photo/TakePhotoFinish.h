/*
 * Declares the preview cell that keeps one shared picture and the widgets that show, save and
 * share it. The widget table ties each pointer to a path under the cell, and OnBound attaches the
 * taps to those pointers.
 */
#pragma once

#include <array>
#include <string_view>

#include "features/circle/photo/PhotoTexture.h"
#include "ui/view/CellWidget.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class Button;
class Image;
class RawImage;
}  // namespace host

// The preview of a shot with save and share; a tap around it hides it.
class TakePhotoFinish : public DeclaredCell<TakePhotoFinish> {
public:
    static constexpr const char* kType = "TakePhotoFinish";
    // The widget pointers are null until binding fills them from the paths in Widgets().
    host::Button* m_Mask = nullptr;
    host::Image* m_PicBg = nullptr;
    host::RawImage* m_Pic = nullptr;
    host::Button* m_BtnSave = nullptr;
    host::Button* m_BtnShareC = nullptr;

    static auto Widgets() {
        using V = TakePhotoFinish;
        return std::array{
            Widget<&V::m_Mask>("Mask"),
            Widget<&V::m_PicBg>("PicBg"),
            Widget<&V::m_Pic>("PicBg/Pic"),
            Widget<&V::m_BtnShareC>("PicBg/BtnShareC"),
            Widget<&V::m_BtnSave>("PicBg/BtnSave"),
        };
    }

    void SetPicTexture(const PhotoTexture& texture);
    // May be null: nothing is held before the first SetPicTexture, and a null picture can be set.
    const PhotoTexture& Picture() const { return picture_; }

protected:
    void OnBound() override;

private:
    // Shared ownership keeps the shot alive here after the code that took it has finished.
    PhotoTexture picture_;
};
