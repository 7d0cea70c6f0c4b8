// Station PDUs through the reply decoder, each as the awaited reply of its request, so that every
// layout's whole decoding runs; the store must never be written past its capacities.
#include "kolm/protocol/reply_decoder.h"
#include "kolm/protocol/tcom.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > static_cast<std::size_t>(PLS_YLDA_MAX_DATA_LEN))
        return 0;
    kolm::ResetReplyStore();
    kolm::ReplyStore& store = kolm::Replies();
    store.faultNames.SetSize(96);
    store.unitNames.SetSize(96);
    // A copy of exactly the PDU's size, so that a read past its end is seen.
    const std::vector<unsigned char> pdu(data, data + size);
    const int code = size > 0 ? pdu[0] : 0;
    kolm::ExpectReply(code == 18 && size > 1 ? pdu[1] : code - 1);
    g_tcom_result = oms_kolm_result_undefined;
    HandleUdataInd(nullptr, pdu.data(), static_cast<int>(pdu.size()));
    kolm::ForgetExpectedReply();
    if (store.tsUsage.count > 32 || store.segmentLength > kolm::kMaxSegmentData ||
        store.configAnswer.GetLength() > kolm::kMaxConfigAnswer)
        __builtin_trap();
    for (const RUS_HW_Info& rus : store.rusHW)
        if (rus.mctrCount > kMaxMctrPerRus)
            __builtin_trap();
    if (store.faultNames.GetSize() != 96 || store.unitNames.GetSize() != 96)
        __builtin_trap();
    return 0;
}
