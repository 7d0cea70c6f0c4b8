// Feeds text IDB input to the real element classes: the first byte picks a class (a station-level
// element of the registry, a unit element or a unit function DB), the second the struct revision (a
// value past the last revision: the one the text's struct-revision search finds, else the newest),
// the rest is the text. What reads is saved as text again, bound as an image and compared with itself.
#include "kolm/dbh/elements/elements_common.h"
#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_data.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_passive.h"
#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/file_com.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/storage.h"
#include "kolm/dbh/unit_blocks.h"
#include "general/error_handler.h"
#include "fuzz/fuzz_scratch.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Create = CDBH_IDB_Element* (*)(CDBH_IDB_Obj* idb);

template <class T> CDBH_IDB_Element* Make(CDBH_IDB_Obj* idb)
{
    return new T(idb);
}

// The classes of the unit function DBs, the unit elements first.
const Create kUnitClasses[] = {
    Make<CDBH_FDB_RevisionObj>,
    Make<CDBH_FD_DataParametersObj>,
    Make<CDBH_FD_DelayValue7_0_Obj>,
    Make<CDBH_FD_IdentityObj>,
    Make<CDBH_FD_InstallationStateObj>,
    Make<CDBH_FD_MarketName_Obj>,
    Make<CDBH_FD_PhysicalPositionObj>,
    Make<CDBH_FD_ProdName_Obj>,
    Make<CDBH_FD_ProductionObj>,
    Make<CDBH_FD_SpecificThresholdMainObj>,
    Make<CDBH_FD_SpecificThresholdSub_Obj>,
    Make<CDBH_FD_Type8_0_Obj>,
    Make<CDBH_FD_TypeObj>,
    Make<CDBH_MF_CPRI_LinkConfiguration_Obj>,
    Make<CDBH_MF_ConnectedUnits_Obj>,
    Make<CDBH_MF_ConnectionData3_0_Obj>,
    Make<CDBH_MF_ConnectionData8_0_Obj>,
    Make<CDBH_MF_DependencyData3_0_Obj>,
    Make<CDBH_MF_DependentRU_Info_Obj>,
    Make<CDBH_MF_LocalRemoteButtonObj>,
    Make<CDBH_MF_RUS_AntennaConfiguration_Obj>,
    Make<CDBH_MF_Ring_Obj>,
    Make<CDBH_MF_SystemInfo_MainObj>,
    Make<CDBH_MF_TechnicianPresent_Obj>,
    Make<CDBH_MF_TestObj>,
    Make<CDBH_MF_Type3_0_Obj>,
    Make<CDBH_MF_TypeMainObj>,
    Make<CDBH_MF_Type_28_0_Obj>,
    Make<CDBH_PF_PassiveDataObj>,
    Make<CDBH_SF_SystemInfo_Obj>,
    Make<CDBH_MFDB_Obj>,
    Make<CDBH_SFDB_Obj>,
    Make<CDBH_PFDB_Obj>,
};

CDBH_IDB_Element* CreateClass(unsigned pick, CDBH_IDB_Obj* idb)
{
    const auto station = DBH_StationElements();
    const unsigned count = static_cast<unsigned>(station.size() + std::size(kUnitClasses));
    pick %= count;
    if (pick < station.size())
        return station[pick].create(idb);
    return kUnitClasses[pick - station.size()](idb);
}

// The reader takes a file, so each input is written to one scratch file.
const std::string& InputPath()
{
    static const std::string path = fuzz::ScratchFile("input.dbt");
    return path;
}

void RunOne(const std::string& path, unsigned pick, unsigned revision)
{
    FilehObj* file = nullptr;
    OMS_kolm_struct_rev_type rev = static_cast<OMS_kolm_struct_rev_type>(revision);
    if (revision >= oms_kolm_struct_rev_unknown)
    {
        if (PrepareFileRead(&file, path.c_str()) != oms_kolm_result_ok)
            return;
        rev = FileGetKolm_DB_StructRev(file);
        ExitFile(&file);
        if (rev == oms_kolm_struct_rev_unknown)
            rev = oms_kolm_struct_rev_55_0;
    }

    if (PrepareFileRead(&file, path.c_str()) != oms_kolm_result_ok)
        return;
    CDBH_IDB_Obj idb;
    std::unique_ptr<CDBH_IDB_Element> element(CreateClass(pick, &idb));
    BYTE* base = nullptr;
    const bool read = FileIDB_FileHead(file, DBH_READ_MODE) && element->Open(file, &base, rev);
    if (read)
        IsEmptyFile(file);
    ExitFile(&file);
    if (!read || base == nullptr)
    {
        if (base != nullptr)
            StorageFree(base);
        return;
    }

    if (PrepareFileWrite(&file, "/dev/null") == oms_kolm_result_ok)
    {
        FileIDB_FileHead(file, DBH_WRITE_MODE);
        BYTE* bound = base;
        element->Save(file, &bound, rev);
        ExitFile(&file);
    }
    std::unique_ptr<CDBH_IDB_Element> again(CreateClass(pick, &idb));
    CDBH_Cursor cursor{base, StorageGetNextFreePos(base)};
    if (again->Assign(&cursor, rev, false))
    {
        DBH_DiffList diffs;
        element->CompareElement(again.get(), diffs, ftBFU);
    }
    element.reset();
    again.reset();
    StorageFree(base);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Handler type 2: a raised error (a programming fault reached by input) ends the run at once.
    // VELK_FUZZ_ERROR_FILE names an error file to look into when a seed does not read as expected.
    static const bool created = []
    {
        const char* errorFile = getenv("VELK_FUZZ_ERROR_FILE");
        ErrorHandlerCreate(2, errorFile != nullptr ? errorFile : "/dev/null");
        EnableVelkTraces(errorFile != nullptr ? 1 : 0);
        return true;
    }();
    (void)created;
    if (size < 2)
        return 0;
    const std::string& path = InputPath();
    FILE* out = fopen(path.c_str(), "wb");
    if (out == nullptr)
        return 0;
    fwrite(data + 2, 1, size - 2, out);
    fclose(out);
    DBH_ResetModuleState();
    RunOne(path, data[0], data[1]);
    DBH_ResetModuleState();
    return 0;
}
