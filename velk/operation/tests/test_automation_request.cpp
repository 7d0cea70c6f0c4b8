// A client's request into the VelkRun the dispatch runs: each block's fields into its record, and each
// malformed request refused with a text that names what is wrong, the run left as it was.
#include "velk/operation/automation_request.h"

#include "velk/operation/idb/create_idb_operations.h"
#include "velk/resources/command_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using automation::BusValue;
using automation::DecodeRequest;
using automation::FindRequestBlock;
using automation::RequestBlockKind;
using Values = std::vector<BusValue>;

int IndexOf(UINT commandId)
{
    return AutomationOperationIndex(commandId);
}

Values Header(UINT commandId, const char* object = "IDB")
{
    return {IndexOf(commandId), std::string(object), std::int32_t(-1), std::int32_t(VELK_RUN_NODIALOG)};
}

Values With(Values values, std::initializer_list<BusValue> more)
{
    values.insert(values.end(), more);
    return values;
}

// A Create IDB request whose fields are all 0 save the ones a case sets.
Values CreateIdb(int cabinets = 2, std::vector<std::int32_t> cabinetTypes = {1, 2},
                 std::vector<std::int32_t> frequency = {}, std::string scc = "SCC")
{
    Values v = Header(46034);
    for (BusValue value : {BusValue(3), BusValue(1), BusValue(6), BusValue(cabinets)})
        v.push_back(value);
    v.push_back(cabinetTypes);
    for (int i = 0; i < 3; ++i)
        v.push_back(std::vector<std::int32_t>{});
    v.push_back(std::int32_t(1));
    v.push_back(std::vector<std::int32_t>{2});
    v.push_back(frequency);
    for (int i = 0; i < 8; ++i)
        v.push_back(std::vector<std::int32_t>{});
    v.push_back(scc);
    return v;
}

// An import request whose flags are 100 and up in the block's order.
Values SiteDataImport(std::size_t fileName)
{
    Values v = Header(velk::resources::ID_SITE_DATA_IMPORT);
    for (std::int32_t f = 0; f < VelkSiteSpecDataImportRun::kFlags; ++f)
        v.push_back(100 + f);
    v.push_back(std::string(fileName, 'f'));
    return v;
}

TEST(AutomationRequest, EachBlockReachesItsRecordWithTheHeader)
{
    VelkRun run;
    CString error;
    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kFile),
                              With(Header(46244), {std::string(260, 'f')}), run, error))
        << error.GetString();
    EXPECT_EQ(run.operationIndex, IndexOf(46244));
    EXPECT_EQ(run.objectName, "IDB");
    EXPECT_EQ(run.objectInstance, -1);
    EXPECT_EQ(run.runStyle, VELK_RUN_NODIALOG);
    ASSERT_NE(std::any_cast<VelkFileRun>(&run.values), nullptr);
    EXPECT_EQ(std::any_cast<VelkFileRun>(run.values).fileName.GetLength(), 260);

    Values connect = Header(46043, "Velk");
    for (const char* text :
         {"62", "1", "site", "note", "127.0.0.1", "", "12000", "", "secret12", "", "00000008", ""})
        connect.push_back(std::string(text));
    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kConnect), connect, run, error))
        << error.GetString();
    const auto& c = std::any_cast<const VelkConnectRun&>(run.values);
    EXPECT_EQ(c.tei, "62");
    EXPECT_EQ(c.timeslot, "1");
    EXPECT_EQ(c.connection.connectionName, "site");
    EXPECT_EQ(c.connection.bscAddress, "127.0.0.1");
    EXPECT_EQ(c.connection.bscPort, "12000");
    EXPECT_EQ(c.connection.bscPassword, "secret12");
    EXPECT_EQ(c.connection.bscMOIndex, "00000008");

    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kCreateIDB),
                              CreateIdb(6, {1, 2, 3, 4, 5, 6}, {10, 11, 12, 13, 20}, std::string(63, 's')),
                              run, error))
        << error.GetString();
    const auto& b = std::any_cast<const VelkCreateIDBRun&>(run.values);
    EXPECT_EQ(b.TransmissionInterface, 3);
    EXPECT_EQ(b.NoOfCabinets, 6);
    EXPECT_EQ(b.CabinetType[5], 6);
    EXPECT_EQ(b.NoOfAntennaSystems[0], 2);
    EXPECT_EQ(b.Frequency[0][3], 13) << "four antenna systems of a sector, sector first";
    EXPECT_EQ(b.Frequency[1][0], 20);
    EXPECT_EQ(b.Frequency[2][3], 0) << "values not given are 0";
    EXPECT_EQ(std::string(b.SccStr), std::string(63, 's'));

    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kSiteSpecDataImport), SiteDataImport(511),
                              run, error))
        << error.GetString();
    const auto& import = std::any_cast<const VelkSiteSpecDataImportRun&>(run.values);
    EXPECT_EQ(import.flags[0], 100);
    EXPECT_EQ(import.flags[5], 105) << "Loss, the sixth flag";
    EXPECT_EQ(import.flags[21], 121);
    EXPECT_EQ(import.fileName.GetLength(), 511);

    // The define dialogs' blocks: the integer widths, numbers, fixed texts and pair lists.
    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kDefineTNOM),
                              With(Header(velk::resources::ID_DEFINE_TNOM, "Kolm"),
                                   {std::int64_t(1), std::int64_t(6), std::int64_t(0xFFFFFFFF)}),
                              run, error))
        << error.GetString();
    const auto& tnom = std::any_cast<const VelkDefineTNOM_Run&>(run.values);
    EXPECT_EQ(tnom.use, 1);
    EXPECT_EQ(tnom.timeslot, 6);
    EXPECT_EQ(tnom.nodeId, 0xFFFFFFFFu);
    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kDefineESB_Delay),
                              With(Header(velk::resources::ID_DEFINE_FEEDER_AND_ESB_DELAY, "ESB"),
                                   {std::vector<std::int32_t>{3, 170, 4, 65535}, std::int64_t(2)}),
                              run, error))
        << error.GetString();
    const auto& esb = std::any_cast<const VelkDefineESB_DelayRun&>(run.values);
    EXPECT_EQ(esb.entries[1].tgInstance, 4);
    EXPECT_EQ(esb.entries[1].delay, 65535);
    EXPECT_EQ(esb.entries[2].tgInstance, 0);
    EXPECT_EQ(esb.inUse, 2);
    Values battery = With(Header(velk::resources::ID_DEFINE_BATTERY_PARAMETERS, "Kolm"), {std::int64_t(2)});
    for (int i = 0; i < 3; ++i)
        battery.push_back(std::vector<double>{43.5, 44.0});
    for (int i = 0; i < 5; ++i)
        battery.push_back(std::vector<std::int32_t>{i, i + 10});
    battery.push_back(std::vector<std::string>{"250101", "250202"});
    battery.push_back(std::vector<std::string>{std::string(63, '9')});
    battery.push_back(std::vector<double>{48.0, 24.0});
    ASSERT_TRUE(DecodeRequest(*FindRequestBlock(RequestBlockKind::kBatteryParameters), battery, run, error))
        << error.GetString();
    const auto& b2 = std::any_cast<const VelkBatteryParametersRun&>(run.values);
    EXPECT_EQ(b2.cabinetCount, 2);
    EXPECT_EQ(b2.reconnectLevel[1], 44.0);
    EXPECT_EQ(b2.daysBetweenBoostCharging[1], 14);
    EXPECT_EQ(std::string(b2.performFirstBoostCharging[1]), "250202");
    EXPECT_EQ(std::string(b2.inServiceDate[0]), std::string(63, '9'));
    EXPECT_EQ(std::string(b2.inServiceDate[1]), "");
    EXPECT_EQ(b2.systemVoltage[1], 24.0f);
}

TEST(AutomationRequest, AMalformedRequestIsRefusedWithItsReasonAndTheRunUntouched)
{
    const auto file = RequestBlockKind::kFile;
    const auto none = RequestBlockKind::kNone;
    const auto create = RequestBlockKind::kCreateIDB;
    const int rows = static_cast<int>(AutomationOperations().size());
    Values wrongType = Header(46244);
    wrongType[1] = std::int32_t(5);
    Values openWithInts = With(Header(46244), {std::vector<std::int32_t>{1}});
    Values unknownIndex = With(Header(46244), {std::string("a")});
    unknownIndex[0] = std::int32_t(rows);
    Values negativeIndex = Header(46024);
    negativeIndex[0] = std::int32_t(-1);
    struct Case
    {
        const char* what;
        RequestBlockKind kind;
        Values values;
        const char* error;
    };
    const Case cases[] = {
        {"index past the table", file, unknownIndex, "Unknown operation index 56"},
        {"negative index", none, negativeIndex, "Unknown operation index -1"},
        {"Open IDB without its file", none, Header(46244),
         "The operation OpenIDB takes the File block, not the no block"},
        {"Check IDB with a file", file, With(Header(46024, "Kolm"), {std::string("x")}),
         "The operation CheckIDB takes the no block, not the File block"},
        {"Zip past its object", none, Header(46064, "Velk"),
         "The operation CreateZip takes the VelkZipOperation block, not the no block"},
        {"an argument short", file, Header(46244),
         "The request has 4 arguments where the File block takes 5"},
        {"object name as a number", none, wrongType, "The object name must be a text"},
        {"file name as a list", file, openWithInts, "The file name must be a text"},
        {"file name of 261", file, With(Header(46244), {std::string(261, 'f')}),
         "The file name is longer than 260 characters"},
        {"a NUL inside a text", file, With(Header(46244), {std::string("a\0b", 3)}),
         "The file name holds a NUL character"},
        {"SCC text of 64", create, CreateIdb(2, {1, 2}, {}, std::string(64, 's')),
         "The SccStr is longer than 63 characters"},
        {"seven cabinets", create, CreateIdb(7, {1, 2}), "The NoOfCabinets 7 is outside 0 to 6"},
        {"a negative count", create, CreateIdb(-1, {1, 2}), "The NoOfCabinets -1 is outside 0 to 6"},
        {"seven cabinet types", create, CreateIdb(2, {1, 2, 3, 4, 5, 6, 7}),
         "The CabinetType holds more than 6 values"},
        {"a thirteenth antenna system", create, CreateIdb(2, {1, 2}, std::vector<std::int32_t>(13, 1)),
         "The Frequency holds more than 12 values"},
        {"an import file name of 512", RequestBlockKind::kSiteSpecDataImport, SiteDataImport(512),
         "The FileName is longer than 511 characters"},
        {"an import without its block", none, Header(velk::resources::ID_SITE_DATA_IMPORT),
         "The operation ImportSiteSpecificData takes the SiteSpecDataImport block, not the no block"},
        {"Define TNOM without its values", none, Header(velk::resources::ID_DEFINE_TNOM, "Kolm"),
         "The operation DefineTNOM takes the DefineTNOM block, not the no block"},
        {"a TEI past a byte", RequestBlockKind::kDefineTEI,
         With(Header(velk::resources::ID_DEFINE_TEI, "DXU"), {std::int64_t(300)}),
         "The TEIValue 300 is outside 0 to 255"},
        {"an ESB pair without its delay", RequestBlockKind::kDefineESB_Delay,
         With(Header(velk::resources::ID_DEFINE_FEEDER_AND_ESB_DELAY, "ESB"),
              {std::vector<std::int32_t>{3, 170, 4}, std::int64_t(2)}),
         "The Entries holds a pair without its second value"},
        {"sixteen ESB entries", RequestBlockKind::kDefineESB_Delay,
         With(Header(velk::resources::ID_DEFINE_FEEDER_AND_ESB_DELAY, "ESB"),
              {std::vector<std::int32_t>(32, 1), std::int64_t(16)}),
         "The Entries holds more than 15 values"},
        {"the delay block given to Define TEI", RequestBlockKind::kDefineDelay,
         With(Header(velk::resources::ID_DEFINE_TEI, "DXU"), {std::int64_t(5)}),
         "The operation Define TEI takes the DefineTEI block, not the DefineDelay block"},
    };
    for (const Case& c : cases)
    {
        VelkRun run;
        run.objectName = "untouched";
        CString error;
        EXPECT_FALSE(DecodeRequest(*FindRequestBlock(c.kind), c.values, run, error)) << c.what;
        EXPECT_EQ(std::string(error.GetString()), c.error) << c.what;
        EXPECT_EQ(run.objectName, "untouched") << c.what;
        EXPECT_FALSE(run.values.has_value()) << c.what;
    }
}

TEST(AutomationRequest, EachBlockHasTheSignatureItsObjectIntroducesAndEveryCommandBlockIsKnown)
{
    EXPECT_EQ(automation::BusSignature(*FindRequestBlock(RequestBlockKind::kNone)), "isii");
    EXPECT_EQ(automation::BusSignature(*FindRequestBlock(RequestBlockKind::kFile)), "isiis");
    EXPECT_EQ(automation::BusSignature(*FindRequestBlock(RequestBlockKind::kFieldConfig)), "isiisss");
    EXPECT_EQ(automation::BusSignature(*FindRequestBlock(RequestBlockKind::kCreateIDB)), "isii"
                                                                                         "iiii"
                                                                                         "aiaiaiai"
                                                                                         "i"
                                                                                         "ai"
                                                                                         "aiaiaiaiaiaiaiaiai"
                                                                                         "s");
    EXPECT_EQ(automation::BusSignature(*FindRequestBlock(RequestBlockKind::kSiteSpecDataImport)),
              "isii" + std::string(22, 'i') + "s");
    for (const AutomationOperation& row : AutomationOperations())
    {
        const RequestBlockKind kind = automation::BlockOfCommand(row.commandId);
        CString error;
        EXPECT_TRUE(automation::CheckHeader(AutomationOperationIndex(row.commandId), kind, error))
            << row.name;
    }
}

} // namespace
