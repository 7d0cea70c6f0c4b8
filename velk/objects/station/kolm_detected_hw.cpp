// The detected hardware: the functions the station reports, merged into units with their display
// names, radio model names and positions, and ordered as the views and the comparison read them.
#include "station_objects.h"
#include "general/one_of.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"

#include "general/general.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace
{

bool Has(const CString& text, const char* part)
{
    return text.Find(part) >= 0;
}

CString TrimmedRight(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimRight();
    return trimmed;
}

CString FirstPart(const CString& name)
{
    CString part = name;
    CKolm_Obj::FirstPartOfRadioName(part);
    return part;
}

// The three models whose radios share one unit, in the order the reports count them. The station
// reports them under their pattern, which is also the name they are shown by.
constexpr CKolm_Obj::IntegratedAntennaModel kIntegratedAntennaModels[] = {
    {"DADI nu", "DADI nu", "DADI ka"},
    {"DADI ny", "DADI ny", "DADI ka"},
    {"DADI puA", "DADI puA", nullptr},
};

// The radio model name of a detected name; the radios of one integrated-antenna unit keep their group.
CString RadioTypeName(const CString& name, StructRev rev, bool& keepGroup)
{
    keepGroup = false;
    if (Has(name, "DADI ka"))
        return "DADI ka";
    for (const CKolm_Obj::IntegratedAntennaModel& model : kIntegratedAntennaModels)
        if (Has(name, model.pattern))
        {
            if (model.olderName != nullptr && rev <= 179)
                return model.olderName;
            keepGroup = true;
            return model.displayName;
        }
    for (const char* part : {"VAV la", "VAV ma", "VAV pu"})
        if (Has(name, part))
            return part;
    for (const char* part : {"DADI ke", "DADI le", "DADI li", "DADI lo", "DADI pu", "RUS ka", "RUS ke",
                             "RUS ki", "RUS ko", "Radio Liba", "Radio Lodu", "Radio Mozu", "Radio Lupi"})
        if (Has(name, part))
            return part;
    return name;
}

bool IsRadioName(const CString& name)
{
    for (const char* part : {"RUS", "DADI", "VAV", "Radio", "RRULiba", "RRUMozu", "RRULodu", "RRULupi"})
        if (Has(name, part))
            return true;
    return false;
}

} // namespace

std::span<const CKolm_Obj::IntegratedAntennaModel> CKolm_Obj::IntegratedAntennaModels()
{
    return kIntegratedAntennaModels;
}

void CKolm_Obj::DeleteDetectedRUs(CArray<DetectedRU_Info*>& list)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        delete list[i];
    list.RemoveAll();
}

bool CKolm_Obj::UCHC_HW_Detected(const CArray<DetectedHW_Info, const DetectedHW_Info&>& detected)
{
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        if (detected[i].funcType == ftTRX && OneOf(detected[i].variantCode, {rutDRU, rutEDRU, rutRUG_Zoli}))
            return true;
    return false;
}

ServiceResult CKolm_Obj::GetRUS_HW_Information(CArray<RUS_HW_Info, const RUS_HW_Info&>& information)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetRUS_HW_Information()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetRUS_HW_Information(information);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::GetUCHC_SwitchInformation(
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>& switches)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetUCHC_SwitchInformation()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    const ServiceResult result = m_pApp->GetUCHC_SwitchInformation(switches);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    VELK_RETURN(result);
}

ServiceResult CKolm_Obj::GetDetectedRU_Info(CArray<DetectedRU_Info*>& list,
                                            CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHardware,
                                            AlarmPortConfiguration& alarmPorts)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetDetectedRU_Info()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srError);
    if (m_keptAnswers != nullptr && m_keptAnswers->detected)
    {
        for (const DetectedRU_Info& unit : *m_keptAnswers->detected)
            list.Add(new DetectedRU_Info(unit));
        rusHardware = m_keptAnswers->rusHardware;
        alarmPorts = m_keptAnswers->alarmPorts;
        VELK_RETURN(srOK);
    }
    // Only a list built from nothing is the station's answer alone, to be kept.
    const bool fresh = list.GetSize() == 0;
    auto offers = [this](int capability)
    { return GetKolm_Capabilities(Kolm_CapabilitieType(capability)) != 0 && facade::NoErrorPending(); };
    if (!offers(14))
    {
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srError);
        VELK_RETURN(srNotImplemented);
    }
    CArray<DetectedHW_Info, const DetectedHW_Info&> detected;
    const ServiceResult result = m_pApp->GetDetectedHW_Info(detected);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    if (result != srOK)
        VELK_RETURN(result);

    // The optional reads: a lost link ends the build, any other failure only drops its part.
    constexpr ServiceResult kLinkLost = srCancel;
    constexpr ServiceResult kNotRead = srUndefined;
    CArray<HW_MarketName, const HW_MarketName&> marketNames;
    CArray<HW_ProdName, const HW_ProdName&> productNames;
    CArray<RU_Frequency, const RU_Frequency&> frequencies;
    CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&> switches;
    const bool market = offers(73);
    if (market && m_pApp->GetHW_MarketName(marketNames) == kLinkLost)
        VELK_RETURN(kLinkLost);
    const bool product = offers(70);
    if (product && m_pApp->GetHW_ProdName(productNames) == kLinkLost)
        VELK_RETURN(kLinkLost);
    const bool withFrequencies = offers(37);
    ServiceResult frequencyResult = kNotRead;
    if (withFrequencies)
    {
        frequencyResult = m_pApp->GetFrequencies(frequencies);
        if (frequencyResult == kLinkLost)
            VELK_RETURN(kLinkLost);
        if (m_keptAnswers != nullptr && frequencyResult == srOK && facade::NoErrorPending())
            m_keptAnswers->frequencies = frequencies;
    }
    ServiceResult switchResult = kNotRead;
    if (UCHC_HW_Detected(detected) && offers(39))
    {
        switchResult = GetUCHC_SwitchInformation(switches);
        if (switchResult == kLinkLost)
            VELK_RETURN(kLinkLost);
    }
    if (offers(42) && m_pApp->GetAlarmPortCapabilities(alarmPorts) == kLinkLost)
        VELK_RETURN(kLinkLost);
    if (offers(49) && GetRUS_HW_Information(rusHardware) == kLinkLost)
        VELK_RETURN(kLinkLost);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    CIDB_Obj* const idb = m_pObjectManager->GetIDB_Obj();
    const StructRev rev = idb != NULL ? idb->GetStructRev() : NO_STRUCT_REV;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);

    for (INT_PTR e = 0; e < detected.GetSize(); ++e)
    {
        const DetectedHW_Info& entry = detected[e];
        const int funcType = int(entry.funcType);
        const int instance = entry.unitIndex;
        const int ruType = entry.variantCode;
        // a. The name, by the product and market names of a radio function.
        CString name = entry.unitType;
        if (OneOf(funcType, {151, 153, 158}) && instance != 255)
        {
            if (product)
                for (INT_PTR n = 0; n < productNames.GetSize(); ++n)
                    if (productNames[n].funcType == entry.funcType &&
                        productNames[n].unitIndex == entry.unitIndex)
                    {
                        name = productNames[n].name;
                        break;
                    }
            if (market)
                for (INT_PTR n = 0; n < marketNames.GetSize(); ++n)
                    if (marketNames[n].funcType == entry.funcType &&
                        marketNames[n].unitIndex == entry.unitIndex)
                    {
                        CString trimmed = marketNames[n].name;
                        trimmed.Trim();
                        if (!trimmed.IsEmpty())
                            name = trimmed;
                        break;
                    }
        }
        // b. What is not a unit of its own.
        const CString serial = TrimmedRight(entry.serialNumber);
        if ((funcType == ftECU && OneOf(ruType, {rutHami, rutHeko, rutDiro})) ||
            (ruType == rutHodu && (funcType == ftDX || funcType == ftECU)) ||
            (funcType == ftSCU && ruType == rutLafe) || Has(serial, "TMA_CM"))
            continue;
        const FuncId funcId{entry.funcType, entry.unitIndex};
        // c. A unit with the same RU type and serial number takes the function.
        DetectedRU_Info* unit = nullptr;
        if (ruType != 0 && ruType != 65535 && !serial.IsEmpty())
            for (INT_PTR u = 0; u < list.GetSize(); ++u)
                if (list[u]->ruType == ruType && list[u]->serialNo == serial)
                {
                    unit = list[u];
                    unit->funcIds.Add(funcId);
                    break;
                }
        // d. Otherwise a new unit.
        if (unit == nullptr)
        {
            unit = new DetectedRU_Info;
            list.Add(unit);
            CString display = name;
            CString mapped;
            if (GetRU_NameMapping(TrimmedRight(name), mapped))
                display = mapped;
            if (OneOf(funcType, {1, 4, 79, 151, 158}))
            {
                int systemType = 32;
                if (withFrequencies && instance != 255)
                    for (INT_PTR f = 0; f < frequencies.GetSize(); ++f)
                        if (frequencies[f].funcType == funcType && frequencies[f].instance == instance)
                        {
                            systemType = frequencies[f].frequencySystem;
                            break;
                        }
                if (withFrequencies)
                {
                    const CString band = BandText(systemType);
                    if (band != "Unknown")
                        display = FirstPart(display) + " " + band;
                }
                if (!withFrequencies || frequencyResult != srOK || systemType == 32)
                {
                    CString productName;
                    if (GetProductData(TrimmedRight(entry.productNumber), productName))
                        display = productName;
                    else
                    {
                        const int found = int(ConvertFrequencyToSystemType(name));
                        if (found == -1)
                            display += " Unknown";
                        else
                            display = FirstPart(name) + " " + BandText(found);
                    }
                }
                if (!IsRadioName(name))
                    ParseRU_Name8_0(display);
            }
            else if (funcType == ftBATTERY)
                display = "BATTERY";
            display.TrimRight();
            if (display.IsEmpty() && funcType != ftCABINET_SUB)
                display.Format("%s %d", "Unknown RU", funcType);
            unit->name = display;
            if (funcType == ftTRX &&
                (OneOf(ruType, {rutDTRU, rutEDTRU, rutDRU, rutRRU_C, rutRRU_N, rutEDRU, rutRUG_Zoli}) ||
                 Has(name, "RRU_C") || Has(name, "RRU_N")))
                unit->instance = BYTE(instance >> 1);
            else if (funcType == ftTRX && OneOf(ruType, {rutHami, rutHeko, rutDiro}))
                unit->instance = BYTE(instance >> 2);
            else
                unit->instance = BYTE(instance);
            unit->mayExist = entry.firstValue;
            unit->ruType = WORD(ruType);
            unit->productNo = entry.productNumber;
            unit->serialNo = serial;
            unit->position.cabinet = entry.cabinet;
            unit->position.rackPosition = entry.rackPosition;
            unit->position.shelf = entry.shelf;
            unit->position.slot = entry.slot;
            ConvertPosition(unit->position, unit->positionText);
            unit->funcIds.Add(funcId);
            // The station fills its fixed-width texts with blanks; the model name and the group
            // are compared whole, so they go without them.
            bool keepGroup = false;
            unit->ruTypeName = TrimmedRight(RadioTypeName(name, rev, keepGroup));
            if (keepGroup)
                unit->groupId = TrimmedRight(entry.lastText);
        }
        // e. The UC/HC switch of a transceiver or radio.
        if (switchResult == srOK && (funcType == ftTRX || funcType == ftRUS))
        {
            unit->uchcSwitch = 2;
            for (INT_PTR s = 0; s < switches.GetSize(); ++s)
                if (switches[s].value1 == instance)
                {
                    unit->uchcSwitch = switches[s].value2;
                    break;
                }
        }
    }
    SortDetectedRUs(list);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srError);
    if (m_keptAnswers != nullptr && fresh)
    {
        auto& kept = m_keptAnswers->detected.emplace();
        kept.reserve(std::size_t(list.GetSize()));
        for (INT_PTR u = 0; u < list.GetSize(); ++u)
            kept.push_back(*list[u]);
        m_keptAnswers->rusHardware = rusHardware;
        m_keptAnswers->alarmPorts = alarmPorts;
    }
    VELK_RETURN(srOK);
}

CabinetType CKolm_Obj::GetDetectedCabinetType(const CArray<DetectedRU_Info*>& list, int mode)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetDetectedCabinetType()");
    int result = ctUnknown;
    const int radioKind = GetDetectedRadioUnitType(list);
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
        const DetectedRU_Info& unit = *list[i];
        const CString& name = unit.name;
        if (Has(name, "Lafe"))
            VELK_RETURN(ctLafe);
        const bool dug = radioKind == 1;
        switch (unit.ruType)
        {
        case rutBuxe:
            result = name == "BuxeI"     ? ctBuxeI
                     : name == "Buxe_V3" ? ctBuxeV3
                     : name == "Fazo_V2" ? ctFazoV2
                     : name == "Hupe_V2" ? ctHupeV2
                                         : ctBuxe;
            break;
        case rutDafo:
            result = ctDafo;
            break;
        case rutFuvo:
            result = (name == "Fuvo_V2" || name == "FuvoV2") ? ctFuvoV2
                     : name == "Gexo_V2"                     ? ctGexoV2
                     : name == "Jabo_V2"                     ? ctJaboV2
                                                             : ctFuvo;
            break;
        case rutGavi:
            result = name == "Duvi" ? ctDuvi : ctGavi;
            break;
        case rutFipo:
            result = name == "Fipo_V2" ? ctFipoV2 : name == "Fipo_V3" ? ctFipoV3 : ctFipo;
            break;
        case rutGilu:
            if (m_pApp != NULL)
                for (INT_PTR u = 0; u < list.GetSize(); ++u)
                    for (INT_PTR f = 0; f < list[u]->funcIds.GetSize(); ++f)
                        if (list[u]->funcIds[f].funcType == ftDX)
                        {
                            result =
                                m_pApp->TranslateCabinetType(mode == 1 ? ctGilu_7 : ctGilu_1,
                                                             list[u]->position.shelf, list[u]->position.slot);
                            if (!facade::NoErrorPending())
                                VELK_FAILURE_RETURN(CabinetType(result));
                        }
            break;
        case rutHami:
            result = ctHami;
            break;
        case rutHeko:
            result = ctHeko;
            break;
        case rutDiro:
            result = ctDiro;
            break;
        case rutRRU:
            if (Has(name, "RRU_C"))
                result = ctDezu;
            break;
        case rutRRU_C:
            result = ctDezu;
            break;
        case rutDTRU:
        case rutRRU_N_Alt:
            if (Has(name, "RRU_N"))
                result = ctDoka;
            break;
        case rutRRU_N:
            result = ctDoka;
            break;
        case rutHodu:
            result = ctHodu;
            break;
        case rutJoka:
            result = dug ? ctJokaRUG : ctJokaRUS;
            break;
        case rutKevo:
        case rutKevoAlt:
            result = dug ? ctKevoRUG : ctKevoRUS;
            break;
        case rutLafe:
            result = ctLafe;
            break;
        case rutJiru:
            result = dug ? ctJiruRUG : ctJiruRUS;
            break;
        case rutKixa:
            result = dug ? ctKixaRUG : ctKixaRUS;
            break;
        case rutKoru:
            result = ctKoru;
            break;
        case rutKalu:
            result = dug ? ctKaluRUG : ctKaluRUS;
            break;
        case rutJufe:
            result = dug ? ctJufeRUG : ctJufeRUS;
            break;
        case rutKusi:
            result = ctKusi;
            break;
        default:
            break;
        }
    }
    VELK_RETURN(CabinetType(result));
}

void CKolm_Obj::SortDetectedRUs(CArray<DetectedRU_Info*>& list)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::SortDetectedRUs()");
    const int cabinet = int(GetDetectedCabinetType(list, 0));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    std::vector<DetectedRU_Info*> radios; // ascending display instance, earlier units first
    for (INT_PTR i = list.GetSize() - 1; i >= 0; --i)
    {
        DetectedRU_Info* const unit = list[i];
        if (IsIn(kBfuPuCabinets, cabinet) && unit->ruType == rutBFU_puExtra)
        {
            delete unit;
            list.RemoveAt(i);
            continue;
        }
        if (IsIn(kDokaCabinets, cabinet) || IsIn(kBfuPuCabinets, cabinet))
            switch (unit->ruType)
            {
            case rutDXU:
                if (cabinet == ctFuvoV2 || cabinet == ctFipoV3)
                    unit->name = "DXU_zoq";
                else if (IsIn(kDokaCabinets, cabinet))
                    unit->name = "MU";
                else if (IsDUGwithRUG(CabinetType(cabinet)))
                    unit->name = "DUG_zemo";
                break;
            case rutPSU_AC:
                unit->name = "PSU_AC";
                break;
            case rutPSU_DC:
                unit->name = "PSU_DC";
                break;
            case rutBFU_pu:
                if (OneOf(cabinet, {ctFuvoV2, ctBuxeV3, ctFipoV3}))
                    unit->name = "BFU_pu";
                break;
            case rutFuvo:
                if (cabinet == ctFuvoV2)
                    unit->name = "Fuvo_V2";
                else if (cabinet == ctDoka)
                    unit->name = "Doka or DokaV2";
                else if (cabinet == ctDokaV2)
                    unit->name = "Doka_V2";
                break;
            default:
                break;
            }
        if (unit->funcIds.GetSize() > 0 && unit->funcIds[0].funcType == ftRUS)
        {
            list.RemoveAt(i);
            // Walking backwards, each radio goes before the ones of its instance already taken.
            auto at = std::find_if(radios.begin(), radios.end(),
                                   [unit](const DetectedRU_Info* other)
                                   { return other->instance >= unit->instance; });
            radios.insert(at, unit);
        }
    }
    auto key = [](const DetectedRU_Info* unit)
    {
        CString text;
        text.Format("%s %d", unit->name.GetString(), int(unit->instance));
        return text;
    };
    // Each key made once; a stable sort, so that units of equal keys keep their order.
    const std::vector<DetectedRU_Info*> others(list.GetData(), list.GetData() + list.GetSize());
    std::vector<CString> keys;
    keys.reserve(others.size());
    for (const DetectedRU_Info* unit : others)
        keys.push_back(key(unit));
    std::vector<size_t> order(others.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b)
                     { return std::strcmp(keys[a].GetString(), keys[b].GetString()) < 0; });
    list.RemoveAll();
    for (const size_t i : order)
        list.Add(others[i]);
    for (DetectedRU_Info* unit : radios)
        list.Add(unit);
    VELK_RETURN();
}
