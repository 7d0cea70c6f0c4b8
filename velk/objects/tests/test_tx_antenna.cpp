// The TX antenna on the real kolm: its VSWR supervision and classes written in one list and read
// back, in the texts and the map by cabinet type; a class with leading bytes the station does not
// write.
#include "chain_station.h"

#include "velk/objects/units/radio_objects.h"

#include <string>

namespace
{

using objects_test::CableTest;
using Bytes = idb_builder::Bytes;

class TxAntennaTest : public CableTest
{
protected:
    void HoldAntenna(int cabinetType, const Bytes& class1 = {0, 0, 0, 0})
    {
        HoldChain(cabinetType, {{47, 0}}, {}, {}, {}, {},
                  {{{47, 0}, {{"RX0003", {0}}, {"RX0004", class1}, {"RX0005", {0, 0, 0, 0}}}}});
        WatchBoxes(4);
    }
    // The text from the VSWR lines on, then the map's three keys.
    static std::string Shown(CTX_AntennaObj& antenna)
    {
        CString info;
        antenna.GetInfo(info);
        const std::string text = info.GetString();
        const size_t at = text.find("\r\nVSWR");
        std::string shown = at == std::string::npos ? "(no VSWR lines)" : text.substr(at);
        CMapStringToString macro;
        antenna.GetMacroInfo(macro);
        for (const char* key : {"VSWR Supervision", "VSWR Class 1", "VSWR Class 2"})
        {
            CString value("(none)");
            macro.Lookup(key, value);
            shown += std::string("|") + value.GetString();
        }
        return shown;
    }
    static Bytes Stored(const char* id)
    {
        BYTE packed[4] = {};
        CApp::GetParameterID(id, packed);
        CByteArray value;
        Kolm_GetParameter(FuncType(47), 0, packed, value);
        return Bytes(value.GetData(), value.GetData() + value.GetSize());
    }
};

TEST_F(TxAntennaTest, LimitsWrittenInOneListAndShown)
{
    HoldAntenna(9);
    CTX_AntennaObj antenna(0);
    antenna.AddFuncId(FuncType(47), 0);
    ASSERT_EQ(antenna.SetVSWR_Limits(4, 6, 1), srOK);
    EXPECT_EQ(Stored("RX0004"), (Bytes{0, 0, 0, 4}));
    EXPECT_EQ(Stored("RX0005"), (Bytes{0, 0, 0, 6}));
    EXPECT_EQ(Stored("RX0003"), (Bytes{1}));
    EXPECT_EQ(antenna.GetVSWR_Supervision(), 1);
    EXPECT_EQ(antenna.GetVSWR_Class1(), 4);
    EXPECT_EQ(antenna.GetVSWR_Class2(), 6);
    EXPECT_EQ(
        Shown(antenna),
        "\r\nVSWR Supervision: User defined\r\nVSWR Class 1: 2.0\r\nVSWR Class 2: 2.5|User defined|2.0|2.5");
    ExpectNoErrors();
}

// Cabinet types without VSWR data show "Not defined" in both; a DUG station with radio groups only
// in the text.
TEST_F(TxAntennaTest, CabinetTypesWithoutVSWR_Data)
{
    const std::string none =
        "\r\nVSWR Supervision: Not defined\r\nVSWR Class 1: Not defined\r\nVSWR Class 2: "
        "Not defined|Not defined|Not defined|Not defined";
    for (int type : {5, 12, 34, 47})
    {
        SCOPED_TRACE(type);
        HoldAntenna(type);
        CTX_AntennaObj antenna(0);
        antenna.AddFuncId(FuncType(47), 0);
        EXPECT_EQ(Shown(antenna), none);
        ExpectNoErrors();
        manager->DeleteObjects();
    }
    EXPECT_TRUE(CTX_AntennaObj::HasNoVSWR_Data(CabinetType(12), false));
    EXPECT_FALSE(CTX_AntennaObj::HasNoVSWR_Data(CabinetType(41), true));
}

// A class whose leading bytes are not zero is the program's internal error: the text ends before the
// VSWR lines and the map has none of the keys.
TEST_F(TxAntennaTest, AClassWithLeadingBytes)
{
    HoldAntenna(9, {0, 1, 0, 4});
    CTX_AntennaObj antenna(0);
    antenna.AddFuncId(FuncType(47), 0);
    EXPECT_EQ(Shown(antenna), "(no VSWR lines)|(none)|(none)|(none)");
    EXPECT_NE(NewErrors().find("data[1] == 0"), std::string::npos);
    ClearErrorStatus();
}

} // namespace
