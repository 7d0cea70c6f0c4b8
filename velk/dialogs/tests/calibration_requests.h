// The oscillator calibration requests a station simulator took, as the tests compare them.
#pragma once

#include "kolm/protocol/signal_catalogue.h"
#include "tools/station_sim/station_model.h"

#include <string>
#include <vector>

namespace calibrate_test
{

// The requests from index `from` on: "start;", "step N;" (the signed step), "stop F;" (the store flag).
inline std::string CalibrationRequests(const station_sim::StationModel& station, std::size_t from)
{
    using kolm::Signal;
    std::string out;
    const std::vector<station_sim::Bytes> requests = station.Requests();
    for (std::size_t i = from; i < requests.size(); ++i)
    {
        const station_sim::Bytes& r = requests[i];
        if (r.empty())
            continue;
        if (r[0] == int(Signal::startOscillatorCalibration))
            out += "start;";
        else if (r[0] == int(Signal::stepOscillatorCalibration) && r.size() >= 3)
            out += "step " + std::to_string(short(r[1] << 8 | r[2])) + ";";
        else if (r[0] == int(Signal::endOscillatorCalibration) && r.size() >= 2)
            out += "stop " + std::to_string(int(r[1])) + ";";
    }
    return out;
}

} // namespace calibrate_test
