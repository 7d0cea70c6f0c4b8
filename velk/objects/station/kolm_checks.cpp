// The checks of the IDB in memory that need no hardware read: transmission consistency, the slave
// CPRI ports, the release advice against the configuration database's own IDB, and what the station
// software's key attributes say it supports. The callers show the texts; 29 means inconsistencies.
#include "station_objects.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/unit_classes.h"

#include "outside/configure/configure.h"

#include <cstdlib>

namespace
{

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
        if (links[i].linkMode != 1)
            continue;
        ports += g_portCodeTypeConvTableObj.ID_ToText(int(links[i].port), CT_PLAIN_LOOKUP) + ",";
        ++slaves;
    }
    if (slaves == 0)
        VELK_RETURN(srUndefined);
    ports.Delete(ports.GetLength() - 1);
    text = "Info        *" + ports + " " +
           (slaves == 1 ? "port is defined as slave.\r\n" : "ports are defined as slave.\r\n");
    VELK_RETURN(srIDB_NotConforming);
}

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
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srOK);
    if (int(qorv) != 1 || tnom.tnomUse != 1)
        VELK_RETURN(srOK);
    advice = "Please update the IDB";
    if (heading)
        differences += "IDB element inconsistency.\r\n  ";
    differences += "Qorv Equipment: Yes <-> TNOM use: Yes";
    VELK_RETURN(srIDB_NotConforming);
}

int CKolm_Obj::ReleaseNumber(const CString& release)
{
    if (release.GetLength() < 2)
        return 0;
    return std::atoi(release.Mid(1).GetString());
}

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

ServiceResult CKolm_Obj::CheckIDBVersion(CString& advice, CString& differences, CIDB_Obj* idb,
                                         const CString& path)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CheckIDBVersion()");
    if (!VELK_CHECK(idb != NULL))
        VELK_ERROR_RETURN(srOK);
    const int state = idb->GetVelk_State();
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
        char revision[256] = {};
        GetFromFunc(VELK_INSTALL_REVISION_TEXT, revision, sizeof revision);
        const int ours = ReleaseNumber(TerminalRelease(revision));
        const int theirs = ReleaseNumber(idb->GetVelk_Rev());
        advice += "This Velk supports another version of the IDB than the one being checked.\r\n";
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
    const ServiceResult result = m_readKeyAttribute.ReadKey(step);
    if (result == srOK)
        m_keyAttributesAvailable = 1;
    VELK_RETURN(result);
}

int CKolm_Obj::GetKeyAttribute(Key_Attribute attribute)
{
    if (m_keyAttributesAvailable == 0)
        return 0;
    const auto& attributes = m_readKeyAttribute.Attributes();
    if (attributes.IsEmpty())
        return 1;
    bool supported = false;
    return attributes.Lookup(attribute, supported) && supported ? 1 : 0;
}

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

} // namespace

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
    CStringArray lines;
    auto lacks = [this](Key_Attribute attribute) { return GetKeyAttribute(attribute) != 1; };
    auto Names = [this](Key_Attribute attribute)
    {
        bool named = false;
        return m_readKeyAttribute.Attributes().Lookup(attribute, named) && named;
    };
    auto need = [&](bool condition, Key_Attribute attribute, const char* line)
    {
        if (condition && lacks(attribute))
        {
            lines.Add(line);
            return true;
        }
        return false;
    };

    // 1. The cabinets, until one settles the check.
    const int cabinets = manager.GetNoOfRU(ftCABINET) + manager.GetNoOfRU(ftCABINET_SUB);
    bool settled = false;
    bool seenType12 = false;
    bool transceiverCabinet = false;
    for (int i = 0; i < cabinets && !settled; ++i)
    {
        const CabinetType type = idb->GetCurrentCabinetType(i);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        if (type == ctUnknown)
            continue;
        CString model = g_cabinetTypeConvTableObj.ID_ToText(type, CT_PLAIN_LOOKUP);
        const int key = g_KeyAttributeTypeConvTableObj.TextToID(model == "Hodu" ? CString("BSU") : model);
        bool failed = key != kaUnknown && lacks(Key_Attribute(key));
        // The extension cabinet is known only beside the cabinet it extends, whatever its own model says.
        if (!failed && type == 12)
        {
            failed = lacks(kaHami_IDB);
            seenType12 = true;
        }
        else if (!failed && type == 6)
            failed = !seenType12 || lacks(kaGupa_EXT);
        else if (!failed && key != kaUnknown)
            settled = true;
        if (failed)
        {
            lines.Add(CString("Kolm SW does not support cabinet ") + model + kLineEnd);
            break;
        }
        // The attribute that takes support away counts only where the software names it: a software
        // without a key list supports the older family as every other thing.
        if (GetKolm_Family(type) == kfOlderSeries && Names(kaNOT_KOLMMabe))
        {
            lines.Add("Kolm SW does not support Kolm Mabe\r\n");
            settled = false;
        }
        if (type == 1 || type == 2 || type == 4)
            transceiverCabinet = true;
    }

    Qorv_EquipmentType qorv = Qorv_EquipmentType(0);
    if (rev >= kRev168)
    {
        m_pApp->GetQorv_Equipment(qorv);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
    }
    // 2. Qorv transmission over transceiver cabinets.
    if (rev >= kRev168 && int(qorv) != 0 && transceiverCabinet)
    {
        IQuil_Client* client = GetQuil_Client();
        if (client != nullptr && client->GetMainFunction(ftDX, 0).CompareNoCase("DXU:") == 0)
            lines.Add("Qorv transmission requires a DXU-ziq\r\n");
        lines.Add("All cTRUs will be disconnected\r\n");
    }

    // 3. and 4. The CDUs.
    const int cdus = manager.GetNoOfRU(ftCDU);
    if (cdus > 3 && lacks(ka6CDU))
        lines.Add(BuildString("%s%d CDUs\r\n", kNotSupported, cdus));
    ForEachObject(manager, ftCDU,
                  [&](int, CRU_Obj& cdu)
                  {
                      if (GetCDU_Type(NameOf(cdu)) != 9)
                          return true;
                      if (need(true, kaCDUF, "Kolm SW does not support CDU-F\r\n"))
                          return false;
                      return !need(cdu.GetFrequency() == 2, kaCDU_F19,
                                   "Kolm SW does not support CDU-F 1900MHZ\r\n");
                  });

    // 5. The main unit of a newer cabinet.
    bool typeFailed = false;
    auto typeOf = [&](FuncType funcType, int instance)
    {
        BYTE type = 255;
        m_pApp->GetRU_Type(funcType, instance, type, "");
        if (!facade::NoErrorPending())
            typeFailed = true;
        return int(type);
    };
    auto firstInstance = [](CRU_Obj& object)
    {
        FuncId first{};
        return object.FirstFuncId(first) ? int(first.instance) : 0;
    };
    CDXU_Obj* dxu = manager.GetDXU_Obj();
    if (GetKolm_Family(idb->GetCurrentCabinetType(0)) != 0 && dxu != nullptr)
    {
        const int type = typeOf(ftDX, firstInstance(*dxu));
        if (typeFailed)
            VELK_FAILURE_RETURN(srUndefined);
        if (NameOf(*dxu).Find("DUG") >= 0)
        {
            need(type == 0, kaDUG_zemo, "Kolm SW does not support DUG zemo\r\n");
            need(type == 4, kaDUG_zuna, "Kolm SW does not support DUG zuna\r\n");
        }
    }

    // 6. The transceivers.
    ForEachObject(manager, ftTRX,
                  [&](int, CRU_Obj& trx)
                  {
                      const int type = typeOf(ftTRX, firstInstance(trx));
                      if (typeFailed)
                          return false;
                      const CString name = NameOf(trx);
                      if (name.Find("DRU") >= 0)
                          return !need(true, kaDRU, "Kolm SW does not support DRU\r\n");
                      return !need(name.Find("RUG") >= 0 && type == 6, kaRUG_zoli,
                                   "Kolm SW does not support RUG zoli\r\n");
                  });
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    // 7. and 8. HCUs and splitters.
    need(manager.GetNoOfRU(ftHC) + manager.GetNoOfRU(ftACCU_02_DU) > 0, kaHCU,
         "Kolm SW does not support HCU\r\n");
    if (manager.GetNoOfRU(ftSplitter) > 0)
    {
        const bool cables = manager.GetNoOfRU(ftSPLITTER_CXU_RXA) + manager.GetNoOfRU(ftSPLITTER_CXU_RXB) > 0;
        if (lacks(kaSPLITTER) || (cables && lacks(kaSPL_CXU_RX_CBL)))
            lines.Add("Kolm SW does not support Splitter/4-Way configurations\r\n");
    }

    // 9. PSTU and Qorv.
    int ip = 0;
    m_pApp->IsIPEnabled(ip);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srUndefined);
    if (rev < kRev168)
        need(ip == 1, kaPSTU, "Kolm SW does not support PSTU\r\n");
    else if (int(qorv) != 0 && lacks(kaQORV) && !(ip == 1 && !lacks(kaPSTU)))
        lines.Add("Kolm SW does not support Qorv\r\n");

    // 10. GSM 450 antennas.
    ForEachObject(manager, ftANTENNA,
                  [&](int, CRU_Obj& antenna)
                  {
                      if (antenna.GetFrequency() != 4)
                          return true;
                      need(true, kaGSM450, "Kolm SW does not support GSM450\r\n");
                      return false;
                  });

    // 11. The MCTR capabilities.
    if (rev >= kRev176)
    {
        Kolm_MCTR_Capabilities capabilities;
        m_pApp->GetKolm_MCTR_Capabilities(capabilities);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        const DWORD count = std::min<DWORD>(capabilities.number, DWORD(std::size(capabilities.capability)));
        for (DWORD i = 0; i < count; ++i)
        {
            const DWORD value = capabilities.capability[i];
            if (need(CConfigObj::IsMCTRCapabilityBitSet(1, value), kaMMR,
                     "Kolm SW does not support MMR\r\n") ||
                need(CConfigObj::IsMCTRCapabilityBitSet(2, value), kaDUAL_DUG,
                     "Kolm SW does not support DUAL_DUG\r\n"))
                break;
        }
    }

    auto mainUnitType = [&]
    {
        BYTE type = 255;
        m_pApp->GetRU_Type(ftDX, 0, type, "");
        if (!facade::NoErrorPending())
            typeFailed = true;
        return int(type);
    };
    // 12. Cascaded radio units; a DUG without a REC has no radio chains to cascade.
    auto holdsRec = [&]
    {
        const bool held = idb->HoldsREC();
        if (!facade::NoErrorPending())
            typeFailed = true;
        return held;
    };
    if (rev >= kRev173 && mainUnitType() == 4 && !typeFailed && holdsRec())
    {
        ConnectedUnits connected;
        m_pApp->Kolm_GetConnectedUnits(ftREC, 0, connected);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        const int slots = std::min<int>(connected.noOfSlots, int(std::size(connected.slots)));
        for (int i = 0; i < slots; ++i)
            if (connected.slots[i].noOfEntries > 1)
            {
                need(true, kaCASCADE, "Kolm SW does not support CASCADE\r\n");
                break;
            }
    }
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    // 13. Radio units with two transmitters.
    auto radios = [&](auto judge)
    {
        ForEachObject(manager, ftRUS,
                      [&](int index, CRU_Obj& radio)
                      {
                          const int type = typeOf(ftRUS, index);
                          return !typeFailed && !judge(type, NameOf(radio));
                      });
    };
    if (rev >= kRev177)
        radios(
            [&](int type, const CString& name) {
                return need(name.Find("RUS") >= 0 && type == 1, kaRUS_DUALTX,
                            "Kolm SW does not support Dual TX\r\n");
            });
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    // 14. Power subracks.
    if (rev >= kRev177)
    {
        SSHWU_HubPosition hubs;
        m_pApp->GetKolm_SSHWUHubPosition(hubs);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        const INT_PTR entries = std::min<INT_PTR>(INT_PTR(hubs.numberOfEntries), hubs.entries.GetSize());
        int subracks = 0;
        for (INT_PTR i = 0; i < entries; ++i)
            if (int(hubs.entries[i].funcType) == 6)
                ++subracks;
        need(subracks >= 2, kaMULTI_POW_SUBRACK, "Kolm SW does not support Multiple power subrack\r\n");
    }

    // 15. and 16. Ring and IDL2 of a main unit of type 4.
    if (rev >= kRev181 && mainUnitType() == 4 && !typeFailed)
    {
        MFRing ring;
        m_pApp->GetMFRing(ring);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(ring.number > 0, kaRING_TOPOLOGY, "Kolm SW does not support Ring\r\n");
    }
    if (rev >= kRev186 && mainUnitType() == 4 && !typeFailed)
    {
        Kolm_DU_IDL2_Data idl2;
        m_pApp->GetKolm_DU_IDL2_Data(idl2);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(idl2.numberOfEntries > 0, kaIDL2_SYNCH, "Kolm SW does not support IDL2\r\n");
    }
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    // 17. Climate TS.
    if (rev >= kRev191)
    {
        const int climate = int(idb->GetClimateSystem(0));
        need(climate == 28 || climate == 32, kaCLM_TS, "Kolm SW does not support TS\r\n");
    }
    // 18. Radios with four transmitters and receivers.
    if (rev >= kRev190)
        radios(
            [&](int type, const CString& name)
            {
                return need(type == 2 && (name.Find("DADI pu") >= 0 || name.Find("VAV pu") >= 0), ka4TXRX,
                            "Kolm SW does not support DADIvim/VAVvim\r\n");
            });
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    // 19. ECMs in a PDU: the units not expected first, else the expected ones.
    if (rev >= kRev192)
    {
        CArray<FuncId, FuncId> ecms;
        ServiceResult read = m_pApp->GetFuncs(ftECM, 2, ecms, "");
        if (facade::NoErrorPending() && read == srOK && ecms.GetSize() == 0)
            read = m_pApp->GetFuncs(ftECM, 3, ecms, "");
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(read == srOK && ecms.GetSize() > 0, kaPDU_SUPPORT_ECM,
             "Kolm SW does not support PDU with ECM\r\n");
    }
    // 20. Synchronisation node.
    if (rev >= kRev193 && mainUnitType() == 4 && !typeFailed)
    {
        BYTE priority = 0;
        m_pApp->GetKolm_Sync_Node_Priority(&priority);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(priority > 0, kaMSMM_CBS, "Kolm SW does not support NGS\r\n");
    }
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);
    // 21. Shared cabinet.
    if (rev >= kRev195)
    {
        Kolm_SharedCabinetParameters shared;
        m_pApp->GetKolm_SharedCabinetParameters(shared);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(shared.identifier.Compare(CString(' ', 38)) > 0, kaMS_MUL_CAB,
             "Kolm SW does not support MultiCabinet\r\n");
    }
    // 22. Radios known by their product id.
    if (rev >= kRev198)
        ForEachObject(manager, ftRUS,
                      [&](int, CRU_Obj& radio)
                      {
                          const CString name = NameOf(radio);
                          for (const char* model : {"Radio Liba", "Radio Mozu", "Radio Lodu", "Radio Lupi"})
                              if (name.Find(model) >= 0)
                              {
                                  need(true, kaHW_PID_RRU, "Kolm SW does not support HW_PID_RRU\r\n");
                                  return false;
                              }
                          return true;
                      });
    // 23. NGS out.
    if (rev >= kRev199 && mainUnitType() == 4 && !typeFailed)
    {
        NGS_ConfigurationType ngs = NGS_ConfigurationType(0);
        m_pApp->GetKolm_NGS_Configuration(&ngs);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srUndefined);
        need(int(ngs) != 0, kaMSMM_NGS_INCI_OUT, "Kolm SW does not support NGS-Out for sDU\r\n");
    }
    if (typeFailed)
        VELK_FAILURE_RETURN(srUndefined);

    if (lines.GetSize() == 0)
        VELK_RETURN(srNoReasonForUpgrade);
    text = "The IDB contains the following hardware that the Kolm software does not support:\r\n"
           "------------------------------------\r\n";
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i];
    VELK_RETURN(srIDB_NotConforming);
}
