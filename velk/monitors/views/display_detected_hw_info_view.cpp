#include "velk/monitors/views/display_detected_hw_info_view.h"

#include "velk/facade/app_call.h"
#include "velk/objects/idb/idb_obj.h"

#include "general/conv_table.h"
#include "general/error_handler.h"
#include "general/trace.h"
#include "platform/core/clock.h"
#include "platform/ui/frame_wnd.h"

#include <algorithm>
#include <array>

IMPLEMENT_DYNCREATE(CDisplayDetectedHW_InfoView, CBaseDisplayView)

namespace
{

enum : int
{
    kTRU_Radio = 1,
    kTMA = 20,
    kCabinetSub = 102,
    kSCU = 142,
    kSAU = 143,
    kRUS_Radio = 151,
    kRadioGroup = 158,
    kECM = 161,
};
enum : WORD
{
    kVumoPDU = 95,
    kCarriesECMs = 96,
    kSupportUnit = 103,
};
constexpr int kInletsPerPort = 16;
constexpr int kSmokeDetectorInlets = 3;

// The watts shown for a power in tenths of a dBm, where the power matches a row exactly.
struct PowerRow
{
    int tenthsDBm;
    int watts;
};
constexpr PowerRow kPowerTable[] = {
    {380, 6},  {400, 10}, {411, 13}, {418, 15}, {430, 20},  {439, 25},  {448, 30},  {460, 40}, {469, 50},
    {478, 60}, {489, 75}, {490, 80}, {495, 90}, {500, 100}, {507, 120}, {520, 160}, {0, 0},
};

double WattsOf(int tenthsDBm)
{
    for (const PowerRow& row : kPowerTable)
        if (row.tenthsDBm == tenthsDBm)
            return row.watts;
    return ConvertDBMToWatt(tenthsDBm / 10.0);
}

const char* UCHC_Text(int uchcSwitch)
{
    switch (uchcSwitch)
    {
    case 0:
        return ", UC/HC switch set to Uncombined";
    case 1:
        return ", UC/HC switch set to Hybrid Combiner";
    case 2:
        return ", No UC/HC switch present";
    default:
        return "";
    }
}

bool Has(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

// The radio models with their antenna built in: how many radios of each were seen, and the unit
// they belong to last.
struct IntegratedCount
{
    int radios = 0;
    CString identity;
};

} // namespace

int CDisplayDetectedHW_InfoView::GetNoOfSupportedInlets(int portIndex, const CByteArray& flags)
{
    if (portIndex < 0)
        return 0;
    const INT_PTR first = INT_PTR(portIndex) * kInletsPerPort;
    int count = 0;
    for (INT_PTR i = first; i < first + kInletsPerPort && i < flags.GetSize(); ++i)
        count += flags[i] != 0 ? 1 : 0;
    return count;
}

CString CDisplayDetectedHW_InfoView::BuildReport(CKolm_Obj& station, const Detected& detected)
{
    VELK_TRACE_FUNCTION("CDisplayDetectedHW_InfoView::BuildReport()");
    const CArray<DetectedRU_Info*>& units = detected.units;
    const int radioKind = CKolm_Obj::GetDetectedRadioUnitType(units);
    const bool tmaCm = station.GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    (void)facade::NoErrorPending();
    const bool countsTMA = radioKind != 1 || tmaCm;
    CString text;
    CString supportUnitLabel = "SCU";
    BYTE tmas = 0;
    BYTE uncertainTMAs = 0;
    const auto models = CKolm_Obj::IntegratedAntennaModels();
    std::array<IntegratedCount, 3> integrated{};
    int radioGroups = 0;

    if (detected.result != srOK)
        text = "Could not detect HW information: " +
               g_serviceResultTypeConvTableObj.ID_ToText(detected.result, CT_PLAIN_LOOKUP);
    else
    {
        CIDB_Obj* const idb = CIDB_Obj::Get();
        const StructRev rev = idb != nullptr ? idb->GetStructRev() : NO_STRUCT_REV;
        (void)facade::NoErrorPending();
        int offset = 0;
        for (INT_PTR r = 0; r < units.GetSize(); ++r)
        {
            if (units[r] == nullptr || units[r]->funcIds.GetSize() == 0)
                continue;
            const DetectedRU_Info& unit = *units[r];
            const int funcType = int(unit.funcIds[0].funcType);
            if (unit.instance == 255 && funcType != kTMA)
                continue;
            CString line;
            line.Format("%s %d", unit.name.GetString(), int(unit.instance) - offset);
            switch (funcType)
            {
            case kTRU_Radio:
                text += line + "\r\n  " + unit.positionText + "\r\n";
                if (Has(text, "DRU") || Has(text, "RUG"))
                {
                    text.TrimRight();
                    text += UCHC_Text(unit.uchcSwitch);
                    text += "\r\n";
                }
                break;
            case kTMA:
                ++(unit.mayExist ? uncertainTMAs : tmas);
                continue;
            case kCabinetSub:
                if (Has(line, "Lafe"))
                    supportUnitLabel = "CAB Lafe";
                text += unit.name + "\r\n";
                break;
            case kRUS_Radio:
            {
                const CKolm_Obj::IntegratedAntennaModel* older = nullptr;
                for (size_t m = 0; m < 2 && rev < 180; ++m)
                    if (Has(line, models[m].pattern))
                        older = &models[m];
                if (older != nullptr)
                {
                    text += BuildString("%s %d\r\n", older->olderName, int(unit.instance) - offset);
                    break;
                }
                size_t model = 0;
                while (model < models.size() && !Has(line, models[model].pattern))
                    ++model;
                if (model == models.size())
                {
                    text += line + "\r\n";
                    break;
                }
                ++integrated[model].radios;
                line.Replace(models[model].pattern, models[model].displayName);
                if (unit.groupId == integrated[model].identity)
                    ++offset;
                else
                {
                    integrated[model].identity = unit.groupId;
                    text += line + "\r\n";
                }
                break;
            }
            case kRadioGroup:
                ++radioGroups;
                continue;
            default:
                continue;
            }
            if (unit.mayExist)
                text += " may exist\r\n";
        }
        if ((tmas != 0 || uncertainTMAs != 0) && countsTMA)
        {
            text += BuildString("Number of TMA is %d.", int(tmas));
            if (uncertainTMAs != 0)
                text += BuildString(" (in addition %d may exist)", int(uncertainTMAs));
            text += "\r\n";
        }
    }

    station.CollectInfoForCDU(units, text);
    station.CollectInfoForCXU(units, text);
    station.CollectInfoForRUs_without_freq(units, text);
    (void)facade::NoErrorPending();

    const auto& rus = detected.rusHardware;
    if (rus.GetSize() > 0)
    {
        text += "\r\nRUS HW Information:\r\n";
        int mctr = 0;
        for (INT_PTR e = 0; e < rus.GetSize(); ++e)
        {
            text += BuildString("RE %d\r\n", rus[e].reNumber);
            // The count comes from the station: never past the record's room.
            const int count = std::clamp(rus[e].mctrCount, 0, int(std::size(rus[e].mctr)));
            for (int m = 0; m < count; ++m, ++mctr)
            {
                const double watts = WattsOf(rus[e].mctr[m].maxPower);
                text +=
                    watts == 13
                        ? BuildString("  MCTR %d:\r\n    Max power: %.1f Watt\r\n    Max no of TRXs: %d\r\n",
                                      mctr, 12.5, rus[e].mctr[m].maxTrx)
                        : BuildString("  MCTR %d:\r\n    Max power: %.0f Watt\r\n    Max no of TRXs: %d\r\n",
                                      mctr, watts, rus[e].mctr[m].maxTrx);
            }
        }
    }

    bool pduHeading = false;
    for (INT_PTR r = 0; r < units.GetSize(); ++r)
    {
        if (units[r] == nullptr || units[r]->ruType != kVumoPDU)
            continue;
        if (!pduHeading)
            text += "\r\nPDU Vumo HW Information:\r\n";
        pduHeading = true;
        for (INT_PTR f = 0; f < units[r]->funcIds.GetSize(); ++f)
        {
            const int pdu = units[r]->funcIds[f].instance;
            int ecms = 0;
            for (INT_PTR c = 0; c < units.GetSize(); ++c)
                for (INT_PTR g = 0; units[c] != nullptr && units[c]->ruType == kCarriesECMs &&
                                    g < units[c]->funcIds.GetSize();
                     ++g)
                    ecms += int(units[c]->funcIds[g].funcType) == kECM &&
                            units[c]->funcIds[g].instance / 32 == pdu;
            text += BuildString("PDU %d\r\n  Number of ECM is %d.\r\n", pdu, ecms);
        }
    }

    for (INT_PTR r = 0; r < units.GetSize(); ++r)
        if (units[r] != nullptr && units[r]->ruType == kSupportUnit)
            text += BuildString("SU %d\r\n  Product No. %s\r\n  Serial No. %s\r\n", int(units[r]->instance),
                                units[r]->productNo.GetString(), units[r]->serialNo.GetString());

    const AlarmPortConfiguration& ports = detected.alarmPorts;
    if (ports.funcList.GetSize() > 0)
    {
        CByteArray flags;
        ports.GetInletFlags(flags);
        text += "\r\n";
        int total = 0;
        int sauTotal = 0;
        bool scu = false;
        bool sau = false;
        for (INT_PTR u = 0; u < ports.funcList.GetSize(); ++u)
        {
            const int portIndex = u < ports.portIdList.GetSize() ? ports.portIdList[u] : -1;
            if (int(ports.funcList[u].funcType) == kSCU)
            {
                scu = true;
                total += GetNoOfSupportedInlets(portIndex, flags);
                if (u < ports.portInstanceList.GetSize() && ports.portInstanceList[u] == 1)
                {
                    text += BuildString("A smoke detector is connected to the %s\r\n",
                                        supportUnitLabel.GetString());
                    total = std::max(0, total - kSmokeDetectorInlets);
                }
            }
            else if (int(ports.funcList[u].funcType) == kSAU)
            {
                sau = true;
                sauTotal += GetNoOfSupportedInlets(portIndex, flags);
            }
        }
        if (scu)
            text += BuildString("%s supports %d alarm inlets\r\n", supportUnitLabel.GetString(), total);
        if (sau)
            text += BuildString("SAU supports %d alarm inlets\r\n", sauTotal);
    }

    int radios = 0;
    for (const IntegratedCount& count : integrated)
        radios += count.radios;
    if (radios > 2 * radioGroups)
    {
        text += "\r\nAn IDB not reflecting the HW is installed in the Kolm.\r\n";
        for (size_t m = 0; m < models.size(); ++m)
        {
            if (integrated[m].radios <= 0)
                continue;
            // Two radios make one unit of the first two models.
            const int n = m < 2 ? (integrated[m].radios + 1) / 2 : integrated[m].radios;
            text +=
                BuildString(n < 3 ? "  %d or more %s was found in HW.\r\n" : "  %d %s was found in HW.\r\n",
                            n, models[m].displayName);
        }
    }

    text += "\r\n";
    if (radioKind == 2 || radioKind == 3)
        text += "\r\nNote: Only radio units connected to CPRI ports that are configured in the IDB in Kolm "
                "can be "
                "detected.\r\n";
    if ((tmas != 0 || uncertainTMAs != 0) && countsTMA)
        text +=
            "\r\nNote: Any current-consuming device connected to an RF port may be reported as a TMA.\r\n";
    VELK_RETURN(text);
}

int CDisplayDetectedHW_InfoView::SetObject(CBaseObject* object)
{
    m_object = dynamic_cast<CKolm_Obj*>(object);
    BindHead(object);
    UpdateView();
    return 0;
}

void CDisplayDetectedHW_InfoView::UpdateView()
{
    VELK_TRACE_FUNCTION("CDisplayDetectedHW_InfoView::UpdateView()");
    if (m_object == nullptr)
    {
        LogError(TRACE_CHECK_FAILED, VELK_SOURCE_FILE, __LINE__, "m_object != NULL");
        VELK_RETURN();
    }
    CArray<DetectedRU_Info*> units;
    CArray<RUS_HW_Info, const RUS_HW_Info&> rusHardware;
    AlarmPortConfiguration alarmPorts;
    const LongCall read = RunLong(
        [&]
        {
            // The station settles before it is asked; its progress dialog is not up yet.
            Sleep(kSettleMs);
            return m_object->GetDetectedRU_Info(units, rusHardware, alarmPorts);
        });
    if (read.refused)
        VELK_RETURN();
    if (read.storedError)
    {
        CKolm_Obj::DeleteDetectedRUs(units);
        VELK_ERROR_RETURN();
    }
    CString text;
    if (read.result == srCancel)
        CancelAndDisconnect(read);
    else
        text = BuildReport(*m_object, Detected{read.result, units, rusHardware, alarmPorts});
    SetText(text);
    CKolm_Obj::DeleteDetectedRUs(units);
    VELK_RETURN();
}

void CDisplayDetectedHW_InfoView::OnSize(UINT type, int cx, int cy)
{
    if (velk::ui::CFrameWnd* const frame = GetParentFrame())
        frame->SetWindowText(Rule().frameCaption);
    CDisplayViewOf::OnSize(type, cx, cy);
}
