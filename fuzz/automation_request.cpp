// A client's request through the request decoder. Input: the block (one byte, taken modulo the
// blocks), then values to the end: a type byte (modulo 3: integer, text, list of integers), then an
// integer's four bytes (little-endian), a text's length (two bytes) and bytes, or a list's count (one
// byte) and four bytes per value; all cut to what is left. A request that passes must have every text
// and list within its field's size and the header as given.
#include "velk/operation/automation_request.h"

#include "velk/operation/idb/create_idb_operations.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using automation::BusValue;

struct Input
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;

    bool More() const { return at < size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    std::int32_t Int()
    {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= std::uint32_t(Byte()) << (8 * i);
        return static_cast<std::int32_t>(v);
    }
};

void Require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{data, size};
    const auto blocks = automation::RequestBlocks();
    const automation::RequestBlock& block = blocks[in.Byte() % blocks.size()];
    std::vector<BusValue> values;
    while (in.More())
        switch (in.Byte() % 3)
        {
        case 0:
            values.emplace_back(in.Int());
            break;
        case 1:
        {
            std::size_t length = in.Byte();
            length |= std::size_t(in.Byte()) << 8;
            length = std::min(length, in.size - in.at);
            values.emplace_back(std::string(reinterpret_cast<const char*>(in.data + in.at), length));
            in.at += length;
            break;
        }
        default:
        {
            std::vector<std::int32_t> list(in.Byte());
            for (std::int32_t& v : list)
                v = in.Int();
            values.emplace_back(std::move(list));
        }
        }

    VelkRun run;
    CString error;
    if (!automation::DecodeRequest(block, values, run, error))
    {
        Require(!error.IsEmpty() && !run.values.has_value());
        return 0;
    }
    Require(error.IsEmpty());
    Require(run.operationIndex == std::get<std::int64_t>(values[0]));
    Require(AutomationCommandId(run.operationIndex) != 0);
    Require(run.objectName.GetLength() <= 260);
    if (const auto* file = std::any_cast<VelkFileRun>(&run.values))
        Require(file->fileName.GetLength() <= 260);
    if (const auto* connect = std::any_cast<VelkConnectRun>(&run.values))
        Require(connect->connection.bscPassword.GetLength() <= 256);
    if (const auto* create = std::any_cast<VelkCreateIDBRun>(&run.values))
        Require(create->NoOfCabinets >= 0 && create->NoOfCabinets <= 6 && create->NoOfAntennaSectors <= 3 &&
                std::memchr(create->SccStr, '\0', sizeof create->SccStr) != nullptr);
    return 0;
}
