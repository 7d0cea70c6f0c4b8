// The function DBs of the units: one block per expected or prepared unit after the station-level
// block, an MFDB for a main unit, an SFDB for a sub unit and a PFDB for a passive or a cable unit.
// Each block is its unit item id, its body length and the unit's elements in a fixed order, each
// from the struct revision its row names; unknown elements may follow up to the body length.
#pragma once

#include "kolm/dbh/dbh_block_rows.h"
#include "kolm/dbh/dbh_framing_obj.h"
#include "kolm/dbh/dbh_unitdb_block.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_data.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_passive.h"
#include "kolm/dbh/elements/unit_elements_position.h"

// What a unit block's operations share: binding by the block's rows, filing them in the text IDB,
// Each block lists its rows once, for binding and filing alike.
class CDBH_UnitFunctionDB : public CDBH_Block<CDBH_UnitDB_Block>
{
public:
    using CDBH_Block<CDBH_UnitDB_Block>::CDBH_Block;

    bool Assign(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev, bool fixedSize) override;
    bool OpenSave(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
    // The struct revision the block was bound or read with.
    OMS_kolm_struct_rev_type GetStructRev() const { return m_structRev; }

protected:
    virtual const char* BlockName() const = 0;
    virtual const char* WrongBodyLengthText() const = 0;
    virtual CDBH_IDB_Element* LengthElement() const = 0;
    virtual CDBH_UnknownData_Obj** UnknownDataMember() = 0;
    // The item id and the length field.
    virtual bool BindHead(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) = 0;
    virtual bool FileHead(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) = 0;
    // Every row after the length field, in table order: bound (Assign) or filed (OpenSave).
    virtual bool BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) = 0;
    virtual bool FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) = 0;

    OMS_kolm_struct_rev_type m_structRev = oms_kolm_struct_rev_unknown;
};

// The framing members that every block's m_data names alike.
#define DBH_UNIT_BLOCK_MEMBERS()                                                                             \
protected:                                                                                                   \
    CDBH_IDB_Element* LengthElement() const override                                                         \
    {                                                                                                        \
        return m_data.length;                                                                                \
    }                                                                                                        \
    CDBH_UnknownData_Obj** UnknownDataMember() override                                                      \
    {                                                                                                        \
        return &m_data.unknownData;                                                                          \
    }                                                                                                        \
    bool BindHead(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) override                          \
    {                                                                                                        \
        return AssignChild(&m_data.itemID, cursor, structRev, true) &&                                       \
               AssignChild(&m_data.length, cursor, structRev, true);                                         \
    }                                                                                                        \
    bool FileHead(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override        \
    {                                                                                                        \
        return CreateChild(&m_data.itemID, file, base, mode, structRev) &&                                   \
               CreateChild(&m_data.length, file, base, mode, structRev);                                     \
    }

class CDBH_MFDB_Obj : public CDBH_UnitFunctionDB
{
public:
    struct Data
    {
        CDBH_MainItemID_Obj* itemID = nullptr;
        CDBH_MFDB_Length_Obj* length = nullptr;
        CDBH_MF_LocalRemoteButtonObj* localRemoteButton = nullptr;
        CDBH_MF_SystemInfo_MainObj* systemInfoMain = nullptr;
        CDBH_FDB_RevisionObj* revision = nullptr;
        CDBH_FD_PhysicalPositionObj* physicalPosition = nullptr;
        CDBH_FD_IdentityObj* identity = nullptr;
        CDBH_FD_InstallationStateObj* installationState = nullptr;
        CDBH_FD_ProductionObj* production = nullptr;
        CDBH_FD_SpecificThresholdMainObj* specificThresholds = nullptr;
        CDBH_MF_TypeMainObj* type = nullptr;
        CDBH_MF_TestObj* test = nullptr;
        CDBH_MF_DependentRU_Info_Obj* dependentRU_Info = nullptr;
        CDBH_MF_Type3_0_Obj* type3_0 = nullptr;
        CDBH_MF_ConnectionData3_0_Obj* connectionData3_0 = nullptr;
        CDBH_MF_DependencyData3_0_Obj* dependencyData3_0 = nullptr;
        CDBH_FD_DelayValue7_0_Obj* delayValue7_0 = nullptr;
        CDBH_FD_Type8_0_Obj* type8_0 = nullptr;
        CDBH_MF_ConnectionData8_0_Obj* connectionData8_0 = nullptr;
        CDBH_FD_DataParametersObj* dataParameters = nullptr;
        CDBH_MF_Type_28_0_Obj* type28_0 = nullptr;
        CDBH_MF_ConnectedUnits_Obj* connectedUnits = nullptr;
        CDBH_MF_CPRI_LinkConfiguration_Obj* cpriLinkConfiguration = nullptr;
        CDBH_MF_TechnicianPresent_Obj* technicianPresent = nullptr;
        CDBH_MF_Ring_Obj* ring = nullptr;
        CDBH_MF_RUS_AntennaConfiguration_Obj* rusAntennaConfiguration = nullptr;
        CDBH_FD_ProdName_Obj* prodName = nullptr;
        CDBH_FD_MarketName_Obj* marketName = nullptr;
        CDBH_UnknownData_Obj* unknownData = nullptr;
    };

    using CDBH_UnitFunctionDB::CDBH_UnitFunctionDB;
    // "MF Type" below 3:0, "MF Type_3:0" from it.
    CDBH_IDB_Element* GetTypeElement() const override;
    UnitElements Elements() const override
    {
        return {m_data.physicalPosition, m_data.identity, m_data.production,
                m_data.type8_0,          m_data.prodName, m_data.marketName};
    }

    Data m_data;

    DBH_UNIT_BLOCK_MEMBERS()
    const char* BlockName() const override { return "MFDB"; }
    const char* WrongBodyLengthText() const override { return "Wrong Body Length in MFDB"; }
    bool BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) override;
    bool FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
};

class CDBH_SFDB_Obj : public CDBH_UnitFunctionDB
{
public:
    struct Data
    {
        CDBH_SubItemID_Obj* itemID = nullptr;
        CDBH_FDB_Length_Obj* length = nullptr;
        CDBH_FDB_RevisionObj* revision = nullptr;
        CDBH_FD_PhysicalPositionObj* physicalPosition = nullptr;
        CDBH_FD_IdentityObj* identity = nullptr;
        CDBH_FD_InstallationStateObj* installationState = nullptr;
        CDBH_FD_ProductionObj* production = nullptr;
        CDBH_FD_SpecificThresholdSub_Obj* specificThresholds = nullptr;
        CDBH_FD_TypeObj* type = nullptr;
        CDBH_SF_SystemInfo_Obj* systemInfo = nullptr;
        CDBH_FD_DelayValue7_0_Obj* delayValue7_0 = nullptr;
        CDBH_FD_Type8_0_Obj* type8_0 = nullptr;
        CDBH_FD_DataParametersObj* dataParameters = nullptr;
        CDBH_FD_ProdName_Obj* prodName = nullptr;
        CDBH_FD_MarketName_Obj* marketName = nullptr;
        CDBH_UnknownData_Obj* unknownData = nullptr;
    };

    using CDBH_UnitFunctionDB::CDBH_UnitFunctionDB;
    CDBH_IDB_Element* GetTypeElement() const override { return m_data.type; }
    UnitElements Elements() const override
    {
        return {m_data.physicalPosition, m_data.identity, m_data.production,
                m_data.type8_0,          m_data.prodName, m_data.marketName};
    }

    Data m_data;

    DBH_UNIT_BLOCK_MEMBERS()
    const char* BlockName() const override { return "SFDB"; }
    const char* WrongBodyLengthText() const override { return "Wrong Body Length in Sub RU DB"; }
    bool BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) override;
    bool FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
};

// Passive and cable units alike.
class CDBH_PFDB_Obj : public CDBH_UnitFunctionDB
{
public:
    struct Data
    {
        CDBH_PassiveItemID_Obj* itemID = nullptr;
        CDBH_FDB_Length_Obj* length = nullptr;
        CDBH_FDB_RevisionObj* revision = nullptr;
        CDBH_FD_PhysicalPositionObj* physicalPosition = nullptr;
        CDBH_FD_IdentityObj* identity = nullptr;
        CDBH_FD_ProductionObj* production = nullptr;
        CDBH_FD_TypeObj* type = nullptr;
        CDBH_PF_PassiveDataObj* passiveData = nullptr;
        CDBH_UnknownData_Obj* unknownData = nullptr;
    };

    using CDBH_UnitFunctionDB::CDBH_UnitFunctionDB;
    CDBH_IDB_Element* GetTypeElement() const override { return m_data.type; }
    UnitElements Elements() const override
    {
        return {m_data.physicalPosition, m_data.identity, m_data.production, nullptr, nullptr, nullptr};
    }

    Data m_data;

    DBH_UNIT_BLOCK_MEMBERS()
    const char* BlockName() const override { return "PFDB"; }
    const char* WrongBodyLengthText() const override { return "Wrong Body Length in Passive/Cable RU DB"; }
    bool BindRows(CDBH_Cursor* cursor, OMS_kolm_struct_rev_type structRev) override;
    bool FileRows(FilehObj* file, BYTE** base, int mode, OMS_kolm_struct_rev_type structRev) override;
};
