/*
 * Edits the sectors of a station with radio units through rows of parameter objects, each tied to
 * a control and to a part of the record. Any change of a list leads to OnSelchangeParameter:
 * RunPass takes up the number of sectors and a snapshot of the old values, then the expert or
 * standard pass empties the choices, refills the rows from the filter and gives default RE data to
 * each sector that differs from the snapshot. Such a reset marks the radio equipment setup as
 * pending, and OK then runs it before its last checks. The record is written all along, so Cancel
 * copies back the one saved by the constructor.
 */
#include "velk/dialogs/create_idb/create_idb_antenna_sector_rus_dialog.h"

#include "velk/dialogs/create_idb/create_idb_dialog.h"
#include "velk/dialogs/create_idb/create_idb_sub_dialogs.h"
#include "velk/objects/config/mctr_power_configuration.h"
#include "velk/operation/unit_define_registrations.h"
#include "velk/resources/create_idb_resources.h"
#include "velk/resources/velk_resources.h"

#include "common/registry_helpers.h"
#include "general/general.h"
#include "general/general_log.h"
#include "general/trace.h"
#include "general/user_info.h"
#include "platform/ui/command_map.h"
#include "platform/ui/controls.h"
#include "platform/ui/help.h"

#include <algorithm>

using namespace velk::resources;
using namespace create_idb_rus;

namespace
{

enum : int
{
    kExpert = 1,
};

constexpr int kMaxREsOfSetup = 6;
// The power level the production-mode search of the default RE type asks for.
constexpr int kProductionPowerLevel = 430;

void Log(const char* text)
{
    WriteLog(TRACEM, VELK_SOURCE_FILE, __LINE__, text);
}

// Cabinets whose radio units count their RE types from the odd ones.
bool OddRETypes(int cabinetType)
{
    return cabinetType == ctLafe || cabinetType == ctKoru || cabinetType == ctKusi;
}

// The number of TX of one RE type; types not listed count as one. For retTesk32DS the caller
// decides whether it counts as two or as one.
int TXOfType(int type, bool dualSectorIsTwo)
{
    switch (type)
    {
    case retTesk32:
    case retOvra32:
    case retRRUMozu:
        return 4;
    case retTesk12:
    case retTesk13:
    case retTesk14:
    case retRRULiba:
    case retRRULodu:
    case retRRULupi:
        return 2;
    case retTesk32DS:
        return dualSectorIsTwo ? 2 : 1;
    default:
        return 1;
    }
}

// All four parts must be zero. The reset check takes this as a sector that has not got its RBB
// yet.
bool RBBEmpty(const RBB_Id& id)
{
    return id.first == 0 && id.second == 0 && id.third == 0 && id.letter == 0;
}

} // namespace

CCreateIDB_AntennaSectorRUS_Dialog::CCreateIDB_AntennaSectorRUS_Dialog(CIDB_Obj* idb, ConfigParams* config,
                                                                       int method)
    : CDialog(IDD_CREATE_IDB_ANTENNA_SECTOR_RUS), m_config(config),
      m_pSavedConfig(std::make_unique<ConfigParams>(*config)), m_method(method), m_idbFilter(idb)
{
    RegisterVelkResources();
    m_template = velk::ui::FindDialogTemplate(nullptr, IDD_CREATE_IDB_ANTENNA_SECTOR_RUS);
    m_filter = InstalledCreateIDB_Filter() != nullptr ? InstalledCreateIDB_Filter() : &m_idbFilter;
}

CCreateIDB_AntennaSectorRUS_Dialog::~CCreateIDB_AntennaSectorRUS_Dialog() = default;

void CCreateIDB_AntennaSectorRUS_Dialog::SetStartSector(int sector)
{
    // Must be called before DoModal, because OnInitDialog reads the value. A negative sector means
    // no special focus, and one that is too large is ignored.
    if (sector < MAX_NO_OF_ANTENNA_SECTORS)
        m_focusSector = sector;
}

int CCreateIDB_AntennaSectorRUS_Dialog::SectorCount() const
{
    // The record can hold -1 while the number-of-sectors list is empty, so loops over the sectors
    // go through this clamp and not the raw number.
    return std::clamp(m_config->noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

void CCreateIDB_AntennaSectorRUS_Dialog::AddRow(std::unique_ptr<Parameter> row, bool showStored)
{
    if (showStored)
        row->ShowStored();
    m_parameters.push_back(std::move(row));
}

void CCreateIDB_AntennaSectorRUS_Dialog::HideControl(int id)
{
    if (velk::ui::CWnd* control = GetDlgItem(id))
        control->ShowWindow(SW_HIDE);
}

void CCreateIDB_AntennaSectorRUS_Dialog::SetFocusToSector(int sector)
{
    if (sector >= 0 && sector < MAX_NO_OF_ANTENNA_SECTORS)
        if (velk::ui::CWnd* control = GetDlgItem(kRusFrequencyIds[sector]))
            GotoDlgCtrl(control);
}

BOOL CCreateIDB_AntennaSectorRUS_Dialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Has to be the first row: ExpertPass refills m_parameters.front() as the number of sectors,
    // and StandardPass needs that number before the sector rows are refilled.
    AddRow(MakeNumberOfSectorsRow(m_method, this, m_config, m_filter), true);
    for (int sector = 0; sector < MAX_NO_OF_ANTENNA_SECTORS; ++sector)
        for (const RusColumn& column : RusSectorColumns())
            AddRow(MakeSectorRow(column, sector, m_method, this, m_config, m_filter), true);
    // The RBB rows come after all the other columns, so in both passes a sector's RBB is refilled
    // when its other choices have been made. The expert method picks from a list, the standard one
    // shows an edit field, and the unused control of the pair is hidden.
    for (int sector = 0; sector < MAX_NO_OF_ANTENNA_SECTORS; ++sector)
        if (m_method == kExpert)
        {
            HideControl(kRusRBBEditIds[sector]);
            AddRow(std::make_unique<RBBComboParameterObject>(kRusRBBListIds[sector], sector, m_method, this,
                                                             m_config, true, m_filter),
                   true);
        }
        else
        {
            HideControl(kRusRBBListIds[sector]);
            AddRow(std::make_unique<RBBParameterObject>(kRusRBBEditIds[sector], sector, m_method, this,
                                                        m_config, false, m_filter),
                   false);
        }
    if (m_focusSector >= 0)
        SetFocusToSector(m_focusSector);
    // Pending from the start, so that OK runs the radio equipment setup even if nothing is changed
    // here.
    m_bRESetupPending = 1;
    TakeSnapshot();
    // The first pass shall compare with the record as it was opened. Without this mark RunPass
    // would take a new snapshot after storing the number of sectors, and a change made by that
    // would go unnoticed.
    m_bKeepSnapshot = 1;
    OnSelchangeParameter();
    // FALSE tells Windows that the focus has already been set, otherwise it would move to the
    // first control.
    return m_focusSector < 0 ? TRUE : FALSE;
}

// Bit k stands for sector k, and just the sectors in use are added, so 0x3F covers sectors 0 to 5.
// An unset count is -1: with countUnset it adds one RE, so sectors with 2 and -1 give 3.
int CCreateIDB_AntennaSectorRUS_Dialog::TotalRE(char sectorBitMap, bool countUnset) const
{
    int total = 0;
    for (int k = 0; k < SectorCount(); ++k)
        if ((sectorBitMap >> k) & 1)
        {
            const int re = m_config->antennaSector[k].antennaSystem[0].maxNoOfRE;
            total += re == -1 && countUnset ? 1 : re;
        }
    return total;
}

// Keeps the values that IsSectorREResetNeeded and IsFurtherPassNeeded compare with. It has to run
// before a pass empties the choices. The diversity is kept for sector 0 alone, since both checks
// look at that one.
void CCreateIDB_AntennaSectorRUS_Dialog::TakeSnapshot()
{
    m_prevTotalRE = TotalRE(0x3F, true);
    for (int k = 0; k < SectorCount(); ++k)
    {
        const AntennaSystemParams& as = AS(k);
        m_prevAntennaSharing[k] = as.rxAntennaSharing;
        m_prevRing[k] = as.ring;
        m_prevCascading[k] = as.cascading;
        m_prevCrossCable[k] = as.crossCable;
    }
    m_prevRxDiversity = AS(0).rxDiversity;
}

bool CCreateIDB_AntennaSectorRUS_Dialog::TestNumSectorChange()
{
    const int prev = m_config->noOfAntennaSectors;
    // Rows with sector -1 belong to the station as a whole. Storing them may change the number of
    // sectors, and the loop stops as soon as it has.
    for (const auto& row : m_parameters)
    {
        if (m_config->noOfAntennaSectors != prev)
            break;
        if (row->Sector() == -1)
            row->Store();
    }
    bool ok = true;
    // More sectors reset all of them. Fewer reset just the last one left, and that one only if it
    // was the first half of a retTesk32DS whose second half has gone. Going from 3 to 2 sectors
    // gives the bit 1 << 1, which is sector 1.
    if (m_config->noOfAntennaSectors > prev)
        ok = ResetAllSectorsPara();
    else if (isVAVvimDSCutOff(prev))
        ok = ResetSectorsPara(static_cast<char>(1 << (m_config->noOfAntennaSectors - 1)));
    if (!ok)
        Log("ERROR: CCreateIDB_AntennaSectorRUS_Dialog::TestNumSectorChange() return with error");
    return ok;
}

bool CCreateIDB_AntennaSectorRUS_Dialog::isVAVvimDSCutOff(int prevNumAntennaSectors)
{
    const int n = m_config->noOfAntennaSectors;
    // An empty number-of-sectors list stores -1: told in the log, not taken for a cut-off.
    if (n < 0)
    {
        Log("m_config.noOfAntennaSectors > -1");
        return false;
    }
    if (prevNumAntennaSectors < 0)
    {
        Log("prevNumAntennaSectors > -1");
        return false;
    }
    // The sector at n - 1 is the last one left; sharedRusType 0 marks it as the half whose partner
    // sat in the sector after it.
    return n >= 1 && n < prevNumAntennaSectors && n <= MAX_NO_OF_ANTENNA_SECTORS &&
           AS(n - 1).re[0].reType == retTesk32DS && AS(n - 1).re[0].sharedRusType == 0;
}

bool CCreateIDB_AntennaSectorRUS_Dialog::ResetAllSectorsPara()
{
    return ResetSectors(0x3F);
}

bool CCreateIDB_AntennaSectorRUS_Dialog::ResetSectorsPara(char SectorBitMap)
{
    // The top bit would make a signed char negative, and the right shifts in the bit tests would
    // then show sectors that were not asked for.
    if ((SectorBitMap & 0x80) != 0)
    {
        Log("(SectorBitMap & 0x80) == 0");
        Log("ERROR: CCreateIDB_AntennaSectorRUS_Dialog::ResetAllSectorsPara() return with error");
        return false;
    }
    return ResetSectors(SectorBitMap);
}

bool CCreateIDB_AntennaSectorRUS_Dialog::ResetSectors(char sectorBitMap)
{
    int trx = 0;
    int type = 0;
    // The total is taken before the loop clears the antenna systems it is counted from. Sector -1
    // asks for defaults without any rule for a single sector.
    GetDefaultREValues(TotalRE(sectorBitMap, true), trx, type, -1);
    for (int k = 0; k < MAX_NO_OF_ANTENNA_SECTORS; ++k)
    {
        if (((sectorBitMap >> k) & 1) == 0)
            continue;
        AntennaSectorParams& sector = m_config->antennaSector[k];
        sector.noOfAntennaSystems = 0;
        for (AntennaSystemParams& system : sector.antennaSystem)
            system.Clear();
        for (int r = 0; r < 4; ++r)
        {
            REParams& re = sector.antennaSystem[0].re[r];
            re.reType = type;
            re.noOfTXInRE = 1;
            re.noOfTRXInRE = trx;
            // MB_OK is 0 and serves as a plain zero here: all MCTR counts are cleared, then the
            // whole TRX number goes to the first.
            std::fill(std::begin(re.noOfTRXInMCTR), std::end(re.noOfTRXInMCTR), MB_OK);
            re.noOfTRXInMCTR[0] = trx;
            re.mixedMode = 0;
            re.mixedModeInMCTR[0] = 0;
            std::fill(re.mixedModeInMCTR + 1, std::end(re.mixedModeInMCTR), 4);
            re.rePort = 0;
            re.termRE = 0;
        }
    }
    // The controls still show the old values. The number-of-sectors row has sector -1 and is left
    // out, as its choice is what led here.
    for (const auto& row : m_parameters)
        if (row->Sector() >= 0)
            row->ShowStored();
    return true;
}

// Gives the TRX number and type that an RE gets by default. The TRX start at 3 and fall until all
// REs together have no more than 12: up to 4 REs get 3 each, 5 or 6 get 2, 7 to 12 get 1, and more
// get 0.
void CCreateIDB_AntennaSectorRUS_Dialog::GetDefaultREValues(int totalRE, int& trxPerRE, int& reType,
                                                            int sector)
{
    trxPerRE = 3;
    reType = 0;
    if (GetRegDword("File", "Production Mode", 0, 1) == 1)
    {
        const CMCTR_PowerConfiguration power(0, MB_OK);
        const int row = power.FindPowerLevel(kProductionPowerLevel);
        bool allowed = false;
        while (!allowed && reType < retUnknown)
        {
            allowed = CMCTR_PowerConfiguration::IsPowerLevelAllowed(row, trxPerRE, reType);
            ++reType;
        }
        if (!allowed)
            reType = 0;
    }
    // Twelve TRX at most over all REs; beyond twelve REs none.
    while (totalRE * trxPerRE > 12 && trxPerRE > 0)
        --trxPerRE;
    // The sector's own choices override the general type, and a later rule overrides an earlier
    // one: a single RE with rxd4Way gives retTesk32, but with a sharedRusType set it ends as
    // retTesk32DS.
    if (sector >= 0 && sector < MAX_NO_OF_ANTENNA_SECTORS)
    {
        const AntennaSystemParams& as = AS(sector);
        if (as.rxDiversity == rxd2Way && as.maxNoOfRE == 2 && as.crossCable == cctNo && as.cascading == casNo)
            reType = retTesk12;
        if (as.rxDiversity == rxd4Way && as.maxNoOfRE == 1)
            reType = retTesk32;
        if (as.re[0].sharedRusType != -1 && as.maxNoOfRE == 1)
            reType = retTesk32DS;
    }
    // Done last, so that it covers every way the type was found. Two pairs are exchanged to suit
    // the cabinet, retRUSKa with retTesk01 and retRUSKe with retTesk02; other types pass
    // unchanged.
    if (OddRETypes(m_config->cabinet[0].cabinetType))
    {
        if (reType == retRUSKa)
            reType = retTesk01;
        else if (reType == retRUSKe)
            reType = retTesk02;
    }
    else if (reType == retTesk01)
        reType = retRUSKa;
    else if (reType == retTesk02)
        reType = retRUSKe;
}

void CCreateIDB_AntennaSectorRUS_Dialog::OnSelchangeParameter()
{
    // A pass that asks for another gets one more, and no more: a sector the database never gives an
    // RBB would ask for ever.
    if (m_inPass)
        return;
    // A call that arrives while the passes are running returns at once, so the record is not
    // emptied a second time halfway through.
    m_inPass = true;
    bool anotherPass = false;
    RunPass();
    for (int pass = 0; pass < 2; ++pass)
    {
        // Cleared for each pass, because the checks hand a request on once it is made and the
        // first pass's request would look like one from the second.
        anotherPass = false;
        if (m_method == kExpert)
            ExpertPass(anotherPass);
        else
            StandardPass(anotherPass);
        if (!anotherPass)
            break;
        // This takes a new snapshot, so the second pass compares with the result of the first one.
        // Differences already dealt with do not count again.
        if (pass == 0)
            RunPass();
        else
            Log("CCreateIDB_AntennaSectorRUS_Dialog::OnSelchangeParameter() further pass not run");
    }
    if (m_method != kExpert)
        UpdateDBBChoice();
    m_inPass = false;
}

void CCreateIDB_AntennaSectorRUS_Dialog::RunPass()
{
    // The number of sectors is settled first, because the snapshot covers the sectors in use. The
    // mark set by OnInitDialog holds for one run and only if its snapshot counted at least one RE.
    TestNumSectorChange();
    if (!(m_bKeepSnapshot != 0 && m_prevTotalRE >= 1))
        TakeSnapshot();
    m_bKeepSnapshot = 0;
}

void CCreateIDB_AntennaSectorRUS_Dialog::ExpertPass(bool& anotherPass)
{
    ClearSectorChoices();
    m_parameters.front()->Refill(MAX_NO_OF_ANTENNA_SECTORS);
    // ClearSectorChoices has put 0 into the record, so this is the number that the row's Refill
    // has left there.
    const int n = m_config->noOfAntennaSectors;
    for (int j = 0; j < MAX_NO_OF_ANTENNA_SECTORS; ++j)
    {
        // Emptied again for each sector, so that the choices of one sector do not narrow the lists
        // of the next.
        ClearSectorChoices();
        for (const auto& row : m_parameters)
            if (row->Sector() == j)
                row->Refill(n);
    }
    // The clearing for each sector also wiped the sectors refilled before it, so the rows in use
    // are stored once more. The number of sectors, with sector -1, is among them.
    for (const auto& row : m_parameters)
        if (row->Sector() < n)
            row->Store();
    // A sector in use has exactly one antenna system in this dialog, and the others have none.
    for (int k = 0; k < MAX_NO_OF_ANTENNA_SECTORS; ++k)
        m_config->antennaSector[k].noOfAntennaSystems = k < n ? 1 : 0;
    const int total = TotalRE(0x3F, false);
    for (int k = 0; k < SectorCount(); ++k)
    {
        int trx = 0;
        int type = 0;
        GetDefaultREValues(total, trx, type, k);
        AntennaSystemParams& as = AS(k);
        const RBB_Id rbb{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)};
        if (!IsSectorREResetNeeded(total, as, rbb, anotherPass, k))
            continue;
        // New RE data has to go through the radio equipment setup again before OK may end the
        // dialog without running it.
        m_bRESetupPending = 1;
        as.mctrTRX = 0;
        for (int r = 0; r < std::clamp(as.maxNoOfRE, 0, MAX_NO_OF_RE); ++r)
        {
            REParams& re = as.re[r];
            // Asked before the record is overwritten, because the check reads its rePort, which is
            // set to 0 below.
            anotherPass = IsFurtherPassNeeded(total, anotherPass, as, re, k);
            re.noOfTXInRE = TXOfType(type, false);
            // With asd12VCWA a type with one TX becomes retRUSKe. `type` belongs to the sector's
            // loop, so the change holds for the REs that follow as well.
            if (re.noOfTXInRE == 1 && as.antennaSystemDevice == asd12VCWA)
                type = retRUSKe;
            re.mixedMode = 0;
            re.rePort = 0;
            re.noOfTRXInRE = trx;
            std::fill(std::begin(re.noOfTRXInMCTR), std::end(re.noOfTRXInMCTR), MB_OK);
            re.noOfTRXInMCTR[0] = trx;
            re.mixedModeInMCTR[0] = 0;
            std::fill(re.mixedModeInMCTR + 1, std::end(re.mixedModeInMCTR), 4);
            re.reType = type;
            re.termRE = 0;
            // The antenna system's sum is built anew from 0: two REs with 3 TRX each give 6.
            as.mctrTRX += trx;
        }
    }
    for (AntennaSectorParams& sector : m_config->antennaSector)
        for (int a = 0; a < std::clamp(sector.noOfAntennaSystems, 0, MAX_NO_OF_ANTENNA_SYSTEMS); ++a)
        {
            AntennaSystemParams& as = sector.antennaSystem[a];
            SetTMA(as);
            for (int r = 0; r < std::clamp(as.maxNoOfRE, 0, MAX_NO_OF_RE); ++r)
                as.re[r].rusAntennaSystemVoltage =
                    GetAntennaSysVol(static_cast<AntennaSystemDeviceType>(as.antennaSystemDevice));
        }
}

void CCreateIDB_AntennaSectorRUS_Dialog::StandardPass(bool& anotherPass)
{
    // Needed to give the sectors without a reset their RE data back after the refills.
    const ConfigParams saved = *m_config;
    ClearSectorChoices();
    // The number is read afresh for each row: clearing set it to 0, and the first row's refill
    // comes before the sector rows use it.
    for (const auto& row : m_parameters)
        row->Refill(m_config->noOfAntennaSectors);
    LimitFirstSectorREs();
    const int total = TotalRE(0x3F, false);
    // `instance` numbers the radio units over all sectors, where the two halves of a retTesk32DS
    // share one number. `reIndex` counts the REs that are reset here.
    int instance = -1;
    int reIndex = -1;
    for (int k = 0; k < SectorCount(); ++k)
    {
        int trx = 0;
        int type = 0;
        GetDefaultREValues(total, trx, type, k);
        AntennaSystemParams& as = AS(k);
        const int res = std::clamp(as.maxNoOfRE, 0, MAX_NO_OF_RE);
        const RBB_Id rbb{as.rbbTX, as.rbbRX, as.rbbCPRI, static_cast<unsigned char>(as.rbbVariation)};
        if (!IsSectorREResetNeeded(total, as, rbb, anotherPass, k))
        {
            for (int r = 0; r < res; ++r)
            {
                // An unchanged sector keeps its REs, but they still count for `instance`, so that
                // the units in later sectors get the right number. A second half is not counted.
                as.re[r] = saved.antennaSector[k].antennaSystem[0].re[r];
                if (as.re[r].reType != retTesk32DS || as.re[r].sharedRusType == 0)
                    ++instance;
            }
            continue;
        }
        CString line;
        line.Format("secotr_%d(%s) reset REData;", k, rbb.Format().GetString());
        Log(line.GetString());
        as.mctrTRX = 0;
        m_bRESetupPending = 1;
        // Just the retTesk32DS type keeps its link to another sector; any other type drops it.
        if (type != retTesk32DS)
            as.sharedRus = -1;
        for (int r = 0; r < res; ++r)
        {
            ++reIndex;
            ++instance;
            REParams& re = as.re[r];
            anotherPass = IsFurtherPassNeeded(total, anotherPass, as, re, k);
            const bool dual = type == retTesk32DS;
            const bool secondHalf = dual && re.sharedRusType == 1;
            const bool firstHalf = dual && re.sharedRusType == 0;
            re.reType = type;
            if (secondHalf)
            {
                // Takes back the step made above, so both halves have the same instance. A first
                // half, its second half and a plain RE, in three sectors, get 0, 0 and 1, and the
                // second half's parent is RE 0.
                --instance;
                re.parentID = reIndex - 1;
            }
            re.instanceID = instance;
            re.noOfTXInRE = dual ? 2 : TXOfType(type, true);
            re.noOfTRXInRE = trx;
            // With no TRX a record holds none on any MCTR.
            const int a = std::max(trx - 1, 0);
            // With 3 TRX, a is 2 and b is 1: a plain RE or first half gets {2, 1, 0, 0} and a
            // second half {0, 0, 2, 1}, so the halves use different MCTRs. With 1 TRX, a is 0 and
            // b is 1.
            const int b = trx > 0 ? 1 : 0;
            const int split[4] = {secondHalf ? 0 : a, secondHalf ? 0 : b, secondHalf ? a : 0,
                                  secondHalf ? b : 0};
            std::copy(std::begin(split), std::end(split), re.noOfTRXInMCTR);
            re.mixedMode = 0;
            const int mixed[3][4] = {{0, 4, 4, 4}, {0, 0, 4, 4}, {4, 4, 0, 0}};
            // Row 0 is for a plain RE, row 1 for a first half and row 2 for a second half,
            // matching the MCTRs that the halves use above.
            const int* const m = mixed[secondHalf ? 2 : firstHalf ? 1 : 0];
            std::copy(m, m + 4, re.mixedModeInMCTR);
            re.rePort = 0;
            re.termRE = 0;
            as.mctrTRX += trx;
        }
    }
    // `reIndex` leaves out the sectors that kept their data, so a parent found with it can be too
    // low. This loop counts the REs of all sectors and sets each parent to the RE just before.
    int g = 0;
    for (AntennaSectorParams& sector : m_config->antennaSector)
    {
        AntennaSystemParams& as = sector.antennaSystem[0];
        for (int r = 0; r < std::clamp(as.maxNoOfRE, 0, MAX_NO_OF_RE); ++r, ++g)
        {
            as.re[r].rusAntennaSystemVoltage =
                GetAntennaSysVol(static_cast<AntennaSystemDeviceType>(as.antennaSystemDevice));
            if (as.re[r].reType == retTesk32DS && as.re[r].parentID != -1)
                as.re[r].parentID = g - 1;
        }
    }
}

void CCreateIDB_AntennaSectorRUS_Dialog::ClearSectorChoices()
{
    for (AntennaSectorParams& sector : m_config->antennaSector)
    {
        // The REs of the first antenna system outlive the clearing, because the passes look at
        // their types to decide on a reset and leave them in place where none is needed.
        REParams kept[MAX_NO_OF_RE];
        std::copy(std::begin(sector.antennaSystem[0].re), std::end(sector.antennaSystem[0].re), kept);
        sector.noOfAntennaSystems = 0;
        for (AntennaSystemParams& system : sector.antennaSystem)
            system.Clear();
        std::copy(std::begin(kept), std::end(kept), sector.antennaSystem[0].re);
    }
    m_config->noOfAntennaSectors = 0;
    // The filter is given the emptied record too, so that the refills that follow start without
    // earlier choices. MB_OK is a plain 0 here.
    m_filter->FiltrateStore(m_method, *m_config, 0, 0, MB_OK);
}

bool CCreateIDB_AntennaSectorRUS_Dialog::IsSectorREResetNeeded(int total, const AntennaSystemParams& as,
                                                               RBB_Id rbb, bool& anotherPass, int sector)
{
    const int firstType = as.re[0].reType;
    // The TRX share depends on the RE total of the whole station, so a change in one sector resets
    // all: from 4 to 5 REs the share falls from 3 TRX to 2.
    if (total != m_prevTotalRE || m_prevRxDiversity != AS(0).rxDiversity)
        return true;
    if (m_prevAntennaSharing[sector] != as.rxAntennaSharing || m_prevRing[sector] != as.ring ||
        m_prevCascading[sector] != as.cascading)
        return true;
    // These RE types are not kept together with an antenna system device, and the sector is reset
    // even if nothing has changed since the snapshot. The next rule does the same for two more
    // types with asd12VCWA.
    if (as.antennaSystemDevice != asdNo &&
        (firstType == retOvra11 || firstType == retOvra21 || firstType == retOvra32))
        return true;
    if (as.antennaSystemDevice == asd12VCWA && (firstType == retRUSKa || firstType == retTesk01))
        return true;
    if (as.crossCable != m_prevCrossCable[sector])
        return true;
    if (!RBBEmpty(rbb))
        return false;
    // An empty RBB asks for another pass, since the filter may find one once the defaults are in
    // the record.
    anotherPass = true;
    return true;
}

bool CCreateIDB_AntennaSectorRUS_Dialog::IsFurtherPassNeeded(int total, bool anotherPass,
                                                             const AntennaSystemParams& as,
                                                             const REParams& record, int sector)
{
    const int firstType = as.re[0].reType;
    // This case comes first and also cancels a request made earlier in the pass. In all other
    // cases a request that is already made stays.
    if (as.antennaSystemDevice == asd12VCWA && (firstType == retRUSKa || firstType == retTesk01) &&
        as.rxAntennaSharing == rasYes)
        return false;
    return anotherPass || record.rePort == 1 || as.rxAntennaSharing == rasYes || total != m_prevTotalRE ||
           AS(0).rxDiversity != m_prevRxDiversity ||
           (as.antennaSystemDevice != asdNo &&
            (firstType == retOvra11 || firstType == retOvra21 || firstType == retOvra32)) ||
           m_prevRing[sector] != as.ring || (as.cascading == casYes && AS(0).rxDiversity == rxd4Way) ||
           m_prevCascading[sector] != as.cascading || as.crossCable != m_prevCrossCable[sector];
}

void CCreateIDB_AntennaSectorRUS_Dialog::LimitFirstSectorREs()
{
    // Two sectors together may have six REs. If the second holds 4, the first keeps just its
    // entries up to 2.
    if (m_config->noOfAntennaSectors != 2)
        return;
    auto* first = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(kRusRECountIds[0]));
    const auto* second = dynamic_cast<velk::ui::CComboBox*>(GetDlgItem(kRusRECountIds[1]));
    if (first == nullptr || second == nullptr)
        return;
    // The RE number of the chosen entry, or 0 if nothing is chosen, so that an empty second list
    // sets no limit of its own beyond six.
    const auto current = [](const velk::ui::CComboBox& list)
    {
        const int at = list.GetCurSel();
        return at >= 0 && at < list.GetCount() ? static_cast<int>(list.GetItemData(at)) : 0;
    };
    // Both choices are read before ResetContent, which also drops the selection.
    const int other = current(*second);
    const int chosen = current(*first);
    std::vector<int> kept;
    for (int at = 0; at < first->GetCount() && kept.size() < 6; ++at)
    {
        const int value = static_cast<int>(first->GetItemData(at));
        if (value + other <= kMaxREsOfSetup)
            kept.push_back(value);
    }
    first->ResetContent();
    for (const int value : kept)
    {
        CString text;
        text.Format("%d", value);
        const int at = first->AddString(text.GetString());
        first->SetItemData(at, static_cast<DWORD_PTR>(value));
    }
    // The earlier choice is selected again if it is still offered, otherwise the first entry is.
    const auto it = std::find(kept.begin(), kept.end(), chosen);
    if (!kept.empty())
        first->SetCurSel(it != kept.end() ? static_cast<int>(it - kept.begin()) : 0);
}

void CCreateIDB_AntennaSectorRUS_Dialog::UpdateDBBChoice()
{
    m_filter->FilterUpdateBasicConfig(*m_config);
    int values[kMaxFilteredValues] = {};
    // The first value that the filter still allows becomes the DBB, and with none the record keeps
    // its own. If several are left, the record with the chosen one is stored back into the filter.
    const int n = m_filter->FiltrateRestore(18, values, kMaxFilteredValues, 0, MB_OK);
    if (n >= 1)
        m_config->dbb = values[0];
    if (n > 1)
        m_filter->FiltrateStore(m_method, *m_config, 0, 0, 1);
}

void CCreateIDB_AntennaSectorRUS_Dialog::OnClickedOK()
{
    const int n = SectorCount();
    if (m_method == kExpert)
        for (const auto& row : m_parameters)
            if (row->Sector() < n)
                row->Store();
    // The radio equipment dialog holds six REs and writes no more: a larger station stays open.
    if (TotalRE(0x3F, false) > kMaxREsOfSetup)
    {
        DisplayUserInfo("Configurations with more than 6 RE is not supported", MB_OK);
        return;
    }
    // Read before the passes below, which may set the flag themselves. The radio equipment step is
    // called in both cases and learns from `run` whether a setup is due.
    const bool pending = m_bRESetupPending != 0;
    if (pending)
        OnSelchangeParameter();
    RunRadioEquipment(pending);
    // Checked after the radio equipment step, as the term RE is chosen there. A ring in any sector
    // needs one term RE, which may be in another sector. A refusal returns before EndDialog, so
    // the dialog stays open with the record as it is.
    bool ring = false;
    bool term = false;
    bool mismatch = false;
    for (int k = 0; k < n; ++k)
    {
        const AntennaSystemParams& as = AS(k);
        ring = ring || as.ring == rtYes;
        for (int r = 0; r < std::clamp(as.maxNoOfRE, 0, MAX_NO_OF_RE); ++r)
            term = term || as.re[r].termRE == treYes;
        // Only a following sector in use has a frequency to agree with.
        if (k + 1 < n)
            for (const REParams& re : as.re)
                mismatch = mismatch || (re.sharedRusType == 0 && as.frequency != AS(k + 1).frequency);
    }
    if (ring && !term)
    {
        DisplayUserInfo("Ring RBB is chosen, but no term RE has been selected.\r\nAt least one term RE needs "
                        "to be selected in RE setup.",
                        MB_OK);
        return;
    }
    if (mismatch)
    {
        DisplayUserInfo("DADI vim DS primary and secondary have been configured as different frequency type",
                        MB_OK);
        return;
    }
    Log("OK clicked");
    PrintConfigParams();
    EndDialog(IDOK);
}

void CCreateIDB_AntennaSectorRUS_Dialog::OnCancel()
{
    CDialog::OnCancel();
    *m_config = *m_pSavedConfig;
    Log("Cancel clicked");
    PrintConfigParams();
}

void CCreateIDB_AntennaSectorRUS_Dialog::OnClickedRESetup()
{
    if (m_method == kExpert && TotalRE(0x3F, false) > kMaxREsOfSetup)
    {
        DisplayUserInfo("Configurations with more than 6 REs are not supported", MB_OK);
        return;
    }
    RunRESetup();
}

void CCreateIDB_AntennaSectorRUS_Dialog::RunRESetup()
{
    RunRadioEquipment(true);
}

void CCreateIDB_AntennaSectorRUS_Dialog::RunRadioEquipment(bool run)
{
    // With `run` false the step is still called, but its result has no effect and nothing is
    // reported if no dialog is installed.
    const auto& step = GetCreateIDB_SubDialogs().radioEquipment;
    if (!step)
    {
        if (run)
            DialogNotAvailable("The radio equipment dialog");
        return;
    }
    // A cancelled setup leaves the REs as the last processing made them, still to be set up.
    if (step(m_config, m_method, run) == IDOK && run)
    {
        // The passes may mark the setup as pending again, so the flag is cleared after them and
        // not before.
        OnSelchangeParameter();
        m_bRESetupPending = 0;
    }
}

void CCreateIDB_AntennaSectorRUS_Dialog::PrintConfigParams()
{
    PrintCreateIDB_Config(*m_config, "****Print current config param:****");
}

BOOL CCreateIDB_AntennaSectorRUS_Dialog::OnHelpInfo(HELPINFO*)
{
    velk::ui::ShowApplicationHelp(kCreateIdbHelp);
    return TRUE;
}

const velk::ui::CommandMap* CCreateIDB_AntennaSectorRUS_Dialog::GetCommandMap() const
{
    using D = CCreateIDB_AntennaSectorRUS_Dialog;
    using namespace velk::ui;
    static const CommandMap map = [base = CDialog::GetCommandMap()]
    {
        std::vector<CommandEntry> entries{
            OnClicked<D>(IDOK, &D::OnClickedOK),
            OnClicked<D>(IDC_RUS_RE_SETUP, &D::OnClickedRESetup),
            OnCommandOf<D>(IDC_RUS_NUMBER_OF_SECTORS, CBN_SELCHANGE, &D::OnSelchangeParameter),
        };
        // Each column has one list per sector, and all of them lead to the same handler as the
        // number of sectors, because a change in one may alter what the others can offer.
        for (const RusColumn& column : RusSectorColumns())
            for (int sector = 0; sector < MAX_NO_OF_ANTENNA_SECTORS; ++sector)
                entries.push_back(
                    OnCommandOf<D>(column.controlIds[sector], CBN_SELCHANGE, &D::OnSelchangeParameter));
        return CommandMap{base, std::move(entries)};
    }();
    return &map;
}

void InstallCreateIDB_AntennaSectorRUS_Dialog()
{
    CreateIDB_SubDialogs dialogs = GetCreateIDB_SubDialogs();
    dialogs.rusSector = [](CIDB_Obj* idb, ConfigParams* config, int method, int startRow)
    {
        CCreateIDB_AntennaSectorRUS_Dialog dialog(idb, config, method);
        // Has to come before DoModal, as the start sector is read while the dialog is set up.
        dialog.SetStartSector(startRow);
        return dialog.DoModal();
    };
    SetCreateIDB_SubDialogs(std::move(dialogs));
}
