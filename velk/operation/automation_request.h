// A client's request as the bus delivers it, checked and turned into the VelkRun that the operation
// manager runs: the header (operation index, object name, object instance, run style) and the block
// the operation takes, field by field. A request is outside input: a value of the wrong type, a text
// or a list over its field's size, a count over its array, an index outside the operation table or a
// block the operation does not take is refused with a text that says which, and nothing is cut.
// Plain C++ over the blocks' records, so that the fuzz target feeds it without a bus.
#pragma once

#include "velk/operation/automation_dispatch.h"

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace automation
{

// One argument of a bus call: every integer type (y, n, q, i, u) as one integer, d, s, and the lists
// ai, an and a(qq) (a pair list flattened, pair after pair), ad and as.
using BusValue = std::variant<std::int64_t, double, std::string, std::vector<std::int32_t>,
                              std::vector<double>, std::vector<std::string>>;

enum class FieldType
{
    kByte,    // y
    kShort,   // n: a 16-bit integer or automation boolean
    kUShort,  // q
    kInt,     // i
    kUInt,    // u
    kCount,   // i, from 0 to the bound
    kDouble,  // d
    kText,    // s, at most `bound` characters
    kInts,    // ai, at most `bound` values; those not given are 0
    kShorts,  // an, as ai
    kDoubles, // ad, as ai
    kTexts,   // as, at most `bound` texts of at most `textBound` characters each
    kPairs,   // a(qq), at most `bound` pairs
};

// Puts one checked value into its member of the block.
using FieldWriter = void (*)(std::any& block, const BusValue& value);

struct BlockField
{
    const char* name;
    FieldType type;
    int bound;
    FieldWriter put = nullptr; // none for the header's fields
    int textBound = 0;
};

// The blocks a request can carry; kNone is the header alone.
enum class RequestBlockKind
{
    kNone,
    kFile,
    kFieldConfig,
    kConnect,
    kCreateIDB,
    kSiteSpecDataImport,
    kDefineBatteryBackupTimeTest,
    kDefineCPRI,
    kDefineClimate,
    kDefineDelay,
    kDefineESB_Delay,
    kDefineGPS,
    kDefineNodeParameters,
    kDefinePCM,
    kDefineTEI,
    kDefineTF_Compensation,
    kDefineTF_HoldoverMode,
    kDefineTNOM,
    kDefineBatteryTestParameters,
    kBatteryParameters,
    kDefineLoss,
    kDefineVSWR_Limits,
    kDefineTMA,
    kZip,
    kUnzip,
    kQuilWizard,
    kInfo,
};

struct RequestBlock
{
    RequestBlockKind kind;
    const char* name; // the block's object on the bus
    std::span<const BlockField> fields;
    std::any (*make)() = nullptr; // the block's record, empty; none for the header alone
};

// The blocks a client sends whole, in the order their objects are listed (kNone first). The class
// objects' blocks (zip, unzip, Quil wizard, information) are filled by their objects' methods.
std::span<const RequestBlock> RequestBlocks();
const RequestBlock* FindRequestBlock(RequestBlockKind kind);
// The block the operation's command takes (the first, for a command that takes one of several).
RequestBlockKind BlockOfCommand(UINT commandId);
// The D-Bus signature of one field, and of the header and the block's fields ("isii" first).
std::string FieldSignature(FieldType type);
std::string BusSignature(const RequestBlock& block);

// The header's checks: the index names a row of the operation table and the operation takes the block.
bool CheckHeader(int operationIndex, RequestBlockKind kind, CString& error);
// The request into `run`; false with the refusal's text, `run` then untouched.
bool DecodeRequest(const RequestBlock& block, std::span<const BusValue> values, VelkRun& run, CString& error);

} // namespace automation
