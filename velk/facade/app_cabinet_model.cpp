// The cabinet model of a cabinet, worked out from what the IDB holds: the configuration name of an
// old IDB, the logical ids of the cabinet sub-unit or the cabinet, or the cabinet information; then
// refined where one model text covers several cabinet types.
#include "app_call.h"
#include "cabinet_config_if.h"
#include "read_hold.h"
#include "kolm/kolm_exports_units.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{

CabinetSubTypeConfigFactory g_cabinetSubTypeConfigFactory = nullptr;

// The text before its last blank (the whole text without one).
CString BeforeLastBlank(const CString& text)
{
    const int blank = text.ReverseFind(' ');
    return blank < 0 ? text : text.Left(blank);
}

// The cabinet information of revision 3:0 of the IDB in memory or of the file.
void ReadCabinetInfo(BYTE cabinet, CString& fileName, OMS_kolm_cabinet_info_3_0_type& info)
{
    if (fileName.IsEmpty())
        Kolm_GetCabinetInfo_3_0(cabinet, &info);
    else
        Kolm_GetCabinetInfo_3_0(cabinet, &info, fileName);
}

} // namespace

CabinetSubTypeConfigFactory SetCabinetSubTypeConfigFactory(CabinetSubTypeConfigFactory factory)
{
    const CabinetSubTypeConfigFactory replaced = g_cabinetSubTypeConfigFactory;
    g_cabinetSubTypeConfigFactory = factory;
    return replaced;
}

CabinetSubTypeConfigFactory GetCabinetSubTypeConfigFactory()
{
    return g_cabinetSubTypeConfigFactory;
}

CabinetType CApp::GetCabinetType(const BYTE& cabinet, CString fileName)
{
    const auto read = [&]() -> CabinetType
    {
        VELK_TRACE_FUNCTION("CApp::GetCabinetType()");
        const bool inMemory = fileName.IsEmpty();
        const StructRev revision = inMemory ? GetStructRev() : GetStructRev(fileName);
        if (revision < 4)
        {
            // Old IDBs carry the model only in the configuration name.
            IDB_ConfigIdentity identity;
            if (inMemory)
            {
                const ServiceResult result = GetCurrentConfig(identity);
                if (!VELK_CHECK(result == srOK))
                    VELK_ERROR_RETURN(ctUnknown);
            }
            else
            {
                static_assert(sizeof(IDB_ConfigIdentity) == sizeof(OMS_kolm_IDB_config_type::block));
                OMS_kolm_IDB_config_type block;
                std::vector<char> name(fileName.GetString(), fileName.GetString() + fileName.GetLength() + 1);
                Kolm_GetIDB_ConfigElement(&block, name.data());
                if (!facade::NoErrorPending())
                    VELK_RETURN(ctUnknown);
                std::memcpy(&identity, block.block, sizeof identity);
                identity.configName[sizeof identity.configName - 1] = '\0';
                identity.cabinetConfig[sizeof identity.cabinetConfig - 1] = '\0';
            }
            const CabinetType model = OldCabinetModel(identity.configName);
            if (model != ctUnknown)
                VELK_RETURN(model);
            // The text is an argument of the message, never its format.
            CString message;
            message.Format("Unknown Cabinet Type: '%s'", identity.cabinetConfig);
            VELK_TRACE_MSG(message.GetString());
            VELK_RETURN(ctUnknown);
        }

        CabinetType candidate = ctUnknown;
        bool fromText = false;
        CString logicalId;
        if (IsExpected(ftCABINET_SUB, cabinet, fileName) || IsPrepared(ftCABINET_SUB, cabinet, fileName))
        {
            if (GetLogicalId(ftCABINET_SUB, cabinet, logicalId, fileName) == srOK)
            {
                CString text = BeforeLastBlank(logicalId);
                candidate = static_cast<CabinetType>(g_cabinetTypeConvTableObj.GI_TextToID(text));
                if (candidate == ctUnknown)
                {
                    if (text == "SUP")
                        text = "Kolm Lafe";
                    const int blank = text.Find(' ');
                    text = "Kolm " + text.Mid(blank + 1, 4);
                    candidate = static_cast<CabinetType>(g_cabinetTypeConvTableObj.GI_TextToID(text));
                }
                fromText = true;
            }
        }
        else
        {
            if (!IsExpected(ftCABINET, cabinet, fileName) && !IsPrepared(ftCABINET, cabinet, fileName))
                VELK_RETURN(ctUnknown);
            if (GetLogicalId(ftCABINET, cabinet, logicalId, fileName) == srOK)
            {
                const CString text = BeforeLastBlank(logicalId);
                if (text != "CABINET" && text != "MBU")
                {
                    candidate = static_cast<CabinetType>(g_cabinetTypeConvTableObj.GI_TextToID(text));
                    fromText = true;
                }
            }
        }
        if (!fromText)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            ReadCabinetInfo(cabinet, fileName, info);
            if (!facade::NoErrorPending())
                VELK_RETURN(ctUnknown);
            candidate =
                static_cast<CabinetType>(facade::Normalised(g_cabinetTypeConvTableObj, info.cabinetType));
        }

        if (HasTwoCabinetTypes(candidate))
        {
            BYTE unitType = 0;
            GetRU_Type(ftDX, 0, unitType, fileName);
            if (!facade::NoErrorPending())
                VELK_RETURN(candidate);
            VELK_RETURN(CabinetTypeForMainUnit(candidate, unitType));
        }
        if (candidate == ctGexo || candidate == ctJabo)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            ReadCabinetInfo(cabinet, fileName, info);
            if (!facade::NoErrorPending())
                VELK_RETURN(candidate);
            if (facade::Normalised(g_climateSystemTypeConvTableObj, info.climateSystem) == 15)
                VELK_RETURN(candidate == ctGexo ? ctFazo : ctHupe);
        }
        VELK_RETURN(candidate);
    };
    CReadHold::Answers* held = CReadHold::Held();
    if (held == nullptr || !fileName.IsEmpty())
        return read();
    if (const CabinetType* kept = held->CabinetTypeOf(cabinet))
        return *kept;
    const CabinetType type = read();
    if (facade::NoErrorPending() && held->CabinetTypeOf(cabinet) == nullptr)
        held->cabinetTypes.emplace_back(cabinet, type);
    return type;
}

// A new configuration object of the model for the type; null, with the check raised, without a
// factory or when the factory made none.
static std::unique_ptr<ICabinetSubTypeConfig> MakeSubTypeConfig(const CabinetType& cabinetType)
{
    const CabinetSubTypeConfigFactory factory = GetCabinetSubTypeConfigFactory();
    if (!VELK_CHECK(factory != NULL))
        return nullptr;
    std::unique_ptr<ICabinetSubTypeConfig> config(factory(cabinetType));
    VELK_CHECK(config != NULL);
    return config;
}

CabinetType CApp::TranslateCabinetType(const CabinetType& cabinetType)
{
    VELK_TRACE_FUNCTION("CApp::TranslateCabinetType()");
    const std::unique_ptr<ICabinetSubTypeConfig> config = MakeSubTypeConfig(cabinetType);
    if (config == nullptr)
        VELK_ERROR_RETURN(cabinetType);
    VELK_RETURN(config->TranslateCabinetType(cabinetType));
}

CabinetType CApp::TranslateCabinetType(const CabinetType& cabinetType, const BYTE& first, const BYTE& second)
{
    VELK_TRACE_FUNCTION("CApp::TranslateCabinetType()");
    const std::unique_ptr<ICabinetSubTypeConfig> config = MakeSubTypeConfig(cabinetType);
    if (config == nullptr)
        VELK_ERROR_RETURN(cabinetType);
    // The main unit's position in the first cabinet.
    Position position;
    position.cabinet = 0;
    position.rackPosition = 6;
    position.shelf = first;
    position.slot = second;
    VELK_RETURN(config->TranslateCabinetType(cabinetType, position));
}
