/*
 * Works out which DBB kinds suit a configuration and shows them in a combo box.
 * GetDBBSectorSummary condenses the sectors into a few flags and counts, IsDBBAdmitted tests one
 * kind against that summary, and FillDBBCombo offers the kinds that pass. The expert method skips
 * the summary and lists nearly the whole id range. The record's dbb and the list's selection are
 * kept in step: a dbb that is not offered is replaced by the first entry. Entries are plain texts,
 * turned into ids and back through the DBB conversion table.
 */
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
    // Clamped because the result bounds loops that index antennaSector.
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
        // The loop ends at the first sector that settles the answer, so mixedModeFound speaks only
        // for the sectors reached. The answers themselves are dropped: only whether there are none
        // counts.
        int answers[kMaxAnswers] = {};
        const REParams& first = FirstSystem(config, s).re[0];
        if (filter.FiltrateRestore(kRadioEquipmentParam, answers, kMaxAnswers, s, 0) == 0)
        {
            summary.plainRadioEquipment = false;
            break;
        }
        if (first.mixedMode == mixMixed || first.mixedMode == mixDualDUG)
        {
            summary.mixedModeFound = true;
            summary.plainRadioEquipment = false;
            break;
        }
        if (!OneOf(first.reType,
                   {retRUSKa, retTesk01, retRUSKe, retTesk02, retTesk12, retOvra11, retOvra21, retTesk13,
                    retRUSKi, retTesk14, retRUSKo, retRRULiba, retRRULodu, retRRULupi}))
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
        if (system.re[0].reType == retTesk32DS && system.re[0].sharedRusType == 1)
            ++summary.sharedRusSectors;
        for (int e = 0; e < entries; ++e)
            summary.multiStandardRE =
                summary.multiStandardRE || OneOf(system.re[e].reType, {retOvra11, retOvra21, retOvra32});
    }

    const int c0 = FirstSystem(config, 0).rbbCPRI;
    const int c1 = FirstSystem(config, 1).rbbCPRI;
    const int c2 = FirstSystem(config, 2).rbbCPRI;
    const int m = summary.maxSectorsPerRing;
    // Example: three sectors whose rbbCPRI values are 1, 1 and 2 fail group 17 and group 27, since
    // both want c2 below 2; allowDbb19 and allowDbb28 are false for three sectors whatever the
    // values.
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
    // Sectors on a shared RUS do not count against the limits: four sectors with one shared give
    // 3, which still passes the first test but fails the second.
    const int unshared = sectors - summary.sharedRusSectors;
    if (OneOf(dbb, {dbb10_01, dbb11_02, dbb12_02}) && unshared > 3)
        return false;
    if (OneOf(dbb, {dbb10_44, dbb10_45}) && unshared > 2)
        return false;
    if (m <= 1 && r <= 3 &&
        (dbb == dbb10_01 || (dbb == dbb11_02 && summary.allowDbbGroup17) ||
         (dbb == dbb12_02 && summary.allowDbbGroup27)))
        return true;
    if (m == 0 && OneOf(dbb, {dbb10_02, dbb11_01, dbb12_01}))
        return true;
    if (m == 0 && !summary.mixedModeFound &&
        (OneOf(dbb, {dbb10_44, dbb10_45, dbb11_03}) || (dbb == dbb11_04 && summary.allowDbb19) ||
         (dbb == dbb12_03 && summary.allowDbb28)))
        return true;
    if ((dbb == dbb12_04 && summary.allowDbb29 != 0) || (dbb == dbb12_05 && summary.allowDbb30))
        return true;
    if (summary.plainRadioEquipment && m == 0 && !summary.multiStandardRE &&
        OneOf(dbb, {dbb10_21, dbb10_22, dbb10_23, dbb10_24, dbb11_21, dbb11_22, dbb11_23, dbb12_21, dbb12_22,
                    dbb12_23}))
        return true;
    if (!summary.allSectorsOnRingOne)
        return false;
    // Sectors per ring and ring count decide together. With m = 3 and r = 2 only the middle group
    // fits; with m = 3 and r = 1 the first group fits as well.
    return (OneOf(dbb, {dbb10_50, dbb11_24, dbb12_24}) && r == 1 && m <= 6) ||
           (OneOf(dbb, {dbb10_51, dbb11_25, dbb12_25}) && r <= 2 && m == 3) ||
           (OneOf(dbb, {dbb10_52, dbb11_26, dbb12_26}) && r <= 3 && m == 2);
}

void ClearSectorsBeyondCount(ConfigParams& config)
{
    // A count of 0 or above 5 leaves the record as it is.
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
    // Disabled at the start, so each early return leaves a list that cannot be changed.
    combo.EnableWindow(FALSE);
    if (!FirstCabinetHasRadioUnits(config))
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
        // The summary is taken before the surplus sectors are cleared; the filter then gets the
        // trimmed record before it is asked for the DBB ids.
        GetDBBSectorSummary(summary, config, filter);
        ClearSectorsBeyondCount(config);
        filter.FilterUpdateBasicConfig(config);
        int ids[kMaxAnswers] = {};
        // The clamp keeps the loop inside ids, whatever count the filter returns.
        const int n = std::clamp(filter.FiltrateRestore(kDBB_Param, ids, kMaxAnswers, 0, 0), 0, kMaxAnswers);
        for (int i = 0; i < n; ++i)
            if (IsDBBAdmitted(ids[i], summary, config.noOfAntennaSectors))
                combo.AddString(DBB_Text(ids[i]).GetString());
    }
    if (combo.GetCount() == 0)
        return;
    const int at = combo.FindStringExact(-1, DBB_Text(config.dbb).GetString());
    // When the record's dbb is not offered, the first entry is selected and written back. An empty
    // list has returned above with dbb unchanged. One entry leaves no choice, so the list is
    // enabled only from two on.
    combo.SetCurSel(at >= 0 ? at : 0);
    if (at < 0)
        config.dbb = SelectedDBB(combo);
    combo.EnableWindow(combo.GetCount() >= 2 ? TRUE : FALSE);
}
