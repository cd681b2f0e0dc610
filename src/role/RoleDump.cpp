/*
 * Prints the role state as plain text lines: the role record, its attributes, the held balances,
 * then any sections added through Extend. Models are taken from the facade passed in, and a
 * missing one gives a line saying so instead of ending the dump. Added sections run in the order
 * they were registered.
 */
#include "role/RoleDump.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "host/mvc/Facade.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "role/RoleInfoProxy.h"

namespace {

// A local static is built on first use, so a section can be added during static initialisation of
// another source file without depending on initialisation order.
std::vector<RoleDump::Section>& sections() {
    static std::vector<RoleDump::Section> list;
    return list;
}

// The constant exists for its initialiser, which files the reset with TestReset at start-up; its
// value is not read.
[[maybe_unused]] const bool kRoleDumpResetFiled = TestReset::File(&RoleDump::ResetForTests);

// A dash stands in for empty text, so the field after the equals sign or space is never blank.
std::string shown(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void RoleDump::Write(std::ostream& out, const host::Facade& facade) {
    RoleInfoProxy* role = facade.RetrieveProxy<RoleInfoProxy>();
    if (!role) {
        out << "role: no role model\n";
    } else {
        const RoleBaseInfoVO& r = role->roleBaseInfo();
        // name() gives the displayed name, so an unnamed role prints the localised default and not
        // the stored text.
        out << "role roleid=" << r.roleid << " userId=" << r.userId << " name=" << shown(r.name())
            << " gender=" << r.gender << " clan=" << r.clan << " camp=" << r.camp << " grade=" << r.grade
            << " level=" << r.level << " lastLevel=" << r.lastLevel << " exp=" << r.exp
            << " title=" << r.title << " hp=" << r.hp << " sceneuid=" << r.sceneuid << " x=" << r.x
            << " y=" << r.y << " z=" << r.z << " guildId=" << r.guildId << " guild=" << shown(r.guild)
            << " position=" << r.position << " createDttm=" << r.createDttm << " power=" << r.power
            << " totalPower=" << r.totalPower << " OverLegend=" << r.OverLegend << "\n";
        if (const RoleAttributesVO* attributes = role->roleAttributes()) {
            out << "attributes " << attributes->listRoleAttribute.size() << "\n";
            for (const RoleAttributePair& pair : attributes->listRoleAttribute)
                out << "attribute " << pair.id << " "
                    << shown(RoleAttributeType::GetRoleAttributeNameByTypeId(pair.id)) << " "
                    << role->GetAttriValueString(pair.id) << "\n";
        } else {
            out << "attributes none\n";
        }
    }
    if (ResourcePointProxy* points = facade.RetrieveProxy<ResourcePointProxy>()) {
        for (const ResourcePointProxy::Held& held : points->HeldBalances())
            out << "balance " << held.id << " " << held.value << " total " << held.total << "\n";
    } else {
        out << "balances: no currency model\n";
    }
    for (Section section : sections()) section(out, facade);
}

void RoleDump::Extend(Section section) {
    // The same function is kept only once, so repeated registration does not repeat its output.
    if (std::find(sections().begin(), sections().end(), section) == sections().end())
        sections().push_back(section);
}

// Drops every added section; they stay out of the dump until Extend is called again.
void RoleDump::ResetForTests() { sections().clear(); }
