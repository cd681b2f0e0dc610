#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/net/WireRecord.h"
#include "host/mvc/Proxy.h"

struct PersonalInfoVO;

namespace Message {

// 6102: the page's edit text and the line of thanks.
struct PersonalInfoChangeRequest {
#define PERSONAL_INFO_CHANGE_REQUEST_FIELDS(FIELD) \
    FIELD(std::string, info, wire::Text)           \
    FIELD(std::string, thanks, wire::Text)
    WIRE_FIELDS(PersonalInfoChangeRequest, PERSONAL_INFO_CHANGE_REQUEST_FIELDS)
#undef PERSONAL_INFO_CHANGE_REQUEST_FIELDS
};

}  // namespace Message

// The model of the personal page: the provinces and their cities for the place lists, the
// opening of the page on the player's record, and the request that sends its edits.
class PersonalInfoViewProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "PersonalInfoViewProxy";

    // Provinces in the order of their first row, each with its cities in row order.
    using CityDic = std::vector<std::pair<std::string, std::vector<std::string>>>;

    PersonalInfoViewProxy();
    static PersonalInfoViewProxy* Current();
    void Reset() override;

    // Builds the map from the cities table once; later calls keep it.
    void CreateMapping();
    // Opens the page on the player's record (SHOW_PERINFO_VIEW), the map built first.
    void SendToLoadPerInfo();
    // False when the request was refused (a text too long for it): nothing went to the server.
    bool SendToUpdatePerInfo(const std::string& info, const std::string& thanks);

    const std::optional<CityDic>& cityDic() const { return m_cityDic; }
    // The cities of a province, none for a province the map does not hold.
    static const std::vector<std::string>* CitiesOf(const CityDic& map, const std::string& province);

private:
    std::optional<CityDic> m_cityDic;
};
