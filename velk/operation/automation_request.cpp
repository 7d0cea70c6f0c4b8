#include "velk/operation/automation_request.h"

#include "velk/operation/idb/create_idb_operations.h"
#include "velk/resources/command_ids.h"

#include <algorithm>
#include <cstring>

using namespace velk::resources;

namespace
{

using automation::BlockField;
using automation::BusValue;
using automation::FieldType;
using automation::RequestBlock;
using K = automation::RequestBlockKind;

// The automation operation table. The wizard steps come first, in the order the wizard dialog lists
// them; then every other command the automation interface runs, by command id.
const AutomationOperation kOperations[] = {
    {"Create IDB", ID_CREATE_IDB, true},
    {"Define Alarm Inlets", ID_DEFINE_ALARM_INLETS, true},
    {"Define ALNA/TMA", ID_DEFINE_ALNA_TMA, true},
    {"Define Delay", ID_DEFINE_FEEDER_AND_ESB_DELAY, true},
    {"Define Hardware Info", ID_DEFINE_HARDWARE_INFO, true},
    {"Define Loss", ID_DEFINE_LOSS, true},
    {"Define Transmission", ID_DEFINE_TRANSMISSION, true},
    {"Define TEI", ID_DEFINE_TEI, true},
    {"Define TF Compensation", ID_DEFINE_TF_COMPENSATION, true},
    {"Define Power and Battery parameters", ID_DEFINE_POWER_AND_BATTERY, true},
    {"Define CPRI parameters", ID_DEFINE_CPRI, true},
    {"Define MCTR configuration", ID_DEFINE_MCTR, true},
    {"Define Node parameters", ID_DEFINE_NODE_PARAMETERS, true},
    {"Define RU Position", ID_DEFINE_RU_POSITION, true},
    {"Define Battery Test Parameters", ID_DEFINE_BATTERY_TEST_PARAMETERS, true},
    {"AttachFieldConfig", ID_FIELD_CONFIG_ATTACH_INFORMATION, false},
    {"ChangeLocalRemoteState", ID_CHANGE_LOCAL_REMOTE_STATE, false},
    {"CheckIDB", ID_CHECK_IDB, false},
    {"ConnectVelk", ID_CONNECT, false},
    {"CreateZip", ID_CREATE_ZIP, false},
    {"DefineBatteryParameters", ID_DEFINE_BATTERY_PARAMETERS, false},
    {"DefineBatteryBackupTimeTestParameters", ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, false},
    {"DefineClimate", ID_DEFINE_CLIMATE, false},
    {"DefineGPSParameters", ID_DEFINE_GPS_PARAMETERS, false},
    {"DefineTNOM", ID_DEFINE_TNOM, false},
    {"DefineVSWR_Limits", ID_DEFINE_VSWR_LIMITS, false},
    {"DefinePresentRUs", ID_DEFINE_PRESENT_RUS, false},
    {"DefineKolm_Identity", ID_DEFINE_KOLM_IDENTITY, false},
    {"DefineTF_HoldoverMode", ID_DEFINE_TF_HOLDOVER_MODE, false},
    {"DisplayLog", ID_DISPLAY_LOG, false},
    {"Quil_Wizard", ID_QUIL_WIZARD, false},
    {"OpenFieldConfig", ID_FIELD_CONFIG_OPEN, false},
    {"GetInfo", ID_GET_INFO, false},
    {"ImportSiteSpecificData", ID_SITE_DATA_IMPORT, false},
    {"DisplayInformation", ID_DISPLAY_INFORMATION, false},
    {"Monitor", ID_UNIT_MONITOR, false},
    {"OpenIDB", ID_OPEN_IDB, false},
    {"Reset", ID_RESET, false},
    {"SaveFieldConfig", ID_FIELD_CONFIG_SAVE, false},
    {"SaveIDB", ID_SAVE_IDB, false},
    {"SetMeasurmentReport", ID_SET_MEASUREMENT_REPORTS_ON_OFF, false},
    {"SetSSQIU", ID_SET_SSQIU_ON_OFF, false},
    {"Unzip", ID_UNZIP, false},
    {"DefineAntennaSupervision", ID_DEFINE_ANTENNA_SUPERVISION, false},
    {"DisplayRXPathImbalanceHistogram", ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM, false},
    {"CheckBatteryBackupTime", ID_CHECK_BATTERY, false},
    {"DisplayPostMortemLog", ID_DISPLAY_POST_MORTEM_LOG, false},
    {"Display List Load Module Containers Log", ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG, false},
    {"DisplayREAdditionalLog", ID_DISPLAY_RE_ADDITIONAL_LOG, false},
    {"DefineALDSystemSetup", ID_DEFINE_ALD_SYSTEM_SETUP, false},
    {"DisplayALDData", ID_DISPLAY_ALD_DATA, false},
    {"DefineALDData", ID_DEFINE_ALD_DATA, false},
    {"DefineECMandEfuses", ID_DEFINE_ECM_AND_EFUSES, false},
    {"DefineMSMMCPRIBaseSynch", ID_DEFINE_NODE_GROUP, false},
    {"Display Battery Log", ID_DISPLAY_BATTERY_LOG, false},
};

// The sizes the blocks give their fields: a path or file name, a plain text, the 64-byte SCC text
// with its terminator.
constexpr int kPath = 260;
constexpr int kText = 256;
constexpr int kSccText = 63;

constexpr BlockField kHeader[] = {
    {"operation index", FieldType::kInt, 0},
    {"object name", FieldType::kText, kPath},
    {"object instance", FieldType::kInt, 0},
    {"run style", FieldType::kInt, 0},
};

constexpr BlockField kFileFields[] = {{"file name", FieldType::kText, kPath}};

constexpr BlockField kFieldConfigFields[] = {
    {"folder", FieldType::kText, kPath},
    {"name", FieldType::kText, kText},
    {"notes", FieldType::kText, kText},
};

// The connection record's texts in its order, after TEI and timeslot.
constexpr BlockField kConnectFields[] = {
    {"TEI", FieldType::kText, kText},
    {"timeslot", FieldType::kText, kText},
    {"connection name", FieldType::kText, kText},
    {"description", FieldType::kText, kText},
    {"BSC address", FieldType::kText, kText},
    {"DREL address", FieldType::kText, kText},
    {"BSC port", FieldType::kText, kText},
    {"DREL SSH port", FieldType::kText, kText},
    {"BSC password", FieldType::kText, kText},
    {"DREL password", FieldType::kText, kText},
    {"BSC MO index", FieldType::kText, kText},
    {"DREL user name", FieldType::kText, kText},
};

// The per-sector rows come as one list of three sectors by four antenna systems, sector first.
constexpr int kCabinets = 6;
constexpr int kSectors = 3;
constexpr int kSystems = 4;
constexpr int kRow = kSectors * kSystems;
constexpr BlockField kCreateIDBFields[] = {
    {"TransmissionInterface", FieldType::kInt, 0},
    {"Qorv_Equipment", FieldType::kInt, 0},
    {"MasterCabinetType", FieldType::kInt, 0},
    {"NoOfCabinets", FieldType::kCount, kCabinets},
    {"CabinetType", FieldType::kInts, kCabinets},
    {"PowerSystem", FieldType::kInts, kCabinets},
    {"ClimateSystem", FieldType::kInts, kCabinets},
    {"InterCabinetCableLength", FieldType::kInts, kCabinets},
    {"NoOfAntennaSectors", FieldType::kCount, kSectors},
    {"NoOfAntennaSystems", FieldType::kInts, kSectors},
    {"Frequency", FieldType::kInts, kRow},
    {"CDUType", FieldType::kInts, kRow},
    {"Duplexer", FieldType::kInts, kRow},
    {"TMA", FieldType::kInts, kRow},
    {"CombinerType", FieldType::kInts, kRow},
    {"RXAntennaSharing", FieldType::kInts, kRow},
    {"RXDiversity", FieldType::kInts, kRow},
    {"ActiveAntennaType", FieldType::kInts, kRow},
    {"SplitterType", FieldType::kInts, kRow},
    {"SccStr", FieldType::kText, kSccText},
};

// The import's category flags in its block's order, then the file.
constexpr BlockField kSiteSpecDataImportFields[] = {
    {"ActivationDeactivation", FieldType::kInt, 0},
    {"VSWR", FieldType::kInt, 0},
    {"ExternalAlarms", FieldType::kInt, 0},
    {"ARAE", FieldType::kInt, 0},
    {"TNOM", FieldType::kInt, 0},
    {"Loss", FieldType::kInt, 0},
    {"PassiveRU_HW", FieldType::kInt, 0},
    {"Transmission", FieldType::kInt, 0},
    {"ALNA_TMA", FieldType::kInt, 0},
    {"All", FieldType::kInt, 0},
    {"Delay", FieldType::kInt, 0},
    {"TF_Compensation", FieldType::kInt, 0},
    {"ClimateControl", FieldType::kInt, 0},
    {"SystemVoltage", FieldType::kInt, 0},
    {"BatteryParameters", FieldType::kInt, 0},
    {"GPS", FieldType::kInt, 0},
    {"TF_Holdover", FieldType::kInt, 0},
    {"Identity", FieldType::kInt, 0},
    {"AntennaSupervision", FieldType::kInt, 0},
    {"PowerAndBattery", FieldType::kInt, 0},
    {"ESB_DelayList", FieldType::kInt, 0},
    {"BatteryTest", FieldType::kInt, 0},
    {"FileName", FieldType::kText, VelkSiteSpecDataImportRun::kMaxFileName},
};
static_assert(std::size(kSiteSpecDataImportFields) == VelkSiteSpecDataImportRun::kFlags + 1);

constexpr RequestBlock kBlocks[] = {
    {K::kNone, "", {}},
    {K::kFile, "File", kFileFields},
    {K::kFieldConfig, "FieldConfig", kFieldConfigFields},
    {K::kConnect, "Connect", kConnectFields},
    {K::kCreateIDB, "CreateIDB", kCreateIDBFields},
    {K::kSiteSpecDataImport, "SiteSpecDataImport", kSiteSpecDataImportFields},
};

// The commands that take a block; every other one takes the header alone.
struct CommandBlock
{
    UINT commandId;
    K kind;
};
constexpr CommandBlock kCommandBlocks[] = {
    {ID_FIELD_CONFIG_ATTACH_INFORMATION, K::kFile},
    {ID_CREATE_IDB, K::kCreateIDB},
    {ID_CONNECT, K::kConnect},
    {ID_CREATE_ZIP, K::kZip},
    {ID_QUIL_WIZARD, K::kQuilWizard},
    {ID_FIELD_CONFIG_OPEN, K::kFieldConfig},
    {ID_GET_INFO, K::kInfo},
    {ID_OPEN_IDB, K::kFile},
    {ID_FIELD_CONFIG_SAVE, K::kFieldConfig},
    {ID_SAVE_IDB, K::kFile},
    {ID_UNZIP, K::kUnzip},
    {ID_SITE_DATA_IMPORT, K::kSiteSpecDataImport},
};

const char* KindName(K kind)
{
    switch (kind)
    {
    case K::kZip:
        return "VelkZipOperation";
    case K::kUnzip:
        return "VelkUnzipOperation";
    case K::kQuilWizard:
        return "Quil_Wizard";
    case K::kInfo:
        return "VelkGetInformation";
    default:
        break;
    }
    const RequestBlock* block = automation::FindRequestBlock(kind);
    return block != nullptr && block->name[0] != '\0' ? block->name : "no";
}

char SignatureOf(FieldType type)
{
    return type == FieldType::kText ? 's' : type == FieldType::kInts ? 'a' : 'i';
}

const char* TypeName(FieldType type)
{
    switch (type)
    {
    case FieldType::kText:
        return "a text";
    case FieldType::kInts:
        return "a list of integers";
    default:
        return "an integer";
    }
}

bool Matches(FieldType type, const BusValue& value)
{
    switch (type)
    {
    case FieldType::kText:
        return std::holds_alternative<std::string>(value);
    case FieldType::kInts:
        return std::holds_alternative<std::vector<std::int32_t>>(value);
    default:
        return std::holds_alternative<std::int32_t>(value);
    }
}

// The field's value against its type and size; the refusal names the field.
bool CheckField(const BlockField& field, const BusValue& value, CString& error)
{
    if (!Matches(field.type, value))
    {
        error.Format("The %s must be %s", field.name, TypeName(field.type));
        return false;
    }
    std::size_t size = 0;
    if (const auto* text = std::get_if<std::string>(&value))
    {
        if (text->find('\0') != std::string::npos)
        {
            error.Format("The %s holds a NUL character", field.name);
            return false;
        }
        size = text->size();
    }
    else if (const auto* ints = std::get_if<std::vector<std::int32_t>>(&value))
        size = ints->size();
    else if (field.type == FieldType::kCount)
    {
        const std::int32_t count = std::get<std::int32_t>(value);
        if (count < 0 || count > field.bound)
        {
            error.Format("The %s %d is outside 0 to %d", field.name, count, field.bound);
            return false;
        }
        return true;
    }
    else
        return true;
    if (size > static_cast<std::size_t>(field.bound))
    {
        error.Format(field.type == FieldType::kText ? "The %s is longer than %d characters"
                                                    : "The %s holds more than %d values",
                     field.name, field.bound);
        return false;
    }
    return true;
}

// Readers of checked values.
struct Reader
{
    std::span<const BusValue> values;
    std::size_t next = 0;

    std::int32_t Int() { return std::get<std::int32_t>(values[next++]); }
    CString Text() { return CString(std::get<std::string>(values[next++]).c_str()); }
    template <std::size_t N> void Ints(int (&out)[N])
    {
        const auto& list = std::get<std::vector<std::int32_t>>(values[next++]);
        std::copy(list.begin(), list.end(), out);
    }
    template <std::size_t R, std::size_t C> void Rows(int (&out)[R][C])
    {
        const auto& list = std::get<std::vector<std::int32_t>>(values[next++]);
        for (std::size_t i = 0; i < list.size(); ++i)
            out[i / C][i % C] = list[i];
    }
};

std::any BuildBlock(K kind, Reader& in)
{
    switch (kind)
    {
    case K::kFile:
        return VelkFileRun{in.Text()};
    case K::kFieldConfig:
    {
        VelkFieldConfigRun block;
        block.folder = in.Text();
        block.name = in.Text();
        block.notes = in.Text();
        return block;
    }
    case K::kConnect:
    {
        VelkConnectRun block;
        block.tei = in.Text();
        block.timeslot = in.Text();
        RVELKIP_Connection& c = block.connection;
        for (CString* text :
             {&c.connectionName, &c.description, &c.bscAddress, &c.drelAddress, &c.bscPort, &c.drelSshPort,
              &c.bscPassword, &c.drelPassword, &c.bscMOIndex, &c.drelUserName})
            *text = in.Text();
        return block;
    }
    case K::kCreateIDB:
    {
        VelkCreateIDBRun b;
        b.TransmissionInterface = in.Int();
        b.Qorv_Equipment = in.Int();
        b.MasterCabinetType = in.Int();
        b.NoOfCabinets = in.Int();
        in.Ints(b.CabinetType);
        in.Ints(b.PowerSystem);
        in.Ints(b.ClimateSystem);
        in.Ints(b.InterCabinetCableLength);
        b.NoOfAntennaSectors = in.Int();
        in.Ints(b.NoOfAntennaSystems);
        for (auto* row : {&b.Frequency, &b.CDUType, &b.Duplexer, &b.TMA, &b.CombinerType, &b.RXAntennaSharing,
                          &b.RXDiversity, &b.ActiveAntennaType, &b.SplitterType})
            in.Rows(*row);
        const std::string& scc = std::get<std::string>(in.values[in.next++]);
        std::memcpy(b.SccStr, scc.data(), scc.size());
        return b;
    }
    case K::kSiteSpecDataImport:
    {
        VelkSiteSpecDataImportRun block;
        for (int& flag : block.flags)
            flag = in.Int();
        block.fileName = in.Text();
        return block;
    }
    default:
        return {};
    }
}

} // namespace

std::span<const AutomationOperation> AutomationOperations()
{
    return kOperations;
}

UINT AutomationCommandId(int operationIndex)
{
    if (operationIndex < 0 || operationIndex >= static_cast<int>(std::size(kOperations)))
        return 0;
    return kOperations[operationIndex].commandId;
}

int AutomationOperationIndex(UINT commandId)
{
    for (std::size_t i = 0; i < std::size(kOperations); ++i)
        if (kOperations[i].commandId == commandId)
            return static_cast<int>(i);
    return -1;
}

namespace automation
{

std::span<const RequestBlock> RequestBlocks()
{
    return kBlocks;
}

const RequestBlock* FindRequestBlock(RequestBlockKind kind)
{
    for (const RequestBlock& block : kBlocks)
        if (block.kind == kind)
            return &block;
    return nullptr;
}

RequestBlockKind BlockOfCommand(UINT commandId)
{
    for (const CommandBlock& row : kCommandBlocks)
        if (row.commandId == commandId)
            return row.kind;
    return K::kNone;
}

std::string BusSignature(const RequestBlock& block)
{
    std::string signature;
    for (std::span<const BlockField> fields : {std::span<const BlockField>(kHeader), block.fields})
        for (const BlockField& field : fields)
        {
            signature += SignatureOf(field.type);
            if (field.type == FieldType::kInts)
                signature += 'i';
        }
    return signature;
}

bool CheckHeader(int operationIndex, RequestBlockKind kind, CString& error)
{
    const UINT commandId = AutomationCommandId(operationIndex);
    if (commandId == 0)
    {
        error.Format("Unknown operation index %d", operationIndex);
        return false;
    }
    const RequestBlockKind wanted = BlockOfCommand(commandId);
    if (wanted != kind)
    {
        error.Format("The operation %s takes the %s block, not the %s block",
                     kOperations[operationIndex].name, KindName(wanted), KindName(kind));
        return false;
    }
    return true;
}

bool DecodeRequest(const RequestBlock& block, std::span<const BusValue> values, VelkRun& run, CString& error)
{
    const std::size_t expected = std::size(kHeader) + block.fields.size();
    if (values.size() != expected)
    {
        error.Format("The request has %d arguments where the %s block takes %d",
                     static_cast<int>(values.size()), KindName(block.kind), static_cast<int>(expected));
        return false;
    }
    for (std::size_t i = 0; i < expected; ++i)
    {
        const BlockField& field = i < std::size(kHeader) ? kHeader[i] : block.fields[i - std::size(kHeader)];
        if (!CheckField(field, values[i], error))
            return false;
    }
    Reader in{values};
    const int operationIndex = in.Int();
    if (!CheckHeader(operationIndex, block.kind, error))
        return false;
    run.operationIndex = operationIndex;
    run.objectName = in.Text();
    run.objectInstance = in.Int();
    run.runStyle = in.Int();
    run.values = BuildBlock(block.kind, in);
    return true;
}

} // namespace automation
