// The station's average transmit chain delay over the transceivers' TX ways: the first of two
// combiners, nothing more of the CDUs behind one of type 9, and each unit read as 0 named once.
#include "chain_station.h"

#include "kolm/dbh/elements/unit_elements_position.h"
#include "kolm/dbh/unit_blocks.h"

#include <string>

namespace
{

using objects_test::CableTest;
using objects_test::Fn;

class ChainDelayTest : public CableTest
{
protected:
    // The delay a main or sub unit's own element holds.
    static void SetUnitDelay(int funcType, int instance, WORD delay)
    {
        const int kind = global_IDB->DBH_GetKindOfFunction(FuncType(funcType));
        const int ix = global_IDB->DBH_GetIx(FuncType(funcType), BYTE(instance));
        CDBH_IDB_Element* element = nullptr;
        if (kind == dbh_MainFunction)
            element = static_cast<CDBH_MFDB_Obj*>(global_IDB->GetUnitDB(kind, ix + 1))->m_data.delayValue7_0;
        else if (kind == dbh_SubFunction)
            element = static_cast<CDBH_SFDB_Obj*>(global_IDB->GetUnitDB(kind, ix + 1))->m_data.delayValue7_0;
        ASSERT_NE(element, nullptr) << funcType << ":" << instance;
        ASSERT_TRUE(element->Bound().SetValue(DBH_UnitDelay::Delay_7_0.offset, DBH_UnitDelay::Delay_7_0.width,
                                              delay));
    }
    std::string ZeroLine(int funcType, int instance)
    {
        return "    Delay for " + Name(manager->GetRU_Obj(FuncType(funcType), instance)) + ": 0 ns\r\n";
    }
};

TEST_F(ChainDelayTest, CombinersCduType9AndZeroDelays)
{
    // Transceiver 0: two combiners (66), a CDU of type 9, a CDU behind it and a cable; transceiver 1:
    // the same cable only.
    HoldChain(9, {{1, 0}, {1, 1}, {66, 0}, {66, 1}, {4, 0}, {4, 1}, {18, 0}},
              {{1, 0, 1, {{66, 0}, {66, 1}, {4, 0}, {4, 1}, {18, 0}}}, {1, 1, 1, {{18, 0}}}}, {},
              {{{4, 0}, "CDU", 9}, {{4, 1}, "CDU", 3}});
    SetUnitDelay(1, 0, 10);
    SetUnitDelay(1, 1, 50);
    SetUnitDelay(66, 0, 20);
    SetUnitDelay(66, 1, 40);
    SetUnitDelay(4, 0, 100);
    SetUnitDelay(4, 1, 1000);
    ASSERT_EQ(app->SetDelay(FuncType(18), 0, 0), srOK);
    ExpectNoErrors();

    CString note = "old";
    // (10 + 20 + 100 + 0) and (50 + 0) over two chains.
    EXPECT_EQ(manager->GetKolmObj()->GetTransmissionChainDelay(note), 90);
    // The cable read as 0 on both ways is named once.
    EXPECT_EQ(std::string(note.GetString()), ZeroLine(18, 0));
    ExpectNoErrors();

    // A transceiver read as 0 is named too, and so is a CDU behind the one of type 9 (whose delay
    // would not count anyway).
    SetUnitDelay(1, 1, 0);
    SetUnitDelay(4, 1, 0);
    EXPECT_EQ(manager->GetKolmObj()->GetTransmissionChainDelay(note), 65);
    EXPECT_EQ(std::string(note.GetString()), ZeroLine(4, 1) + ZeroLine(18, 0) + ZeroLine(1, 1));
}

} // namespace
