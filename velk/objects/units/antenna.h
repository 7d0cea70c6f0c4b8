// The antenna (FuncType 47) and its place in the radio configuration: its antenna system, the sector
// it serves, its position among the antenna systems of that sector, its logical id, the supervision
// values the station keeps per sector and position, and whether it only transmits. The TX antenna
// derives from it.
#pragma once

#include "ru_passive.h"

#include "kolm/kolm_exports_power.h"

class CAntennaObj : public TOperTable<CAntennaObj, CRU_PassiveObj>
{
public:
    static constexpr const char* kClassName = "CAntennaObj";
    explicit CAntennaObj(BYTE instance) : TOperTable("ANTENNA", instance, ftANTENNA, -1, votAntenna) {}

    void GetInfo(CString& info) override; // 13

    // The antenna system the antenna belongs to (0 to 11); 0, told to the user, when the station data
    // does not tell.
    int GetAntennaSystemType();
    int GetSector();
    // The sector that holds the n-th active antenna system of the IDB's sector configurations (0 when
    // none does; before 15:0 systems 1 and 2 are sectors 1 and 2).
    static int SectorOfSystem(int system);
    // The position of the antenna's antenna system among those of its sector; -1 when no antenna of
    // the sector was met.
    int GetAntennaIndexinSector();
    void GetLogicalID(CString& id);
    // The record filled, or null when the station data cannot be read.
    Kolm_AntennaSupervisionEntry* GetAntennaSupervisionInfo(Kolm_AntennaSupervisionEntry* record);
    ServiceResult SetAntennaSupervisionInfo(unsigned int class1, unsigned int class2, unsigned int window,
                                            unsigned int samples);
    // No RX way (A to D) reaches the antenna; also true for an antenna on no way.
    bool IsTX_OnlyAntenna();
    // The information text's supervision block of the record.
    static CString SupervisionText(const Kolm_AntennaSupervisionEntry& record);

private:
    // Whether an antenna system of the current configuration has RX diversity (2 or 4 way); false with
    // the error left pending when the configuration cannot be read.
    bool AnySystemWithRX_Diversity();
};

// The TX antenna stands on the antenna class.
#include "tx_antenna.h"
