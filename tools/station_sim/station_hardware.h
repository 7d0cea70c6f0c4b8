// The station that an IDB describes, as the station itself reports it: each expected unit of the IDB
// detected where the IDB places it (its functions, RU type, name, identity and position, one serial
// number a unit), the band of each radio, the software's key list, and the monitors of its units on
// link 1. And the element writes the station takes into its IDB, so that what the terminal writes is
// there when it reads the IDB again. The names come from the conversion tables: InitGeneral has run.
#pragma once

#include "tools/station_sim/station_replies.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CDBH_IDB_Obj;

namespace station_sim
{

// The in-memory IDB holding the image as the station holds it after an install; false when it does
// not take it.
bool HoldImage(CDBH_IDB_Obj& idb, const Bytes& image);

struct IdbHardware
{
    std::vector<DetectedUnit> hardware;
    std::vector<Frequency> frequencies; // every radio the IDB gives a band
    // The link-1 address of each unit that carries monitors ("DX:", "TRX1:", "RE0:").
    std::vector<std::string> monitorUnits;
};

// Empty when the image is no IDB the in-memory IDB can read.
std::optional<IdbHardware> HardwareOfImage(const Bytes& image);

// The station software's file as "FILE READ DXL" serves it: its header points at its information
// area, and the key list there names every attribute the software supports.
std::vector<std::uint8_t> KeyAttributeFile();

// Every monitor path the catalogue knows, with its instances spelt out.
std::vector<std::string> CatalogueMonitorPaths();

// The image with the data of a write-element request (its station element number and data) taken
// into the IDB: the TNOM, FDL use, GPS data, TF holdover mode, ESB delay list, climate control mode and
// climate regulation system. Empty for another element, or data that does not fit the element.
Bytes ImageWithElement(const Bytes& image, int stationElement, const Bytes& data);

} // namespace station_sim
