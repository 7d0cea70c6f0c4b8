// A basic configuration of the content built into a text IDB by pomu_build_idb as the Create IDB
// dialog asks for it: the configuration's own selection, no Qorv equipment, every slot's band as its
// TRX name gives it and every TRX kept. pomu_init comes first.
#pragma once

#include <filesystem>

namespace velk_test
{

// The place (as pomu::basic_config_at counts, newest first) of the first configuration of the list
// `list`, 1 to 55; -1 for no such list.
int FirstConfigurationOfList(int list);

// The configuration at `place` written to `path`: pomu_build_idb's result.
int BuildCreatedIdb(int place, const std::filesystem::path& path);

} // namespace velk_test
