// The unit presence and position sections of the site-specific data report: the support units marked
// expected (present) and prepared (not present), and where the main, radio and support units of the
// newer family sit.
#include "general/general.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <cstring>
#include <ostream>

namespace
{

// The support units, in the order their lists are joined.
struct SupportUnitRow
{
    FuncType funcType;
    const char* label;
};
const SupportUnitRow kSupportUnitRows[] = {
    {ftBFU, "  BFU "}, {ftDC_DC_CONVERTER, "  DC/DC Converter "}, {ftPDU, "  PDU "}, {ftPSU, "  PSU "},
    {ftSAU, "  SAU "},
};

// The position labels; a transceiver and an RUS unit have their own rules below.
struct PositionRow
{
    int funcType;
    const char* name;
};
const PositionRow kPositionRows[] = {
    {0, "DUG"}, {1, "RUG"}, {5, "PSU"}, {6, "BFU"}, {144, "PDU"}, {151, "RUS"},
};

constexpr int kTransceiver = 1;
constexpr int kRUS = 151;

} // namespace

void CDBH_IDB_Obj::SaveRU_Info(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveRU_Info()");
    const char* const headings[] = {"Present BFU, DC/DC Converter, PDU, PSU, SAU:",
                                    "Not present BFU, DC/DC Converter, PDU, PSU, SAU:"};
    for (int prepared = 0; prepared < 2; ++prepared)
    {
        out << headings[prepared] << std::endl;
        bool any = false;
        for (const SupportUnitRow& row : kSupportUnitRows)
        {
            DBH_FuncIdList units;
            if (prepared != 0)
                GetPreparedFuncs(row.funcType, units);
            else
                GetExpectedFuncs(row.funcType, units);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            for (INT_PTR i = 0; i < units.GetSize(); ++i)
            {
                out << row.label << unsigned(units[i].instance) << std::endl;
                any = true;
            }
        }
        if (!any)
            out << "  None" << std::endl;
        out << std::endl;
    }
    out << std::endl;
    VELK_RETURN();
}

void CDBH_IDB_Obj::SaveRU_Position(std::ostream& out)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SaveRU_Position()");
    out << "RU Position" << std::endl;
    DBH_FuncIdList mainUnits;
    DBH_FuncIdList subUnits;
    DBH_FuncIdList passiveUnits;
    GetFuncs(mainUnits, subUnits, passiveUnits);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    mainUnits.Append(subUnits);
    BYTE mainRU_Type = 255;
    GetRU_Type(ftDX, 0, &mainRU_Type);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    for (INT_PTR i = 0; i < mainUnits.GetSize(); ++i)
    {
        const FuncId unit = mainUnits[i];
        OMS_kolm_position_type position;
        GetPosition(unit.funcType, unit.instance, &position);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN();
        const PositionRow* row = nullptr;
        for (const PositionRow& candidate : kPositionRows)
            if (candidate.funcType == int(unit.funcType))
                row = &candidate;
        if (row == nullptr)
            continue;
        int number = unit.instance;
        if (row->funcType == kTransceiver)
        {
            // Of the newer family's transceivers only every second instance is a radio unit of its own.
            if (mainRU_Type != 0 || unit.instance % 2 != 0)
                continue;
            number = unit.instance / 2;
        }
        if (row->funcType == kRUS)
        {
            char name[13] = {};
            GetRU_Name(unit.funcType, unit.instance, name, 0xFF);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            if (strncmp(name, "RUS", 3) != 0)
                continue;
        }
        CString label;
        label.Format("%s %d:", row->name, number);
        out << label << std::endl;
        out << "  Shelf: " << ShelfPositionIdToString(position.shelfPosition) << std::endl;
        out << "  Slot: " << SlotPositionIdToString(position.slotPosition) << std::endl;
    }
    out << std::endl << std::endl;
    VELK_RETURN();
}
