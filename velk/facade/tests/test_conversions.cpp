// The facade's conversions: every station result, the configuration database's results, revisions,
// managed-object and fault-map kinds, byte narrowing, the decimal reading and the packed identifier,
// with the errors and trace messages each one reports.
#include "facade_fixture.h"

#include "velk/facade/app_call.h"

namespace facade_test
{
namespace
{

using ConversionTest = FacadeTest;

TEST_F(ConversionTest, EveryStationResultHasItsServiceResult)
{
    // Index: the station's result + 1, from -1 to 37.
    const int expected[] = {25, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 25, 12, 13, 14, 15, 16, 17,
                            18, 19, 20, 21, 22, 23, 34, 29, 30, 31, 32, 33, 35, 36, 37, 39, 41, 43, 25};
    EnableVelkTraces(1);
    for (int station = -1; station <= 37; ++station)
    {
        EXPECT_EQ(ConvertServiceResult(static_cast<OMS_kolm_result_type>(station)), expected[station + 1])
            << station;
        const std::string logged = NewErrors();
        const int traces = Count(logged, "Default statement reached! res = ");
        // Only the values the station library does not give leave a trace, one each, and raise nothing.
        EXPECT_EQ(traces, station == -1 || station == 37 ? 1 : 0) << station;
        if (traces == 1)
        {
            EXPECT_NE(
                logged.find("Trace message : Default statement reached! res = " + std::to_string(station)),
                std::string::npos);
        }
        EXPECT_EQ(GetErrorStatus(), 0) << station;
    }
}

TEST_F(ConversionTest, TheConfigurationDatabasesResults)
{
    const ServiceResult expected[] = {srError,   srOK,   srUnableToOpenFile, srNoMoreConfigurations,
                                      srNoMatch, srError};
    for (int code = 0; code <= 5; ++code)
        EXPECT_EQ(ConvRC_Result(static_cast<ReturnCode_e>(code)), expected[code]) << code;
    EXPECT_EQ(ErrFile(), "");
}

TEST_F(ConversionTest, RevisionsTheStationLibraryLacksAreUnknown)
{
    const struct
    {
        int station;
        StructRev facade;
    } cases[] = {{0, 0},     {145, 145}, {146, 201}, {154, 201}, {155, 155},
                 {200, 200}, {201, 201}, {202, 201}, {-1, 201}};
    for (const auto& c : cases)
        EXPECT_EQ(ConvertStructRev(static_cast<OMS_kolm_struct_rev_type>(c.station)), c.facade) << c.station;
}

TEST_F(ConversionTest, ManagedObjectAndFaultMapKinds)
{
    const struct
    {
        int (*convert)(int);
        int known; // the values 0 to `known` are kept
        const char* raised;
    } conversions[] = {
        {[](int v) -> int { return ConvertMO_Type(static_cast<OMS_kolm_mo_class_type>(v)); }, 9,
         "Error raised : Unknown MO type!"},
        {[](int v) -> int { return ConvertFaultMap(static_cast<OMS_kolm_fault_class_type>(v)); }, 4,
         "Error raised : Unknown Fault map type !"},
    };
    for (const auto& c : conversions)
        for (int kind = -1; kind <= c.known + 1; ++kind)
        {
            const bool known = kind >= 0 && kind <= c.known;
            EXPECT_EQ(c.convert(kind), known ? kind : 0) << c.raised << kind;
            EXPECT_EQ(Count(NewErrors(), c.raised), known ? 0 : 1) << kind;
            ClearErrorStatus();
        }
}

TEST_F(ConversionTest, NarrowingToAByteFailsOutsideItsRangeAndGivesZero)
{
    const struct
    {
        bool isUnsigned;
        long long value;
        BYTE result;
        const char* raised; // null: nothing
    } cases[] = {
        {false, 0, 0, nullptr},
        {false, 255, 255, nullptr},
        {false, 256, 0, "Error raised : Can't convert integer to BYTE"},
        {false, -1, 0, "Error raised : Can't convert integer to BYTE"},
        {true, 255, 255, nullptr},
        {true, 256, 0, "Error raised : Can't convert unsigned integer to BYTE"},
    };
    for (const auto& c : cases)
    {
        const BYTE result = c.isUnsigned ? CApp::UIntToBYTE(static_cast<unsigned int>(c.value))
                                         : CApp::IntToBYTE(static_cast<int>(c.value));
        EXPECT_EQ(result, c.result) << c.value;
        const std::string logged = NewErrors();
        EXPECT_EQ(GetErrorStatus(), c.raised ? 1 : 0) << c.value;
        if (c.raised)
            EXPECT_EQ(Count(logged, c.raised), 1) << c.value;
        else
            EXPECT_EQ(logged, "") << c.value;
        ClearErrorStatus();
    }
}

TEST_F(ConversionTest, StringToIntReadsOneDecimalOrLeavesTheValue)
{
    const struct
    {
        const char* text;
        int value;
        bool read;
    } cases[] = {{" 12ab", 12, true},
                 {"-7", -7, true},
                 {"+3", 3, true},
                 {"ab", 99, false},
                 {"", 99, false},
                 {"-", 99, false},
                 {"99999999999", 2147483647, true}};
    for (const auto& c : cases)
    {
        int value = 99;
        CApp::StringToInt(c.text, value);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(Count(NewErrors(), "Check failed : res == 1"), c.read ? 0 : 1) << c.text;
        ClearErrorStatus();
    }
}

TEST_F(ConversionTest, ParameterIdentifiersArePackedFourBytes)
{
    const struct
    {
        const char* text;
        BYTE bytes[4];
        bool raised;
    } cases[] = {
        {"RX0001", {'R', 'X', 0x00, 0x01}, false},
        {"EE0066", {'E', 'E', 0x00, 0x66}, false},
        {"EX0012", {'E', 'X', 0x00, 0x12}, false},
        // The fifth character is no digit: the conversion stops there and byte 3 keeps what it held.
        {"RX00A1", {'R', 'X', 0x00, 0xEE}, true},
        {"PX09", {'P', 'X', 0x09, 0xEE}, true},
    };
    for (const auto& c : cases)
    {
        BYTE id[4] = {0xEE, 0xEE, 0xEE, 0xEE};
        CApp::GetParameterID(c.text, id);
        EXPECT_EQ(std::vector<BYTE>(id, id + 4), std::vector<BYTE>(c.bytes, c.bytes + 4)) << c.text;
        EXPECT_EQ(Count(NewErrors(), "Check failed : res == 1"), c.raised ? 1 : 0) << c.text;
        ClearErrorStatus();
    }
}

// The helpers every wrapper ends with: what a pending error does to its result.
TEST_F(ConversionTest, TheCallPatternsResultRules)
{
    EXPECT_EQ(facade::StatusResult(), srOK);
    EXPECT_EQ(facade::ResultOrError(static_cast<OMS_kolm_result_type>(13)), srIncompatible);
    EXPECT_TRUE(facade::IsTrue(oms_kolm_bool_true));
    EXPECT_FALSE(facade::IsTrue(oms_kolm_bool_false));
    CApp::IntToBYTE(300);
    EXPECT_EQ(facade::StatusResult(), srError);
    EXPECT_EQ(facade::ResultOrError(oms_kolm_result_ok), srError);
    EXPECT_FALSE(facade::IsTrue(oms_kolm_bool_true));
    ClearErrorStatus();

    CConversionTable modes;
    ElementType row;
    row.text = "Normal";
    modes.AddElement(row);
    row.id = 1;
    row.text = "Battery life extension";
    modes.AddElement(row);
    EXPECT_EQ(facade::Normalised(modes, 0), 0);
    EXPECT_EQ(facade::Normalised(modes, 1), 1);
    EXPECT_EQ(facade::Normalised(modes, 7), 1);
}

} // namespace
} // namespace facade_test
