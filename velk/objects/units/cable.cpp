// The cable base: the connection list worked out from the dependency ways, the three naming rules of
// its ends (TRU to radio, unit to unit, cabinet), the fixed connections of some radio configurations,
// and the cable's information texts.
#include "cable.h"

#include "radio_objects.h"
#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/object_manager.h"

#include "general/shared_constants.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

using velk::constants::kRadioGroupTypeWord;
// Stands in both the port name and the port code when a port list is too short for the entry a
// rule wants.
constexpr const char* kUndefined = "Undefined";

bool AmongTypes(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Guards the neighbour positions the rules look at: in a chain of four, 0 to 3 are inside, so a
// cable at 0 has no element at i - 1.
bool Inside(const CArray<FuncId, FuncId>& chain, int k)
{
    return k >= 0 && k < int(chain.GetSize());
}

bool SameFunction(const FuncId& a, const FuncId& b)
{
    return a.funcType == b.funcType && a.instance == b.instance;
}

// Entry n of a port list, empty where the list is shorter (the names and codes lists the station
// library gives run side by side, but the IDB decides how long each is).
CString EntryOf(const CStringArray& list, INT_PTR n)
{
    return n >= 0 && n < list.GetSize() ? list[n] : CString();
}

// Looks for the word anywhere in the text but removes the text's first character: "DTRU 1" becomes
// "TRU 1".
void DropFirstOfDTRU(CString& unit)
{
    if (unit.Find("DTRU") >= 0)
        unit = unit.Mid(1);
}

} // namespace

// The two ends of one connection as the rules fill them.
struct CCableObj::Ends
{
    // Members a rule does not fill stay empty and are appended as empty texts. SetA and SetB put
    // one text in both port and code and leave the unit alone.
    CString unitA, portA, codeA, unitB, portB, codeB;
    void SetA(const char* text) { portA = codeA = text; }
    void SetB(const char* text) { portB = codeB = text; }
};

// Appends one connection as four entries to each list: unit A, port A, unit B, port B in `names`,
// and the same with codes for ports in `codes`. Readers rely on this layout when they take
// names[0] to names[3].
void CCableObj::GetPortNameEx(const CString& unitA, const CString& portA, const CString& codeA,
                              const CString& unitB, const CString& portB, const CString& codeB,
                              CStringArray& names, CStringArray& codes)
{
    // Makes room for the four entries in one step and at least doubles the capacity when it must
    // grow: a full list of 8 reserves 16, not 12. Reserving just the 12 would move the entries
    // again on each later call.
    for (std::vector<CString>* list : {&names.vector(), &codes.vector()})
        if (list->capacity() < list->size() + 4)
            list->reserve(std::max(list->size() + 4, 2 * list->capacity()));
    for (const CString* text : {&unitA, &portA, &unitB, &portB})
        names.vector().push_back(*text);
    for (const CString* text : {&unitA, &codeA, &unitB, &codeB})
        codes.vector().push_back(*text);
}

void CCableObj::Append(const Ends& ends, CStringArray& names, CStringArray& codes)
{
    GetPortNameEx(ends.unitA, ends.portA, ends.codeA, ends.unitB, ends.portB, ends.codeB, names, codes);
}

// Sorts a chain element for the cabinet rule: 0 is a unit named for itself, 1 an element that
// stands for the cabinet, 2 one that the searches pass over. The 0 or 1 is then handed to
// GetPortName as its `kind`, so the two must keep the same meaning.
int CCableObj::GetDepRU_DataType(FuncType funcType, int instance)
{
    (void)instance;
    const int ft = int(funcType);
    if (AmongTypes(ft, {4, 64, 65, 66, 79, 98, 100, 101, 107, 108, 109, 118, 123}))
        return 0;
    if (AmongTypes(ft, {27, 28, 42, 43, 44, 45, 50, 67, 68}))
        return 1;
    return 2;
}

// Tells which pass of the way through `element` position k belongs to, counted from zero. In a
// chain X, cable, X the X at 0 gives 0 and the X at 2 gives 1. An element not met up to k gives
// -1; a k past the end is cut to the last position.
int CCableObj::GetSubFuncNo(const FuncId& element, int k, const CArray<FuncId, FuncId>& chain)
{
    const FuncId* const units = chain.GetData();
    const int last = std::min(k, int(chain.GetSize()) - 1);
    int passes = 0;
    for (int n = 0; n <= last; ++n)
        passes += SameFunction(units[n], element) ? 1 : 0;
    return passes - 1;
}

// Finds the object behind a function, first as the TRU that contains it, then as a unit of its
// own. An object found gives its cabinet or its name, depending on `cabinet`. With no object the
// name is looked up by function instead, even when the cabinet was asked for, and can come back
// empty.
CString CCableObj::GetConnectionName(FuncType funcType, int instance, bool cabinet)
{
    VELK_TRACE_FUNCTION("CCableObj::GetConnectionName()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(CString());
    const FuncId function{funcType, BYTE(instance)};
    CRU_Obj* unit = manager->GetContainingTRU_Obj(function);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    if (unit == nullptr)
        unit = manager->GetRU_Obj(funcType, instance);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    CString text;
    if (unit != nullptr && cabinet)
    {
        // For these types the cabinet is fixed without asking the unit: ASU 0 is in cabinet 0, an
        // ASU with another instance in cabinet 1, and the external units in cabinet 1.
        if (funcType == ftASU)
            text = instance != 0 ? "Cabinet 1" : "Cabinet 0";
        else if (funcType == ftCD_EXTERNAL || funcType == ftRU_EXTERNAL)
            text = "Cabinet 1";
        else
            text.Format("Cabinet %i", unit->GetCabinetNo());
        VELK_RETURN(text);
    }
    if (unit != nullptr)
    {
        unit->GetName(text);
        VELK_RETURN(text);
    }
    // Without an object and without a RUS unit on the station, the facade's logical name serves.
    // Where there are RUS units, the one with the same instance lends its name, and the text stays
    // empty if there is none.
    if (manager->GetNoOfRU(ftRUS) < 1)
    {
        CApp* app = CObjectManager::GetApp();
        if (!VELK_CHECK(app != NULL))
            VELK_ERROR_RETURN(CString());
        app->GetLogicalId(funcType, instance, text, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(CString());
        VELK_RETURN(text);
    }
    if (CRU_Obj* radio = manager->GetRU_Obj(ftRUS, instance))
        radio->GetName(text);
    VELK_RETURN(text);
}

// False means an error is pending and the lists must not be used; the callers then leave without
// appending a connection.
bool CCableObj::ReadPorts(const FuncId& mainUnit, DepWayID way, const FuncId& element, CStringArray& names,
                          CStringArray& codes, CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CCableObj::ReadPorts()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    m_pApp->GetPortNames(mainUnit.funcType, mainUnit.instance, BYTE(way), element.funcType, element.instance,
                         names, codes, texts);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

// Picks the port of chain[k] at one end of a connection; `side` is 0 for end A and 1 for end B.
// The outputs stay untouched when k is outside the chain, when the ports cannot be read, or when
// kind is 1 and no text was given. Since the method returns nothing, callers tell a failed read by
// the pending error.
void CCableObj::GetPortName(const FuncId& mainUnit, const CArray<FuncId, FuncId>& chain, int k, DepWayID way,
                            int kind, int side, CString& portName, CString& portCode)
{
    VELK_TRACE_FUNCTION("CCableObj::GetPortName()");
    if (!Inside(chain, k))
        VELK_RETURN();
    const FuncId element = chain[k];
    CStringArray names, codes, texts;
    if (!ReadPorts(mainUnit, way, element, names, codes, texts))
        VELK_FAILURE_RETURN();
    // The cabinet's connection point is the first text, used as name and code alike; way and side
    // play no part.
    if (kind == 1)
    {
        if (texts.GetSize() > 0)
            portName = portCode = texts[0];
        VELK_RETURN();
    }
    // On TX the order is turned round: end B takes entry 0 and end A entry 1. The number of the
    // pass is not used here.
    if (way == dwTX)
    {
        if (side == 1 && names.GetSize() > 0)
        {
            portName = names[0];
            portCode = EntryOf(codes, 0);
        }
        else if (names.GetSize() < 2)
            portName = portCode = kUndefined;
        else
        {
            portName = names[1];
            portCode = EntryOf(codes, 1);
        }
        VELK_RETURN();
    }
    CString group;
    m_pApp->GetRU_Group(element.funcType, element.instance, group);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Units of this group take the second text, whichever side or pass is asked for.
    if (group == "CRU")
    {
        if (texts.GetSize() < 2)
            portName = portCode = kUndefined;
        else
            portName = portCode = texts[1];
        VELK_RETURN();
    }
    // On the other ways the ports come in pairs, one pair for each pass: side 1 of the second pass
    // is 1 + 2 * 1 = 3, which needs a list of four. The element is chain[k] itself, so the pass is
    // at least 0 and the index cannot be negative.
    const int s = side + 2 * GetSubFuncNo(element, k, chain);
    if (s >= names.GetSize())
        portName = portCode = kUndefined;
    else
    {
        portName = names[s];
        portCode = EntryOf(codes, s);
    }
    VELK_RETURN();
}

// clang-format off
const CCableObj::FixedConnection kFixedConnections[] = {
    {1, -1, 27, 1, -1, "Cabinet 1", "A2", "A2", "ASU 1", "Ant.S5", "1"},
    {1, -1, 27, 2, -1, "EXTERNAL_CDU", "TX/RX1", "44", "Cabinet 1", "A5", "A5"},
    {1, -1, 43, 0, -1, CCableObj::kCDU0, "TX/RX1", "44", "Cabinet 0", "A1", "A1"},
    {2, -1, 28, 1, -1, "Cabinet 1", "A6", "A6", "ASU 1", "Ant.S1", "1"},
    {2, -1, 28, 2, -1, "EXTERNAL_CDU", "TX/RX1", "44", "Cabinet 1", "A1", "A1"},
    {3, -1, 27, 0, -1, CCableObj::kCDU0, "TX/RX2", "44", "Cabinet 0", "A2", "A2"},
    {3, -1, 27, 1, -1, "EXTERNAL_CDU", "TX/RX1", "44", "Cabinet 1", "A5", "A5"},
    {3, -1, 27, 2, -1, "Cabinet 1", "A2", "A2", "ASU 1", "Ant.S5", "1"},
    {3, -1, 43, 0, -1, CCableObj::kCDU0, "TX/RX1", "44", "Cabinet 0", "A1", "A1"},
    {4, -1, 28, 0, -1, CCableObj::kCDU0, "RX", "48", "Cabinet 0", "A6", "A6"},
    {4, -1, 28, 1, -1, "EXTERNAL_CDU", "TX/RX1", "44", "Cabinet 1", "A1", "A1"},
    {4, -1, 28, 2, -1, "Cabinet 1", "A6", "A6", "ASU 1", "Ant.S5", "1"},
    {4, -1, 42, 0, -1, CCableObj::kCDU0, "TX/RX1", "44", "Cabinet 0", "A1", "A1"},
    {8, 40, 128, 1, 1, "Cabinet 0", "A4", "A4", "Cabinet 1", "A2", "A2"},
    {8, 40, 128, 1, 0, "Cabinet 0", "A5", "A5", "Cabinet 1", "A2", "A2"},
    {8, 40, 129, 0, 1, "Cabinet 0", "A3", "A3", "Cabinet 1", "A1", "A1"},
    {8, 40, 27, -1, -1, "Cabinet 1", "A2", "A2", "SPLITTER 1", "OUT 5b", "168"},
    {8, 40, 27, 0, 1, "CXU 1", "RX2/CDU1", "100", "Cabinet 0", "A4", "A4"},
    {8, 40, 27, 0, 0, "CXU 0", "RX2/CDU1", "100", "Cabinet 0", "A5", "A5"},
    {8, 40, 28, -1, -1, "Cabinet 1", "A1", "A1", "SPLITTER 1", "OUT 6b", "170"},
    {8, 40, 28, 0, -1, "CXU 1", "RX1/CDU1", "99", "Cabinet 0", "A3", "A3"},
    {9, 40, 128, 0, 1, "Cabinet 0", "A4", "A4", "Cabinet 1", "A5", "A5"},
    {9, 40, 129, 1, 1, "Cabinet 0", "A3", "A3", "Cabinet 1", "A6", "A6"},
    {9, 40, 129, 1, 0, "Cabinet 0", "A5", "A5", "Cabinet 1", "A5", "A5"},
    {9, 40, 27, -1, 1, "Cabinet 1", "A5", "A5", "SPLITTER 1", "OUT 1b", "160"},
    {9, 40, 27, -1, 0, "Cabinet 1", "A2", "A2", "SPLITTER 1", "OUT 5b", "168"},
    {9, 40, 27, 0, 1, "CXU 1", "RX2/CDU3", "104", "Cabinet 0", "A4", "A4"},
    {9, 40, 27, 0, 0, "CXU 0", "RX2/CDU1", "100", "Cabinet 0", "A5", "A5"},
    {9, 40, 28, -1, 1, "Cabinet 1", "A6", "A6", "SPLITTER 1", "OUT 2b", "162"},
    {9, 40, 28, -1, 0, "Cabinet 1", "A5", "A5", "SPLITTER 1", "OUT 1b", "160"},
    {9, 40, 28, 0, 1, "CXU 1", "RX1/CDU3", "103", "Cabinet 0", "A3", "A3"},
    {9, 40, 28, 0, 0, "CXU 0", "RX2/CDU3", "104", "Cabinet 0", "A5", "A5"},
};
// clang-format on

const CCableObj::FixedConnection* CCableObj::FindFixedConnection(int configType, int cabinetType,
                                                                 int cableType, int instance, bool rx4way)
{
    // Returns the first row whose conditions hold. Configuration 8 in cabinet type 40 with cable
    // 27, instance 0 and 4-way reception gives "CXU 1" RX2/CDU1 to "Cabinet 0" A4; the same cable
    // with instance 3 gives "Cabinet 1" A2 to "SPLITTER 1" OUT 5b.
    for (const FixedConnection& row : kFixedConnections)
    {
        if (row.configType != configType || row.cableType != cableType)
            continue;
        if (row.cabinetType != -1 && row.cabinetType != cabinetType)
            continue;
        // Here -1 does not mean every instance: it matches those other than 0, so a row for
        // instance 0 can stand beside it without overlapping.
        if (row.instance == -1 ? instance == 0 : row.instance != instance)
            continue;
        // A row with 1 needs 4-way reception, one with 0 needs it absent, and -1 fits both.
        if (row.rx4way != -1 && (row.rx4way == 1) != rx4way)
            continue;
        return &row;
    }
    return nullptr;
}

// Appends the fixed connection for this cable, if the table has one, and answers true. False means
// either no matching row or an error, so a caller that wants to fall back to another rule must
// look at the pending error first.
bool CCableObj::GetPortNameEx(CStringArray& names, CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CCableObj::GetPortNameEx()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(manager->GetIDB_Obj() != NULL) ||
        !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN(false);
    CIDB_Obj* idb = manager->GetIDB_Obj();
    const int configType = idb->GetRadioConfigType();
    const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    const bool rx4way = idb->IsRX4way();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    const FixedConnection* row =
        FindFixedConnection(configType, int(cabinetType), int(cable.funcType), cable.instance, rx4way);
    if (row == nullptr)
        VELK_RETURN(false);
    // The table cannot hold the CDU's name, so kCDU0 marks the place and the name is taken from
    // the object. Without a CDU 0 the unit text is empty, and the connection is appended all the
    // same.
    CString unitA = row->unitA;
    if (unitA == kCDU0)
    {
        unitA.Empty();
        if (CRU_Obj* cdu = manager->GetRU_Obj(ftCDU, 0))
            cdu->GetName(unitA);
    }
    GetPortNameEx(unitA, row->portA, row->codeA, row->unitB, row->portB, row->codeB, names, codes);
    VELK_RETURN(true);
}

// Chooses the naming rule from the cable's type, and for some types also from the cabinet type or
// the neighbours; `i` is the cable's position in `chain`. A type in none of the lists appends
// nothing, and so may a rule whose neighbours are missing. The caller therefore looks at whether
// the lists grew.
void CCableObj::HandleCables(const FuncId& mainUnit, int i, DepWayID way, const CArray<FuncId, FuncId>& chain,
                             CStringArray& names, CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CCableObj::HandleCables()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    const int cabinetType = int(m_pApp->GetCabinetType(kMainCabinet, CString()));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const int ft = int(cable.funcType);
    if (AmongTypes(ft, {27, 28, 42, 43, 44, 45, 50, 57, 67, 68, 69}))
    {
        // In these two cabinet types the cables run straight from the radio and follow the TRU
        // rule. Elsewhere the fixed table goes first, and the cabinet rule is tried only when it
        // had no row and raised no error.
        if (cabinetType == ctDoka || cabinetType == ctDokaV2)
            HandleTRU_RRU_Cables(mainUnit, i, way, chain, names, codes);
        else if (!GetPortNameEx(names, codes) && facade::NoErrorPending())
            HandleCabinetCables(mainUnit, i, way, chain, names, codes);
    }
    else if (AmongTypes(ft,
                        {22, 23, 24, 25, 26, 88, 89, 92, 93, 105, 106, 111, 119, 120, 130, 131, 134, 135}))
        HandleTRU_RRU_Cables(mainUnit, i, way, chain, names, codes);
    else if (AmongTypes(ft, {55,  61,  62,  63,  90,  91,  94,  95,  96,  112, 113, 115,
                             116, 124, 125, 126, 127, 132, 133, 149, 150, 154, 155}))
        HandleRU_RU_Cables(mainUnit, i, way, chain, names, codes);
    else if (AmongTypes(ft, {110, 121, 122}))
    {
        // The same three types end at the cabinet in this cabinet type and between two units in
        // others.
        if (cabinetType == ctGilu_1)
            HandleCabinetCables(mainUnit, i, way, chain, names, codes);
        else
            HandleRU_RU_Cables(mainUnit, i, way, chain, names, codes);
    }
    else if (ft == 128 || ft == 129)
    {
        if (GetPortNameEx(names, codes) || !facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // One direct neighbour that stands for the cabinet is enough to use the cabinet rule;
        // otherwise the cable joins two units.
        const bool cabinetBefore = Inside(chain, i - 1) && GetDepRU_DataType(chain[i - 1].funcType) == 1;
        const bool cabinetAfter = Inside(chain, i + 1) && GetDepRU_DataType(chain[i + 1].funcType) == 1;
        if (cabinetBefore || cabinetAfter)
            HandleCabinetCables(mainUnit, i, way, chain, names, codes);
        else
            HandleRU_RU_Cables(mainUnit, i, way, chain, names, codes);
    }
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    VELK_RETURN();
}

// Names end A after the TRU that contains the main unit and end B after the element that follows
// the cable. Port A depends on the radio type read below; port B repeats it or comes from the
// following unit's port list. Unlike the unit-to-unit rule, this one still appends a connection
// when a neighbour is missing, with the unknown parts empty.
void CCableObj::HandleTRU_RRU_Cables(const FuncId& mainUnit, int i, DepWayID way,
                                     const CArray<FuncId, FuncId>& chain, CStringArray& names,
                                     CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CCableObj::HandleTRU_RRU_Cables()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    if (!Inside(chain, i))
        VELK_RETURN();
    Ends ends;
    if (CTRU_Obj* tru = manager->GetContainingTRU_Obj(mainUnit))
        tru->GetName(ends.unitA);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    BYTE truType = 0;
    m_pApp->GetRU_Type(ftTRX, mainUnit.instance, truType, CString());
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    const int cabinetType = int(m_pApp->GetCabinetType(kMainCabinet, CString()));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();

    // With radio type 3 and one of these units directly before the cable, port A is a port of that
    // unit and not of the radio, although end A still bears the TRU's name.
    const bool unitBefore = Inside(chain, i - 1) && AmongTypes(int(chain[i - 1].funcType), {100, 98});
    if (truType == 3 && unitBefore)
    {
        CStringArray p, c, t;
        if (!ReadPorts(mainUnit, way, chain[i - 1], p, c, t))
            VELK_FAILURE_RETURN();
        const int splitters = manager->GetNoOfRU(ftSplitter);
        if (way == dwTX)
        {
            if (p.GetSize() == 0)
                ends.SetA(kUndefined);
            else
            {
                // The last port is used on TX. Names and codes are each measured by their own
                // length, since one list may be shorter than the other.
                ends.portA = p[p.GetSize() - 1];
                ends.codeA = c.GetSize() > 0 ? c[c.GetSize() - 1] : CString();
            }
        }
        else if (cabinetType == ctDoka && cable.funcType == ftCAB_RXB && splitters == 0)
        {
            // Tested before the port list is looked at, so this fixed port is given even if the
            // list is empty.
            ends.portA = "RX4";
            ends.codeA = "255";
        }
        else if (p.GetSize() == 0)
            ends.SetA(kUndefined);
        else
        {
            // The cabinet type and the splitters change the name shown, while the code stays that
            // of the port read. RX1 becomes "TX(/RX)2" in ctDoka with splitters, "ANT1" in
            // ctDokaV2 without and "ANT2" with them. Any other port name gets the opposite number.
            const bool rx1 = p[0] == "RX1";
            ends.portA = p[0];
            ends.codeA = EntryOf(c, 0);
            if (cabinetType == ctDoka && splitters > 0)
                ends.portA = rx1 ? "TX(/RX)2" : "TX(/RX)1";
            else if (cabinetType == ctDokaV2 && splitters == 0)
                ends.portA = rx1 ? "ANT1" : "ANT2";
            else if (cabinetType == ctDokaV2)
                ends.portA = rx1 ? "ANT2" : "ANT1";
        }
    }
    else if (truType == 3)
    {
        // Without such a unit the port follows from the instance, odd ones taking 2: instance 5
        // gives "TX2" with code "2". The two cable types below fix the number themselves and
        // override the parity.
        int n = mainUnit.instance % 2 == 1 ? 2 : 1;
        if (cable.funcType == ftTRU_TRU_TX1)
            n = 1;
        else if (cable.funcType == ftTRU_TRU_TX2)
            n = 2;
        ends.portA.Format("TX%d", n);
        ends.codeA.Format("%d", n);
    }
    else if (truType >= 4 && truType <= 6)
    {
        // A cable first on its way has no unit before it: port A stays empty.
        if (Inside(chain, i - 1))
        {
            CStringArray p, c, t;
            if (!ReadPorts(mainUnit, way, chain[i - 1], p, c, t))
                VELK_FAILURE_RETURN();
            if (p.GetSize() == 0)
                ends.SetA(kUndefined);
            else
            {
                ends.portA = p[0];
                ends.codeA = EntryOf(c, 0);
            }
        }
    }
    else
    {
        // For the remaining radio types the port is named after the way itself, with the direction
        // added for TX, RXA and RXB. No code is known here, so code A stays empty.
        ends.portA = g_depWayIDConvTableObj.ID_ToText(int(way), CT_PLAIN_LOOKUP);
        if (way == dwTX)
            ends.portA += " out";
        else if (way == dwRXA || way == dwRXB)
            ends.portA += " in";
    }

    // A cable last on its way (the measurement ways that run from the CDU to the TRU) has no unit
    // after it: unit B stays empty, and so does port B unless it repeats port A.
    const bool unitAfter = Inside(chain, i + 1);
    const FuncId after = unitAfter ? chain[i + 1] : FuncId{};
    if (unitAfter)
    {
        m_pApp->GetLogicalId(after.funcType, after.instance, ends.unitB, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
    }
    // Types 4 and 5 have the same port at both ends, so this holds even when nothing follows the
    // cable. Type 6 shares their rule for end A but looks up end B in the list.
    if (truType == 4 || truType == 5)
    {
        ends.portB = ends.portA;
        ends.codeB = ends.codeA;
    }
    else if (unitAfter)
    {
        CConfigObj* config = manager->GetConfigObj();
        if (!VELK_CHECK(config != NULL))
            VELK_ERROR_RETURN();
        CStringArray p, c, t;
        config->GetPortNames(mainUnit.funcType, mainUnit.instance, BYTE(way), after.funcType, after.instance,
                             p, c, t);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // The following unit is entered at entry 0 on TX and entry 1 on the other ways, so a list
        // with a single port gives "Undefined" on a receive way.
        const INT_PTR n = way == dwTX ? 0 : 1;
        if (p.GetSize() <= n)
            ends.SetB(kUndefined);
        else
        {
            ends.portB = p[n];
            ends.codeB = EntryOf(c, n);
        }
    }
    DropFirstOfDTRU(ends.unitB);
    Append(ends, names, codes);
    VELK_RETURN();
}

// Names a cable by the units directly before and after it. With either one missing it appends
// nothing, which leaves the cable unresolved, and GetCableConnections then tries the next way.
void CCableObj::HandleRU_RU_Cables(const FuncId& mainUnit, int i, DepWayID way,
                                   const CArray<FuncId, FuncId>& chain, CStringArray& names,
                                   CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CCableObj::HandleRU_RU_Cables()");
    if (!Inside(chain, i - 1) || !Inside(chain, i + 1))
        VELK_RETURN();
    const FuncId a = chain[i - 1];
    const FuncId b = chain[i + 1];
    Ends ends;

    ends.unitA = GetConnectionName(a.funcType, a.instance, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CStringArray p, c, t;
    if (!ReadPorts(mainUnit, way, a, p, c, t))
        VELK_FAILURE_RETURN();
    // A unit can lie on the way more than once and has two ports for each pass. On ways other than
    // TX, end A takes the first of its pair, so the second pass starts at entry 2; on TX it is
    // entry 1 whatever the pass.
    const INT_PTR passA = 2 * INT_PTR(GetSubFuncNo(a, i - 1, chain));
    const INT_PTR n = way == dwTX ? 1 : passA;
    if (n >= p.GetSize())
        ends.SetA(kUndefined);
    else
    {
        ends.portA = p[n];
        ends.codeA = EntryOf(c, n);
    }
    DropFirstOfDTRU(ends.unitA);

    ends.unitB = GetConnectionName(b.funcType, b.instance, false);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The lists are used again for the unit after the cable. That is possible because the port and
    // code of end A are already stored in `ends`.
    if (!ReadPorts(mainUnit, way, b, p, c, t))
        VELK_FAILURE_RETURN();
    // End B takes the first of its pair on TX and the second on the other ways. There a list that
    // is too short falls back to its last port: on the second pass with three ports, entry 3 is
    // missing and entry 2 is used. An empty list leaves the port empty, apart from the external
    // CDU, which has a fixed one.
    const INT_PTR passB = 2 * INT_PTR(GetSubFuncNo(b, i + 1, chain));
    if (way == dwTX)
    {
        if (passB >= p.GetSize())
            ends.SetB(kUndefined);
        else
        {
            ends.portB = p[passB];
            ends.codeB = EntryOf(c, passB);
        }
    }
    else if (p.GetSize() > passB + 1)
    {
        ends.portB = p[passB + 1];
        ends.codeB = EntryOf(c, passB + 1);
    }
    else if (p.GetSize() > 0)
    {
        ends.portB = p[p.GetSize() - 1];
        ends.codeB = c.GetSize() > 0 ? c[c.GetSize() - 1] : CString();
    }
    else if (ends.unitB == "EXTERNAL_CDU 0")
    {
        ends.portB = "RX1";
        ends.codeB = "74";
    }
    // This unit shows the port of end A on both sides. The step must follow the lookup above,
    // whose result it replaces.
    if (b.funcType == ftRXBP)
    {
        ends.portB = ends.portA;
        ends.codeB = ends.codeA;
    }
    Append(ends, names, codes);
    VELK_RETURN();
}

// Names a connection of which at least one end is the cabinet. A unit before the cable makes end
// A, and end B is searched forwards; failing that, a unit after it makes end B, and end A is
// searched backwards. With a unit on neither side, fixed distances in the chain are used. Nothing
// is appended when the chain is too short for the case at hand.
void CCableObj::HandleCabinetCables(const FuncId& mainUnit, int i, DepWayID way,
                                    const CArray<FuncId, FuncId>& chain, CStringArray& names,
                                    CStringArray& codes)
{
    VELK_TRACE_FUNCTION("CCableObj::HandleCabinetCables()");
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    if (!Inside(chain, i))
        VELK_RETURN();
    // For this pair of types the element directly before the cable is stepped over, so that end A
    // is the unit in front of it.
    const int back =
        cable.funcType == ftCAB_TXA_RXA && Inside(chain, i - 1) && chain[i - 1].funcType == ftFEED_TXA_RXA
            ? 2
            : 1;
    const int j = i - back;
    if (!Inside(chain, j))
        VELK_RETURN();
    const int dA = GetDepRU_DataType(chain[j].funcType);
    Ends ends;
    const auto nameOf = [](const FuncId& unit, bool cabinet)
    { return GetConnectionName(unit.funcType, unit.instance, cabinet); };

    if (dA == 0)
    {
        ends.unitA = nameOf(chain[j], false);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, j, way, 0, 0, ends.portA, ends.codeA);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (Inside(chain, i + 1) && chain[i + 1].funcType == ftANTENNA)
        {
            // The cable ends at the antenna right behind it, named by its own instance.
            ends.unitB.Format("Antenna %d", int(chain[i + 1].instance));
            Append(ends, names, codes);
            VELK_RETURN();
        }
        // The search starts at the cable itself. A cable of type 27 has class 1, so it stops at
        // once and end B is the cabinet that holds the unit of end A. A cable of type 57 has class
        // 2 and is passed over, and the next element of class 0 or 1 decides. If there is none,
        // end B is appended empty.
        for (int k = i; k < int(chain.GetSize()); ++k)
        {
            const int d = GetDepRU_DataType(chain[k].funcType);
            if (d == 2)
                continue;
            ends.unitB = nameOf(d == 1 ? chain[j] : chain[k], d == 1);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            GetPortName(mainUnit, chain, k, way, d, 1, ends.portB, ends.codeB);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // With a CDU directly before the cable, the connection point A5 is replaced by the one
            // belonging to that CDU: A2 for instance 0, A4 for 1 and A6 for 2. A higher instance
            // keeps A5.
            if (ends.portB == "A5" && ends.portA == "RX" && Inside(chain, i - 1) &&
                chain[i - 1].funcType == ftCDU)
            {
                static const char* const kByCDU[] = {"A2", "A4", "A6"};
                const int cdu = chain[i - 1].instance;
                if (cdu >= 0 && cdu < 3)
                    ends.portB = ends.codeB = kByCDU[cdu];
            }
            break;
        }
        Append(ends, names, codes);
        VELK_RETURN();
    }

    if (!Inside(chain, i + 1))
        VELK_RETURN();
    const int dB = GetDepRU_DataType(chain[i + 1].funcType);
    if (dB == 0)
    {
        ends.unitB = nameOf(chain[i + 1], false);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, i + 1, way, 0, 1, ends.portB, ends.codeB);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // Mirrors the forward search, again starting at the cable: an element of class 1 makes end
        // A the cabinet of the unit after the cable, one of class 0 is named for itself.
        bool found = false;
        for (int k = i; k >= 0 && !found; --k)
        {
            const int d = GetDepRU_DataType(chain[k].funcType);
            if (d == 2)
                continue;
            found = true;
            ends.unitA = nameOf(d == 1 ? chain[i + 1] : chain[k], d == 1);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            GetPortName(mainUnit, chain, k, way, d, 0, ends.portA, ends.codeA);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
        // No unit before the cable: end A is the one not known (end B was found above).
        if (!found)
            ends.unitA = ends.portA = ends.codeA = kUndefined;
        Append(ends, names, codes);
        VELK_RETURN();
    }

    // From here on neither neighbour is a unit of class 0. For these two cable types a single unit
    // three places back gives both ends: its own name and port for end A, its cabinet for end B,
    // with the connection point read at the cable.
    if (cable.funcType == ftCAB_RXA || cable.funcType == ftCAB_RXB)
    {
        if (!Inside(chain, i - 3))
            VELK_RETURN();
        const FuncId unit = chain[i - 3];
        ends.unitA = nameOf(unit, false);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, i - 3, way, 0, 0, ends.portA, ends.codeA);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        ends.unitB = nameOf(unit, true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, i, way, 1, 0, ends.portB, ends.codeB);
    }
    else
    {
        // Cabinet to cabinet: the units two places away on either side tell the cabinets, and the
        // elements directly beside the cable tell the connection points. All four positions must
        // exist, so the chain needs unit, element, cable, element, unit.
        if (!Inside(chain, i - 2) || !Inside(chain, i + 2))
            VELK_RETURN();
        ends.unitA = nameOf(chain[i - 2], true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, i - 1, way, 1, 0, ends.portA, ends.codeA);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        ends.unitB = nameOf(chain[i + 2], true);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        GetPortName(mainUnit, chain, i + 1, way, 1, 0, ends.portB, ends.codeB);
    }
    // Covers the last GetPortName of whichever branch ran, so a failed read does not add a
    // half-filled connection.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    Append(ends, names, codes);
    VELK_RETURN();
}

// Finds the main units that depend on the cable, walks their ways and looks for the cable in each.
// The first way that yields a connection names the ends; the rest only add to `ways`. That list is
// cleared at the start, while new entries are appended to `names` and `codes`, so a caller wanting
// this cable alone passes them empty.
void CCableObj::GetCableConnections(CStringArray& names, CStringArray& codes,
                                    CArray<DepWayID, DepWayID>& ways)
{
    VELK_TRACE_FUNCTION("CCableObj::GetCableConnections()");
    ways.RemoveAll();
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL) || !VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // These two cable types are answered by the configuration object; no dependency way is walked
    // and the single way reported is dwCPRI.
    if (cable.funcType == ftDUG_RUS || cable.funcType == ftRUS_RUS_CPRI)
    {
        CConfigObj* config = manager->GetConfigObj();
        if (!VELK_CHECK(config != NULL))
            VELK_ERROR_RETURN();
        if (cable.funcType == ftDUG_RUS)
            config->GetDUG_RUS_PortNames(cable.funcType, cable.instance, names, codes);
        else
            config->GetRUS_RUS_CPRI_PortNames(cable.funcType, cable.instance, names, codes);
        ways.Add(dwCPRI);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        VELK_RETURN();
    }
    CArray<FuncId, FuncId> mains;
    m_pApp->GetDependentMainRU(cable.funcType, cable.instance, mains);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    bool resolved = false;
    // One array for every way read, so that its room is taken once.
    CArray<FuncId, FuncId> chain;
    for (INT_PTR m = 0; m < mains.GetSize(); ++m)
    {
        // The order matters for a cable on several ways: an earlier one names its ends, so TX is
        // used only when none of the other four gave a connection for this main unit or one before
        // it.
        for (const DepWayID way : {dwPREF, dwPFWD, dwRXB, dwRXA, dwTX})
        {
            chain.RemoveAll();
            m_pApp->GetDependencyWay(mains[m].funcType, mains[m].instance, BYTE(way), chain);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            const FuncId* const units = chain.GetData();
            const int length = int(chain.GetSize());
            int at = 0;
            // Stops at the first place where type and instance both match. Reaching the end means
            // the cable is not on this way, which is then not listed either.
            while (at < length && !SameFunction(units[at], cable))
                ++at;
            if (at == length)
                continue;
            if (!resolved)
            {
                const INT_PTR before = names.GetSize();
                // The rules ask the cabinet type, the revision and the 4-way diversity again and
                // again: they are read once for the naming of the ends.
                const CReadHold reads;
                HandleCables(mains[m], at, way, chain, names, codes);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                // Judged by growth, because a rule may return without an error and still append
                // nothing; the next way then gets its turn.
                resolved = names.GetSize() > before;
            }
            // Several main units can reach the cable by the same way, which is listed once.
            bool listed = false;
            for (INT_PTR w = 0; w < ways.GetSize() && !listed; ++w)
                listed = ways[w] == way;
            if (!listed)
                ways.Add(way);
        }
    }
    VELK_RETURN();
}

// srOK leads to the name of the set, srUndefined to "No cableset.", and another result without a
// pending error to an empty text. The caller must have checked m_pApp.
CString CCableObj::CablesetName(const FuncId& cable)
{
    VELK_TRACE_FUNCTION("CCableObj::CablesetName()");
    BYTE set = 0;
    const ServiceResult result = m_pApp->GetCableSet(cable.funcType, cable.instance, set);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(CString());
    CString name;
    if (result == srOK)
    {
        m_pApp->GetLogicalId(ftCableset, set, name, CString());
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(CString());
    }
    else if (result == srUndefined)
        name = "No cableset.";
    VELK_RETURN(name);
}

// Main units that lie in no TRU are left out. Two main units of one TRU add its name twice, so the
// callers drop repeats when they show the list. On failure `names` may hold the names found so
// far.
bool CCableObj::DependentMainRUs(const FuncId& cable, CStringArray& names)
{
    VELK_TRACE_FUNCTION("CCableObj::DependentMainRUs()");
    CObjectManager* manager = CObjectManager::Get();
    if (!VELK_CHECK(manager != NULL))
        VELK_ERROR_RETURN(false);
    CArray<FuncId, FuncId> mains;
    m_pApp->GetDependentMainRU(cable.funcType, cable.instance, mains);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    for (INT_PTR m = 0; m < mains.GetSize(); ++m)
    {
        CTRU_Obj* tru = manager->GetContainingTRU_Obj(mains[m]);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(false);
        if (tru == nullptr)
            continue;
        CString name;
        tru->GetName(name);
        names.Add(name);
    }
    VELK_RETURN(true);
}

// Replaces a radio's unit text by its market name and number, taking the number from the last
// character. Texts without one of the radio words come back unchanged, and so does the text when a
// read fails, so the result can be shown as it is.
CString CCableObj::RadioEndText(const CString& unit)
{
    VELK_TRACE_FUNCTION("CCableObj::RadioEndText()");
    bool radio = false;
    for (const char* word : {kRadioGroupTypeWord, "RUS", "DADI", "RRU"})
        radio = radio || unit.Find(word) >= 0;
    if (!radio || unit.IsEmpty())
        VELK_RETURN(unit);
    const char last = unit[unit.GetLength() - 1];
    // The unit text comes from the IDB: one that does not end in the radio's number stays as it is.
    if (last < '0' || last > '9')
        VELK_RETURN(unit);
    const int number = last - '0';
    CConfigObj* config = CObjectManager::Get() != nullptr ? CObjectManager::Get()->GetConfigObj() : nullptr;
    if (!VELK_CHECK(config != NULL))
        VELK_ERROR_RETURN(unit);
    CString model;
    config->GetRE_Name(model, number);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(unit);
    model.Trim();
    model = Convert_ruName_to_marketName(model);
    int shown = number;
    // Radios of this group are counted by an index of their own, so the number from the text is
    // exchanged for that one.
    if (model.Find(kRadioGroupTypeWord) >= 0)
    {
        shown = config->GetREGIndex(BYTE(number));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(unit);
    }
    CString text;
    text.Format("%s  %d", model.GetString(), shown);
    VELK_RETURN(text);
}

// True guarantees at least the four entries of one connection, which GetInfo and GetMacroInfo then
// index without a test of their own.
bool CCableObj::ReadConnectionPoints(CStringArray& names)
{
    VELK_TRACE_FUNCTION("CCableObj::ReadConnectionPoints()");
    CStringArray codes;
    CArray<DepWayID, DepWayID> ways;
    GetCableConnections(names, codes, ways);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // A cable no chain of the IDB reaches has no connection to show: the IDB's fault, not the program's.
    if (names.GetSize() < 4)
    {
        VELK_DATA_ERROR("connections.GetSize() >= 4");
        VELK_ERROR_RETURN_RECOVER(false);
    }
    VELK_RETURN(true);
}

// Sets `failed` to the coming stage before each read, so an early return leaves it naming the
// stage that failed; it becomes `none` only at the very end. The order is cableset, main units,
// connection points, and both callers depend on it to know which facts are filled.
void CCableObj::ReadInfoFacts(bool forText, const FuncId& cable, InfoFacts& facts)
{
    facts.failed = InfoFacts::Read::cableset;
    facts.cableset = CablesetName(cable);
    if (!facade::NoErrorPending())
        return;
    // The text names the dependent main units on the older family only.
    facts.withMains = true;
    if (forText)
    {
        // A failure here still counts as the cableset stage, although the cableset name itself has
        // been read by then and is shown in the text.
        const CabinetType cabinetType = m_pApp->GetCabinetType(kMainCabinet, CString());
        if (!facade::NoErrorPending())
            return;
        facts.withMains = GetKolm_Family(cabinetType) == kfOlderSeries;
    }
    facts.failed = InfoFacts::Read::mains;
    if (facts.withMains && !DependentMainRUs(cable, facts.mains))
        return;
    facts.failed = InfoFacts::Read::points;
    if (!ReadConnectionPoints(facts.points))
        return;
    facts.failed = InfoFacts::Read::none;
}

// Needs the stages of ReadInfoFacts in the order in which the lines are written: each heading goes
// out first, then a failure of that stage ends the text. The two radio names are resolved only
// while writing, so a failure there leaves the lines before it standing.
void CCableObj::GetInfo(CString& info)
{
    VELK_TRACE_FUNCTION("CCableObj::GetInfo()");
    CRU_PassiveObj::GetInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    // What was read before a read that failed is shown, up to the heading of what failed.
    InfoFacts facts;
    ReadInfoFacts(true, cable, facts);
    info += "\r\nCableset: " + facts.cableset;
    if (facts.failed == InfoFacts::Read::cableset)
        VELK_FAILURE_RETURN();
    if (facts.withMains)
    {
        info += "\r\nDependent Main RUs: \r\n";
        if (facts.failed == InfoFacts::Read::mains)
            VELK_FAILURE_RETURN();
        // A name that already stands in the text so far is not added again, which takes care of
        // two main units in one TRU.
        for (INT_PTR m = 0; m < facts.mains.GetSize(); ++m)
            if (info.Find(facts.mains[m]) < 0)
                info += facts.mains[m] + "\r\n";
    }
    info += "\r\nConnection Points:\r\n";
    if (facts.failed == InfoFacts::Read::points)
        VELK_FAILURE_RETURN();
    const CStringArray& names = facts.points;
    const CString unitA = RadioEndText(names[0]);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Here both ends lie inside the same radio group, so one line replaces the two ends and unit B
    // is not looked up.
    if (cable.funcType == ftRUS_RUS_CPRI && unitA.Find(kRadioGroupTypeWord) >= 0)
    {
        info += "Internal cable in " + unitA + "\r\n";
        VELK_RETURN();
    }
    info += unitA + ":  " + names[1] + "\r\n";
    const CString unitB = RadioEndText(names[2]);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The text shows these two ports under other names; the map keeps them as they were read.
    CString portB = names[3];
    if (portB == "RI B")
        portB = "Data 2";
    else if (portB == "RI A")
        portB = "Data 1";
    info += unitB + ":  " + portB + "\r\n";
    VELK_RETURN();
}

// Passes `forText` as false, so the main units are read for both cabinet families. Each key is set
// only after its stage succeeded: a failed read leaves that key and the later ones unset, where
// the text would still show a heading.
void CCableObj::GetMacroInfo(CMapStringToString& info)
{
    VELK_TRACE_FUNCTION("CCableObj::GetMacroInfo()");
    CRU_Obj::GetMacroInfo(info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    FuncId cable;
    if (!FirstFuncId(cable))
        VELK_ERROR_RETURN();
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    InfoFacts facts;
    ReadInfoFacts(false, cable, facts);
    if (facts.failed == InfoFacts::Read::cableset)
        VELK_FAILURE_RETURN();
    info.SetAt("Cableset", facts.cableset);
    if (facts.failed == InfoFacts::Read::mains)
        VELK_FAILURE_RETURN();
    CString joined;
    for (INT_PTR m = 0; m < facts.mains.GetSize(); ++m)
    {
        // Drops repeated names before joining, so "TRU 0" given twice appears once, and the comma
        // is put only between names. Without main units the key is set to an empty text.
        if (!joined.IsEmpty() && joined.Find(facts.mains[m]) >= 0)
            continue;
        if (!joined.IsEmpty())
            joined += ",";
        joined += facts.mains[m];
    }
    info.SetAt("Dependent Main RUs", joined);
    if (facts.failed == InfoFacts::Read::points)
        VELK_FAILURE_RETURN();
    const CStringArray& names = facts.points;
    // The four entries are joined in their stored order, for example "CXU 1:RX2/CDU1<->Cabinet
    // 0:A4". Radio names are not replaced by market names here.
    info.SetAt("Connection Points", names[0] + ":" + names[1] + "<->" + names[2] + ":" + names[3]);
    VELK_RETURN();
}

void CCableObj::GetInventoryInfo(CString& info)
{
    CRU_PassiveObj::GetInventoryInfo(info);
}
