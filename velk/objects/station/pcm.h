// The station's transmission interface: the PCM lines (A and B, C and D on stations that have four),
// the line interface (E1 with its G.703 settings, or T1), the synchronisation sources, the network
// topology, the site's transmission equipment and the FDL use. Read and written through the facade;
// shown in the information and macro texts.
#pragma once

#include "kolm/kolm_idb_records.h"
#include "velk/facade/app_records.h"
#include "velk/objects/base_object.h"

#include <array>
#include <optional>
#include <utility>

class CPCM_Obj : public TOperTable<CPCM_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CPCM_Obj";
    CPCM_Obj();

    // The name taken at construction.
    void GetName(CString& name) override;

    // ---- The settings, each the facade's result (a raised error is logged, some also traced) ----
    ServiceResult GetTransmInterfType(int& interfaceType);
    ServiceResult GetTransmissionInterfG703(G703_Settings& settings);
    // The interface becomes E1 (or the internal interface 3) with these settings; every other value stays.
    ServiceResult SetTransmissionInterfG703(const G703_Settings& settings, BYTE interfaceType = 0);
    // The interface becomes T1 (DS1).
    ServiceResult SetTransmissionInterfDS1();
    // PCM A, PCM B: 1 when that line is a synchronisation source.
    ServiceResult GetSynchSource(int (&sources)[2]);
    ServiceResult SetSynchSource(const int (&sources)[2]);
    ServiceResult GetNetworkTopology(int& topology);
    ServiceResult SetNetworkTopology(int topology);
    ServiceResult GetPCM_C_D_Parameters(PCM_C_D_Parameters& parameters);
    ServiceResult SetPCM_C_D_Parameters(const PCM_C_D_Parameters& parameters);
    ServiceResult GetReceiver_Sensitivity(int (&sensitivity)[2]);
    ServiceResult SetReceiver_Sensitivity(const int (&sensitivity)[2]);
    ServiceResult GetLBO_T1(int (&lbo)[2]);
    ServiceResult SetLBO_T1(const int (&lbo)[2]);
    ServiceResult GetFDL_Use(int& fdlUse);
    ServiceResult SetFDL_Use(int fdlUse);
    ServiceResult GetQorv_Equipment(Qorv_EquipmentType& qorv);
    ServiceResult SetQorv_Equipment(const Qorv_EquipmentType& qorv);

    // ---- Decisions ----
    // The station capability 1.
    bool IsKolm_Receiver_Sensitivity_Capable();
    // Whether the station can have the PCM lines C and D: never on cabinet types 5, 6, 34, 35, 41 and
    // 47 nor below IDB revision 74 (10.0); connected with the station's IDB the station must also have
    // capability 6 and a main unit of neither of the two older DXU kinds. False on a raised error.
    bool IsKolm_4_PCM_Capable();

    // The transmission settings by IDB revision and interface type.
    void GetInfo(CString& info) override;
    void GetMacroInfo(CMapStringToString& map) override;

private:
    // The transmission settings that the information shows, read once and printed as the text or the
    // map. An item left empty was not read: its revision or interface shows none, or a read before it
    // failed.
    struct InfoFacts
    {
        StructRev rev = 0;
        int type = 4;
        bool fourLines = false; // the lines C and D, read first
        bool opened = false;    // the interface and the lines C and D read
        PCM_C_D_Parameters cd{};
        ServiceResult cdResult = srUndefined;
        std::optional<Qorv_EquipmentType> qorv;
        std::optional<std::array<int, 2>> sources;
        std::optional<std::pair<ServiceResult, int>> topology;
        std::optional<G703_Settings> g703;
        std::optional<std::pair<ServiceResult, std::array<int, 2>>> sensitivity;
        bool t1 = false;
        std::optional<std::pair<ServiceResult, int>> fdl;
        std::optional<std::pair<ServiceResult, std::array<int, 2>>> lbo;
    };
    // False when a read left an error: the facts hold what came before it.
    bool ReadInfoFacts(bool forText, InfoFacts& facts);
    StructRev Revision();
    // Cabinet 0's type, the model told apart by its cabinet unit's name where two share a type.
    int CabinetType0();
    CString m_displayName;
};
