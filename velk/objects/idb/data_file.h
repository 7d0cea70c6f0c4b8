// The data files the IDB object reads beside the program: the maker's product data that no table of
// the program holds (release labels, cable product numbers, the inventory note's model), one entry a
// line with "#" comments.
#pragma once

#include "general/general.h"

#include <string>
#include <vector>

namespace idb_data
{

// The path of a file in the program's own folder.
CString BesideProgram(const char* name);

// The file's lines without their CR LF or LF, the empty lines and the "#" comments left out; false
// (no lines) when it cannot be read.
bool ReadLines(const CString& path, std::vector<std::string>& lines);

} // namespace idb_data
