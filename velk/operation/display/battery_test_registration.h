// When the newer family's battery test entries stand in the menus: the test parameters dialog, the two
// display windows and the on-demand start and stop. What the station and the terminal look like is
// read once per update into Facts; each member's row says under which facts it is offered and with
// which masks, so that the five entries are decided in one place.
#pragma once

#include "velk/operation/operation_instance.h"

#include "general/general.h"

namespace battery_test
{

struct Facts
{
    bool newerFamily = false;      // the master cabinet's family is 1
    bool revisionAbove177 = false; // the IDB's structure revision
    bool bfuExpected = false;      // a BFU object that reports itself expected
    bool bfuOrBdm = false;         // a BFU or a BDM object
    bool battery = false;          // a battery object
    bool connected = false;        // terminal state 5
    bool stateRead = true;         // the terminal state was read without a raised failure
    bool terminalHasIdb = false;   // the terminal object holds an IDB
    bool support = false;          // with an IDB, this node is the support-system controller
    BYTE mainRuType = 4;           // the main unit's RU type; 4 (a DUG) without an IDB
};

// The facts as the object manager and the IDB give them now.
Facts ReadFacts();

enum class Member
{
    kDefineParameters,
    kDisplayResult,
    kDisplayParameters,
    kStartOnDemand,
    kStopOnDemand,
};

struct Row
{
    Member member;
    bool (*offered)(const Facts&);
    UINT enabledMask;    // before the support-system controller gate
    bool gatedBySupport; // with an IDB on the newer family, 0 unless this node is the controller
    bool expectedLikeEnabled;
    int itemType;
    int popupType;
};

const Row& RowOf(Member member);
bool Offered(Member member, const Facts& facts);
UINT EnabledMask(Member member, const Facts& facts);
UINT ExpectedMask(Member member, const Facts& facts);
// The display-result entry stands on the DUG when the main unit's RU type is 4, else on the DXU.
bool ResultOnDug(const Facts& facts);

// The member's entry on the table of `Table`, removed and added again with the row's masks and types
// when the member is offered (and `here` holds: the table is the one of the two it belongs on).
template <class Table>
void RegisterEntry(Member member, const Facts& facts, UINT nameID, UINT footerID,
                   void (*callback)(CBaseObject*), bool here = true)
{
    const Row& row = RowOf(member);
    RegisterOperFunc<Table>(here && Offered(member, facts), nameID, footerID, callback,
                            EnabledMask(member, facts), ExpectedMask(member, facts), row.itemType,
                            row.popupType);
}

} // namespace battery_test
