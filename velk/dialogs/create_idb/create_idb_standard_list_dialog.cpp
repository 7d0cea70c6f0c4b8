#include "velk/dialogs/create_idb/create_idb_standard_list_dialog.h"

#include "velk/dialogs/create_idb/create_idb_system_list.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/operation/operation_manager.h"
#include "velk/operation/operation_support.h"
#include "velk/operation/progress_dialog.h"
#include "velk/resources/command_ids.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/trace.h"
#include "general/user_info.h"

namespace
{

constexpr int kStandardMethod = 0;
constexpr int kParamFrequency = 5;

CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

} // namespace

CCreateIDB_StandardListDialog* CCreateIDB_StandardListDialog::m_mySelf = nullptr;

CCreateIDB_StandardListDialog* CCreateIDB_StandardListDialog::Create(CIDB_Obj* idb, bool showActiveAntenna,
                                                                     ConfigParams* config, bool preselect,
                                                                     bool currentIDB, bool showSplitter)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::Create()");
    if (m_mySelf != nullptr)
    {
        VELK_RAISE("An object of class CCreateIDB_StandardListDialog has allready been created");
        VELK_ERROR_RETURN(nullptr);
    }
    m_mySelf = new CCreateIDB_StandardListDialog(idb, showActiveAntenna);
    m_mySelf->m_filterParams = config;
    m_mySelf->m_bPreselect = preselect;
    m_mySelf->m_bCurrentIDB = currentIDB;
    m_mySelf->m_bShowSplitter = showSplitter;
    VELK_RETURN(m_mySelf);
}

CCreateIDB_StandardListDialog::CCreateIDB_StandardListDialog(CIDB_Obj* idb, bool showActiveAntenna)
    : m_pIDB_Obj(idb), m_bShowActiveAntenna(showActiveAntenna), m_idbFilter(idb)
{
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

CCreateIDB_StandardListDialog::~CCreateIDB_StandardListDialog()
{
    if (m_mySelf == this)
        m_mySelf = nullptr;
    m_pIDB_Obj = nullptr;
    m_filterParams = nullptr;
}

void CCreateIDB_StandardListDialog::GetSCC_Data()
{
    ::GetSCC_Data(*m_filter, *m_filterParams, m_SCC_Data);
}

void CCreateIDB_StandardListDialog::SetFilterParams(bool set)
{
    ConfigParams& config = *m_filterParams;
    AntennaSystemParams& a1 = config.antennaSector[1].antennaSystem[0];
    AntennaSystemParams& a2 = config.antennaSector[2].antennaSystem[0];
    // The ten fields that travel with the antenna system; the TRX field is the last.
    const auto move = [&](AntennaSystemParams& to, AntennaSystemParams& from)
    {
        for (int AntennaSystemParams::*field :
             {&AntennaSystemParams::activeAntennaType, &AntennaSystemParams::cduType,
              &AntennaSystemParams::duplexer, &AntennaSystemParams::antennaSystemID,
              &AntennaSystemParams::frequency, &AntennaSystemParams::tma, &AntennaSystemParams::txCombining,
              &AntennaSystemParams::rxDiversity, &AntennaSystemParams::splitter})
            to.*field = from.*field;
        TrxField(config, to) = TrxField(config, from);
    };
    if (set)
    {
        move(a2, a1);
        a2.basicConfig = -1;
        config.antennaSector[2].noOfAntennaSystems = 1;
        a1.activeAntennaType = -1;
        a1.basicConfig = kEmptySectorConfig;
        a1.cduType = 6;
        a1.duplexer = 0;
        a1.antennaSystemID = -1;
        TrxField(config, a1) = 0;
        a1.maxNoOfRE = 0;
        a1.frequency = -1;
        a1.tma = 0;
        a1.txCombining = 0;
        a1.rxDiversity = 0;
        a1.splitter = 0;
        return;
    }
    move(a1, a2);
    a1.basicConfig = -1;
    AntennaSystemParams undefined;
    undefined.noOfTRX = undefined.maxNoOfRE = -1;
    move(a2, undefined);
    a2.basicConfig = -1;
    config.antennaSector[2].noOfAntennaSystems = 0;
}

void CCreateIDB_StandardListDialog::SelectIntoRecord(int index)
{
    ConfigParams& config = *m_filterParams;
    const SCC_Data& entry = m_SCC_Data[index];
    const bool emptySector1 = entry.m_basicConfig[1][0] == kEmptySectorConfig;
    if (emptySector1 && entry.m_basicConfig[2][0] != -1 &&
        config.antennaSector[1].antennaSystem[0].basicConfig != kEmptySectorConfig)
    {
        SetFilterParams(true);
        m_bXYPlaceholder = true;
    }
    else if (m_bXYPlaceholder && !emptySector1)
    {
        SetFilterParams(false);
        m_bXYPlaceholder = false;
    }
    for (int s = 0; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        for (int a = 0; a < MAX_NO_OF_ANTENNA_SYSTEMS; ++a)
        {
            AntennaSystemParams& system = config.antennaSector[s].antennaSystem[a];
            system.basicConfig = entry.m_basicConfig[s][a];
            TrxField(config, system) = entry.m_maxNrTRX[s][a];
        }
    config.sccString = entry.m_name;
}

int CCreateIDB_StandardListDialog::Get_SCC_Index()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::Get_SCC_Index()");
    const int dash = m_SCC_str.Find('-');
    const CString name = dash >= 0 ? m_SCC_str.Left(dash) : CString();
    const CString noOfAnt = dash >= 0 ? m_SCC_str.Mid(dash + 1) : m_SCC_str;
    for (INT_PTR i = 0; i < m_SCC_Data.GetSize(); ++i)
        if (WithoutBlanks(m_SCC_Data[i].m_name) == name && m_SCC_Data[i].m_noOfAntString == noOfAnt)
        {
            SelectIntoRecord(static_cast<int>(i));
            VELK_RETURN(static_cast<int>(i));
        }
    VELK_RETURN(-1);
}

CString CCreateIDB_StandardListDialog::GetExactMatch()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::GetExactMatch()");
    int values[ICreateIDB_Filter::kValueRoom + 1];
    if (m_filter->FilterConfigParams(kStandardMethod, kParamFrequency, m_filterParams, 0, values, 0) <= 0)
        VELK_RETURN(CString("No valid cabinet configuration found.\r\n"));
    GetSCC_Data();
    if (Get_SCC_Index() == -1)
        VELK_RETURN(CString("No valid antenna sector configuration found.\r\n"));
    VELK_RETURN(CString());
}

int CCreateIDB_StandardListDialog::ProgressRpt(int percent, const CString& text)
{
    return m_mySelf != nullptr ? m_mySelf->ProgressReport(percent, text) : 0;
}

int CCreateIDB_StandardListDialog::ProgressReport(int percent, const CString& text)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::ProgressReport()");
    if (!VELK_REQUIRE_TEXT(m_progressDialog != nullptr, "m_progressDialog != NULL"))
        VELK_ERROR_RETURN(0);
    // The build fills the first half of the bar, the opening the second.
    const int value = static_cast<BYTE>(percent) / 2 + (m_bBuildPhase ? 0 : 50);
    VELK_RETURN(m_progressDialog->SetValue(static_cast<BYTE>(value), text));
}

ServiceResult CCreateIDB_StandardListDialog::BuildAndOpen(int extraCode, unsigned long reuseMask,
                                                          const ConfigParams* openParams)
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::BuildAndOpen()");
    CString path;
    COperationManager::Get()->GetVelk_Path(path);
    path += "config.cfg";
    m_progressDialog = CProgressDialog::Create(10000, 30, 1);
    m_pIDB_Obj->CreateTmpInfoFile(*m_filterParams, 0);
    m_progressDialog->Show(nullptr, 0, 0);
    m_bBuildPhase = true;
    m_filterParams->extraCode = extraCode;
    ServiceResult result = m_pIDB_Obj->BuildConfig(&ProgressRpt, *m_filterParams, path, 0);
    m_bBuildPhase = false;
    if (result == srOK)
        result = m_pIDB_Obj->Open(&ProgressRpt, path, reuseMask, false, false, openParams);
    CloseProgress(m_progressDialog);
    m_failureText.Empty();
    if (result == srOK)
        m_pIDB_Obj->ChangeIDB_OperState(0);
    else
    {
        m_failureText =
            OperationText(result == srInsufficientFilePermission ? velk::resources::IDS_SAVE_IDB_NO_PERMISSION
                          : result == srIllegalFilename          ? velk::resources::IDS_SAVE_IDB_ILLEGAL_NAME
                                                                 : velk::resources::IDS_COULD_NOT_SAVE_IDB);
        DisplayUserInfo(m_failureText.GetString(), MB_ICONEXCLAMATION);
    }
    VELK_RETURN(result);
}

ServiceResult CCreateIDB_StandardListDialog::CreateMacro_IDB()
{
    VELK_TRACE_FUNCTION("CCreateIDB_StandardListDialog::CreateMacro_IDB()");
    if (!VELK_REQUIRE_TEXT(m_filterParams != nullptr, "m_filterParams != NULL"))
        VELK_ERROR_RETURN(srError);
    const int type = m_filterParams->cabinet[0].cabinetType;
    // Without a window the extra code needs a second cabinet as well.
    const bool extra =
        (type == ctHami || type == ctHeko || type == ctDiro) && m_filterParams->noOfCabinets > 1;
    const ServiceResult result = BuildAndOpen(extra ? 1 : 0, 0, nullptr);
    COperationManager::Get()->Update();
    VELK_RETURN(result);
}
