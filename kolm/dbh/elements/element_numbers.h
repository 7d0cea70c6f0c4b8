// The numbers by which other parts of the system know some station-level elements: the Element ID
// that the configuration database's IDB text writer gives each of them, and the element number with
// which the station library sends the element's data bytes in its write-element request. The element
// classes themselves read and write whatever Element ID a record holds and never compare it.
#pragma once

#include <cstddef>
#include <span>

struct DBH_ElementNumber
{
    const char* className;
    int elementId;
    int stationElementNumber; // DBH_NO_STATION_ELEMENT_NUMBER when no write-element request carries it
    const char* sentBy;       // the station-library operation that sends it, or nullptr
};

constexpr int DBH_NO_STATION_ELEMENT_NUMBER = -1;

// Every row, in the order of the power, climate and cabinet-parameter groups.
std::span<const DBH_ElementNumber> DBH_ElementNumbers();

// The row of a class, or nullptr when the class has no number of its own here.
const DBH_ElementNumber* DBH_FindElementNumber(const char* className);
