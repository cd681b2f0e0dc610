#pragma once

#include <cstdint>
#include <string>

// What a cell of the photo decoration bar draws, whatever the item: a table row, a packaged
// example template or one of the player's template slots.
class IIpItemData {
public:
    virtual ~IIpItemData() = default;
    virtual std::string GetItemName() const = 0;
    // Empty for no picture.
    virtual std::string GetItemPicName() const = 0;
    // A TakePhotoType value.
    virtual std::int32_t GetItemType() const = 0;
    virtual std::int32_t GetID() const = 0;
    // Whether the cell shows its delete button.
    virtual bool GetCloseEnable() const = 0;
    virtual bool GetIsSelect() const = 0;
    virtual void SetIsSelect(bool value) = 0;
};

// The selection mark every item keeps for itself, so two items of one id are still two cells.
class SelectableItemData : public IIpItemData {
public:
    bool GetIsSelect() const override { return m_Select; }
    void SetIsSelect(bool value) override { m_Select = value; }

protected:
    bool m_Select = false;
};
