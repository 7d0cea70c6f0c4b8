// Elements of a main unit's function DB that relate it to other units: the data of the units that
// depend on it, its connected sub units (two generations), its dependency ways, its connected units
// with their ports, its CPRI links, its ring entries and its RUS antenna configuration. The packed
// records hold their entries without gaps and end after the last one.
#pragma once

#include "kolm/dbh/elements/unit_elements_common.h"

constexpr DWORD MAX_DEP_RU_INFO_ELEM_LEN = 512;
constexpr DWORD MAX_DEP_RU_INFO_DATA = 511;
constexpr WORD MAX_NO_OF_DATA_ENTRIES = 6;
constexpr WORD MAX_NO_OF_CPRI_RI_PORTS = 6;
constexpr WORD MAX_NO_OF_RING_ENTRIES = 3;

// A packed record with its own comparison.
#define DBH_DECLARE_PACKED_ELEMENT(ClassName)                                                                \
    class ClassName : public CDBH_Record_Element                                                             \
    {                                                                                                        \
    public:                                                                                                  \
        explicit ClassName(CDBH_IDB_Obj* idb) : CDBH_Record_Element(idb) {}                                  \
        bool CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType) override;       \
        DBH_DECLARE_VARIABLE_ELEMENT_MEMBERS();                                                              \
    }

DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_DependentRU_Info_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_ConnectionData3_0_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_DependencyData3_0_Obj);
DBH_DECLARE_PACKED_ELEMENT(CDBH_MF_ConnectionData8_0_Obj);

// Answers equal without looking at the records.
DBH_DECLARE_COMPARED_UNIT_ELEMENT(CDBH_MF_ConnectedUnits_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_CPRI_LinkConfiguration_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_Ring_Obj);
DBH_DECLARE_UNIT_ELEMENT(CDBH_MF_RUS_AntennaConfiguration_Obj);
