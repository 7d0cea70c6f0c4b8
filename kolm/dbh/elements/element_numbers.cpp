#include "kolm/dbh/elements/element_numbers.h"

#include <cstring>

namespace
{
const DBH_ElementNumber kElementNumbers[] = {
    // power and battery
    dbh_element::SystemVoltage,
    dbh_element::BatteryTimeTest,
    dbh_element::PowerSupply,
    dbh_element::PowerDistribution,
    dbh_element::BatteryParameters26,
    dbh_element::BatteryParameters33,
    dbh_element::BatteryTestParameters,
    dbh_element::BatteryParameters34,
    dbh_element::SharedCabinet,
    dbh_element::PowerSystemSetup,
    dbh_element::BatteryParameters52,
    // climate
    dbh_element::ClimateControl9,
    dbh_element::Environment,
    dbh_element::ClimateControlMode,
    dbh_element::ClimateRegulationSystem,
    // cabinet parameters and profiles
    dbh_element::CabinetParameters26,
    dbh_element::CabinetParametersProfiles26,
    dbh_element::CabinetParametersProfiles2,
    // transmission and synchronisation
    dbh_element::PcmElement,
    dbh_element::LboT1Element,
    dbh_element::NetworkTopology,
    dbh_element::FdlUse,
    dbh_element::TnomInformation,
    dbh_element::ReceiverSensitivity,
    dbh_element::TfCompensation,
    dbh_element::PcmCD,
    dbh_element::GpsData,
    dbh_element::TfHoldoverMode,
    dbh_element::KolmIdentity,
    dbh_element::EsbDelayList,
    dbh_element::TechnicianPresent,
    // nodes
    dbh_element::NodeControl26,
    dbh_element::NodeControl28,
    dbh_element::NodeInformation,
    dbh_element::ExternalNodeInformation,
    // antennas and alarm ports
    dbh_element::AntennaSupervision,
    dbh_element::AlarmPorts26,
    dbh_element::AlarmPorts35,
    // cabinets and site
    dbh_element::HubPosition,
    dbh_element::EcCascadingOrder,
};
} // namespace

std::span<const DBH_ElementNumber> DBH_ElementNumbers()
{
    return kElementNumbers;
}

const DBH_ElementNumber* DBH_FindElementNumber(const char* className)
{
    if (!className)
        return nullptr;
    for (const DBH_ElementNumber& row : kElementNumbers)
        if (row.className != nullptr && std::strcmp(row.className, className) == 0)
            return &row;
    return nullptr;
}
