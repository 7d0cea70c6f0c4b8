#include "velk/operation/automation_request.h"

#include "velk/operation/idb/create_idb_operations.h"

#include <algorithm>
#include <cstring>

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
    {"Create IDB", 46034, true},
    {"Define Alarm Inlets", 46093, true},
    {"Define ALNA/TMA", 46066, true},
    {"Define Delay", 46078, true},
    {"Define Hardware Info", 46091, true},
    {"Define Loss", 46074, true},
    {"Define Transmission", 46097, true},
    {"Define TEI", 46116, true},
    {"Define TF Compensation", 46118, true},
    {"Define Power and Battery parameters", 46382, true},
    {"Define CPRI parameters", 46386, true},
    {"Define MCTR configuration", 46392, true},
    {"Define Node parameters", 46395, true},
    {"Define RU Position", 46400, true},
    {"Define Battery Test Parameters", 47003, true},
    {"AttachFieldConfig", 46010, false},
    {"ChangeLocalRemoteState", 46022, false},
    {"CheckIDB", 46024, false},
    {"ConnectVelk", 46043, false},
    {"CreateZip", 46064, false},
    {"DefineBatteryParameters", 46068, false},
    {"DefineBatteryBackupTimeTestParameters", 46070, false},
    {"DefineClimate", 46076, false},
    {"DefineGPSParameters", 46084, false},
    {"DefineTNOM", 46122, false},
    {"DefineVSWR_Limits", 46125, false},
    {"DefinePresentRUs", 46131, false},
    {"DefineKolm_Identity", 46133, false},
    {"DefineTF_HoldoverMode", 46135, false},
    {"DisplayLog", 46166, false},
    {"Quil_Wizard", 46173, false},
    {"OpenFieldConfig", 46186, false},
    {"GetInfo", 46190, false},
    {"ImportSiteSpecificData", 46198, false},
    {"DisplayInformation", 46200, false},
    {"Monitor", 46225, false},
    {"OpenIDB", 46244, false},
    {"Reset", 46280, false},
    {"SaveFieldConfig", 46284, false},
    {"SaveIDB", 46288, false},
    {"SetMeasurmentReport", 46294, false},
    {"SetSSQIU", 46298, false},
    {"Unzip", 46318, false},
    {"DefineAntennaSupervision", 46334, false},
    {"DisplayRXPathImbalanceHistogram", 46336, false},
    {"CheckBatteryBackupTime", 46342, false},
    {"DisplayPostMortemLog", 46393, false},
    {"Display List Load Module Containers Log", 46411, false},
    {"DisplayREAdditionalLog", 47030, false},
    {"DefineALDSystemSetup", 47022, false},
    {"DisplayALDData", 47024, false},
    {"DefineALDData", 47026, false},
    {"DefineECMandEfuses", 47036, false},
    {"DefineMSMMCPRIBaseSynch", 47037, false},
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

constexpr RequestBlock kBlocks[] = {
    {K::kNone, "", {}},
    {K::kFile, "File", kFileFields},
    {K::kFieldConfig, "FieldConfig", kFieldConfigFields},
    {K::kConnect, "Connect", kConnectFields},
    {K::kCreateIDB, "CreateIDB", kCreateIDBFields},
};

// The commands that take a block; every other one takes the header alone.
struct CommandBlock
{
    UINT commandId;
    K kind;
};
constexpr CommandBlock kCommandBlocks[] = {
    {46010, K::kFile},        {46034, K::kCreateIDB},   {46043, K::kConnect}, {46064, K::kZip},
    {46173, K::kQuilWizard},  {46186, K::kFieldConfig}, {46190, K::kInfo},    {46244, K::kFile},
    {46284, K::kFieldConfig}, {46288, K::kFile},        {46318, K::kUnzip},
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
