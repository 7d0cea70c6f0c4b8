// A client's request as the bus delivers it, checked and turned into the VelkRun that the operation
// manager runs: the header (operation index, object name, object instance, run style) and the block
// the operation takes, field by field. A request is outside input: a value of the wrong type, a text
// or a list over its field's size, a count over its array, an index outside the operation table or a
// block the operation does not take is refused with a text that says which, and nothing is cut.
// Plain C++ over the blocks' records, so that the fuzz target feeds it without a bus.
#pragma once

#include "velk/operation/automation_dispatch.h"

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace automation
{

// One argument of a bus call: D-Bus types i, s and ai.
using BusValue = std::variant<std::int32_t, std::string, std::vector<std::int32_t>>;

enum class FieldType
{
    kInt,   // i
    kCount, // i, from 0 to the bound
    kText,  // s, at most `bound` characters
    kInts,  // ai, at most `bound` values; those not given are 0
};

struct BlockField
{
    const char* name;
    FieldType type;
    int bound;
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
};

// The blocks a client sends whole, in the order their objects are listed (kNone first). The class
// objects' blocks (zip, unzip, Quil wizard, information) are filled by their objects' methods.
std::span<const RequestBlock> RequestBlocks();
const RequestBlock* FindRequestBlock(RequestBlockKind kind);
// The block the operation's command takes.
RequestBlockKind BlockOfCommand(UINT commandId);
// The D-Bus signature of the header and the block's fields ("isii" first).
std::string BusSignature(const RequestBlock& block);

// The header's checks: the index names a row of the operation table and the operation takes the block.
bool CheckHeader(int operationIndex, RequestBlockKind kind, CString& error);
// The request into `run`; false with the refusal's text, `run` then untouched.
bool DecodeRequest(const RequestBlock& block, std::span<const BusValue> values, VelkRun& run, CString& error);

} // namespace automation
