// The member table's rows of the station queries: the IDB and its files, the units, the radio side,
// the transmission and the power, battery, climate and alarm elements.
#include "member_table.h"

namespace facade_test
{

std::vector<Row> MemberTableTest::QueryRows()
{
    return {
        // ==== Station queries: IDB, files and structure ====
        {"CApp::CheckIDB", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             CStringArray differences = Marked<CStringArray>();
             CString path = E1File();
             return Seen{PICK(app->CheckIDB(path, differences), Kolm_CheckIDB(path.GetBuffer(), differences)),
                         ShowOut(differences)};
         }},
        {"CApp::CopyIDB_FileToBinaryFile", 103, Rule::sr, Env::busy, Env::local,
         [this](Via via)
         {
             const std::string target = Scratch("target.dbb");
             std::filesystem::remove(target);
             CString source = E1File();
             CString copy(target.c_str());
             const int r = PICK(app->CopyIDB_FileToBinaryFile(source, copy),
                                Kolm_CopyIDB_FileToBinaryFile(source.GetBuffer(), copy.GetBuffer()));
             return Seen{r, FileText(target)};
         }},
        {"CApp::ExportSiteSpecificData", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             const std::string exported = Scratch("exported.dbb");
             std::filesystem::remove(exported);
             const CString name(exported.c_str());
             return Seen{PICK(app->ExportSiteSpecificData(name), Kolm_ExportSiteSpecificData(name)),
                         FileText(exported)};
         }},
        {"CApp::GetTemp_IDB_Information", 103, Rule::sr, Env::busy, Env::init,
         [this](Via via)
         {
             CString text = Marked<CString>();
             CString path = E1File();
             return Seen{PICK(app->GetTemp_IDB_Information(text, path),
                              Kolm_GetIDB_Information(text, path.GetBuffer())),
                         ShowOut(text)};
         }},
        {"CApp::GetDBB", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CString dbb = Marked<CString>();
             return Seen{PICK(app->GetDBB(dbb), NORESULT(Kolm_GetDBB(dbb))), ShowOut(dbb)};
         }},
        {"CApp::GetInitContRev", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CString text = Marked<CString>();
             char buffer[8] = {};
             const int r = PICK(app->GetInitContRev(text), NORESULT(Kolm_GetInitContRev(buffer)));
             if (via == Via::kolm)
                 text = buffer;
             return Seen{r, ShowOut(text)};
         }},
        {"CApp::GetCurrentConfig", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             IDB_ConfigIdentity identity = Marked<IDB_ConfigIdentity>();
             OMS_kolm_IDB_config_type block;
             const int r = PICK(app->GetCurrentConfig(identity), NORESULT(Kolm_GetIDB_ConfigElement(&block)));
             if (via == Via::kolm)
                 return Seen{r, std::string(block.block) + "|" + (block.block + 17) + "|" +
                                    (block.block + 25) + "|" + (block.block + 34) + "|" + (block.block + 59)};
             return Seen{r, ShowOut(identity)};
         }},
        {"CApp::GetStructRev", 103, Rule::value, Env::init, Env::local,
         [this](Via via) { return Seen{PICK(app->GetStructRev(), ConvertStructRev(Kolm_GetStructRev()))}; }},
        {"CApp::GetStructRev(file)", 103, Rule::value, Env::busy, Env::init,
         [this](Via via)
         {
             CString path = E1File();
             return Seen{PICK(app->GetStructRev(path), ConvertStructRev(Kolm_GetStructRev(path)))};
         }},
        {"CApp::GetBasRev", 103, Rule::value, Env::local, Env::connected,
         [this](Via via)
         { return Seen{PICK(app->GetBasRev(), ConvertStructRev(Kolm_GetKolm_SW_Revision()))}; }},
        {"CApp::GetFuncs", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             // A failed read leaves the caller's list empty.
             CArray<FuncId, FuncId> units = Marked<CArray<FuncId, FuncId>>();
             CArray<FuncId, FuncId> prepared;
             if (via == Via::caller)
                 units.RemoveAll();
             if (via == Via::kolm)
                 units.RemoveAll();
             const int r = PICK(app->GetFuncs(kDx, 3, units, none),
                                NORESULT(Kolm_GetFuncs(kDx, units, prepared, none)));
             return Seen{r, ShowOut(units)};
         }},
        {"CApp::ClearGlobalFunction", 103, Rule::none, Env::none, Env::busy,
         [this](Via via)
         {
             global_function = oms_kolm_operation_read;
             PICK(NORESULT(app->ClearGlobalFunction()), NORESULT(Kolm_ClearGlobalFunction()));
             return Seen{0, std::to_string(global_function)};
         }},
        {"CApp::ClearPrimaryNodeAlarmsInIDB", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         { return Seen{PICK(app->ClearPrimaryNodeAlarmsInIDB(), Kolm_ClearPrimaryNodeAlarmsInIDB())}; }},
        {"CApp::ClearTechnicianPresent", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         { return Seen{PICK(app->ClearTechnicianPresent(), Kolm_ClearTechnicianPresent())}; }},
        {"CApp::GetConfMode", 103, Rule::value, Env::none, Env::init,
         // No "Production Mode" value: the configuration mode of the field.
         [this](Via via) { return Seen{PICK(app->GetConfMode(1), 1)}; }},

        // ==== Units, positions, connections and cabinet ====
        {"CApp::GetHW_Info", 103, Rule::sr25, Env::init, Env::local,
         [this](Via via)
         {
             CString t[5] = {"caller", "caller", "caller", "caller", "caller"};
             const int r = PICK(app->GetHW_Info(kDx, 0, t[0], t[1], t[2], t[3], t[4]),
                                Kolm_GetHW_Info(kDx, 0, t[0], t[1], t[2], t[3], t[4]));
             return Seen{r, ShowOut(t[0]) + ShowOut(t[1]) + ShowOut(t[2]) + ShowOut(t[3]) + ShowOut(t[4])};
         }},
        {"CApp::GetHW_ProdName", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto names = Marked<CArray<HW_ProdName, const HW_ProdName&>>();
             return Seen{PICK(app->GetHW_ProdName(names), Kolm_GetHW_ProdName(names)), ShowOut(names)};
         }},
        {"CApp::GetHW_MarketName", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto names = Marked<CArray<HW_MarketName, const HW_MarketName&>>();
             return Seen{PICK(app->GetHW_MarketName(names), Kolm_GetHW_MarketName(names)), ShowOut(names)};
         }},
        {"CApp::GetDetectedHW_Info", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto units = Marked<CArray<DetectedHW_Info, const DetectedHW_Info&>>();
             return Seen{PICK(app->GetDetectedHW_Info(units), Kolm_GetDetectedHW_Information(units)),
                         ShowOut(units)};
         }},
        {"CApp::GetRU_Type", 103, Rule::none, Env::init, Env::local,
         [this](Via via)
         {
             BYTE type = 0x5A;
             PICK(NORESULT(app->GetRU_Type(kDx, 0, type, none)),
                  NORESULT(Kolm_GetRU_Type(kDx, 0, &type, none)));
             return Seen{0, ShowOut(type)};
         }},
        {"CApp::GetRU_Type8_0", 103, Rule::none, Env::init, Env::local,
         [this](Via via)
         {
             BYTE type = 0x5A;
             PICK(NORESULT(app->GetRU_Type8_0(kDx, 0, type)), NORESULT(Kolm_GetRU_Type8_0(kDx, 0, &type)));
             return Seen{0, ShowOut(type)};
         }},
        {"CApp::GetRU_Group", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CString group = Marked<CString>();
             return Seen{PICK(app->GetRU_Group(kDx, 0, group), NORESULT(Kolm_GetRU_Group(kDx, 0, group))),
                         ShowOut(group)};
         }},
        {"CApp::GetLogicalId", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CString id = Marked<CString>();
             char buffer[28] = {};
             const int r = PICK(app->GetLogicalId(kDx, 0, id, none),
                                NORESULT(Kolm_GetLogicalId(kDx, 0, 0, buffer, none)));
             if (via == Via::kolm)
                 id = buffer;
             return Seen{r, ShowOut(id)};
         }},
        {"CApp::GetPosition",
         103,
         Rule::none,
         Env::init,
         Env::local,
         [this](Via via)
         {
             Position position;
             OMS_kolm_position_type found;
             PICK(NORESULT(app->GetPosition(kDx, 0, position)), NORESULT(Kolm_GetPosition(kDx, 0, &found)));
             if (via == Via::kolm)
                 position = {found.cabinetPosition, found.rackPosition == 'R' ? 1 : -1, found.shelfPosition,
                             found.slotPosition};
             return Seen{0, ShowOut(position)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         []
         {
             OMS_kolm_position_type at{2, 'R', 3, 4};
             Kolm_SetPosition(kDx, 0, &at);
         }},
        {"CApp::GetProduction", 103, Rule::none, Env::init, Env::local,
         [this](Via via)
         {
             CString produced = Marked<CString>();
             CString serviced = Marked<CString>();
             OMS_kolm_production_type found;
             PICK(NORESULT(app->GetProduction(kDx, 0, produced, serviced)),
                  NORESULT(Kolm_GetProduction(kDx, 0, &found)));
             if (via == Via::kolm)
             {
                 produced = found.dateOfProduction;
                 serviced = found.dateOfService;
             }
             return Seen{0, ShowOut(produced) + ShowOut(serviced)};
         }},
        {"CApp::GetCableSet", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             BYTE set = 0x5A;
             return Seen{PICK(app->GetCableSet(kCable, 0, set), Kolm_GetCableSet(kCable, 0, &set)),
                         ShowOut(set)};
         }},
        {"CApp::GetConnectedMainFuncs", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             auto units = Marked<CArray<FuncId, FuncId>>();
             return Seen{PICK(app->GetConnectedMainFuncs(kPassive, 0, units),
                              NORESULT(Kolm_GetConnectedMainFuncs(kPassive, 0, units))),
                         ShowOut(units)};
         }},
        {"CApp::GetConnectedSubFuncs", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             auto units = Marked<CArray<FuncId, FuncId>>();
             return Seen{PICK(app->GetConnectedSubFuncs(kDx, 0, units),
                              NORESULT(Kolm_GetConnectedSubFuncs(kDx, 0, units))),
                         ShowOut(units)};
         }},
        {"CApp::Kolm_GetConnectedUnits", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto units = Marked<ConnectedUnits>();
             return Seen{
                 PICK(app->Kolm_GetConnectedUnits(kDx, 0, units), Kolm_GetConnectedUnits(kDx, 0, units)),
                 ShowOut(units)};
         }},
        {"CApp::GetPortNames", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CStringArray a = Marked<CStringArray>(), b = Marked<CStringArray>(), c = Marked<CStringArray>();
             return Seen{PICK(app->GetPortNames(kDx, 0, 0, kTrx, 0, a, b, c),
                              NORESULT(Kolm_GetPortNames(kDx, 0, 0, kTrx, 0, a, b, c))),
                         ShowOut(a) + ShowOut(b) + ShowOut(c)};
         }},
        {"CApp::GetTMAPortInfo", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             CString port = Marked<CString>();
             int number = 77;
             return Seen{PICK(app->GetTMAPortInfo(kTrx, 0, kPassive, 0, port, number),
                              NORESULT(Kolm_GetTMAPortInfo(kTrx, 0, kPassive, 0, port, number))),
                         ShowOut(port) + ShowOut(number)};
         }},
        {"CApp::GetTMA_Type", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             // Unknown (5) whatever the caller held, when the unit has no TMA parameter set.
             int type = 77;
             CByteArray value;
             const BYTE id[4] = {'R', 'X', 0x00, 0x07};
             const int r = PICK(app->GetTMA_Type(kTrx, 0, type), Kolm_GetParameter(kTrx, 0, id, value));
             return Seen{r, via == Via::member ? ShowOut(type) : ShowOut(5)};
         }},
        {"CApp::GetCDU_TRU_Delay", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             WORD delay = 0x5A5A;
             return Seen{PICK(app->GetCDU_TRU_Delay(kTrx, 0, delay), Kolm_GetRU_Delay(kTrx, 0, delay)),
                         ShowOut(delay)};
         }},
        {"CApp::GetKolm_ShelfInfo", 103, Rule::none, Env::init, Env::local,
         [this](Via via)
         {
             auto shelves = Marked<ShelfInfoArray>();
             PICK(NORESULT(app->GetKolm_ShelfInfo(shelves)), Kolm_GetShelfInfo(shelves));
             return Seen{0, ShowOut(shelves)};
         }},
        {"CApp::GetKolm_SSHWUHubPosition", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto hubPositions = Marked<SSHWU_HubPosition>();
             return Seen{
                 PICK(app->GetKolm_SSHWUHubPosition(hubPositions), Kolm_GetSSHWU_HubPosition(hubPositions)),
                 ShowOut(hubPositions)};
         }},
        {"CApp::GetKolm_Cadidate_RI_Port_List", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto list = Marked<Cadidate_RI_Port_List_Data>();
             return Seen{
                 PICK(app->GetKolm_Cadidate_RI_Port_List(list), Kolm_GetKolm_Cadidate_RI_Port_List(list)),
                 ShowOut(list)};
         }},
        {"CApp::Get_Kolm_SU_Attributes", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             SU_Attributes attributes;
             attributes.entries.SetSize(DBH_SU_ENTRIES);
             attributes.entries[0].suInstance = 77;
             return Seen{
                 PICK(app->Get_Kolm_SU_Attributes(&attributes), Kolm_GetKolm_SU_Attributes(&attributes)),
                 ShowOut(attributes)};
         }},
        {"CApp::GetKolm_DU_IDL2_Data", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_DU_IDL2_Data>();
             return Seen{PICK(app->GetKolm_DU_IDL2_Data(data), Kolm_GetKolm_DU_IDL2_Data(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_EC_CascadingOrder", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_EC_CascadingOrder>();
             return Seen{PICK(app->GetKolm_EC_CascadingOrder(data), Kolm_GetKolm_EC_CascadingOrder(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetCascadingOrder",
         103,
         Rule::value,
         Env::old,
         Env::local,
         [this](Via via)
         {
             Kolm_EC_CascadingOrder data;
             return Seen{PICK(app->GetCascadingOrder(-1), (Kolm_GetKolm_EC_CascadingOrder(data),
                                                           static_cast<int>(data.nodeCascadingOrder)))};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] { Kolm_SetKolm_EC_CascadingOrder(v.order); }},
        {"CApp::getKolm_REG_Configuration", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<REG_ConfigurationType>();
             return Seen{PICK(app->getKolm_REG_Configuration(data), Kolm_GetKolm_REG_Configuration(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetExtendedCabinetCapabilities", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto list = Marked<CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&>>();
             return Seen{
                 PICK(app->GetExtendedCabinetCapabilities(list), Kolm_GetExtendedCabinetCapabilties(list)),
                 ShowOut(list)};
         }},
        {"CApp::EnableEdTRU",
         103,
         Rule::sr,
         Env::local,
         Env::connected,
         [this](Via via)
         {
             BYTE flag = 1;
             CArray<ExtendedCabinetCapability, const ExtendedCabinetCapability&> list;
             ExtendedCabinetCapability edTru;
             edTru.dataLength = 1;
             edTru.data.Add(1);
             list.Add(edTru);
             const int r = PICK(app->EnableEdTRU(&flag), Kolm_SetExtendedCabinetCapabilties(list));
             return Seen{r, ShowOut(LastRequest())};
         },
         {},
         {},
         Env::none,
         77},
        {"CApp::GetKolm_CabinetParameterInProfile", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             CString name("Fan Speed");
             LONG value = 0x5A5A5A5A;
             return Seen{PICK(app->GetKolm_CabinetParameterInProfile(name, &value),
                              Kolm_GetCabinetparameterInProfile(name, &value)),
                         ShowOut(value)};
         }},
        {"CApp::GetKolm_SharedCabinetParameters", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_SharedCabinetParameters>();
             return Seen{
                 PICK(app->GetKolm_SharedCabinetParameters(data), Kolm_GetSharedCabinetParameters(data)),
                 ShowOut(data)};
         }},
        {"CApp::GetKolm_Capabilities", 103, Rule::value, Env::none, Env::connected,
         [this](Via via)
         {
             const auto capability = static_cast<Kolm_CapabilitieType>(52);
             return Seen{PICK(app->GetKolm_Capabilities(capability), Kolm_GetKolm_Capabilities(capability))};
         }},
        {"CApp::GetSystemType", 103, Rule::value, Env::init, Env::local,
         [this](Via via) { return Seen{PICK(app->GetSystemType(), Kolm_GetSystemType())}; }},

        // ==== Radio units, RUS, antennas and MCTR ====
        {"CApp::GetFrequencies", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto list = Marked<CArray<RU_Frequency, const RU_Frequency&>>();
             return Seen{PICK(app->GetFrequencies(list), Kolm_GetFrequencies(list)), ShowOut(list)};
         }},
        {"CApp::GetRUS_HW_Information", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto list = Marked<CArray<RUS_HW_Info, const RUS_HW_Info&>>();
             return Seen{PICK(app->GetRUS_HW_Information(list), Kolm_GetRUS_HW_Information(list)),
                         ShowOut(list)};
         }},
        {"CApp::GetRUS_SW_Information", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto info = Marked<RUS_SW_Info>();
             return Seen{PICK(app->GetRUS_SW_Information(info), Kolm_GetRUS_SW_Information(info)),
                         ShowOut(info)};
         }},
        {"CApp::GetExtRUS_SW_Information", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto info = Marked<ExtRUS_SW_Info>();
             return Seen{PICK(app->GetExtRUS_SW_Information(1, info), Kolm_GetExtRUS_SW_Information(1, info)),
                         ShowOut(info)};
         }},
        {"CApp::GetKolm_SW_Information", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto info = Marked<Kolm_SW_Information>();
             return Seen{PICK(app->GetKolm_SW_Information(info), Kolm_GetKolm_SW_Information(info)),
                         ShowOut(info)};
         }},
        {"CApp::GetUCHC_SwitchInformation", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto list = Marked<CArray<TRX_UCHC_SwitchInformation, const TRX_UCHC_SwitchInformation&>>();
             return Seen{PICK(app->GetUCHC_SwitchInformation(list), Kolm_GetUCHC_SwitchInformation(list)),
                         ShowOut(list)};
         }},
        {"CApp::GetRXPathImbalanceHistogram", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto histogram = Marked<RXPathImbalanceHistogram>();
             return Seen{PICK(app->GetRXPathImbalanceHistogram(0, histogram),
                              Kolm_GetRXPathImbalanceHistogram(0, histogram)),
                         ShowOut(histogram)};
         }},
        {"CApp::GetRUS_AntennaConfiguration", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<MF_RUS_AntennaConfiguration>();
             const FuncId unit{kTrx, 0};
             return Seen{PICK(app->GetRUS_AntennaConfiguration(unit, data),
                              Kolm_GetRUS_AntennaConfiguration(unit, data)),
                         ShowOut(data)};
         }},
        {"CApp::GetRUS_AntennaSystemDevices", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto list = Marked<RUS_AntennaDeviceArray>();
             return Seen{PICK(app->GetRUS_AntennaSystemDevices(list), Kolm_GetRUS_AntennaSystemDevices(list)),
                         ShowOut(list)};
         }},
        {"CApp::GetAntennaSystemDeviceInfo", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<RUS_AntennaDevice>();
             return Seen{
                 PICK(app->GetAntennaSystemDeviceInfo(0, data), Kolm_GetRUS_AntennaSystemDeviceInfo(0, data)),
                 ShowOut(data)};
         }},
        {"CApp::GetRUS_AntennaSystemVoltageConfig",
         103,
         Rule::value,
         Env::old,
         Env::local,
         // The stored setting of antenna system 3; -1 where the element is missing.
         [this](Via via)
         { return Seen{PICK(app->GetRUS_AntennaSystemVoltageConfig(3), current == Env::old ? -1 : 2)}; },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] { Kolm_SetAntennaSystemVoltageConfig(&v.voltages); }},
        {"CApp::GetAntennaSupervisionInfo", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto entry = Marked<Kolm_AntennaSupervisionEntry>();
             return Seen{PICK(app->GetAntennaSupervisionInfo(0, 0, &entry),
                              Kolm_GetAntennaSupervisionInfo(0, 0, &entry)),
                         ShowOut(entry)};
         }},
        {"CApp::GetKolm_ALD_AntennaData", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_ALD_AntennaData>();
             return Seen{PICK(app->GetKolm_ALD_AntennaData(data), Kolm_GetKolm_ALD_AntennaData(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_ALD_DependencyWay", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto way = std::make_unique<Kolm_ALD_DependencyWay>();
             MarkOut(*way);
             return Seen{PICK(app->GetKolm_ALD_DependencyWay(*way), Kolm_GetKolm_ALD_DependencyWay(*way)),
                         ShowOut(*way)};
         }},
        {"CApp::GetKolm_ALD_Entries", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             int entries = 77;
             return Seen{PICK(app->GetKolm_ALD_Entries(entries), Kolm_GetALDEntries(entries)),
                         ShowOut(entries)};
         }},
        {"CApp::GetKolm_MCTR_Capabilities", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_MCTR_Capabilities>();
             return Seen{PICK(app->GetKolm_MCTR_Capabilities(data), Kolm_GetKolm_MCTR_Capabilities(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_MCTR_Configuration", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_MCTR_Configuration>();
             return Seen{PICK(app->GetKolm_MCTR_Configuration(data), Kolm_GetKolm_MCTR_Configuration(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetMCTR_Infor", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = std::make_unique<Kolm_MCTR_Infor>();
             MarkOut(*data);
             return Seen{PICK(app->GetMCTR_Infor(*data), Kolm_GetKolm_MCTR_info(*data)), ShowOut(*data)};
         }},
        {"CApp::GetMCTR_ReMCPARelation", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_MCTR_ReMCPARelation>();
             return Seen{PICK(app->GetMCTR_ReMCPARelation(data), Kolm_GetKolm_MCTR_ReMCPARelation(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetMFRing", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<MFRing>();
             return Seen{PICK(app->GetMFRing(data), Kolm_GetMFRing(data)), ShowOut(data)};
         }},
        {"CApp::GetSector_ReRelation", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_Sector_ReRelation>();
             return Seen{PICK(app->GetSector_ReRelation(data), Kolm_GetSector_ReRelation(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetREInstance", 103, Rule::value, Env::none, Env::local,
         // From "55:0" on the entry's stored instance.
         [this](Via via)
         {
             auto config = std::make_unique<ConfigParams>();
             config->noOfAntennaSectors = 1;
             config->antennaSector[0].noOfAntennaSystems = 1;
             config->antennaSector[0].antennaSystem[0].maxNoOfRE = 2;
             config->antennaSector[0].antennaSystem[0].re[1].instanceID = 0x142;
             return Seen{PICK(app->GetREInstance(config.get(), 0, 0, 1), 0x42)};
         }},
        {"CApp::GetKolm_NGS_Configuration", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = static_cast<NGS_ConfigurationType>(77);
             return Seen{PICK(app->GetKolm_NGS_Configuration(&data), Kolm_GetKolm_NGS_Configuration(&data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_ConfigId_28_0", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<ConfigId_28_0_type>();
             return Seen{PICK(app->GetKolm_ConfigId_28_0(data), Kolm_GetKolm_ConfigId_28_0(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_Identity", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_Identity>();
             return Seen{PICK(app->GetKolm_Identity(&data), Kolm_GetKolm_Identity(&data)), ShowOut(data)};
         }},

        // ==== Transmission, synchronisation and node ====
        {"CApp::CheckTimeslot", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             int usage[2 * kTimeslots];
             std::fill(std::begin(usage), std::end(usage), 77);
             OMS_kolm_ts_usage_list list;
             const int r = PICK(app->CheckTimeslot(usage), Kolm_GetTimeslotUsage(&list));
             if (via == Via::kolm)
             {
                 for (int i = 0; i < list.count; ++i)
                 {
                     usage[i] = list.pcmA[i];
                     usage[kTimeslots + i] = list.pcmB[i];
                 }
             }
             return Seen{r, ShowOut(usage)};
         }},
        {"CApp::CheckTimeslot_PCM_C_D", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto list = Marked<TimeslotUsagePCM_C_D_List>();
             return Seen{PICK(app->CheckTimeslot_PCM_C_D(list), Kolm_GetTimeslotUsagePCM_C_D(list)),
                         ShowOut(list)};
         }},
        {"CApp::GetPCM_C_D_Parameters", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<PCM_C_D_Parameters>();
             return Seen{PICK(app->GetPCM_C_D_Parameters(data), Kolm_GetPCM_C_D_Element(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetSynchSource",
         103,
         Rule::ok25,
         Env::init,
         Env::local,
         // A line is a source for exactly 1.
         [this](Via via)
         {
             int sources[2] = {77, 77};
             OMS_kolm_PCM_element_type pcm;
             const int r = PICK(app->GetSynchSource(sources), NORESULT(Kolm_GetPCM_Element(&pcm)));
             if (via == Via::kolm)
             {
                 sources[0] = pcm.pcmA == 1;
                 sources[1] = pcm.pcmB == 1;
             }
             return Seen{r, ShowOut(sources)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this]
         {
             OMS_kolm_PCM_element_type pcm{1, 2};
             Kolm_SetPCM_Element(&pcm, 0);
         }},
        {"CApp::GetTransmInterfType", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             int type = 77;
             OMS_kolm_transmission_interf_conf_type configuration;
             const int r =
                 PICK(app->GetTransmInterfType(type), NORESULT(Kolm_GetTransInterf(&configuration)));
             if (via == Via::kolm)
                 type = configuration.interfaceType;
             return Seen{r, ShowOut(type)};
         }},
        {"CApp::GetNetworkTopology",
         103,
         Rule::sr25,
         Env::init,
         Env::local,
         [this](Via via)
         {
             int topology = 77;
             BYTE found = 0;
             const int r = PICK(app->GetNetworkTopology(topology), Kolm_GetNetworkTopElement(&found));
             if (via == Via::kolm)
                 topology = found;
             return Seen{r, ShowOut(topology)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] { Kolm_SetNetworkTopElement(2, 0); }},
        {"CApp::GetFDL_Use",
         103,
         Rule::ok25,
         Env::init,
         Env::localT1,
         [this](Via via)
         {
             int use = 77;
             BYTE found = 0;
             const int r = PICK(app->GetFDL_Use(use), NORESULT(Kolm_GetFDL_Use(&found)));
             if (via == Via::kolm)
                 use = found;
             return Seen{r, ShowOut(use)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] { Kolm_SetFDL_Use(2); }},
        {"CApp::GetTEI", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             BYTE tei = 0x5A;
             return Seen{PICK(app->GetTEI(kDx, 0, &tei), NORESULT(Kolm_GetTEI(kDx, 0, &tei))), ShowOut(tei)};
         }},
        {"CApp::GetTNOM_Info",
         103,
         Rule::none,
         Env::init,
         Env::local,
         [this](Via via)
         {
             TNOM_Information tnom = {77, 77, 77};
             OMS_kolm_TNOM_element_type element;
             PICK(NORESULT(app->GetTNOM_Info(tnom)), Kolm_GetTNOM_Element(&element));
             if (via == Via::kolm)
                 tnom = {element.tnomUse, element.tnomTimeslot, element.tnomNodeId};
             return Seen{0, ShowOut(tnom)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this]
         {
             OMS_kolm_TNOM_element_type element{1, 16, 300};
             Kolm_SetTNOM_Element(&element, 0);
         }},
        {"CApp::GetTF_Compensation",
         103,
         Rule::sr,
         Env::init,
         Env::local,
         [this](Via via)
         {
             int value = 77;
             int source = 77;
             OMS_kolm_TF_Compensation_element_type element;
             const int r =
                 PICK(app->GetTF_Compensation(value, source), Kolm_GetTF_CompensationElement(element));
             if (via == Via::kolm)
             {
                 value = element.value;
                 source = element.configurationSource;
             }
             return Seen{r, ShowOut(value) + ShowOut(source)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] {
             Kolm_SetTF_CompensationElement({-5, 0}, 1);
         }},
        {"CApp::GetKolm_TF_HoldoverMode",
         103,
         Rule::sr,
         Env::init,
         Env::local,
         [this](Via via)
         {
             int mode = 1;
             unsigned char found = 1;
             const int r = PICK(app->GetKolm_TF_HoldoverMode(mode), Kolm_GetKolm_TF_HoldoverMode(&found));
             if (via == Via::kolm)
                 mode = found;
             return Seen{r, ShowOut(mode)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [] { Kolm_SetKolm_TF_HoldoverMode(1); }},
        {"CApp::GetKolm_Sync_Node_Priority", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             BYTE priority = 0x5A;
             return Seen{
                 PICK(app->GetKolm_Sync_Node_Priority(&priority), Kolm_GetKolm_Sync_Node_Priority(&priority)),
                 ShowOut(priority)};
         }},
        {"CApp::GetESB_Delay", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             WORD delay = 0x5A5A;
             return Seen{PICK(app->GetESB_Delay(delay), Kolm_GetESB_Delay(delay)), ShowOut(delay)};
         }},
        {"CApp::GetESB_DelayList", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto list = Marked<ESB_DelayArray>();
             return Seen{PICK(app->GetESB_DelayList(list), Kolm_GetESB_DelayList(list)), ShowOut(list)};
         }},
        {"CApp::GetCPRILinkConfiguration", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto list = Marked<CPRI_LinkArray>();
             return Seen{PICK(app->GetCPRILinkConfiguration(list), Kolm_GetCPRILinkConfiguration(list)),
                         ShowOut(list)};
         }},
        {"CApp::GetGPS_Data", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<GPS_Data>();
             return Seen{PICK(app->GetGPS_Data(data), Kolm_GetGPS_Data(data)), ShowOut(data)};
         }},
        {"CApp::GetKolm_NodeControl", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_NodeControl>();
             return Seen{PICK(app->GetKolm_NodeControl(data), Kolm_GetKolm_NodeControl(data)), ShowOut(data)};
         }},
        {"CApp::GetKolm_NodeControl_26_0", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_NodeControl_26_0>();
             return Seen{PICK(app->GetKolm_NodeControl_26_0(data), Kolm_GetKolm_NodeControl_26_0(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetQorv_Equipment", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             auto qorv = static_cast<Qorv_EquipmentType>(77);
             return Seen{PICK(app->GetQorv_Equipment(qorv), NORESULT(Kolm_GetQorv_Equipment(qorv))),
                         ShowOut(qorv)};
         }},

        // ==== Power, battery, climate and alarms ====
        {"CApp::GetPowerSupply", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_PowerSupply>();
             return Seen{PICK(app->GetPowerSupply(&data), Kolm_GetPowerSupply(&data)), ShowOut(data)};
         }},
        {"CApp::GetPowerDistribution", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_PowerDistribution>();
             return Seen{PICK(app->GetPowerDistribution(&data), Kolm_GetPowerDistribution(&data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_PowerSystemSetup", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_PowerSystemSetup>();
             return Seen{PICK(app->GetKolm_PowerSystemSetup(&data), Kolm_GetKolm_PowerSystemSetup(&data)),
                         ShowOut(data)};
         }},
        {"CApp::GetSystemVoltage", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             float volts = 77.5f;
             return Seen{PICK(app->GetSystemVoltage(volts, 0), Kolm_GetSystemVoltage(volts, 0)),
                         ShowOut(volts)};
         }},
        {"CApp::GetBatteryParameters_26_0", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_BatteryParameters>();
             return Seen{PICK(app->GetBatteryParameters_26_0(&data), Kolm_GetBatteryParameters_26_0(&data)),
                         ShowOut(data)};
         }},
        {"CApp::GetBatteryParameters_34_0", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_BatteryParameter2>();
             return Seen{PICK(app->GetBatteryParameters_34_0(&data), Kolm_GetBatteryParameters_34_0(&data)),
                         ShowOut(data)};
         }},
        {"CApp::GetKolm_Battery_Parameters_52", 103, Rule::sr, Env::old, Env::local,
         [this](Via via)
         {
             auto data = Marked<Kolm_BatteryParameters52>();
             return Seen{
                 PICK(app->GetKolm_Battery_Parameters_52(data), Kolm_GetKolm_Battery_Parameters_52(data)),
                 ShowOut(data)};
         }},
        {"CApp::GetKolm_BatteryTestParameters", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<BatteryTestParameters>();
             return Seen{
                 PICK(app->GetKolm_BatteryTestParameters(data), Kolm_GetKolm_BatteryTestParameters(data)),
                 ShowOut(data)};
         }},
        {"CApp::GetBatteryBackupTimeTestParameters", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<BatteryBackupTimeTestParameters>();
             return Seen{PICK(app->GetBatteryBackupTimeTestParameters(data),
                              Kolm_GetBatteryBackupTimeTestParameters(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetBatteryBackupTime", 103, Rule::sr, Env::local, Env::connected,
         // The report of a check the station runs.
         [this](Via via)
         {
             CheckBatteryBackupTimeParameters expected = 0x0130;
             if (via != Via::caller && current == Env::connected)
                 Kolm_SetBatteryBackupTime_Data(expected);
             return Seen{PICK(app->GetBatteryBackupTime(), Kolm_GetBatteryBackupTime_Data())};
         }},
        {"CApp::StopBatteryBackupTime", 103, Rule::none, Env::local, Env::connected,
         [this](Via via)
         {
             const std::size_t from = model.Requests().size();
             PICK(NORESULT(app->StopBatteryBackupTime()), NORESULT(Kolm_CheckBatteryBackupTimeAbort()));
             // The abort is not answered: a request that is, behind it on the same link, shows it came.
             RUS_SW_Info after;
             if (via != Via::caller && current == Env::connected)
                 Kolm_GetRUS_SW_Information(after);
             std::vector<idb_builder::Bytes> sent = RequestsSince(from);
             if (!sent.empty() && sent.back() == idb_builder::Bytes{99})
                 sent.pop_back();
             return Seen{0, ShowOut(sent)};
         }},
        {"CApp::GetKolm_SharedBattery", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             int sharedBattery = 77;
             return Seen{
                 PICK(app->GetKolm_SharedBattery(sharedBattery), Kolm_GetKolm_SharedBattery(sharedBattery)),
                 ShowOut(sharedBattery)};
         }},
        {"CApp::GetClimateName", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             CString name = Marked<CString>();
             return Seen{PICK(app->GetClimateName(name, 0), Kolm_GetClimateName(name, 0)), ShowOut(name)};
         }},
        {"CApp::GetKolm_ClimateControlMode",
         103,
         Rule::sr,
         Env::init,
         Env::local,
         [this](Via via)
         {
             int mode = 1;
             unsigned char found = 1;
             const int r =
                 PICK(app->GetKolm_ClimateControlMode(mode), Kolm_GetKolm_ClimateControlMode(&found));
             if (via == Via::kolm)
                 mode = found;
             return Seen{r, ShowOut(mode)};
         },
         {},
         {},
         Env::none,
         0,
         -1,
         false,
         [this] { Kolm_SetKolm_ClimateControlMode(1); }},
        {"CApp::GetKolm_ClimateRegulationSystem", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             int system = 77;
             unsigned char found = 77;
             const int r = PICK(app->GetKolm_ClimateRegulationSystem(system),
                                Kolm_GetKolm_ClimateRegulationSystem(found));
             if (via == Via::kolm)
                 system = found;
             return Seen{r, ShowOut(system)};
         }},
        {"CApp::GetAlarmPortCapabilities", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto data = Marked<AlarmPortConfiguration>();
             return Seen{PICK(app->GetAlarmPortCapabilities(data), Kolm_GetAlarmPortCapabilities(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetAlarmPortConfigStatus", 103, Rule::sr, Env::local, Env::connected,
         [this](Via via)
         {
             auto status = Marked<CByteArray>();
             return Seen{
                 PICK(app->GetAlarmPortConfigStatus(status), Kolm_GetAlarmportPortConfigStatus(status)),
                 ShowOut(status)};
         }},
        {"CApp::GetAlarmPortConfiguration", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<AlarmPortConfiguration>();
             return Seen{PICK(app->GetAlarmPortConfiguration(data), Kolm_GetAlarmPortConfiguration(data)),
                         ShowOut(data)};
         }},
        {"CApp::GetAlarmPortConfiguration_35_0", 103, Rule::sr, Env::init, Env::local,
         [this](Via via)
         {
             auto data = Marked<AlarmPortConfiguration>();
             return Seen{
                 PICK(app->GetAlarmPortConfiguration_35_0(data), Kolm_GetAlarmPortConfiguration_35_0(data)),
                 ShowOut(data)};
         }},
        {"CApp::GetExtal", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             AlarmRecords records;
             return Seen{PICK(app->GetExtal(records.alarms), NORESULT(Kolm_GetExtal(records.alarms))),
                         ShowOut(records.alarms)};
         }},
        {"CApp::GetARAE_Faults", 103, Rule::ok25, Env::init, Env::local,
         [this](Via via)
         {
             AlarmRecords records;
             return Seen{
                 PICK(app->GetARAE_Faults(records.faults), NORESULT(Kolm_GetARAE_Faults(records.faults))),
                 ShowOut(records.faults)};
         }},
    };
}

} // namespace facade_test
