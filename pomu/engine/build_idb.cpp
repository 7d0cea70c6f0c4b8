// pomu_build_idb: one build of the chosen configuration written as a text IDB. The model lives from
// the reset before the build to the free after the file is closed.
#include "pomu/engine/idb_writer.h"
#include "pomu/engine/model_building.h"
#include "pomu/pomu.h"
#include "pomu/engine/pomu_context.h"
#include "platform/core/safe_save.h"

#include <cstdio>

extern "C" int pomu_build_idb(const ConfigDefineCodes* request, const int slot_band[12],
                              const int slot_keep_t[12], const char* path, int struct_rev)
{
    using namespace pomu;
    if (refused_during_build("pomu_build_idb"))
        return 0;
    const BuildRunning running;
    int result = 0;
    try
    {
        reset_model();
        // Written through the safe save: the file appears whole or not at all, and a build that fails
        // leaves whatever was at the path before as it was.
        velk::CSafeSave save;
        std::FILE* file = path && save.Begin(path) ? save.Stream() : nullptr;
        if (!file)
        {
            context().log.Write("No file generated, unable to open file \r\n%s\r\n", path ? path : "");
            report_progress(100, 0);
            return kPomuCannotOpenFile;
        }
        // No file either, rather than an empty or a short one the main program would open.
        auto without_file = [&](int code)
        {
            save.Abandon();
            finish_build();
            report_progress(100, 0);
            return code;
        };
        static const int kNone[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        if (!request || build_station_model(*request, slot_band ? slot_band : kNone,
                                            slot_keep_t ? slot_keep_t : kNone) != kPomuDone)
            return without_file(kPomuNotFound);
        // A model short of its hardware (a full bank, logged where it filled) is a failed build, and so
        // is one that our own reader would refuse.
        if (build_aborted())
            return without_file(0);
        const int system_type = system_type_of(station_band_code());
        if (system_type < 0 || system_type > 255)
        {
            context().log.Write("No file generated, the configuration has no system type the IDB can hold "
                                "(%d)\r\n",
                                system_type);
            return without_file(0);
        }
        result = write_idb_text(file, struct_rev, request->values[ConfigDefineCodes::cabinet_type]);
        if (result == 1 && !save.Commit())
            result = 0;
        finish_build();
    }
    catch (...)
    {
        result = 0;
    }
    report_progress(100, result == 1 ? 1 : 0);
    return result;
}
