// The checks of the IDB in memory that need no hardware read: transmission consistency, the slave
// CPRI ports, the release advice against the configuration database's own IDB, and what the station
// software's key attributes say it supports. The callers show the texts; 29 means inconsistencies.
#include "station_objects.h"

#include "kolm/kolm_exports_units.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "outside/configure/configure.h"

#include <cstdlib>
#include <functional>
#include <optional>

namespace
{

// As the start of a walk it lets the walk run at every revision.
constexpr int kRev0 = 0;
constexpr int kRev168 = 168; // Qorv equipment and TNOM
constexpr int kRev173 = 173; // cascaded radio units
constexpr int kRev176 = 176; // MCTR capabilities
constexpr int kRev177 = 177; // dual TX, hub positions
constexpr int kRev181 = 181; // ring
constexpr int kRev186 = 186; // IDL2
constexpr int kRev190 = 190; // 4 TX/RX radios
constexpr int kRev191 = 191; // climate TS
constexpr int kRev192 = 192; // PDU with ECM
constexpr int kRev193 = 193; // synchronisation node
constexpr int kRev195 = 195; // shared cabinet
constexpr int kRev198 = 198; // radio product ids
constexpr int kRev199 = 199; // NGS out

const char kNotSupported[] = "Kolm SW does not support ";
const char kLineEnd[] = "\r\n";

} // namespace

// Adds one line to the text. The kinds 'i' and 'w' show both counts, 'o' shows idbCount alone, and
// any other kind still adds an empty line, since the append stands after the switch.
void CKolm_Obj::GetInfoString(char kind, CString& text, const CString& name, int idbCount, int hwCount)
{
    CString line;
    switch (kind)
    {
    case 'i':
        line.Format("Info        *  Number of %s in IDB is %d, number in HW is %d.", name.GetString(),
                    idbCount, hwCount);
        break;
    case 'o':
        line.Format("OK          *  Number of %s is %d.", name.GetString(), idbCount);
        break;
    case 'w':
        line.Format("Warning *  Number of %s in IDB is %d, number in HW is %d.", name.GetString(), idbCount,
                    hwCount);
        break;
    default:
        break;
    }
    text += line + kLineEnd;
}

// Names the CPRI ports set as slave, for a DUG zuna as main unit. srUndefined stands both for
// nothing to report and for a failed read, and the text is changed only together with
// srIDB_NotConforming.
ServiceResult CKolm_Obj::CheckIDBIndependent(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckIDBIndependent()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srUndefined);
    BYTE mainType = 255;
    m_pApp->GetRU_Type(ftDX, 0, mainType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srUndefined);
    if (mainType != rutDUG_Zuna)
        VELK_RETURN(srUndefined);
    CIDB_Obj* idb = m_pObjectManager->GetIDB_Obj();
    CPRI_LinkArray links;
    if (idb == nullptr || !idb->GetCPRILinkConfiguration(links))
        VELK_RETURN(srUndefined);
    CString ports;
    int slaves = 0;
    for (INT_PTR i = 0; i < links.GetSize(); ++i)
    {
        // Link mode 1 is the slave mode; links in other modes are left out of the list and the
        // count.
        if (links[i].linkMode != 1)
            continue;
        ports += g_portCodeTypeConvTableObj.ID_ToText(int(links[i].port), CT_PLAIN_LOOKUP) + ",";
        ++slaves;
    }
    if (slaves == 0)
        VELK_RETURN(srUndefined);
    // Each port name was added with a comma behind it, so the last character is a surplus one:
    // "A,B," becomes "A,B". The return for no slaves above guarantees that there is a character to
    // delete.
    ports.Delete(ports.GetLength() - 1);
    text = "Info        *" + ports + " " +
           (slaves == 1 ? "port is defined as slave.\r\n" : "ports are defined as slave.\r\n");
    VELK_RETURN(srIDB_NotConforming);
}

// Reports the contradiction of Qorv equipment and TNOM use both being set. srOK also covers an IDB
// before revision 168 and a failed read. The advice is replaced, while the differences are added
// to what the caller has collected.
ServiceResult CKolm_Obj::CheckTransmissionType(CString& advice, CString& differences, CIDB_Obj* idb,
                                               bool heading)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckTransmissionType()");
    if (!VELK_CHECK(m_pApp != NULL && idb != NULL))
        VELK_ERROR_RETURN(srOK);
    if (idb->GetStructRev() < kRev168)
        VELK_RETURN(srOK);
    TNOM_Information tnom;
    GetTNOM_Info(tnom);
    Qorv_EquipmentType qorv = Qorv_EquipmentType(0);
    m_pApp->GetQorv_Equipment(qorv);
    // One test serves both reads above, so neither value is used before it.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srOK);
    if (int(qorv) != 1 || tnom.tnomUse != 1)
        VELK_RETURN(srOK);
    advice = "Please update the IDB";
    // The two blanks after the line end indent the difference under the heading.
    if (heading)
        differences += "IDB element inconsistency.\r\n  ";
    differences += "Qorv Equipment: Yes <-> TNOM use: Yes";
    VELK_RETURN(srIDB_NotConforming);
}

// Skips the leading character and lets atoi read up to the first character that is no digit, so
// "R12A" gives 12. A text that is too short or has no digit there gives 0 and thus compares as
// older than a numbered release.
int CKolm_Obj::ReleaseNumber(const CString& release)
{
    if (release.GetLength() < 2)
        return 0;
    return std::atoi(release.Mid(1).GetString());
}

// With "Build" at position 20 the result starts at 13, seven characters before it; at position 3
// it starts at 0, which keeps the start from going negative. Without "Build" the text after "Ver "
// is taken. With neither the result is empty, which ReleaseNumber turns into 0.
CString CKolm_Obj::TerminalRelease(const CString& revisionText)
{
    const int build = revisionText.Find("Build");
    if (build >= 0)
        return revisionText.Mid(build >= 7 ? build - 7 : 0);
    const int version = revisionText.Find("Ver ");
    if (version >= 0)
        return revisionText.Mid(version + 4);
    return CString();
}

// The result is the one CheckIDB gives for the file at path; the release numbers choose the
// wording of the advice only. The differences are replaced when there are any, while the advice is
// added to.
ServiceResult CKolm_Obj::CheckIDBVersion(CString& advice, CString& differences, CIDB_Obj* idb,
                                         const CString& path)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckIDBVersion()");
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(srOK);
    const int state = idb->GetVelk_State();
    // In any other state no comparison is made, and srOK is returned with both texts unchanged.
    if (state != oms_kolm_velk_state_local && state != oms_kolm_velk_state_connected_local_IDB &&
        state != oms_kolm_velk_state_connected)
        VELK_RETURN(srOK);
    CStringArray found;
    const ServiceResult result = idb->CheckIDB(path, found);
    if (result == srIDB_NotConforming)
    {
        differences = "The following differences between the two versions have been found:\r\n"
                      "------------------------------------\r\n";
        for (INT_PTR i = 0; i < found.GetSize(); ++i)
            differences += found[i] + kLineEnd;
        // Filled with zeros, so it reads as an empty text if nothing is written into it.
        char revision[256] = {};
        GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
        const int ours = ReleaseNumber(TerminalRelease(revision));
        const int theirs = ReleaseNumber(idb->GetVelk_Rev());
        advice += "This Velk supports another version of the IDB than the one being checked.\r\n";
        // With 12 for this program and 10 for the IDB an IDB upgrade is advised, and with 10 and
        // 12 a newer program. Equal numbers can still come with differences, and then a
        // replacement is advised.
        if (theirs < ours)
            advice += "Please consider an IDB upgrade";
        else if (theirs > ours)
            advice += "Please upgrade to a newer Velk";
        else
            advice += "Please consider an IDB replacement";
    }
    else if (result == srNoReasonForUpgrade)
    {
        advice += g_serviceResultTypeConvTableObj.ID_ToText(srNoReasonForUpgrade, CT_PLAIN_LOOKUP) + kLineEnd;
    }
    VELK_RETURN(result);
}

// ---- Key attributes ----

ServiceResult CKolm_Obj::EnableKeyAttribute(Kolm_SW_Revision step)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::EnableKeyAttribute()");
    // A failed read must not leave an earlier station's attributes standing for this one.
    m_keyAttributesAvailable = 0;
    // This has to succeed before the attributes can be used: until then GetKeyAttribute answers 0
    // and CheckKeyAttribute gives srUndefined.
    const ServiceResult result = m_readKeyAttribute.ReadKey(step);
    if (result == srOK)
        m_keyAttributesAvailable = 1;
    VELK_RETURN(result);
}

// Answers 0 as long as no list has been read. A list that was read but is empty names nothing, and
// every attribute then counts as supported. Otherwise the attribute has to be in the list with the
// value true.
int CKolm_Obj::GetKeyAttribute(Key_Attribute attribute)
{
    if (m_keyAttributesAvailable == 0)
        return 0;
    const auto& attributes = m_readKeyAttribute.Attributes();
    if (attributes.IsEmpty())
        return 1;
    bool supported = false;
    // Lookup has to stand left of the &&, because it fills supported, which is read right after
    // it.
    return attributes.Lookup(attribute, supported) && supported ? 1 : 0;
}

// Judges by the characters at index 4 and 5 and does not compare the four before them. "CDU-F"
// gives 9 and "CDU-MB" gives -7, "CDU-MX" gives 7, and "CDU-M" gives -1.
int CKolm_Obj::GetCDU_Type(const CString& name)
{
    // The letters stand after "CDU-"; a name that ends before them is of no type, as an unknown letter.
    const char letter = name.GetLength() > 4 ? name[4] : '\0';
    const char next = name.GetLength() > 5 ? name[5] : '\0';
    switch (letter)
    {
    case 'A':
        return 1;
    case 'C':
        return 2;
    case '+':
        return 4;
    case 'V':
        return 5;
    case 'X':
        return 6;
    case 'G':
        return 8;
    case 'F':
        return 9;
    case 'L':
        return 10;
    case 'N':
        return -3;
    case 'J':
        return -4;
    case 'T':
        return -5;
    case 'K':
        return -9;
    case 'M':
        // The second letter counts for M alone. The end of the name has its own case here, as the
        // default would otherwise make a bare "CDU-M" type 7.
        switch (next)
        {
        case '\0':
            break;
        case 'A':
            return -6;
        case 'B':
            return -7;
        case 'C':
            return -8;
        case 'F':
            return -11;
        case 'G':
            return -12;
        default:
            return 7;
        }
        [[fallthrough]]; // "CDU-M" with nothing after it
    default:
        VELK_TRACE_MSG("Default statement reached, CDU type unknown");
        return -1;
    }
}

namespace
{

// The objects of a FuncType, in the manager's (instance) order.
template <class Visit> void ForEachObject(CObjectManager& manager, FuncType funcType, Visit visit)
{
    ObjectArray* objects = manager.GetObjectArray(funcType);
    if (objects == nullptr)
        return;
    // The visit gets the array index and the object, and ends the walk by returning false. A null
    // entry is passed over without ending it, though it still counts in the index.
    for (INT_PTR i = 0; i < objects->GetSize(); ++i)
        if (CRU_Obj* object = objects->GetAt(i); object != nullptr && !visit(int(i), *object))
            return;
}

CString NameOf(CBaseObject& object)
{
    CString name;
    object.GetName(name);
    return name;
}

// What the rows of the key-attribute check read: the station's facts, each read where a row asks.
// A failed read leaves the error pending, and the check ends on it.
struct KeyFacts
{
    // The first three members are references, so the objects behind them have to outlive this
    // struct. CheckKeyAttribute builds and uses it within one call.
    CApp& app;
    CObjectManager& manager;
    CIDB_Obj& idb;
    StructRev rev;
    Qorv_EquipmentType qorv;
    // True when GetKeyAttribute does not answer 1, so with an empty attribute list nothing is
    // lacking.
    std::function<bool(Key_Attribute)> lacks;
    std::optional<int> ip;

    // Reads the IP setting at the first question and keeps it, so UsesPstu and UsesQorv share one
    // read. The value is kept after a failed read too, but the pending error ends the check before
    // a second row can use it.
    int Ip()
    {
        if (!ip)
        {
            int enabled = 0;
            app.IsIPEnabled(enabled);
            ip = enabled;
        }
        return *ip;
    }
    // Adds up the units of several types: one ftHC and two ftACCU_02_DU give 3.
    int Count(std::initializer_list<FuncType> funcTypes) const
    {
        int count = 0;
        for (const FuncType funcType : funcTypes)
            count += manager.GetNoOfRU(funcType);
        return count;
    }
};

// The unit a row judges: an object of the walk with its name and RU type, or a capability value; the
// station itself in the walks over the station.
struct KeyUnit
{
    // Null in the walks over the station and the capabilities. A condition that uses it, such as
    // IsCduF1900 or IsGsm450, may therefore stand only in a walk over objects.
    CRU_Obj* object = nullptr;
    CString name;
    // Stays 0 in walks that do not read the RU type. A condition on it belongs in a walk over the
    // main unit, the transceivers or the typed radios, since IsDugZemo for one would take an
    // unread type for a match.
    int type = 0;
    DWORD value = 0;

    // Finds the part anywhere in the name, and upper and lower case count.
    bool Named(const char* part) const { return name.Find(part) >= 0; }
};

// What a walk goes over.
enum class KeyUnits
{
    station,
    cdus,
    mainUnit,     // the main unit of a newer cabinet, with its RU type
    transceivers, // with their RU types
    antennas,
    mctrCapabilities,
    typedRadios, // the radio units with their RU types
    radios,
};

// One row: when the condition holds and the software lacks the attribute, the line goes into the text.
struct KeyRow
{
    // Called before the attribute is looked at, so the reads a condition makes take place even
    // when the software supports the feature, and an error in them ends the check.
    bool (*holds)(KeyFacts& facts, const KeyUnit& unit);
    Key_Attribute attribute;
    const char* line;
};

// The rows of one walk are tried on each unit in turn; the first line ends the walk. A walk is made
// from the IDB's revision `from` on, and with `dugZuna` only when the main unit is a DUG zuna.
struct KeyWalk
{
    StructRev from;
    bool dugZuna;
    KeyUnits units;
    std::initializer_list<KeyRow> rows;
};

// The conditions of the rows; each reads what it needs.
bool IsCduF(KeyFacts&, const KeyUnit& unit)
{
    // 9 is what GetCDU_Type gives for the letter F.
    return CKolm_Obj::GetCDU_Type(unit.name) == 9;
}
bool IsCduF1900(KeyFacts& f, const KeyUnit& unit)
{
    // The CDU test stands first, so the frequency is asked of a CDU-F only; frequency code 2 is
    // the one reported as 1900MHZ.
    return IsCduF(f, unit) && unit.object->GetFrequency() == 2;
}
bool IsDugZemo(KeyFacts&, const KeyUnit& unit)
{
    return unit.Named("DUG") && unit.type == 0;
}
bool IsDugZuna(KeyFacts&, const KeyUnit& unit)
{
    return unit.Named("DUG") && unit.type == rutDUG_Zuna;
}
bool IsDru(KeyFacts&, const KeyUnit& unit)
{
    return unit.Named("DRU");
}
// A DRU is judged as a DRU only.
bool IsRugZoli(KeyFacts&, const KeyUnit& unit)
{
    return !unit.Named("DRU") && unit.Named("RUG") && unit.type == 6;
}
bool HoldsHcu(KeyFacts& f, const KeyUnit&)
{
    return f.Count({ftHC, ftACCU_02_DU}) > 0;
}
bool HoldsSplitter(KeyFacts& f, const KeyUnit&)
{
    return f.Count({ftSplitter}) > 0;
}
bool HoldsSplitterCables(KeyFacts& f, const KeyUnit& unit)
{
    return HoldsSplitter(f, unit) && f.Count({ftSPLITTER_CXU_RXA, ftSPLITTER_CXU_RXB}) > 0;
}
// PSTU before the Qorv equipment; Qorv from it on, unless the software takes it over PSTU.
bool UsesPstu(KeyFacts& f, const KeyUnit&)
{
    // Read ahead of the revision test, so a failed read ends the check at every revision.
    const int ip = f.Ip();
    return f.rev < kRev168 && ip == 1;
}
bool UsesQorv(KeyFacts& f, const KeyUnit&)
{
    const int ip = f.Ip();
    // The Qorv value is 0 before revision 168, so the condition cannot hold there. With Qorv set
    // and IP enabled it holds only when the software lacks kaPSTU; with IP not enabled it holds
    // regardless of that attribute.
    return int(f.qorv) != 0 && !(ip == 1 && !f.lacks(kaPSTU));
}
bool IsGsm450(KeyFacts&, const KeyUnit& unit)
{
    return unit.object->GetFrequency() == 4;
}
bool IsMmr(KeyFacts&, const KeyUnit& unit)
{
    return CConfigObj::IsMCTRCapabilityBitSet(1, unit.value);
}
bool IsDualDug(KeyFacts&, const KeyUnit& unit)
{
    return CConfigObj::IsMCTRCapabilityBitSet(2, unit.value);
}
// A DUG without a REC has no radio chains to cascade.
bool CascadesRadios(KeyFacts& f, const KeyUnit&)
{
    // A failed read gives false here, and the caller finds the pending error and ends the walk.
    if (!f.idb.HoldsREC() || !facade::NoErrorPending())
        return false;
    ConnectedUnits connected;
    f.app.Kolm_GetConnectedUnits(ftREC, 0, connected);
    // The count comes from the read, so it is limited to the length of the array before it serves
    // as a loop bound.
    const int slots = std::min<int>(connected.noOfSlots, int(std::size(connected.slots)));
    // More than one entry in a slot means a cascade. With 1, 1 and 2 entries the third slot
    // decides.
    for (int i = 0; i < slots; ++i)
        if (connected.slots[i].noOfEntries > 1)
            return true;
    return false;
}
bool IsDualTx(KeyFacts&, const KeyUnit& unit)
{
    return unit.Named("RUS") && unit.type == 1;
}
bool HoldsPowerSubracks(KeyFacts& f, const KeyUnit&)
{
    SSHWU_HubPosition hubs;
    f.app.GetKolm_SSHWUHubPosition(hubs);
    // Both the stated number and the real length of the list limit the loop, so neither can lead
    // past the last entry.
    const INT_PTR entries = std::min<INT_PTR>(INT_PTR(hubs.numberOfEntries), hubs.entries.GetSize());
    int subracks = 0;
    for (INT_PTR i = 0; i < entries; ++i)
        if (hubs.entries[i].funcType == ftBFU)
            ++subracks;
    // The reported feature is more than one subrack, so a single ftBFU entry does not count.
    return subracks >= 2;
}
bool HoldsRing(KeyFacts& f, const KeyUnit&)
{
    MFRing ring;
    f.app.GetMFRing(ring);
    return ring.number > 0;
}
bool HoldsIdl2(KeyFacts& f, const KeyUnit&)
{
    Kolm_DU_IDL2_Data idl2;
    f.app.GetKolm_DU_IDL2_Data(idl2);
    return idl2.numberOfEntries > 0;
}
bool HoldsClimateTs(KeyFacts& f, const KeyUnit&)
{
    const int climate = int(f.idb.GetClimateSystem(kMainCabinet));
    return climate == clsTSExtended_28 || climate == clsTSExtended_32;
}
bool Is4TxRx(KeyFacts&, const KeyUnit& unit)
{
    return unit.type == 2 && (unit.Named("DADI pu") || unit.Named("VAV pu"));
}
// ECMs in a PDU: the units not expected first, else the expected ones.
bool HoldsPduEcms(KeyFacts& f, const KeyUnit&)
{
    CArray<FuncId, FuncId> ecms;
    ServiceResult read = f.app.GetFuncs(ftECM, 2, ecms, "");
    // The second read is made only after a first one that succeeded with an empty list, so a
    // failed first read is not covered up by a later success.
    if (facade::NoErrorPending() && read == srOK && ecms.GetSize() == 0)
        read = f.app.GetFuncs(ftECM, 3, ecms, "");
    return read == srOK && ecms.GetSize() > 0;
}
bool HoldsSyncNode(KeyFacts& f, const KeyUnit&)
{
    // Starts at 0, which counts as no synchronisation node.
    BYTE priority = 0;
    f.app.GetKolm_Sync_Node_Priority(&priority);
    return priority > 0;
}
bool SharesCabinet(KeyFacts& f, const KeyUnit&)
{
    Kolm_SharedCabinetParameters shared;
    f.app.GetKolm_SharedCabinetParameters(shared);
    // The identifier has to sort after 38 blanks. An empty one sorts before them and 38 blanks
    // compare as equal, so both mean that no cabinet is shared.
    return shared.identifier.Compare(CString(' ', 38)) > 0;
}
bool HasProductId(KeyFacts&, const KeyUnit& unit)
{
    return unit.Named("Radio Liba") || unit.Named("Radio Mozu") || unit.Named("Radio Lodu") ||
           unit.Named("Radio Lupi");
}
bool HoldsNgsOut(KeyFacts& f, const KeyUnit&)
{
    NGS_ConfigurationType ngs = NGS_ConfigurationType(0);
    f.app.GetKolm_NGS_Configuration(&ngs);
    return int(ngs) != 0;
}

// clang-format off
const KeyWalk kKeyWalks[] = {
    {kRev0, false, KeyUnits::cdus, {{IsCduF, kaCDUF, "Kolm SW does not support CDU-F\r\n"},
                                    {IsCduF1900, kaCDU_F19, "Kolm SW does not support CDU-F 1900MHZ\r\n"}}},
    {kRev0, false, KeyUnits::mainUnit, {{IsDugZemo, kaDUG_zemo, "Kolm SW does not support DUG zemo\r\n"},
                                        {IsDugZuna, kaDUG_zuna, "Kolm SW does not support DUG zuna\r\n"}}},
    {kRev0, false, KeyUnits::transceivers, {{IsDru, kaDRU, "Kolm SW does not support DRU\r\n"},
                                            {IsRugZoli, kaRUG_zoli, "Kolm SW does not support RUG zoli\r\n"}}},
    {kRev0, false, KeyUnits::station, {{HoldsHcu, kaHCU, "Kolm SW does not support HCU\r\n"}}},
    {kRev0, false, KeyUnits::station,
     {{HoldsSplitter, kaSPLITTER, "Kolm SW does not support Splitter/4-Way configurations\r\n"},
      {HoldsSplitterCables, kaSPL_CXU_RX_CBL, "Kolm SW does not support Splitter/4-Way configurations\r\n"}}},
    {kRev0, false, KeyUnits::station, {{UsesPstu, kaPSTU, "Kolm SW does not support PSTU\r\n"},
                                       {UsesQorv, kaQORV, "Kolm SW does not support Qorv\r\n"}}},
    {kRev0, false, KeyUnits::antennas, {{IsGsm450, kaGSM450, "Kolm SW does not support GSM450\r\n"}}},
    {kRev176, false, KeyUnits::mctrCapabilities, {{IsMmr, kaMMR, "Kolm SW does not support MMR\r\n"},
                                                  {IsDualDug, kaDUAL_DUG, "Kolm SW does not support DUAL_DUG\r\n"}}},
    {kRev173, true, KeyUnits::station, {{CascadesRadios, kaCASCADE, "Kolm SW does not support CASCADE\r\n"}}},
    {kRev177, false, KeyUnits::typedRadios, {{IsDualTx, kaRUS_DUALTX, "Kolm SW does not support Dual TX\r\n"}}},
    {kRev177, false, KeyUnits::station,
     {{HoldsPowerSubracks, kaMULTI_POW_SUBRACK, "Kolm SW does not support Multiple power subrack\r\n"}}},
    {kRev181, true, KeyUnits::station, {{HoldsRing, kaRING_TOPOLOGY, "Kolm SW does not support Ring\r\n"}}},
    {kRev186, true, KeyUnits::station, {{HoldsIdl2, kaIDL2_SYNCH, "Kolm SW does not support IDL2\r\n"}}},
    {kRev191, false, KeyUnits::station, {{HoldsClimateTs, kaCLM_TS, "Kolm SW does not support TS\r\n"}}},
    {kRev190, false, KeyUnits::typedRadios,
     {{Is4TxRx, ka4TXRX, "Kolm SW does not support DADIvim/VAVvim\r\n"}}},
    {kRev192, false, KeyUnits::station,
     {{HoldsPduEcms, kaPDU_SUPPORT_ECM, "Kolm SW does not support PDU with ECM\r\n"}}},
    {kRev193, true, KeyUnits::station, {{HoldsSyncNode, kaMSMM_CBS, "Kolm SW does not support NGS\r\n"}}},
    {kRev195, false, KeyUnits::station, {{SharesCabinet, kaMS_MUL_CAB, "Kolm SW does not support MultiCabinet\r\n"}}},
    {kRev198, false, KeyUnits::radios, {{HasProductId, kaHW_PID_RRU, "Kolm SW does not support HW_PID_RRU\r\n"}}},
    {kRev199, true, KeyUnits::station,
     {{HoldsNgsOut, kaMSMM_NGS_INCI_OUT, "Kolm SW does not support NGS-Out for sDU\r\n"}}},
};
// clang-format on

// The lines of the cabinets, until one settles the check; false when a read failed. `names` tells
// whether the software names an attribute.
bool KeyCabinetLines(KeyFacts& facts, const std::function<bool(Key_Attribute)>& names, CStringArray& lines,
                     bool& transceiverCabinet)
{
    CIDB_Obj& idb = facts.idb;
    const auto& lacks = facts.lacks;
    // Cabinets and sub-cabinets are counted together, and the sum is the range of instances asked
    // for below.
    const int cabinets = facts.Count({ftCABINET, ftCABINET_SUB});
    // Becomes true at a supported cabinet whose model has a key attribute, other than ctHami and
    // ctGupa; the cabinets after it are then not looked at.
    bool settled = false;
    bool seenHami = false;
    for (int i = 0; i < cabinets && !settled; ++i)
    {
        const CabinetType type = idb.GetCurrentCabinetType(i);
        if (!facade::NoErrorPending())
            return false;
        if (type == ctUnknown)
            continue;
        CString model = g_cabinetTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP);
        // The attribute is found by the text of the model, with "Hodu" looked up as "BSU". The
        // line for the user further down still shows the model's own text.
        const int key = g_KeyAttributeTypeConvTableObj.TextToID(model == "Hodu" ? CString("BSU") : model);
        // A model without a key attribute cannot be judged by this test and passes it.
        bool failed = key != kaUnknown && lacks(Key_Attribute(key));
        // The extension cabinet is known only beside the cabinet it extends, whatever its own model says.
        if (!failed && type == ctHami)
        {
            failed = lacks(kaHami_IDB);
            // Remembered for the cabinets after this one: a ctGupa that follows needs kaGupa_EXT
            // alone, while a ctGupa with no ctHami before it fails even when that attribute is
            // there.
            seenHami = true;
        }
        else if (!failed && type == ctGupa)
            failed = !seenHami || lacks(kaGupa_EXT);
        else if (!failed && key != kaUnknown)
            settled = true;
        if (failed)
        {
            lines.Add(CString("Kolm SW does not support cabinet ") + model + kLineEnd);
            // The first unsupported cabinet ends the loop, so there is one such line at most, and
            // transceiverCabinet stays as the cabinets before it have set it.
            break;
        }
        // The attribute that takes support away counts only where the software names it: a software
        // without a key list supports the older family as every other thing.
        if (GetKolm_Family(type) == kfOlderSeries && names(kaNOT_KOLMMabe))
        {
            lines.Add("Kolm SW does not support Kolm Mabe\r\n");
            // Taken back so that the loop goes on to the next cabinet, which can add a line of its
            // own.
            settled = false;
        }
        if (type == ctBemi || type == ctBira || type == ctFeso)
            transceiverCabinet = true;
    }
    return true;
}

// The lines of one walk; false when a read failed.
bool KeyWalkLines(KeyFacts& facts, const KeyWalk& walk, CStringArray& lines)
{
    // Tells the two reasons for an early end of a walk apart: a read that failed or a line that
    // was added. Both make judge return false.
    bool failed = false;
    // Tries the rows on one unit; false ends the walk.
    auto judge = [&](const KeyUnit& unit)
    {
        for (const KeyRow& row : walk.rows)
        {
            // The result is kept until the error test has passed, because a condition whose read
            // failed may have returned a value that means nothing.
            const bool holds = row.holds(facts, unit);
            if (!facade::NoErrorPending())
            {
                failed = true;
                return false;
            }
            if (holds && facts.lacks(row.attribute))
            {
                lines.Add(row.line);
                // One line settles the walk, so neither the remaining rows nor further units of
                // the same kind can add another.
                return false;
            }
        }
        return true;
    };
    auto typed = [&](int instance, CRU_Obj& object, FuncType funcType)
    {
        // Starts at 255 so that a call that sets nothing is not taken for type 0, which IsDugZemo
        // looks for.
        BYTE type = 255;
        facts.app.GetRU_Type(funcType, instance, type, "");
        // A plain assignment loses no earlier failure, since a failure ends the walk before this
        // is reached again.
        failed = !facade::NoErrorPending();
        return !failed && judge(KeyUnit{&object, NameOf(object), int(type)});
    };
    // An object without a FuncId is treated as instance 0.
    auto firstInstance = [](CRU_Obj& object)
    {
        FuncId first{};
        return object.FirstFuncId(first) ? int(first.instance) : 0;
    };
    // For walks that judge by name or object alone: the index is not used and the type is not
    // read.
    auto named = [&](int, CRU_Obj& object) { return judge(KeyUnit{&object, NameOf(object)}); };
    CObjectManager& manager = facts.manager;
    switch (walk.units)
    {
    case KeyUnits::station:
        // The unit is left empty, so the rows of such a walk have to take what they need from the
        // facts.
        judge(KeyUnit{});
        break;
    case KeyUnits::cdus:
        ForEachObject(manager, ftCDU, named);
        break;
    case KeyUnits::mainUnit:
        // An older cabinet or a station without a main unit object gives no line and counts as a
        // completed walk.
        if (CDXU_Obj* dxu = manager.GetDXU_Obj();
            GetKolm_Family(facts.idb.GetCurrentCabinetType(kMainCabinet)) != kfOlderSeries && dxu != nullptr)
            typed(firstInstance(*dxu), *dxu, ftDX);
        break;
    case KeyUnits::transceivers:
        ForEachObject(manager, ftTRX,
                      [&](int, CRU_Obj& trx) { return typed(firstInstance(trx), trx, ftTRX); });
        break;
    case KeyUnits::antennas:
        ForEachObject(manager, ftANTENNA, named);
        break;
    case KeyUnits::mctrCapabilities:
    {
        Kolm_MCTR_Capabilities capabilities;
        facts.app.GetKolm_MCTR_Capabilities(capabilities);
        // Tested before the number is used as a loop bound and before a row sees a capability
        // value.
        if (!facade::NoErrorPending())
            return false;
        const DWORD count = std::min<DWORD>(capabilities.number, DWORD(std::size(capabilities.capability)));
        for (DWORD i = 0; i < count; ++i)
            if (!judge(KeyUnit{nullptr, CString(), 0, capabilities.capability[i]}))
                break;
        break;
    }
    case KeyUnits::typedRadios:
        // The array index serves as the instance for the type read, so this relies on the ftRUS
        // array running through the instances without a gap.
        ForEachObject(manager, ftRUS, [&](int index, CRU_Obj& radio) { return typed(index, radio, ftRUS); });
        break;
    case KeyUnits::radios:
        ForEachObject(manager, ftRUS, named);
        break;
    }
    // A walk that ended on a line is a success too; false is left for failed reads.
    return !failed;
}

} // namespace

// Collects lines from the cabinets, the Qorv and CDU tests and the table of walks, and joins them
// at the end. srUndefined means that nothing could be judged, srNoReasonForUpgrade that no line
// was found, and srIDB_NotConforming comes with the text, which is otherwise left alone.
// EnableKeyAttribute has to have succeeded before.
ServiceResult CKolm_Obj::CheckKeyAttribute(CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckKeyAttribute()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srUndefined);
    CObjectManager& manager = *m_pObjectManager;
    CIDB_Obj* idb = manager.GetIDB_Obj();
    if (idb == nullptr)
        VELK_RETURN(srUndefined);
    const int state = idb->GetVelk_State();
    // Without the station's own list nothing can be said of what it supports.
    if ((state != oms_kolm_velk_state_connected_local_IDB && state != oms_kolm_velk_state_connected) ||
        m_keyAttributesAvailable == 0)
        VELK_RETURN(srUndefined);
    const StructRev rev = idb->GetStructRev();
    // Unlike GetKeyAttribute this gives false for an empty list, which an attribute that takes
    // support away needs.
    auto names = [this](Key_Attribute attribute)
    {
        bool named = false;
        return m_readKeyAttribute.Attributes().Lookup(attribute, named) && named;
    };
    // The values are matched to the members by position, so a new member of KeyFacts has to be
    // added at the same place here.
    KeyFacts facts{*m_pApp,
                   manager,
                   *idb,
                   rev,
                   Qorv_EquipmentType(0),
                   [this](Key_Attribute attribute) { return GetKeyAttribute(attribute) != 1; },
                   std::nullopt};
    CStringArray lines;
    bool transceiverCabinet = false;
    if (!KeyCabinetLines(facts, names, lines, transceiverCabinet))
        VELK_FAILURE_RETURN(srUndefined);

    // Has to come before the walks, because UsesQorv reads this value. Before revision 168 it
    // keeps the 0 from above.
    if (rev >= kRev168)
    {
        m_pApp->GetQorv_Equipment(facts.qorv);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
    }
    // Qorv transmission over transceiver cabinets.
    if (int(facts.qorv) != 0 && transceiverCabinet)
    {
        IQuil_Client* client = GetQuil_Client();
        // Without a client the line about the DXU is left out, but the one about the cTRUs below
        // is added all the same.
        if (client != nullptr && client->GetMainFunction(ftDX, 0).CompareNoCase("DXU:") == 0)
            lines.Add("Qorv transmission requires a DXU-ziq\r\n");
        lines.Add("All cTRUs will be disconnected\r\n");
    }
    const int cdus = manager.GetNoOfRU(ftCDU);
    // Up to three CDUs need no attribute. With four and no ka6CDU the line reads "Kolm SW does not
    // support 4 CDUs".
    if (cdus > 3 && facts.lacks(ka6CDU))
        lines.Add(BuildString("%s%d CDUs\r\n", kNotSupported, cdus));
    // The order of the table is the order of the lines in the text. A walk that adds a line does
    // not stop the ones after it.
    for (const KeyWalk& walk : kKeyWalks)
    {
        // At revision 180 the walks from 177 are made, while the ring walk from 181 is skipped.
        if (rev < walk.from)
            continue;
        if (walk.dugZuna)
        {
            // Another main unit skips this walk alone, whereas a failed read ends the whole check.
            BYTE mainType = 255;
            m_pApp->GetRU_Type(ftDX, 0, mainType, "");
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(srUndefined);
            if (mainType != rutDUG_Zuna)
                continue;
        }
        if (!KeyWalkLines(facts, walk, lines))
            VELK_FAILURE_RETURN(srUndefined);
    }

    if (lines.GetSize() == 0)
        VELK_RETURN(srNoReasonForUpgrade);
    text = "The IDB contains the following hardware that the Kolm software does not support:\r\n"
           "------------------------------------\r\n";
    // The lines bring their own line ends, so they are joined without a separator.
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i];
    VELK_RETURN(srIDB_NotConforming);
}
