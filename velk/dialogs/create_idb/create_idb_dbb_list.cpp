#include "velk/dialogs/create_idb/create_idb_dbb_list.h"

#include "velk/dialogs/create_idb/combox_new.h"
#include "velk/dialogs/create_idb/create_idb_filter.h"

#include "general/conv_tables.h"
#include "general/general.h"
#include "general/one_of.h"

#include <algorithm>

namespace
{

constexpr int kExpert = 1;
constexpr int kRadioEquipmentParam = 26;
constexpr int kDBB_Param = 18;
constexpr int kMaxAnswers = 256;

int SectorCount(const ConfigParams& config)
{
    return std::clamp(config.noOfAntennaSectors, 0, MAX_NO_OF_ANTENNA_SECTORS);
}

const AntennaSystemParams& FirstSystem(const ConfigParams& config, int sector)
{
    return config.antennaSector[sector].antennaSystem[0];
}

CString DBB_Text(int dbb)
{
    return g_DBB_TypeConvTableObj.ID_ToText(dbb, CT_PLAIN_LOOKUP);
}

} // namespace

DBB_SectorSummary& GetDBBSectorSummary(DBB_SectorSummary& summary, const ConfigParams& config,
                                       ICreateIDB_Filter& filter)
{
    const int sectors = SectorCount(config);
    BYTE ringMap[6] = {};
    summary.ringCount = GetRE_RingMapping(&config, ringMap);
    summary.maxSectorsPerRing = 0;
    for (int ring = 0; ring < 3; ++ring)
        summary.maxSectorsPerRing = std::max(summary.maxSectorsPerRing, GetNumSectorsForRing(&config, ring));

    summary.plainRadioEquipment = true;
    summary.mixedModeFound = false;
    for (int s = 0; s < sectors; ++s)
    {
        int answers[kMaxAnswers] = {};
        const REParams& first = FirstSystem(config, s).re[0];
        if (filter.FiltrateRestore(kRadioEquipmentParam, answers, kMaxAnswers, s, 0) == 0)
        {
            summary.plainRadioEquipment = false;
            break;
        }
        if (first.mixedMode == 1 || first.mixedMode == 2)
        {
            summary.mixedModeFound = true;
            summary.plainRadioEquipment = false;
            break;
        }
        if (!OneOf(first.reType, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 15, 17}))
        {
            summary.plainRadioEquipment = false;
            break;
        }
    }

    summary.allSectorsOnRingOne = true;
    summary.sharedRusSectors = 0;
    summary.multiStandardRE = false;
    const int entries = std::clamp(config.antennaSector[0].noOfAntennaSystems, 0, MAX_NO_OF_RE);
    for (int s = 0; s < sectors; ++s)
    {
        const AntennaSystemParams& system = FirstSystem(config, s);
        summary.allSectorsOnRingOne = summary.allSectorsOnRingOne && system.ring == 1;
        if (system.re[0].reType == 16 && system.re[0].sharedRusType == 1)
            ++summary.sharedRusSectors;
        for (int e = 0; e < entries; ++e)
            summary.multiStandardRE = summary.multiStandardRE || OneOf(system.re[e].reType, {6, 7, 8});
    }

    const int c0 = FirstSystem(config, 0).rbbCPRI;
    const int c1 = FirstSystem(config, 1).rbbCPRI;
    const int c2 = FirstSystem(config, 2).rbbCPRI;
    const int m = summary.maxSectorsPerRing;
    summary.allowDbbGroup17 = sectors == 1 || sectors == 2 || (sectors == 3 && c2 < 2);
    summary.allowDbbGroup27 = sectors == 1 || (sectors == 2 && c1 < 2) || (sectors == 3 && c1 < 2 && c2 < 2);
    summary.allowDbb19 = sectors == 1 || (sectors == 2 && c1 < 2);
    summary.allowDbb28 = summary.allowDbb19;
    summary.allowDbb29 = !summary.mixedModeFound && m == 0 && sectors == 1 && c0 <= 4 ? 1 : 0;
    summary.allowDbb30 = m == 0 && sectors <= 2 && c0 <= 2 && c1 <= 2;
    return summary;
}

bool IsDBBAdmitted(int dbb, const DBB_SectorSummary& summary, int sectors)
{
    const int m = summary.maxSectorsPerRing;
    const int r = summary.ringCount;
    const int unshared = sectors - summary.sharedRusSectors;
    if (OneOf(dbb, {1, 17, 27}) && unshared > 3)
        return false;
    if (OneOf(dbb, {3, 4}) && unshared > 2)
        return false;
    if (m <= 1 && r <= 3 &&
        (dbb == 1 || (dbb == 17 && summary.allowDbbGroup17) || (dbb == 27 && summary.allowDbbGroup27)))
        return true;
    if (m == 0 && OneOf(dbb, {2, 16, 26}))
        return true;
    if (m == 0 && !summary.mixedModeFound &&
        (OneOf(dbb, {3, 4, 18}) || (dbb == 19 && summary.allowDbb19) || (dbb == 28 && summary.allowDbb28)))
        return true;
    if ((dbb == 29 && summary.allowDbb29 != 0) || (dbb == 30 && summary.allowDbb30))
        return true;
    if (summary.plainRadioEquipment && m == 0 && !summary.multiStandardRE &&
        OneOf(dbb, {9, 10, 11, 12, 20, 21, 22, 31, 32, 33}))
        return true;
    if (!summary.allSectorsOnRingOne)
        return false;
    return (OneOf(dbb, {13, 23, 34}) && r == 1 && m <= 6) || (OneOf(dbb, {14, 24, 35}) && r <= 2 && m == 3) ||
           (OneOf(dbb, {15, 25, 36}) && r <= 3 && m == 2);
}

void ClearSectorsBeyondCount(ConfigParams& config)
{
    if (config.noOfAntennaSectors < 1 || config.noOfAntennaSectors > 5)
        return;
    for (int s = config.noOfAntennaSectors; s < MAX_NO_OF_ANTENNA_SECTORS; ++s)
        config.antennaSector[s].Clear();
}

int SelectedDBB(CComboxNew& combo)
{
    CString text;
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), text);
    return g_DBB_TypeConvTableObj.TextToID(text);
}

void FillDBBCombo(CComboxNew& combo, ConfigParams& config, int method, ICreateIDB_Filter& filter)
{
    combo.ResetContent();
    combo.EnableWindow(FALSE);
    if (!OneOf(config.cabinet[0].radioUnitTypeID, {rutRUS, rutTesk}))
    {
        combo.InsertString(0, "");
        combo.SetCurSel(0);
        return;
    }
    if (method == kExpert)
    {
        for (int dbb = dbbUndefined; dbb <= dbbUnknown; ++dbb)
            if (!OneOf(dbb, {dbbUndefined, dbb10_99, dbb20_01, dbb20_06, dbb20_99, dbb10_24, dbbUnknown}))
                combo.AddString(DBB_Text(dbb).GetString());
    }
    else if (config.noOfAntennaSectors == 0 || config.dbb == dbbUndefined)
    {
        combo.InsertString(0, DBB_Text(dbbUndefined).GetString());
        combo.SetCurSel(0);
        return;
    }
    else
    {
        DBB_SectorSummary summary;
        GetDBBSectorSummary(summary, config, filter);
        ClearSectorsBeyondCount(config);
        filter.FilterUpdateBasicConfig(config);
        int ids[kMaxAnswers] = {};
        const int n = std::clamp(filter.FiltrateRestore(kDBB_Param, ids, kMaxAnswers, 0, 0), 0, kMaxAnswers);
        for (int i = 0; i < n; ++i)
            if (IsDBBAdmitted(ids[i], summary, config.noOfAntennaSectors))
                combo.AddString(DBB_Text(ids[i]).GetString());
    }
    if (combo.GetCount() == 0)
        return;
    const int at = combo.FindStringExact(-1, DBB_Text(config.dbb).GetString());
    combo.SetCurSel(at >= 0 ? at : 0);
    if (at < 0)
        config.dbb = SelectedDBB(combo);
    combo.EnableWindow(combo.GetCount() >= 2 ? TRUE : FALSE);
}
