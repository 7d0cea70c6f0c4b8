// The member table's rows of the station settings, commands and IDB operations.
#include "member_table.h"

#include <cstring>

namespace facade_test
{

// Fills the inputs that SettingRows reads as v. A row hands one of them to a setter and expects
// ShowOut of the same value, or of a twin such as storedPorts, from the read-back, so a number
// changed here moves both sides together. Values not assigned here, such as supply, gps, lbo and
// battery34, keep what their declarations give them. Where a row also spells an input out as a
// literal for the export, that literal has to be changed by hand.
SetterValues::SetterValues()
{
    expectedUnits.Add(FuncId{kDx, 0});
    preparedUnits.Add(FuncId{kTrx, 0});
    // Each count has to agree with the elements filled under it: one slot, and in that slot one
    // entry.
    connected.noOfSlots = 1;
    connected.slots[0].noOfEntries = 1;
    connected.slots[0].entries[0] = {2, 3, 1, 0};
    RU_PassiveData parameter;
    parameter.funcType = kPassive;
    parameter.instance = 0;
    // The id is four raw bytes, not a text: the third is 0x00, so a string copy would stop after
    // RX and lose the 0x01. That is why memcpy takes a fixed length of 4. The SetKolm_Parameters
    // row looks the value up by its own copy of these bytes, and the two must stay equal.
    const BYTE id[4] = {'R', 'X', 0x00, 0x01};
    std::memcpy(parameter.parameterId, id, 4);
    parameter.data.Add(0x12);
    parameter.data.Add(0x34);
    // Add stores a copy, so the two data bytes have to be in the parameter before this line; the
    // row expects 0x12 and 0x34 back from passive[0].
    passive.Add(parameter);
    // The alarms list holds pointers, and the alarm in turn points to its text. Both objects have
    // to stay alive for as long as a row may still pass or show v.alarms.
    auto* alarm = new ExternalAlarm();
    alarm->inletNo = 1;
    alarm->alarmId = 5;
    alarm->severity = 2;
    alarm->text = new CString("DOOR OPEN");
    alarms.Add(alarm);
    auto* fault = new ARAE_Fault();
    // Inlet 2, while the alarm above uses inlet 1, so the two lists that go into the same
    // SetAlarmInlets call do not name the same inlet.
    fault->inletNo = 2;
    fault->functionality = 1;
    faults.Add(fault);
    // The four lists run in parallel: index 0 of each describes the same port, here unit kDx 0
    // with port instance 1, port id 2 and capability 3. Another port needs an Add to every one of
    // them, and to the four lists of storedPorts as well.
    ports.funcList.Add(FuncId{kDx, 0});
    ports.portInstanceList.Add(1);
    ports.portIdList.Add(2);
    ports.capabilityList.Add(3);
    // The IDB keeps no capability of a port: it reads as none known.
    storedPorts.funcList.Copy(ports.funcList);
    storedPorts.portInstanceList.Copy(ports.portInstanceList);
    storedPorts.portIdList.Copy(ports.portIdList);
    // This replaces the 3 that ports carries, so both alarm port rows write capability 3 and
    // expect 0xFFFF back. The other three lists are copied from ports and must come back as
    // written, which is why the copies have to follow the Adds above.
    storedPorts.capabilityList.Add(0xFFFF);
    hubs.numberOfEntries = 1;
    hubs.entries.Add(ECUHubPosition{4, kTrx, 0});
    // Cascading order 2 with the two entries 5 and 6; numberOfEntries has to follow the number of
    // Adds. Besides its own setter row, this value also serves the InstallIDB row as the mark by
    // which an installed IDB is recognised.
    order.nodeCascadingOrder = 2;
    order.numberOfEntries = 2;
    order.entries.Add(5);
    order.entries.Add(6);
    shared.identifier = "CAB-7";
    // Counts at two levels: one sector, and within it one RBB. Both have to match the array
    // elements filled below them.
    configId.noOfSectors = 1;
    configId.sector[0].noOfRBBs = 1;
    configId.sector[0].rbb[0] = "RBB 22";
    configId.dbbKind = 3;
    // The port is set before the device goes into the list, because Add keeps a copy; a later
    // change to device would not reach devices[0]. The single device row compares device, the list
    // row compares devices[0], and both expect port 1 to read {1, 1}.
    device.port[1] = {1, 1};
    devices.Add(device);
    voltages.noOfEntries = 1;
    voltages.entries[0] = {0, 3, static_cast<TMAvoltage_type>(2)};
    aldData.noOfEntries = 1;
    aldData.entry[0] = {1, 100, -20, 5, 151, 0};
    aldWay.noOfDevices = 1;
    aldWay.device[0].uniqueId = "ALD-UNIQUE-1";
    aldWay.device[0].deviceType = 1;
    // It differs from the id given to aldWay.device[0] above. The SetKolm_ALD_UniqueId row first
    // stores aldWay and then sets this id, so reading NEW-UNIQUE-ID back shows that the old
    // ALD-UNIQUE-1 was replaced.
    uniqueId = "NEW-UNIQUE-ID";
    links.Add(CPRI_LinkData{2, 1, -1, 3});
    riPorts.numberOfEntries = 1;
    riPorts.entries.Add(Cadidate_RI_Port{static_cast<FuncType>(151), 2, 5});
    // The number says how many capability elements count, here the values 7 and 9 at indexes 0 and
    // 1.
    mctrCapabilities.number = 2;
    mctrCapabilities.capability[0] = 7;
    mctrCapabilities.capability[1] = 9;
    mctrCurrent.value[0] = 1;
    mctrCurrent.value[1] = 40;
    mcpa.number = 1;
    mcpa.entry[0] = {3, 1};
    sectors.noOfEntries = 1;
    sectors.entries[0] = {1, 4};
    ring.number = 1;
    ring.entry[0] = {1, 2, 1, 0};
    // One group holding one unit, type 151 instance 2. The group count and the unit count inside
    // it are separate and both have to be kept in step with the arrays.
    reg.noOfGroups = 1;
    reg.groups[0].noOfUnits = 1;
    reg.groups[0].units[0] = FuncId{static_cast<FuncType>(151), 2};
    idl2.numberOfEntries = 2;
    idl2.port[0] = 1;
    idl2.port[1] = 2;
    battery26.noOfParameterSets = 1;
    battery26.chargingMode = 1;
    battery26.noOfBatteryTypes = 3;
    batteryTest.minimumBackupTime = 30;
    batteryTest.testMode = 1;
    backupTest.testEnabled = 1;
    backupTest.startDate = "261219";
    backupTest.startTime = "0830";
    backupTest.intervalDays = 7;
    // The value is above 32767, so it also tells a signed 16-bit field from an unsigned one: cut
    // to signed 16 bits, 47300 would read back as -18236.
    backupTest.stopVoltage = 47300;
    // strcpy checks no length, so the target must have room for the nine characters of the name
    // and the terminating zero, ten in all. The SetClimateControlValues row expects the same text
    // back as a CString.
    std::strcpy(climateValues.climateName, "Climate-1");
    node.m_supportSystemControl = 1;
    node.m_logicalName = "NODE-A";
    identity.name = "SITE-9";
    identity.description = "Roof";
    // The list row expects this pair back whole. The single-value SetESB_Delay row does not use
    // it: it has its own literal 250, once per route and once in the expected text.
    esbDelays.Add(ESB_delay{1, 250});
}

// Builds the table without running any call: the lambdas run later, when a row is used. They
// capture this, so the rows must not outlive the test object. The two sides of a row also read v
// at different times: an expected text such as ShowOut(v.order) is computed right here, while the
// call reads v.order when it runs. If v changed in between, the row would compare a new input with
// an old text.
std::vector<Row> MemberTableTest::SettingRows()
{
    // The entries of a row are positional: name, number, Rule, two environments, the call, the
    // read-back, the expected text, a further environment with two numbers and a flag, a setup,
    // and a last flag. A row that needs a late entry has to spell out those before it. ReadIDB
    // writes Env::none, 0, -1, false only to reach its setup, and ReadIDB_Element writes {}, {},
    // Env::none to reach its 73. Leaving one out shifts the rest.
    return {
        // ==== IDB operations and the changed flag ====
        {"CApp::ReadIDB", 104, Rule::sr, Env::local, Env::connectedNoIdb,
         [this](Via via) { return Seen{PICK(app->ReadIDB(), Kolm_ReadIDB())}; },
         [] { return ShowOut(HeldImage()); }, ShowOut(Image(Idb::e1)), Env::none, 0, -1, false,
         [this] { model.SetImage(Image(Idb::e1)); }, true},
        {"CApp::InstallIDB", 104, Rule::sr, Env::local, Env::connectedLocal,
         [this](Via via)
         { return Seen{PICK(app->InstallIDB(Installed, false), Kolm_InstallIDB(Installed, false))}; },
         [this]
         {
             // The station took the terminal's IDB, and the terminal holds it back from the station.
             Kolm_EC_CascadingOrder read;
             // The row's setup wrote v.order into the terminal's IDB before the install. Finding
             // order 2 with entries 5 and 6 here therefore shows that the IDB held now is the one
             // that was installed, and the state shown next to it has to be kConnected.
             Kolm_GetKolm_EC_CascadingOrder(read);
             return ShowOut(read) + ShowOut(app->GetVelk_State());
         },
         ShowOut(v.order) + ShowOut(kConnected), Env::none, 0, -1, false,
         [this] { Kolm_SetKolm_EC_CascadingOrder(v.order); }, true},
        {"CApp::OpenIDB", 104, Rule::sr, Env::connected, Env::init,
         [this](Via via)
         {
             // The member takes the CString itself, the export a character pointer from GetBuffer.
             // That pointer leads into the string's own buffer and GetBuffer needs a string that
             // is not const, so the path is a local variable that lives until the call has
             // returned.
             CString path = E1File();
             // PICK lists both routes of a row, the member on app first and the Kolm function
             // second, and runs just the one that via names. Arguments are kept the same on both
             // sides, so that a difference in the outcome comes from the route and not from the
             // input.
             return Seen{PICK(app->OpenIDB(path, 0, false), Kolm_OpenIDB_File(path.GetBuffer(), 0, false))};
         },
         [] { return ShowOut(HeldImage()) + ShowOut(Kolm_GetVelk_State()); },
         ShowOut(Image(Idb::e1)) + ShowOut(oms_kolm_velk_state_local)},
        {"CApp::SaveIDB", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             const std::string saved = Scratch("saved.dbb");
             // A file left by the other route or by an earlier run would otherwise be read as the
             // result of this one. remove merely returns false when there is no such file, so the
             // first run needs no special case.
             std::filesystem::remove(saved);
             CString path(saved.c_str());
             // The result is taken in a statement of its own, so the save has finished before
             // FileText opens the file.
             const int r = PICK(app->SaveIDB(path, oms_kolm_bool_true),
                                Kolm_SaveIDB(path.GetBuffer(), oms_kolm_bool_true));
             return Seen{r, FileText(saved)};
         }},
        {"CApp::ReadIDB_Element",
         104,
         Rule::sr,
         Env::local,
         Env::connectedLocal,
         [this](Via via)
         {
             // The element starts from Marked instead of its own defaults, so a part the call
             // leaves alone shows up as Marked's value in the text below.
             auto element = Marked<IDB_Element>();
             const auto id = static_cast<ElementId>(17);
             // The braces carry the order: a braced list is evaluated from left to right, so the
             // element is shown after the call has written to it. With parentheses the order would
             // be open, and ShowOut could run first. The rows that put LastRequest() behind the
             // call rely on the same rule.
             return Seen{PICK(app->ReadIDB_Element(id, element), Kolm_ReadIDB_Element(id, element)),
                         ShowOut(element)};
         },
         {},
         {},
         Env::none,
         73},
        {"CApp::ImportSiteSpecificData", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             const CString path(File(Idb::t1).c_str());
             const int r = PICK(app->ImportSiteSpecificData(path, 1), Kolm_ImportSiteSpecificData(path, 1));
             // This row has neither a read-back lambda nor an expected text. What the import did
             // to the IDB travels in the returned Seen, as the image held after the call.
             return Seen{r, ShowOut(HeldImage())};
         }},
        {"CApp::SaveSiteSpecificData", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // The data goes to a string stream, so no file is involved, and the three lists are
             // passed empty. The result is taken before out.str(), because the stream has its
             // content only once the call has returned.
             std::ostringstream out;
             CUIntArray alna;
             CList<CString, CString> operations;
             CArray<CString, CString> sections;
             const int r = PICK(app->SaveSiteSpecificData(out, alna, operations, sections, none, 1, 1),
                                Kolm_SaveSiteSpecificData(out, alna, operations, sections, none, 1, 1));
             return Seen{r, out.str()};
         }},
        {"CApp::IsIDB_Changed", 104, Rule::value, Env::init, Env::local,
         // Without an IDB the caller is to ask before dropping it.
         [this](Via via)
         { return Seen{PICK(app->IsIDB_Changed(), current == Env::init || Kolm_IsChanged() != 0)}; }},
        {"CApp::Set_IsChanged", 104, Rule::none, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(NORESULT(app->Set_IsChanged(true)), NORESULT(Kolm_Set_IsChanged(true)))}; },
         [] { return ShowOut(Kolm_IsChanged()); }, ShowOut(oms_kolm_bool_true)},
        {"CApp::IsExpected", 104, Rule::value, Env::init, Env::local,
         [this](Via via)
         {
             // The export answers with a number, so it is compared with 1 to match the member's
             // truth value. Without an IDB, in Env::init, the && stops before the export is called
             // and the answer is false. IsIDB_Changed above is the opposite case: its || makes the
             // answer true in Env::init, again without calling the export.
             return Seen{PICK(app->IsExpected(kDx, 0, none),
                              current != Env::init && Kolm_IsExpected(kDx, 0, none) == 1)};
         }},
        {"CApp::SetFuncs", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // The two lists name different units, kDx 0 as expected and type 152 instance 0 as
             // prepared. The read-back asks only for the prepared one, so it shows that the second
             // list was stored and says nothing about the first.
             CArray<FuncId, FuncId> expected;
             expected.Add(FuncId{kDx, 0});
             CArray<FuncId, FuncId> prepared;
             prepared.Add(FuncId{static_cast<FuncType>(152), 0});
             return Seen{PICK(app->SetFuncs(expected, prepared, 0), Kolm_SetFuncs(expected, prepared, 0))};
         },
         [this] { return ShowOut(Kolm_IsPrepared(static_cast<FuncType>(152), 0, none)); },
         ShowOut(oms_kolm_bool_true), Env::connected, 19, -1, true},

        // ==== Station commands ====
        {"CApp::StartCalibrate",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via) {
             // The command rows leave the read-back and the expected text empty. Their evidence is
             // the result together with LastRequest(), which comes second in the braces and so is
             // read after the command has run.
             return Seen{PICK(app->StartCalibrate(), Kolm_StartCalibrate()), ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         35},
        {"CApp::StepCalibrate",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via) {
             // The step is negative, so the request shown also tells how the sign was carried
             // over.
             return Seen{PICK(app->StepCalibrate(-3), Kolm_StepCalibrate(-3)), ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         37},
        {"CApp::StopCalibrate",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via) {
             return Seen{PICK(app->StopCalibrate(true), Kolm_StopCalibrate(true)), ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         39},
        {"CApp::StartBatteryTestOnDemand",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             return Seen{PICK(app->StartBatteryTestOnDemand(1), Kolm_StartBatteryTestOnDemand(1)),
                         ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         103},
        {"CApp::StopBatteryTestOnDemand",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             return Seen{PICK(app->StopBatteryTestOnDemand(), Kolm_StopBatteryTestOnDemand()),
                         ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         105},
        {"CApp::SetBatteryBackupTime",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             // The two bytes of 0x0130 differ, 0x01 high and 0x30 low, which makes byte order
             // visible in the request: the value is 304, and with its bytes swapped it would read
             // 0x3001, or 12289. One variable feeds both routes, whose function names differ here
             // by the _Data ending.
             CheckBatteryBackupTimeParameters expected = 0x0130;
             return Seen{PICK(app->SetBatteryBackupTime(expected), Kolm_SetBatteryBackupTime_Data(expected)),
                         ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         85},
        {"CApp::ReconnectBattery",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via) {
             return Seen{PICK(app->ReconnectBattery(), Kolm_ReconnectBattery()), ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         69},
        {"CApp::ResetSupportSystemUnit",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             // Instance 1 and not 0, so an instance lost on the way would show in the request.
             const FuncId unit{static_cast<FuncType>(108), 1};
             return Seen{PICK(app->ResetSupportSystemUnit(unit), Kolm_ResetSupportSystemUnit(unit)),
                         ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         93},
        {"CApp::SendKolm_ConfigurationData",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             // A pointer carries no length, so the 3 passed after data has to equal the number of
             // bytes in the array. Adding a byte here means changing that argument in both calls.
             const BYTE data[] = {1, 2, 3};
             // The reply is an output of the call. It starts from Marked, so an untouched reply
             // can be told from one the call has set to empty.
             CString reply = Marked<CString>();
             return Seen{PICK(app->SendKolm_ConfigurationData(2, 1, data, 3, reply),
                              Kolm_SendConfigurationData(2, 1, data, 3, reply)),
                         ShowOut(reply) + ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         115},
        {"CApp::SetExtendedCabinetCapabilities",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> list;
             ExtendedCabinetCapability capability;
             capability.capabilityId = 3;
             // The length is given apart from the bytes and has to match the two Adds below, 4 and
             // 5. The capability must be complete before list.Add, which stores a copy.
             capability.dataLength = 2;
             capability.data.Add(4);
             capability.data.Add(5);
             list.Add(capability);
             return Seen{
                 PICK(app->SetExtendedCabinetCapabilities(list), Kolm_SetExtendedCabinetCapabilties(list)),
                 ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         77},
        {"CApp::SetKolm_Password",
         104,
         Rule::sr,
         Env::local,
         Env::connected,
         // An all-blank password, which the next connect matches.
         [this](Via via) {
             return Seen{PICK(app->SetKolm_Password(""), Kolm_SetKolm_Password("")), ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         109},

        // ==== Transmission interface ====
        {"CApp::SetTEI", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             OMS_kolm_transmission_interf_conf_type configuration;
             if (via == Via::kolm)
             {
                 // The member changes the TEI alone, while the export writes the whole
                 // transmission structure. For the export the current structure is therefore read
                 // first, one field is changed and everything is written back; without the read,
                 // the other fields would be overwritten with indeterminate values. The member
                 // route does not use the structure, so it stays unfilled there.
                 Kolm_GetTransInterf(&configuration);
                 configuration.tei = 9;
             }
             return Seen{PICK(app->SetTEI(kDx, 9), Kolm_SetTransInterf(&configuration, 0))};
         },
         [] { return ShowOut(Transmission().tei); }, ShowOut(BYTE(9))},
        {"CApp::SetTransmissionInterfG703", 104, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         {
             const BYTE type = 0;
             OMS_kolm_transmission_interf_conf_type configuration;
             if (via == Via::kolm)
             {
                 // Reading first matters for the interface type as well: the member is given type
                 // 0, but the lines below set only crc4 and the spare bits. For the export route,
                 // the type 0 in the expected text has to be in the IDB already.
                 Kolm_GetTransInterf(&configuration);
                 configuration.crc4 = 1;
                 // The length 5 is the size of the spare bits in bytes and has to fit both arrays.
                 // They come from v.g703 for either route, whereas crc4 above is a literal 1 that
                 // must agree with the 1 in the expected text.
                 std::memcpy(configuration.spareBits, v.g703.spareBits, 5);
             }
             return Seen{PICK(app->SetTransmissionInterfG703(v.g703, type, 0),
                              Kolm_SetTransInterf(&configuration, 0))};
         },
         []
         {
             // The structure is fetched once and three of its fields are shown, in the order in
             // which the expected text joins them: interface type, crc4, spare bits. Other fields
             // are not compared.
             const OMS_kolm_transmission_interf_conf_type c = Transmission();
             return ShowOut(c.interfaceType) + ShowOut(c.crc4) + ShowOut(c.spareBits);
         },
         ShowOut(BYTE(0)) + ShowOut(BYTE(1)) + ShowOut(v.g703.spareBits)},
        {"CApp::SetSynchSource", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // The member takes v.sources and the export a ready element, yet both have to end as
             // {1, 0} in the IDB. A change to v.sources therefore needs the same change here and
             // in the expected text.
             OMS_kolm_PCM_element_type pcm{1, 0};
             return Seen{PICK(app->SetSynchSource(v.sources, 0), Kolm_SetPCM_Element(&pcm, 0))};
         },
         []
         {
             OMS_kolm_PCM_element_type pcm;
             // The stored element is read through the export whichever route wrote it, so both
             // routes are held to the same read-back and the same expected text.
             Kolm_GetPCM_Element(&pcm);
             return ShowOut(pcm);
         },
         ShowOut(OMS_kolm_PCM_element_type{1, 0}), Env::connected, 16, 1, true},
        {"CApp::SetLBO_T1", 104, Rule::sr25, Env::init, Env::localT1,
         [this](Via via)
         {
             // The literal has to say the same as v.lbo, since both routes must leave {3, 21}
             // behind. This row and SetFDL_Use run in the T1 environments, localT1 and
             // connectedT1, where their neighbours use local and connected.
             OMS_kolm_LBO_element_type element{3, 21};
             return Seen{PICK(app->SetLBO_T1(v.lbo), Kolm_SetLBO_T1_Element(&element))};
         },
         []
         {
             OMS_kolm_LBO_element_type element;
             Kolm_GetLBO_T1_Element(&element);
             return ShowOut(element);
         },
         ShowOut(OMS_kolm_LBO_element_type{3, 21}), Env::connectedT1, 16, 2, true},
        {"CApp::SetNetworkTopology", 104, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetNetworkTopology(2, 0), Kolm_SetNetworkTopElement(2, 0))}; },
         []
         {
             // It starts at 0 while the row expects 2, so a getter that wrote nothing would be
             // noticed. The same holds for the local in the SetFDL_Use row.
             BYTE topology = 0;
             Kolm_GetNetworkTopElement(&topology);
             return ShowOut(topology);
         },
         ShowOut(BYTE(2)), Env::connected, 16, 3, true},
        {"CApp::SetFDL_Use", 104, Rule::sr, Env::init, Env::localT1,
         [this](Via via) { return Seen{PICK(app->SetFDL_Use(2), Kolm_SetFDL_Use(2))}; },
         []
         {
             BYTE use = 0;
             Kolm_GetFDL_Use(&use);
             return ShowOut(use);
         },
         ShowOut(BYTE(2)), Env::connectedT1, 16, 4, true},
        {"CApp::SetReceiver_Sensitivity", 104, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         {
             // The element repeats v.sensitivity in the export's own type. If the two drift apart,
             // one of the routes no longer ends at the expected {2, 1}.
             OMS_kolm_Receiver_Sensitivity_element_type element{2, 1};
             return Seen{PICK(app->SetReceiver_Sensitivity(v.sensitivity, 0),
                              Kolm_SetReceiver_Sensitivity_Element(&element, 0))};
         },
         []
         {
             OMS_kolm_Receiver_Sensitivity_element_type element;
             Kolm_GetReceiver_Sensitivity_Element(&element);
             return ShowOut(element);
         },
         ShowOut(OMS_kolm_Receiver_Sensitivity_element_type{2, 1}), Env::connected, 16, 9, true},
        {"CApp::SetPCM_C_D_Parameters", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetPCM_C_D_Parameters(v.pcmCD, 0), Kolm_SetPCM_C_D_Element(v.pcmCD, 0))}; },
         StoredBy<PCM_C_D_Parameters>([](PCM_C_D_Parameters& r) { Kolm_GetPCM_C_D_Element(r); }),
         ShowOut(v.pcmCD), Env::connected, 16, 11, true},
        {"CApp::SetTNOM_Info", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // The 300 does not fit in one byte, so a field cut to eight bits would read back as
             // 44. StoredBy, used for the read-back here, takes the place of the lambda that other
             // rows write out by hand with a local, a getter call and ShowOut.
             OMS_kolm_TNOM_element_type element{1, 16, 300};
             return Seen{PICK(app->SetTNOM_Info(v.tnom, 0), Kolm_SetTNOM_Element(&element, 0))};
         },
         StoredBy<OMS_kolm_TNOM_element_type>([](OMS_kolm_TNOM_element_type& r)
                                              { Kolm_GetTNOM_Element(&r); }),
         ShowOut(OMS_kolm_TNOM_element_type{1, 16, 300}), Env::connected, 16, 6, true},
        {"CApp::SetQorv_Equipment", 104, Rule::ok25, Env::connected, Env::local,
         [this](Via via)
         {
             const auto qorv = static_cast<Qorv_EquipmentType>(1);
             return Seen{PICK(app->SetQorv_Equipment(qorv), Kolm_SetQorv_Equipment(qorv))};
         },
         StoredBy<Qorv_EquipmentType>([](Qorv_EquipmentType& r) { Kolm_GetQorv_Equipment(r); }),
         ShowOut(static_cast<Qorv_EquipmentType>(1))},

        // ==== Units, hardware data and alarms ====
        {"CApp::SetHW_Info", 104, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         {
             // The expected text is the four strings in argument order, each in quotation marks
             // and with nothing between them. Swapping two arguments would thus show up as swapped
             // texts.
             return Seen{PICK(app->SetHW_Info(kPassive, 0, "KRC 131 47/1", "R1A", "A123456789", "FREE"),
                              Kolm_SetHW_Info(kPassive, 0, "KRC 131 47/1", "R1A", "A123456789", "FREE"))};
         },
         [] { return HardwareTexts(kPassive); }, "\"KRC 131 47/1\"\"R1A\"\"A123456789\"\"FREE\"",
         Env::connected, 16, 8, true},
        {"CApp::SetHW_Info(six texts)", 104, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         {
             // The two routes order their arguments differently: the type number 7 follows the
             // fifth text for the member, but comes right after the instance for the export. The
             // read-back covers the first four texts and the 7; the fifth text and the last one
             // are passed but not compared.
             return Seen{PICK(app->SetHW_Info(kCabinetSub, 0, "KRC 131 48/1", "R2A", "B123", "OTHER",
                                              "BFU-21", 7, "261219"),
                              Kolm_SetHW_Info(kCabinetSub, 0, 7, "KRC 131 48/1", "R2A", "B123", "OTHER",
                                              "BFU-21", "261219"))};
         },
         []
         {
             // Starts at 0, so the expected 7 can only come from the getter.
             BYTE type = 0;
             Kolm_GetRU_Type8_0(kCabinetSub, 0, &type);
             return HardwareTexts(kCabinetSub) + ShowOut(type);
         },
         std::string("\"KRC 131 48/1\"\"R2A\"\"B123\"\"OTHER\"") + ShowOut(BYTE(7)), Env::connected, 95, -1,
         true},
        {"CApp::SetRU_Name", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetRU_Name(kDx, 0, "RU-NAME"), Kolm_SetRU_name(kDx, 0, "RU-NAME"))}; },
         []
         {
             // The name comes back padded with blanks: the seven characters of RU-NAME and five
             // blanks make the twelve characters expected. The buffer has one place more than
             // kRuNameWidth and starts as all zeros, so a name of full width still ends in a zero
             // when it is turned into a string.
             char name[kRuNameWidth + 1] = {};
             Kolm_GetRU_Name(kDx, 0, name, 255, "");
             return std::string(name);
         },
         "RU-NAME     "},
        {"CApp::Kolm_SetConnectedUnits", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // The call gets a copy, so v.connected stays as it was whatever the call does to its
             // argument, and the other route starts from the same input. Most setter rows below
             // copy their value for the same reason.
             ConnectedUnits units = v.connected;
             return Seen{
                 PICK(app->Kolm_SetConnectedUnits(kDx, 0, units), Kolm_SetConnectedUnits(kDx, 0, units))};
         },
         StoredBy<ConnectedUnits>([](ConnectedUnits& r) { Kolm_GetConnectedUnits(kDx, 0, r); }),
         ShowOut(v.connected)},
        {"CApp::SetKolm_Parameters", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetKolm_Parameters(v.passive), Kolm_SetParameters(v.passive))}; },
         []
         {
             CByteArray value;
             // These bytes are the key of the lookup and must equal the parameterId set in
             // SetterValues, just as kPassive and instance 0 must match the entry there. The value
             // expected back is 0x12, 0x34.
             const BYTE id[4] = {'R', 'X', 0x00, 0x01};
             Kolm_GetParameter(kPassive, 0, id, value);
             return ShowOut(value);
         },
         ShowOut(v.passive[0].data), Env::connected, 51, -1, true},
        {"CApp::SetAlarmInlets", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // Alarms and faults go in together and are checked together: StoredAlarms has to show
             // the alarms first and the faults after them, because the expected text is joined in
             // that order.
             return Seen{PICK(app->SetAlarmInlets(v.alarms, v.faults, 0),
                              Kolm_SetAlarmInlets(v.alarms, v.faults, 0))};
         },
         StoredAlarms, ShowOut(v.alarms) + ShowOut(v.faults), Env::connected, 16, 28, true},
        {"CApp::SetAlarmPortConfiguration", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             AlarmPortConfiguration ports = v.ports;
             return Seen{PICK(app->SetAlarmPortConfiguration(ports), Kolm_SetAlarmPortConfiguration(ports))};
         },
         StoredBy<AlarmPortConfiguration>([](AlarmPortConfiguration& r)
                                          { Kolm_GetAlarmPortConfiguration(r); }),
         ShowOut(v.storedPorts), Env::connected, 16, 26},
        {"CApp::SetAlarmPortConfiguration_35_0", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // Same input and same expected text as the row above, including the capability that
             // goes in as 3 and comes back as 0xFFFF. The _35_0 setter has a getter of its own, so
             // the two rows do not check each other's data.
             AlarmPortConfiguration ports = v.ports;
             return Seen{PICK(app->SetAlarmPortConfiguration_35_0(ports, true),
                              Kolm_SetAlarmPortConfiguration_35_0(ports, true))};
         },
         StoredBy<AlarmPortConfiguration>([](AlarmPortConfiguration& r)
                                          { Kolm_GetAlarmPortConfiguration_35_0(r); }),
         ShowOut(v.storedPorts), Env::connected, 16, 37},
        {"CApp::SetKolm_SSHWUHubPosition", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             SSHWU_HubPosition hubs = v.hubs;
             return Seen{
                 PICK(app->SetKolm_SSHWUHubPosition(hubs, true), Kolm_SetSSHWU_HubPosition(hubs, true))};
         },
         StoredBy<SSHWU_HubPosition>([](SSHWU_HubPosition& r) { Kolm_GetSSHWU_HubPosition(r); }),
         ShowOut(v.hubs), Env::connected, 16, 32},
        {"CApp::SetKolm_EC_CascadingOrder", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Kolm_EC_CascadingOrder order = v.order;
             return Seen{PICK(app->SetKolm_EC_CascadingOrder(order), Kolm_SetKolm_EC_CascadingOrder(order))};
         },
         StoredBy<Kolm_EC_CascadingOrder>([](Kolm_EC_CascadingOrder& r)
                                          { Kolm_GetKolm_EC_CascadingOrder(r); }),
         ShowOut(v.order), Env::connected, 16, 40},
        {"CApp::SetKolm_Shared_Cabinet_Parameters", 104, Rule::sr, Env::connectedLocal, Env::local,
         [this](Via via)
         {
             Kolm_SharedCabinetParameters shared = v.shared;
             return Seen{PICK(app->SetKolm_Shared_Cabinet_Parameters(shared),
                              Kolm_SetSharedCabinetParameters(shared))};
         },
         StoredBy<Kolm_SharedCabinetParameters>([](Kolm_SharedCabinetParameters& r)
                                                { Kolm_GetSharedCabinetParameters(r); }),
         ShowOut(v.shared), Env::connected, 16, 42},
        {"CApp::SetKolm_Environment", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             // No getter is used for this setting. The row compares the whole image with that of
             // e1 and expects it to differ, so it shows that the call changed the IDB but not
             // which field. It depends on the row starting with an unchanged e1 image.
             const bool environment = true;
             const auto cabinet = static_cast<CabinetType>(56);
             return Seen{PICK(app->SetKolm_Environment(environment, cabinet),
                              Kolm_SetKolm_Environment(environment, cabinet))};
         },
         [] { return std::string(HeldImage() == Image(Idb::e1) ? "unchanged" : "changed"); }, "changed"},
        {"CApp::SetKolm_Config_id_28_0", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             ConfigId_28_0_type configId = v.configId;
             return Seen{PICK(app->SetKolm_Config_id_28_0(configId), Kolm_SetKolm_Config_id_28_0(configId))};
         },
         StoredBy<ConfigId_28_0_type>([](ConfigId_28_0_type& r) { Kolm_GetKolm_ConfigId_28_0(r); }),
         ShowOut(v.configId)},

        // ==== Antennas, radio units and radio configuration ====
        {"CApp::SetAntennaSupervisionInfo", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Kolm_AntennaSupervisionEntry entry = v.supervision;
             return Seen{PICK(app->SetAntennaSupervisionInfo(0, 0, &entry),
                              Kolm_SetAntennaSupervisionInfo(0, 0, &entry))};
         },
         StoredBy<Kolm_AntennaSupervisionEntry>([](Kolm_AntennaSupervisionEntry& r)
                                                { Kolm_GetAntennaSupervisionInfo(0, 0, &r); }),
         ShowOut(v.supervision), Env::connected, 16, 19},
        {"CApp::SetAntennaSystemDeviceInfo", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             // Index 0 has to exist before this call. The setup at the end of the row provides it
             // by storing a list with one default device, and the read-back then expects port 1 of
             // that device to be {1, 1}.
             RUS_AntennaDevice device = v.device;
             return Seen{PICK(app->SetAntennaSystemDeviceInfo(0, device),
                              Kolm_SetRUS_AntennaSystemDeviceInfo(0, device))};
         },
         StoredBy<RUS_AntennaDevice>([](RUS_AntennaDevice& r) { Kolm_GetRUS_AntennaSystemDeviceInfo(0, r); }),
         ShowOut(v.device), Env::none, 0, -1, false,
         [this]
         {
             // A device list of one, whose device the member then replaces.
             RUS_AntennaDeviceArray devices;
             devices.Add(RUS_AntennaDevice{});
             Kolm_SetRUS_AntennaSystemDevices(devices);
         }},
        {"CApp::SetAntennaSystemDevices", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             RUS_AntennaDeviceArray devices;
             // MFC arrays cannot be copied by construction or assignment, so the local list is
             // filled with Copy. The read-back looks at device 0 only, which covers the whole list
             // as long as v.devices has one entry.
             devices.Copy(v.devices);
             return Seen{
                 PICK(app->SetAntennaSystemDevices(devices), Kolm_SetRUS_AntennaSystemDevices(devices))};
         },
         StoredBy<RUS_AntennaDevice>([](RUS_AntennaDevice& r) { Kolm_GetRUS_AntennaSystemDeviceInfo(0, r); }),
         ShowOut(v.devices[0])},
        {"CApp::SetAntennaSystemVoltageConfig", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Kolm_RUS_AntennaSysVoltageConfig voltages = v.voltages;
             return Seen{PICK(app->SetAntennaSystemVoltageConfig(&voltages),
                              Kolm_SetAntennaSystemVoltageConfig(&voltages))};
         },
         StoredBy<Kolm_RUS_AntennaSysVoltageConfig>([](Kolm_RUS_AntennaSysVoltageConfig& r)
                                                    { Kolm_GetAntennaSystemVoltageConfig(&r); }),
         ShowOut(v.voltages)},
        {"CApp::SetRUS_AntennaConfiguration", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             MF_RUS_AntennaConfiguration configuration = v.antennaConfiguration;
             // The read-back names the same unit, kTrx 0, in a literal of its own. The two have to
             // be changed together, or the row would read another unit's configuration.
             const FuncId unit{kTrx, 0};
             return Seen{PICK(app->SetRUS_AntennaConfiguration(unit, configuration),
                              Kolm_SetRUS_AntennaConfiguration(unit, configuration))};
         },
         StoredBy<MF_RUS_AntennaConfiguration>(
             [](MF_RUS_AntennaConfiguration& r) {
                 Kolm_GetRUS_AntennaConfiguration(FuncId{kTrx, 0}, r);
             }),
         ShowOut(v.antennaConfiguration)},
        {"CApp::SetKolm_ALD_AntennaData", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Kolm_ALD_AntennaData data = v.aldData;
             return Seen{PICK(app->SetKolm_ALD_AntennaData(data), Kolm_SetKolm_ALD_AntennaData(data))};
         },
         StoredBy<Kolm_ALD_AntennaData>([](Kolm_ALD_AntennaData& r) { Kolm_GetKolm_ALD_AntennaData(r); }),
         ShowOut(v.aldData)},
        {"CApp::SetKolm_ALD_DependencyWay", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             // The structure is kept on the heap here and in both read-backs that use it, and the
             // calls get a reference to it. The unique_ptr frees it when the lambda returns, so
             // nothing may hold on to that reference.
             auto way = std::make_unique<Kolm_ALD_DependencyWay>(v.aldWay);
             return Seen{PICK(app->SetKolm_ALD_DependencyWay(*way), Kolm_SetKolm_ALD_DependencyWay(*way))};
         },
         []
         {
             auto read = std::make_unique<Kolm_ALD_DependencyWay>();
             Kolm_GetKolm_ALD_DependencyWay(*read);
             return ShowOut(*read);
         },
         ShowOut(v.aldWay)},
        {"CApp::SetKolm_ALD_UniqueId", 104, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             // Only the id of device 0 is set, and for that the device must already be known: the
             // row's setup stores v.aldWay first. Device 0 thus goes from ALD-UNIQUE-1 to
             // NEW-UNIQUE-ID.
             CString id = v.uniqueId;
             return Seen{PICK(app->SetKolm_ALD_UniqueId(0, id), Kolm_SetKolm_ALD_UniqueId(0, id))};
         },
         []
         {
             auto read = std::make_unique<Kolm_ALD_DependencyWay>();
             Kolm_GetKolm_ALD_DependencyWay(*read);
             // Just the id is compared. The device type that the setup stored with it is not part
             // of the expected text.
             return ShowOut(read->device[0].uniqueId);
         },
         ShowOut(v.uniqueId), Env::connected, 16, 38, false,
         [this] { Kolm_SetKolm_ALD_DependencyWay(v.aldWay); }},
        {"CApp::SetCPRILinkConfiguration", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             CPRI_LinkArray links;
             // Copy again stands in for the missing copy constructor; the one link, {2, 1, -1, 3},
             // has to come back whole, with its negative third value.
             links.Copy(v.links);
             return Seen{PICK(app->SetCPRILinkConfiguration(links), Kolm_SetCPRILinkConfiguration(links))};
         },
         StoredBy<CPRI_LinkArray>([](CPRI_LinkArray& r) { Kolm_GetCPRILinkConfiguration(r); }),
         ShowOut(v.links)},
        {"CApp::SetKolm_Cadidate_RI_Port_List", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Cadidate_RI_Port_List_Data ports = v.riPorts;
             return Seen{
                 PICK(app->SetKolm_Cadidate_RI_Port_List(ports), Kolm_SetKolm_Cadidate_RI_Port_List(ports))};
         },
         StoredBy<Cadidate_RI_Port_List_Data>([](Cadidate_RI_Port_List_Data& r)
                                              { Kolm_GetKolm_Cadidate_RI_Port_List(r); }),
         ShowOut(v.riPorts)},
        {"CApp::SetMCTR_Capabilities", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_MCTR_Capabilities capabilities = v.mctrCapabilities;
             return Seen{
                 PICK(app->SetMCTR_Capabilities(capabilities), Kolm_SetKolm_MCTR_Capabilities(capabilities))};
         },
         StoredBy<Kolm_MCTR_Capabilities>([](Kolm_MCTR_Capabilities& r)
                                          { Kolm_GetKolm_MCTR_Capabilities(r); }),
         ShowOut(v.mctrCapabilities)},
        {"CApp::SetKolm_MCTR_Configuration", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_MCTR_Configuration current = v.mctrCurrent;
             // Both configurations are passed, but the read-back expects the current one alone,
             // with 1 and 40 as its first two values. SetterValues does not fill the previous one.
             Kolm_MCTR_Configuration previous = v.mctrPrevious;
             return Seen{PICK(app->SetKolm_MCTR_Configuration(current, previous),
                              Kolm_SetKolm_MCTR_Configuration(current, previous))};
         },
         StoredBy<Kolm_MCTR_Configuration>([](Kolm_MCTR_Configuration& r)
                                           { Kolm_GetKolm_MCTR_Configuration(r); }),
         ShowOut(v.mctrCurrent)},
        {"CApp::SetMCTR_ReMCPARelation", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_MCTR_ReMCPARelation relation = v.mcpa;
             return Seen{
                 PICK(app->SetMCTR_ReMCPARelation(relation), Kolm_SetKolm_MCTR_ReMCPARelation(relation))};
         },
         StoredBy<Kolm_MCTR_ReMCPARelation>([](Kolm_MCTR_ReMCPARelation& r)
                                            { Kolm_GetKolm_MCTR_ReMCPARelation(r); }),
         ShowOut(v.mcpa)},
        {"CApp::SetSector_ReRelation", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_Sector_ReRelation relation = v.sectors;
             return Seen{PICK(app->SetSector_ReRelation(relation), Kolm_SetSector_ReRelation(relation))};
         },
         // The entries the relation counts; those after it keep what the IDB held.
         []
         {
             Kolm_Sector_ReRelation read{};
             Kolm_GetSector_ReRelation(read);
             // The count and entry 0 are shown one by one and not the whole structure. A second
             // entry in v.sectors would need another ShowOut here and in the expected text.
             return ShowOut(read.noOfEntries) + ShowOut(read.entries[0]);
         },
         ShowOut(v.sectors.noOfEntries) + ShowOut(v.sectors.entries[0])},
        {"CApp::SetMFRing", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             MFRing ring = v.ring;
             return Seen{PICK(app->SetMFRing(ring), Kolm_SetMFRing(ring))};
         },
         StoredBy<MFRing>([](MFRing& r) { Kolm_GetMFRing(r); }), ShowOut(v.ring)},
        {"CApp::SetKolm_REG_Configuration", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             REG_ConfigurationType reg = v.reg;
             return Seen{PICK(app->SetKolm_REG_Configuration(reg), Kolm_SetKolm_REG_Configuration(reg))};
         },
         StoredBy<REG_ConfigurationType>([](REG_ConfigurationType& r) { Kolm_GetKolm_REG_Configuration(r); }),
         ShowOut(v.reg)},
        {"CApp::SetKolm_DU_IDL2_Data", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             Kolm_DU_IDL2_Data data = v.idl2;
             return Seen{PICK(app->SetKolm_DU_IDL2_Data(data), Kolm_SetKolm_DU_IDL2_Data(data))};
         },
         StoredBy<Kolm_DU_IDL2_Data>([](Kolm_DU_IDL2_Data& r) { Kolm_GetKolm_DU_IDL2_Data(r); }),
         ShowOut(v.idl2)},
        {"CApp::SetKolm_NGS_Configuration", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             const auto ngs = static_cast<NGS_ConfigurationType>(1);
             return Seen{PICK(app->SetKolm_NGS_Configuration(ngs), Kolm_SetKolm_NGS_Configuration(ngs))};
         },
         StoredBy<NGS_ConfigurationType>([](NGS_ConfigurationType& r)
                                         { Kolm_GetKolm_NGS_Configuration(&r); }),
         ShowOut(static_cast<NGS_ConfigurationType>(1))},

        // ==== Power, battery, climate, node and timing ====
        {"CApp::SetPowerSupply", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_PowerSupply supply = v.supply;
             return Seen{PICK(app->SetPowerSupply(&supply), Kolm_SetPowerSupply(&supply))};
         },
         StoredBy<Kolm_PowerSupply>([](Kolm_PowerSupply& r) { Kolm_GetPowerSupply(&r); }), ShowOut(v.supply),
         Env::connected, 16, 22},
        {"CApp::SetPowerDistribution", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_PowerDistribution distribution = v.distribution;
             return Seen{
                 PICK(app->SetPowerDistribution(&distribution), Kolm_SetPowerDistribution(&distribution))};
         },
         StoredBy<Kolm_PowerDistribution>([](Kolm_PowerDistribution& r) { Kolm_GetPowerDistribution(&r); }),
         ShowOut(v.distribution), Env::connected, 16, 23},
        {"CApp::SetKolm_PowerSystemSetup", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_PowerSystemSetup setup = v.setup;
             return Seen{PICK(app->SetKolm_PowerSystemSetup(&setup), Kolm_SetKolm_PowerSystemSetup(&setup))};
         },
         StoredBy<Kolm_PowerSystemSetup>([](Kolm_PowerSystemSetup& r) { Kolm_GetKolm_PowerSystemSetup(&r); }),
         ShowOut(v.setup), Env::connected, 16, 43},
        {"CApp::SetSystemVoltage", 104, Rule::sr, Env::init, Env::local,
         // Volts to the member, tenths to the export: the member stores what it reads back.
         [this](Via via)
         { return Seen{PICK(app->SetSystemVoltage(27.3f, 0), Kolm_SetSystemVoltage(273, 0))}; },
         []
         {
             // The getter reports volts for both routes, although the export was given 273 tenths.
             float volts = 0;
             Kolm_GetSystemVoltage(volts, 0);
             // Printing one decimal keeps the comparison free of float rounding: 27.3 has no exact
             // binary form, but the nearest float still prints as 27.3, the text the row expects.
             return std::string(BuildString("%.1f", volts));
         },
         "27.3", Env::connected, 16, 12},
        {"CApp::SetBatteryParameters_26_0", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_BatteryParameters parameters = v.battery26;
             return Seen{PICK(app->SetBatteryParameters_26_0(&parameters),
                              Kolm_SetBatteryParameters_26_0(&parameters))};
         },
         StoredBy<Kolm_BatteryParameters>([](Kolm_BatteryParameters& r)
                                          { Kolm_GetBatteryParameters_26_0(&r); }),
         ShowOut(v.battery26), Env::connected, 16, 24},
        {"CApp::SetBatteryParameters_34_0", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_BatteryParameter2 parameters = v.battery34;
             return Seen{PICK(app->SetBatteryParameters_34_0(&parameters),
                              Kolm_SetBatteryParameters_34_0(&parameters))};
         },
         StoredBy<Kolm_BatteryParameter2>([](Kolm_BatteryParameter2& r)
                                          { Kolm_GetBatteryParameters_34_0(&r); }),
         ShowOut(v.battery34), Env::connected, 16, 36},
        {"CApp::SetKolm_Battery_Parameters_52", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             // The three battery parameter rows each have their own structure, their own pair of
             // setter and getter, and their own last number: 24, 36 and 44. This one passes its
             // structure by reference, where the 26_0 and 34_0 rows pass a pointer.
             Kolm_BatteryParameters52 parameters = v.battery52;
             return Seen{PICK(app->SetKolm_Battery_Parameters_52(parameters),
                              Kolm_SetKolm_Battery_Parameters_52(parameters))};
         },
         StoredBy<Kolm_BatteryParameters52>([](Kolm_BatteryParameters52& r)
                                            { Kolm_GetKolm_Battery_Parameters_52(r); }),
         ShowOut(v.battery52), Env::connected, 16, 44},
        {"CApp::SetKolm_BatteryTestParameters", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             BatteryTestParameters parameters = v.batteryTest;
             return Seen{PICK(app->SetKolm_BatteryTestParameters(parameters),
                              Kolm_SetKolm_BatteryTestParameters(parameters))};
         },
         StoredBy<BatteryTestParameters>([](BatteryTestParameters& r)
                                         { Kolm_GetKolm_BatteryTestParameters(r); }),
         ShowOut(v.batteryTest), Env::connected, 16, 35},
        {"CApp::SetBatteryBackupTimeTestParameters", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             BatteryBackupTimeTestParameters parameters = v.backupTest;
             return Seen{PICK(app->SetBatteryBackupTimeTestParameters(parameters),
                              Kolm_SetBatteryBackupTimeTestParameters(parameters))};
         },
         StoredBy<BatteryBackupTimeTestParameters>([](BatteryBackupTimeTestParameters& r)
                                                   { Kolm_GetBatteryBackupTimeTestParameters(r); }),
         ShowOut(v.backupTest), Env::connected, 16, 14},
        {"CApp::SetKolm_SharedBattery", 104, Rule::sr, Env::init, Env::local,
         [this](Via via) { return Seen{PICK(app->SetKolm_SharedBattery(1), Kolm_SetKolm_SharedBattery(1))}; },
         StoredBy<int>([](int& r) { Kolm_GetKolm_SharedBattery(r); }), ShowOut(1), Env::connected, 16, 34},
        {"CApp::SetClimateCabinetParameter_26_0", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // A cabinet model without fan groups, whose fans the IDB would have to hold.
             const auto climate = static_cast<ClimateSystemType>(5);
             const auto cabinet = static_cast<CabinetType>(1);
             const auto regulation = crsRegulationSystem0;
             // Both routes take the same five arguments in the same order, with cabinet 0 first
             // and the climate system, 5, second.
             return Seen{PICK(app->SetClimateCabinetParameter_26_0(0, climate, 0, cabinet, regulation),
                              Kolm_SetClimateCabinetParameters_26_0(0, climate, 0, cabinet, regulation))};
         },
         []
         {
             // Of all that was passed, only the climate system is read back, from cabinet 0. The
             // cabinet model and the regulation system are not compared, so a change in how they
             // are stored would not show in this row.
             OMS_kolm_cabinet_info_3_0_type cabinet;
             Kolm_GetCabinetInfo_3_0(0, &cabinet);
             return ShowOut(cabinet.climateSystem);
         },
         ShowOut(BYTE(5)), Env::connected, 91, -1, true},
        {"CApp::SetClimateControlValues", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via)
         {
             Kolm_ClimateControlData data = v.climateValues;
             // The whole data block is written, but the read-back fetches only the climate name,
             // so the row vouches for Climate-1 and for no other field of the block.
             return Seen{PICK(app->SetClimateControlValues(data, 0), Kolm_SetClimateControlValues(data, 0))};
         },
         StoredBy<CString>([](CString& r) { Kolm_GetClimateName(r, 0); }), ShowOut(CString("Climate-1"))},
        {"CApp::SetKolm_ClimateControlMode", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetKolm_ClimateControlMode(1), Kolm_SetKolm_ClimateControlMode(1))}; },
         StoredBy<unsigned char>([](unsigned char& r) { Kolm_GetKolm_ClimateControlMode(&r); }),
         ShowOut(BYTE(1)), Env::connected, 16, 29},
        {"CApp::SetKolm_ClimateRegulationSystem", 104, Rule::sr, Env::init, Env::local,
         [this](Via via) {
             return Seen{
                 PICK(app->SetKolm_ClimateRegulationSystem(2), Kolm_SetKolm_ClimateRegulationSystem(2))};
         },
         StoredBy<unsigned char>([](unsigned char& r) { Kolm_GetKolm_ClimateRegulationSystem(r); }),
         ShowOut(BYTE(2)), Env::connected, 16, 41},
        {"CApp::SetKolm_NodeControl", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             Kolm_NodeControl node = v.node;
             return Seen{PICK(app->SetKolm_NodeControl(node), Kolm_SetKolm_NodeControl(node))};
         },
         StoredBy<Kolm_NodeControl>([](Kolm_NodeControl& r) { Kolm_GetKolm_NodeControl(r); }),
         ShowOut(v.node), Env::connected, 16, 25},
        {"CApp::SetKolm_Sync_Node_Priority", 104, Rule::sr, Env::old, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetKolm_Sync_Node_Priority(3), Kolm_SetKolm_Sync_Node_Priority(3))}; },
         StoredBy<unsigned char>([](unsigned char& r) { Kolm_GetKolm_Sync_Node_Priority(&r); }),
         ShowOut(BYTE(3))},
        {"CApp::SetKolm_TF_HoldoverMode", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetKolm_TF_HoldoverMode(1), Kolm_SetKolm_TF_HoldoverMode(1))}; },
         StoredBy<unsigned char>([](unsigned char& r) { Kolm_GetKolm_TF_HoldoverMode(&r); }),
         ShowOut(BYTE(1)), Env::connected, 16, 16, true},
        {"CApp::SetTF_Compensation", 104, Rule::sr, Env::init, Env::local,
         [this](Via via) {
             // The member is given the compensation value alone, the export a whole element whose
             // second field is 1. As both routes must leave {-5, 1}, the member has to supply that
             // 1 by itself.
             return Seen{PICK(app->SetTF_Compensation(-5, 0), Kolm_SetTF_CompensationElement({-5, 1}, 0))};
         },
         StoredBy<OMS_kolm_TF_Compensation_element_type>([](OMS_kolm_TF_Compensation_element_type& r)
                                                         { Kolm_GetTF_CompensationElement(r); }),
         ShowOut(OMS_kolm_TF_Compensation_element_type{-5, 1}), Env::connected, 16, 10, true},
        {"CApp::SetGPS_Data", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             GPS_Data gps = v.gps;
             return Seen{PICK(app->SetGPS_Data(gps), Kolm_SetGPS_Data(gps))};
         },
         StoredBy<GPS_Data>([](GPS_Data& r) { Kolm_GetGPS_Data(r); }), ShowOut(v.gps), Env::connected, 16,
         15},
        {"CApp::SetKolm_Identity", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // Name and description are compared together, so SITE-9 and Roof both have to come
             // back for the row to match.
             Kolm_Identity identity = v.identity;
             return Seen{PICK(app->SetKolm_Identity(identity), Kolm_SetKolm_Identity(identity))};
         },
         StoredBy<Kolm_Identity>([](Kolm_Identity& r) { Kolm_GetKolm_Identity(&r); }), ShowOut(v.identity),
         Env::connected, 16, 17, true},
        {"CApp::SetESB_Delay", 104, Rule::sr, Env::connected, Env::local,
         [this](Via via) { return Seen{PICK(app->SetESB_Delay(250, 0), Kolm_SetESB_Delay(250, 0))}; },
         StoredBy<unsigned short>([](unsigned short& r) { Kolm_GetESB_Delay(r); }), ShowOut(WORD(250))},
        {"CApp::SetESB_DelayList", 104, Rule::sr, Env::init, Env::local,
         [this](Via via)
         { return Seen{PICK(app->SetESB_DelayList(v.esbDelays), Kolm_SetESB_DelayList(v.esbDelays))}; },
         StoredBy<ESB_DelayArray>([](ESB_DelayArray& r) { Kolm_GetESB_DelayList(r); }), ShowOut(v.esbDelays),
         Env::connected, 16, 18},
    };
}

} // namespace facade_test
