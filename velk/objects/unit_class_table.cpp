#include "unit_class_table.h"

#include "units/unit_classes.h"

#include "platform/core/class_row.h"

namespace
{

// A row of the table with the list builder that makes its class's objects.
template <int builder> struct Unit
{
    template <class C>
    static constexpr UnitClassBinding Row(const char* name, FuncType funcType, int kind,
                                          UnitCreationStep step, bool conditional)
    {
        UnitClassBinding row{funcType, name, builder, kind, step, conditional, nullptr, &typeid(C)};
        row.create = &CObjectManager::CreateFuncType<C, builder>;
        return row;
    }
};

const UnitClassBinding kBindings[] = {
    VELK_CLASS_ROW(Unit<1>::Row, CECU_Obj, FuncType(2), 0, csCreateObjects, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCDU_Obj, FuncType(4), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCU_Obj, FuncType(66), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CDU_Obj, FuncType(64), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFU_Obj, FuncType(65), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CTXU_Obj, FuncType(59), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CRXU_Obj, FuncType(60), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_Obj, FuncType(5), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBFU_Obj, FuncType(6), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBDM_Obj, FuncType(46), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCXU_Obj, FuncType(79), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFCU_Obj, FuncType(80), 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCCU_01_Obj, FuncType(82), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_02_DU_Obj, FuncType(97), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CTMA_CM_Obj, FuncType(99), 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CCabinetSub_Obj, FuncType(102), 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSCU_Obj, FuncType(142), 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSAU_Obj, FuncType(143), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPDU_Obj, FuncType(144), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CIFB_Obj, FuncType(5004), 0, csActiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CSU_Obj, FuncType(162), 0, csActiveRU, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(3), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(11), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(16), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(18), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(19), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(29), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(30), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(31), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(32), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(33), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(37), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(38), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(39), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(40), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(41), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(49), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(70), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(71), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederObj, FuncType(72), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(75), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(101), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(104), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(107), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<1>::Row, CASU_Obj, FuncType(108), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(109), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CASU_CDU_RX_Obj, FuncType(114), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<2>::Row, CASU_CDU_RX_Obj, FuncType(117), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<3>::Row, CRU_PassiveObj, FuncType(137), 1, csAddRU_Passive, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCablesetObj, FuncType(17), 1, csAddCableset, false),
    VELK_CLASS_ROW(Unit<1>::Row, CALNA_A_Obj, FuncType(20), 1, csAddALNA, false),
    VELK_CLASS_ROW(Unit<1>::Row, CALNA_B_Obj, FuncType(21), 1, csAddALNA, false),
    VELK_CLASS_ROW(Unit<1>::Row, CFAN_Obj, FuncType(12), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CBatteryObj, FuncType(13), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSplitterObj, FuncType(118), 1, csPassiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_Obj, FuncType(10), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CActiveCoolerObj, FuncType(9), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatExtFanObj, FuncType(34), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHumSensorObj, FuncType(15), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CIntTempSensorObj, FuncType(14), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatingUnitObj, FuncType(8), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CHeatIntFanObj, FuncType(35), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSA_Obj, FuncType(77), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPBC_Obj, FuncType(36), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_MicroObj, FuncType(56), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACCU_CON_BOX_Obj, FuncType(83), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CACT_COOL_FAN_Obj, FuncType(85), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CCabinetObj, FuncType(7), 1, csPassiveRU, true),
    VELK_CLASS_ROW(Unit<1>::Row, CTIM_Obj, FuncType(103), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CMCPA_Obj, FuncType(123), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CPSU_A_Obj, FuncType(136), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSHU_Obj, FuncType(145), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<1>::Row, CSXU_Obj, FuncType(159), 1, csPassiveRU, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_RXA_CableObj, FuncType(22), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_RXB_CableObj, FuncType(23), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_PREF_CableObj, FuncType(26), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_PFWD_CableObj, FuncType(25), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(27), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(28), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(42), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(43), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(44), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(45), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(50), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(51), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(52), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(53), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(54), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDPX_RXIN_CableObj, FuncType(55), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CHLOUT_HLIN_CableObj, FuncType(57), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(58), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(61), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(62), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFU_CU_PREFL_CableObj, FuncType(63), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_HLIN_CableObj, FuncType(67), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_HLOUT_CableObj, FuncType(68), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCAB_CAB_HLIO_CableObj, FuncType(69), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(73), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CFeederCableObj, FuncType(74), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCXU_TRU_RXA_CableObj, FuncType(88), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCXU_TRU_RXB_CableObj, FuncType(89), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_TRU_TX_CableObj, FuncType(24), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CDU_PFWD_CableObj, FuncType(90), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CDU_PREF_CableObj, FuncType(91), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(92), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(93), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CXU_RXA_CableObj, FuncType(94), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCDU_CXU_RXB_CableObj, FuncType(95), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(96), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRRU_RXBP_CableObj, FuncType(105), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRRU_RXBP_CableObj, FuncType(106), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_TRU_RXA_CableObj, FuncType(119), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_TRU_RXB_CableObj, FuncType(120), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_CXU_RXA_CableObj, FuncType(128), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_CXU_RXB_CableObj, FuncType(129), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(110), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(111), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(112), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(113), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(115), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(116), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(121), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(122), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(124), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(125), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(126), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CCableObj, FuncType(127), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_DRU_RXA_CableObj, FuncType(130), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_DRU_RXB_CableObj, FuncType(131), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_DRU_RXA_CableObj, FuncType(134), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CSPLITTER_DRU_RXB_CableObj, FuncType(135), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_SPLITTER_RXA_CableObj, FuncType(132), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDRU_SPLITTER_RXB_CableObj, FuncType(133), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUG_RUG_RXA_CableObj, FuncType(149), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUG_RUG_RXB_CableObj, FuncType(150), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_RXA_CableObj, FuncType(154), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_RXB_CableObj, FuncType(155), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CDUG_RUS_CableObj, FuncType(156), 2, csCables, false),
    VELK_CLASS_ROW(Unit<2>::Row, CRUS_RUS_CPRI_CableObj, FuncType(157), 2, csCables, false),
};

} // namespace

const CArray<UnitClassBinding>& UnitClassBindings()
{
    static const CArray<UnitClassBinding> rows = []
    {
        CArray<UnitClassBinding> all;
        for (const UnitClassBinding& row : kBindings)
            all.Add(row);
        return all;
    }();
    return rows;
}

const UnitClassBinding* FindUnitClassBinding(FuncType funcType)
{
    for (const UnitClassBinding& row : kBindings)
        if (row.funcType == funcType)
            return &row;
    return nullptr;
}

bool CreateBoundFuncType(CObjectManager& manager, FuncType funcType)
{
    const UnitClassBinding* const row = FindUnitClassBinding(funcType);
    if (row == nullptr)
        return false;
    return (manager.*row->create)(funcType, row->kind);
}
