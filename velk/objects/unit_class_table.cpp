/*
 * Binds each listed FuncType to the class of its objects, the form of list builder that makes
 * them, the list they go to and the creation step they belong to. Row fills one record at a time
 * from a class and a builder number, and the records stand in kBindings, the one source behind the
 * three functions at the end. UnitClassBindings hands the rows out as an array for walking in
 * order, while FindUnitClassBinding looks a FuncType up. CreateBoundFuncType combines the lookup
 * with a call through the row's member pointer. Nothing here changes after the rows are set up, so
 * the functions need no order of calls between them.
 */
#include "unit_class_table.h"

#include "object_lists.h"

#include "units/unit_classes.h"

#include "platform/core/class_row.h"

namespace
{

// A row of the table with the list builder that makes its class's objects.
template <int builder> struct Unit
{
    // Takes the class as a template argument because the creating function and the type record
    // both have to be fixed for it at compile time. The builder number comes from the enclosing
    // Unit, so a table line states it once and the number stored in the row cannot differ from the
    // one the create pointer was made with.
    template <class C>
    static constexpr UnitClassBinding Row(const char* name, FuncType funcType, int kind,
                                          UnitCreationStep step, bool conditional)
    {
        // The braces fill UnitClassBinding by position, so this list must follow the field order
        // in the header. A field added or moved there shifts the values here, and two neighbours
        // of convertible types would swap without a compile error. The create field starts as null
        // and is set by the next statement.
        UnitClassBinding row{funcType, name, builder, kind, step, conditional, nullptr, &typeid(C)};
        // Taking the address picks the CreateFuncType instance for this class and builder, whose
        // signature must match the create field: a FuncType and a kind in, a bool out. Since the
        // class is fixed here, callers can build from a row without knowing the class or including
        // its header.
        row.create = &CObjectManager::CreateFuncType<C, builder>;
        return row;
    }
};

// The order of the rows is part of the data, because each step builds its rows in the order they
// stand here. A new row belongs at its place within its step, and its kind must suit that step:
// the csCreateObjects and csActiveRU rows have kind 0, the csCables rows kind 2 and the rest kind
// 1. Builder 2 hands the FuncType to the object, which lets one class such as CFeederCableObj
// serve many cables. The builder 3 rows are all CRU_PassiveObj. The last argument marks rows like
// ftCABINET that their step builds under a condition.
const UnitClassBinding kBindings[] = {
    VELK_CLASS_ROW(Unit<1>::Row, CECU_Obj, ftECU, 0, csCreateObjects, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCDU_Obj, ftCDU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCU_Obj, ftCU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CDU_Obj, ftDU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFU_Obj, ftFU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CTXU_Obj, ftTXU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CRXU_Obj, ftRXU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_Obj, ftPSU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBFU_Obj, ftBFU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBDM_Obj, ftBDM, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCXU_Obj, ftCXU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFCU_Obj, ftFCU, 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCCU_01_Obj, ftCCU_01, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_02_DU_Obj, ftACCU_02_DU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CTMA_CM_Obj, ftTMA_CM, 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCabinetSub_Obj, ftCABINET_SUB, 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSCU_Obj, ftSCU, 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSAU_Obj, ftSAU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPDU_Obj, ftPDU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CIFB_Obj, ftPseudoUnit, 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSU_Obj, ftSU, 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftPassiveUnit3, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftSUBRACK, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftPassiveUnit16, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_RXA, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_RXB, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftBATTERY_BOX, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftHEAT_EXCHANGER, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftDC_DC_CONVERTER, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftIDM, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftEACU, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftA_C_EXT_FAN, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_TXA_RXA, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_TXB_RXB, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_TXA, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_TXB, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_TXC, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftPassiveUnit70, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFEED_RXC, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, ftFeeder72, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftEXT_TEMP_SENSOR, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftCN, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftRXBP, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftHC, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<1>::Row, CASU_Obj, ftASU, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftCD_EXTERNAL, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CASU_CDU_RX_Obj, ftASU_CDU_RXB, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CASU_CDU_RX_Obj, ftASU_CDU_RXA, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, ftRU_EXTERNAL, 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCablesetObj, ftCableset, 1, csAddCableset, false),
    VELK_CLASS_ROW(Unit<1>::Row, CALNA_A_Obj, ftALNA_A, 1, csAddALNA, false),
    VELK_CLASS_ROW(Unit<1>::Row, CALNA_B_Obj, ftALNA_B, 1, csAddALNA, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFAN_Obj, ftFAN, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBatteryObj, ftBATTERY, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSplitterObj, ftSplitter, 1, csPassiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_Obj, ftACCU, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CActiveCoolerObj, ftACTIVE_COOLER, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatExtFanObj, ftH_E_EXT_FAN, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHumSensorObj, ftHUM_SENSOR, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CIntTempSensorObj, ftINT_TEMP_SENSOR, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatingUnitObj, ftHEATING_UNIT, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatIntFanObj, ftH_E_INT_FAN, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSA_Obj, ftPSA, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPBC_Obj, ftPBC, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_MicroObj, ftPSU_MICRO, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_CON_BOX_Obj, ftACCU_CON_BOX, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACT_COOL_FAN_Obj, ftACT_COOL_FAN, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCabinetObj, ftCABINET, 1, csPassiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CTIM_Obj, ftTIM, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CMCPA_Obj, ftMCPA, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_A_Obj, ftPSU_A, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSHU_Obj, ftSHU, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSXU_Obj, ftSXU, 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_RXA_CableObj, ftCDU_TRU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_RXB_CableObj, ftCDU_TRU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_PREF_CableObj, ftCDU_TRU_PREF, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_PFWD_CableObj, ftCDU_TRU_PFWD, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_TXA_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_TXB_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_TXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_TXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftCAB_TXC, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCable51, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCable52, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCable53, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCable54, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDPX_RXIN_CableObj, ftDPX_RXIN, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CHLOUT_HLIN_CableObj, ftHLOUT_HLIN, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCable58, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCU_TX_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftFU_CU_PFWD, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFU_CU_PREFL_CableObj, ftFU_CU_PREFL, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_HLIN_CableObj, ftCAB_HLIN, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_HLOUT_CableObj, ftCAB_HLOUT, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_CAB_HLIO_CableObj, ftCAB_CAB_HLIO, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftFeederCable73, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, ftFeederCable74, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCXU_TRU_RXA_CableObj, ftCXU_TRU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCXU_TRU_RXB_CableObj, ftCXU_TRU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_TX_CableObj, ftCDU_TRU_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CDU_PFWD_CableObj, ftCDU_CDU_PFWD, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CDU_PREF_CableObj, ftCDU_CDU_PREF, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftTRU_TRU_TX1, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftTRU_TRU_TX2, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CXU_RXA_CableObj, ftCDU_CXU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CXU_RXB_CableObj, ftCDU_CXU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_TX_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRRU_RXBP_CableObj, ftRRU_RXBP_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRRU_RXBP_CableObj, ftRRU_RXBP_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_TRU_RXA_CableObj, ftSPLITTER_TRU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_TRU_RXB_CableObj, ftSPLITTER_TRU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_CXU_RXA_CableObj, ftSPLITTER_CXU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_CXU_RXB_CableObj, ftSPLITTER_CXU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_HCU_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftHCU_TRU_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_ASU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_ASU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftASU_CXU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftASU_CXU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_SPLITTER_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_SPLITTER_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftMCPA_CDU_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_MCPA_TX, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_CDU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, ftCDU_CDU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_DRU_RXA_CableObj, ftDRU_DRU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_DRU_RXB_CableObj, ftDRU_DRU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_DRU_RXA_CableObj, ftSPLITTER_DRU_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_DRU_RXB_CableObj, ftSPLITTER_DRU_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_SPLITTER_RXA_CableObj, ftDRU_SPLITTER_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_SPLITTER_RXB_CableObj, ftDRU_SPLITTER_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUG_RUG_RXA_CableObj, ftRUG_RUG_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUG_RUG_RXB_CableObj, ftRUG_RUG_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_RXA_CableObj, ftRUS_RUS_RXA, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_RXB_CableObj, ftRUS_RUS_RXB, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDUG_RUS_CableObj, ftDUG_RUS, 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_CPRI_CableObj, ftRUS_RUS_CPRI, 2, csCables, false),
};

} // namespace

// Gives the rows as a CArray for callers that go through a whole step. The elements are copies of
// the kBindings rows, so a row found here has another address than the one FindUnitClassBinding
// returns for the same FuncType; compare rows by funcType and not by pointer. The reference stays
// good until the program's statics are destroyed.
const CArray<UnitClassBinding>& UnitClassBindings()
{
    // The lambda runs once, on the first call, and the language guards that first run against a
    // second thread entering at the same time. Later calls return the same array without copying
    // the table again.
    static const CArray<UnitClassBinding> rows = []
    {
        CArray<UnitClassBinding> all;
        // Adding from the first row to the last keeps the build order that the header promises for
        // each step; sorting or grouping the rows here would break it.
        for (const UnitClassBinding& row : kBindings)
            all.Add(row);
        return all;
    }();
    return rows;
}

// Returns a pointer into the constant table, which the caller must not delete and may keep. For
// ftALNA_A, for example, the search passes the active and generic passive rows and stops at the
// one with CALNA_A_Obj, builder 1, kind 1 and step csAddALNA.
const UnitClassBinding* FindUnitClassBinding(FuncType funcType)
{
    // A plain search from the top, so the first match decides: a second row added for the same
    // FuncType would never be found here, though it would still appear in UnitClassBindings. It
    // reads kBindings directly and does not need the array to have been built.
    for (const UnitClassBinding& row : kBindings)
        if (row.funcType == funcType)
            return &row;
    // Null is an ordinary answer and raises no error, so callers have to test for it before they
    // use the row.
    return nullptr;
}

// Builds the objects of one FuncType whatever its step. The row's step and conditional fields are
// not looked at, so a caller that wants the condition of a row such as ftSplitter respected has to
// test it before calling. False can mean that there is no row or that the create function itself
// returned false; a caller that must tell the two apart can ask FindUnitClassBinding first.
bool CreateBoundFuncType(CObjectManager& manager, FuncType funcType)
{
    const UnitClassBinding* const row = FindUnitClassBinding(funcType);
    // This test has to come before the call below, which reads both the member pointer and the
    // kind from the row.
    if (row == nullptr)
        return false;
    // The arrow binds tighter than the member-pointer operator, so this takes create from the row
    // and applies it to the manager; the outer parentheses are needed because a call would
    // otherwise bind first. The kind also comes from the row, which keeps a caller from sending a
    // unit to the wrong list. For ftCableset this calls CreateFuncType for CCablesetObj and
    // builder 1, with kind 1.
    return (manager.*row->create)(funcType, row->kind);
}
